#include "app/editors/flight/frmClone.h"

#include <string>
#include <vector>

#include "app/common/filehelpers.h"
#include "app/common/helptopics.h"
#include "app/common/traps.h"
#include "app/common/windowkit.h"
#include "app/shell/tips.h"
#include "platform/error.h"
#include "platform/files/rewrite.h"
#include "platform/files/textfile.h"

namespace app {

namespace {

constexpr ui::Color kValueBlue = 16769216;    // the value labels
constexpr ui::Color kLeadYellow = 12648447;   // behind the lead flight
constexpr ui::Color kFirstGreen = 12648384;   // behind the first clone of each ring

// The picture's grid: one step between neighbouring places, the lead in the middle.
constexpr int kStep = 840;
constexpr int kMiddle = 2347;
int placeLeft(int gx) { return kMiddle + kStep * gx; }
int placeTop(int gy) { return kMiddle - kStep * gy; }   // north is up

std::int16_t fitted(std::int64_t value) {
  if (value < INT16_MIN || value > INT16_MAX) throw platform::RuntimeError(platform::errOverflow, "Overflow");
  return static_cast<std::int16_t>(value);
}

} // namespace

frmClone::frmClone(Program& p) : ui::Form(p, "frmClone"), program_(p) {
  setCaption("Clone Flight Spacing");
  SetDesignSize(*this, 7950, 4935);
  ui::Container& form = *this;

  Frame1.Move(120, 120, 4695, 4695);

  // Shapes behind the lead and behind the north-east place of both rings.
  struct Place {
    int x, y;
  };
  const Place shaped[] = {{0, 0}, {1, 1}, {2, 2}};
  for (int i = 0; i < 3; ++i) {
    ui::Label& shape = Shape1.add(i);
    PlaceLabel(shape, Frame1, "", placeLeft(shaped[i].x) - 360, placeTop(shaped[i].y) - 255, 720, 510);
    shape.setBackColor(i == 0 ? kLeadYellow : kFirstGreen);
  }

  // Three vertical and three horizontal lines, through the outer places and the middle.
  for (int i = 0; i < 3; ++i) {
    const int at = 2 * i - 2;
    ui::Label& vertical = Line1.add(i);
    ui::Label& horizontal = Line1.add(3 + i);
    PlaceLabel(vertical, Frame1, "", placeLeft(at) - 7, placeTop(2), 15, 4 * kStep);
    PlaceLabel(horizontal, Frame1, "", placeLeft(-2), placeTop(at) - 7, 4 * kStep, 15);
    vertical.setBackColor(ui::kBlack);
    horizontal.setBackColor(ui::kBlack);
  }

  // An X over every east-west step and a Y beside every north-south step.
  for (int row = 0; row < 5; ++row) {
    for (int step = 0; step < 4; ++step) {
      ui::Label& x = lblXMark.add(4 * row + step);
      PlaceLabel(x, Frame1, "X", placeLeft(step - 2) + kStep / 2 - 97, placeTop(row - 2) - 255, 195, 195);
      x.setAlignment(2);
      ui::Label& y = lblYMark.add(4 * row + step);
      PlaceLabel(y, Frame1, "Y", placeLeft(row - 2) + 60, placeTop(step - 2) - kStep / 2 - 97, 195, 195);
      y.setAlignment(2);
    }
  }

  // The lead, then the clones in their order: two rings of eight.
  for (int i = 0; i <= 16; ++i) {
    const CloneOffset at = i > 0 ? CloneRingOffset(i, 1, 1, 0, 0) : CloneOffset{};
    const int gx = static_cast<int>(at.x), gy = static_cast<int>(at.y);
    ui::Label& plane = lblPlane.add(i);
    PlaceLabel(plane, Frame1, "\u2708F", placeLeft(gx) - 247, placeTop(gy) - 150, 495, 300);
    plane.setAlignment(2);
    plane.setFontBold(true);
  }

  static const char* const kCaptions[] = {"X distance (East/West)", "Y distance (North/South)",
                                          "Height 1: Clone Group Interval", "Height 2:  Flight Interval"};
  ui::Label* values[] = {&lblx, &lbly, &lblz0, &lblz};
  for (int i = 0; i < 4; ++i) {
    const int top = 120 + 900 * i;
    PlaceLabel(Label1.add(i), form, kCaptions[i], 4935, top, 2895);
    PlaceLabel(*values[i], form, "", 4935, top + 285, 1455, 315);
    values[i]->setBackColor(kValueBlue);
    values[i]->setBorderStyle(true);
    values[i]->setAlignment(2);
    PlaceLabel(Label2.add(i), form, "meters", 6510, top + 330, 1095);
  }

  PlaceYellowButton(Command1, form, "Help: Explain Cloning and the picture displayed to the left.", 4935, 3720, 2895,
                    615);
  PlaceButton(CancelButton, form, "&Cancel", 4935, 4440, 1335, 375);
  CancelButton.setCancel(true);
  PlaceButton(OKButton, form, "&OK", 6495, 4440, 1335, 375);
  OKButton.setDefault(true);

  // The window opens on OK: Enter presses it, as it does in the window's other places.
  setTabOrder({&OKButton, &CancelButton, &Command1});

  OKButton.Click = [this] { OKButton_Click(); };
  CancelButton.Click = [this] { CancelButton_Click(); };
  Command1.Click = [this] { Command1_Click(); };
}

void frmClone::Form_Load() {
  closeBox_.Prepare();
  ToggleCloseBox();
}

void frmClone::OKButton_Click() { Hide(); }

void frmClone::CancelButton_Click() { Hide(); }

void frmClone::Command1_Click() { tips(program_, kHelpCloneSpacing, ""); }

void frmClone::buildCloneFile() {
  Trapped(program_, "Error: frmClone->buildCloneFile", [&] {
    // Every line is worked out before the file is touched, so a value beyond the 16-bit
    // range leaves the old file as it was.
    std::vector<std::string> lines;
    const auto& v = program_.gCloneVar;
    for (int n = 1; n <= v[0]; ++n) {
      const CloneOffset o = CloneRingOffset(n, v[1], v[2], v[3], v[4]);
      lines.push_back(std::to_string(fitted(o.x)) + "," + std::to_string(fitted(o.y)) + "," +
                      std::to_string(fitted(o.height)));
    }
    files::rewriteWhole(program_.gDataFolder + "missionDefaults\\flightMultiplier.ini", [&](files::TextOutput& out) {
      for (const std::string& line : lines) WriteLine(out, line);
    });
  });
}

} // namespace app
