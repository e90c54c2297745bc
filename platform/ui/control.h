#pragma once
// The control model that every window is built from. Controls hold their state themselves
// (the program keeps its set-up in them), run their handlers synchronously in the calling code,
// and tell the host about every change so that a real window can follow.
#include <functional>
#include <string>
#include <vector>

namespace ui {

class Form;
class Container;
class Application;

// While one lives, a window's own code runs: a window unloaded meanwhile is kept until it is
// over (see Application::Unload). Every handler run holds one.
class RunningHandler {
public:
  RunningHandler();
  ~RunningHandler();
  RunningHandler(const RunningHandler&) = delete;
  RunningHandler& operator=(const RunningHandler&) = delete;
};

// A handler slot. Calling it runs the handler, if any; the handler may re-enter its own
// control or replace itself while running.
template <class... Args>
class Event {
public:
  using Handler = std::function<void(Args...)>;
  Event& operator=(Handler handler) {
    handler_ = std::move(handler);
    return *this;
  }
  explicit operator bool() const { return static_cast<bool>(handler_); }
  void operator()(Args... args) const {
    if (handler_) {
      RunningHandler marked;
      Handler running = handler_;
      running(args...);
    }
  }

private:
  Handler handler_;
};

// Colours are Windows colour values: red in the low byte, blue in the third byte.
using Color = long;
constexpr Color kRed = 255;
constexpr Color kBlue = 16711680;
constexpr Color kWhite = 16777215;
constexpr Color kBlack = 0;
constexpr Color kDefaultColor = -1;   // the control's own default

// Mouse pointer values.
constexpr int vbDefault = 0;
constexpr int vbHourglass = 11;

// Key codes used with KeyPress.
constexpr int vbKeyReturn = 13;
constexpr int vbKeyEscape = 27;

enum class Kind {
  CommandButton, CheckBox, OptionButton, ComboBox, ListBox, TextBox, Label, Frame, Image,
  PictureBox, Grid, TabControl, DatePicker, Menu, CommonDialog
};

class Control {
public:
  // index >= 0 makes the control a member of a control array of that name.
  Control(Form& form, std::string name, int index = -1);
  virtual ~Control();
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  virtual Kind kind() const = 0;

  const std::string& Name() const { return name_; }
  int Index() const { return index_; }
  Form& Parent() const { return form_; }

  // The container the control lies in (the form itself unless a frame, picture box or tab page
  // holds it); positions are relative to it. tab is the page of a tab control.
  Container& ContainerOf() const { return *container_; }
  int TabPage() const { return tabPage_; }
  void setContainer(Container& container, int tab = -1);

  int Left() const { return left_; }
  int Top() const { return top_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  void setLeft(int twips);
  void setTop(int twips);
  void setWidth(int twips);
  void setHeight(int twips);
  void Move(int left, int top, int width, int height);

  bool Visible() const { return visible_; }
  void setVisible(bool visible);
  bool Enabled() const { return enabled_; }
  void setEnabled(bool enabled);
  const std::string& ToolTipText() const { return toolTip_; }
  void setToolTipText(std::string text);
  const std::string& Tag() const { return tag_; }
  void setTag(std::string tag) { tag_ = std::move(tag); }
  Color ForeColor() const { return foreColor_; }
  void setForeColor(Color color);
  Color BackColor() const { return backColor_; }
  void setBackColor(Color color);
  bool FontBold() const { return fontBold_; }
  void setFontBold(bool bold);
  // The control's own font; "" and 0 keep the window's.
  const std::string& FontName() const { return fontName_; }
  void setFontName(std::string name);
  double FontSize() const { return fontSize_; }
  void setFontSize(double points);

  // Focus: the form's active control. Pressing Enter is delivered to it.
  void SetFocus();
  bool HasFocus() const;
  // The place in the form's tab order, from 0; the order the controls were made in until code
  // moves one. Setting it moves the control there and the others after it up by one.
  int TabIndex() const;
  void setTabIndex(int index);
  // Whether Tab stops at the control; a click still gives it the focus.
  bool TabStop() const { return tabStop_; }
  void setTabStop(bool value);

  Event<> GotFocus;
  Event<> LostFocus;
  Event<int&> KeyPress;                         // KeyAscii; the handler may set it to 0
  Event<int, int, int, int> MouseDown;          // button (1 left, 2 right), shift, x, y in twips
  Event<int, int, int, int> MouseUp;

  // A user pressing a key while the control has focus; returns the key as the handler left
  // it (0 when the handler took it).
  int userKeyPress(int keyAscii);
  void userMouseDown(int button, int x = 0, int y = 0);
  void userMouseUp(int button, int x = 0, int y = 0);

  // What the host renders: false for controls without a face (menus, the common dialog).
  virtual bool visual() const { return true; }

protected:
  // Tells the host that the control changed; the real window follows.
  void changed();
  // User input runs only on a control that can take it.
  bool takesInput() const;

private:
  friend class Container;
  Form& form_;
  std::string name_;
  int index_;
  Container* container_;
  int tabPage_ = -1;
  int left_ = 0, top_ = 0, width_ = 1215, height_ = 375;
  bool visible_ = true;
  bool enabled_ = true;
  bool tabStop_ = true;
  std::string toolTip_;
  std::string tag_;
  Color foreColor_ = kDefaultColor;
  Color backColor_ = kDefaultColor;
  bool fontBold_ = false;
  std::string fontName_;
  double fontSize_ = 0;
};

// Something that holds controls: the form, a frame, a picture box, a tab control's pages.
class Container {
public:
  virtual ~Container();
  const std::vector<Control*>& Children() const { return children_; }
  // The control itself when the container is a control, else null (the form).
  virtual Control* asControl() { return nullptr; }

private:
  friend class Control;
  std::vector<Control*> children_;
};

} // namespace ui
