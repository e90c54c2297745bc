#pragma once
// What every window of the program lays itself out with: the shared colours, the size of a
// window's frame around its design area, the helpers that place a control with its caption in
// its container, and the option panel that opens over part of a window. Header only, so that
// the two stand-alone converters use it without linking the generator.
#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "platform/ui/controls.h"
#include "platform/ui/form.h"

namespace app {

// ---- Colours

constexpr ui::Color kYellow = 65535;          // help and tool buttons
constexpr ui::Color kListBlue = 16761024;     // lists and grids: red 192, green 192, blue 255
constexpr ui::Color kListOrange = 12640511;   // red 255, green 224, blue 192
constexpr ui::Color kLightRed = 12632319;     // red 255, green 192, blue 192
constexpr ui::Color kButtonShadow = 10526880; // the system's button shadow grey
constexpr ui::Color kGrey = 8421504;          // red, green and blue 128
constexpr ui::Color kGreyedText = 14737632;   // red, green and blue 224

// ---- Window frames

// Gives the window the outer size around a design area of width by height twips, in the fixed
// dialog frame that the layouts count with: the user cannot resize it.
inline void SetDesignSize(ui::Form& form, int width, int height, bool menuBar = false) {
  form.Move(0, 0, width + ui::kFrameWidth, height + ui::kFrameHeight + (menuBar ? ui::kMenuBarHeight : 0));
  form.setBorderStyle(ui::Form::vbFixedDialog);
}

// ---- Placing controls

constexpr int kLineHeight = 255;   // a label, a check box, a small button
constexpr int kListHeight = 315;   // a drop-down list
constexpr int kHelpSize = 255;     // the small square "?" buttons

inline void PlaceLabel(ui::Label& label, ui::Container& in, const char* caption, int left, int top, int width,
                       int height = kLineHeight) {
  label.setContainer(in);
  label.setCaption(caption);
  label.Move(left, top, width, height);
}

inline void PlaceCheck(ui::CheckBox& box, ui::Container& in, const char* caption, int left, int top, int width,
                       int height = kLineHeight) {
  box.setContainer(in);
  box.setCaption(caption);
  box.Move(left, top, width, height);
}

// A drop-down list of fixed items.
inline void PlaceList(ui::ComboBox& list, ui::Container& in, int left, int top, int width,
                      ui::Color back = ui::kDefaultColor) {
  list.setContainer(in);
  list.setStyle(ui::ComboBox::DropDownList);
  list.Move(left, top, width, kListHeight);
  if (back != ui::kDefaultColor) list.setBackColor(back);
}

inline void PlaceButton(ui::CommandButton& button, ui::Container& in, const char* caption, int left, int top,
                        int width, int height) {
  button.setContainer(in);
  button.setCaption(caption);
  button.Move(left, top, width, height);
}

// A small square "?" button.
inline void PlaceHelpButton(ui::CommandButton& button, ui::Container& in, int left, int top) {
  PlaceButton(button, in, "?", left, top, kHelpSize, kHelpSize);
}

// A help or tool button of its own caption and size, in the help buttons' yellow.
inline void PlaceYellowButton(ui::CommandButton& button, ui::Container& in, const char* caption, int left, int top,
                              int width, int height) {
  PlaceButton(button, in, caption, left, top, width, height);
  button.setBackColor(kYellow);
}

// A text box; multiLine for one that takes paragraphs.
inline void PlaceTextBox(ui::TextBox& box, ui::Container& in, int left, int top, int width, int height,
                         bool multiLine = false) {
  box.setContainer(in);
  box.setMultiLine(multiLine);
  box.Move(left, top, width, height);
}

// ---- Filling lists

inline void AddItems(ui::ListControl& list, std::initializer_list<const char*> items) {
  for (const char* item : items) list.AddItem(item);
}

// The numbers from, from + step, ... up to to; twoDigits writes 0-9 as "00"-"09".
inline void AddNumbers(ui::ListControl& list, int from, int to, int step, bool twoDigits = false) {
  list.AddNumbers(from, to, step, twoDigits);
}

// ---- Option panels

// A panel of further options: a frame on a plate (a disabled button drawn behind it as its
// border), kept out of sight until its opener is pressed. Open, it lies at its place over a part
// of the window that is disabled meanwhile; its hide button closes it and gives the focus back to
// the opener.
class OptionPanel {
public:
  // The frame lies this far inside its plate on every side.
  static constexpr int kInset = 120;

  OptionPanel(ui::CommandButton& plate, ui::Frame& frame, ui::Control& covered, ui::CommandButton& hide,
              ui::Control& opener)
      : plate_(plate), frame_(frame), covered_(covered), hide_(hide), opener_(opener) {}

  // Parks the closed panel at left, top with the plate's size; the frame takes the plate's
  // place less the inset. The plate takes no clicks.
  void Park(int left, int top, int width, int height) {
    plate_.Move(left, top, width, height);
    plate_.setEnabled(false);
    frame_.Move(left + kInset, top + kInset, width - 2 * kInset, height - 2 * kInset);
    plate_.setVisible(false);
    frame_.setVisible(false);
  }

  // Shows the panel with its plate at left, top, its size as parked. coverFirst: the covered
  // part is disabled before the panel shows; else after the hide button has the focus.
  void Open(int left, int top, bool coverFirst = true) {
    if (coverFirst) covered_.setEnabled(false);
    plate_.Move(left, top, plate_.Width(), plate_.Height());
    frame_.Move(left + kInset, top + kInset, frame_.Width(), frame_.Height());
    plate_.setVisible(true);
    frame_.setVisible(true);
    hide_.SetFocus();
    if (!coverFirst) covered_.setEnabled(false);
  }

  // Hides the panel and enables the covered part; beforeFocus runs before the opener takes the
  // focus back.
  void Close(const std::function<void()>& beforeFocus = {}) {
    plate_.setVisible(false);
    frame_.setVisible(false);
    covered_.setEnabled(true);
    if (beforeFocus) beforeFocus();
    opener_.SetFocus();
  }

  ui::Frame& frame() { return frame_; }

private:
  ui::CommandButton& plate_;
  ui::Frame& frame_;
  ui::Control& covered_;
  ui::CommandButton& hide_;
  ui::Control& opener_;
};

} // namespace app
