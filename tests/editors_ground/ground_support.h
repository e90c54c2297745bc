#pragma once
// The ground objects editor on a temporary program folder with the shipped data, alone or
// loaded by the program's start-up, and the few data files a test writes for itself.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/editors/ground/frmGround.h"
#include "tests/shell/shell_support.h"
#include "tests/support/program_fixture.h"

namespace ground_test {

using app::frmGround;
using testing_support::ProgramFixture;

// The editor loaded alone, with the folders the start-up would set.
struct Ground {
  Ground() { fx.setFolders(); }
  frmGround& form() { return fx.program().form<frmGround>(); }
  void writeData(const std::string& relative, const std::string& bytes) { shell_test::writeData(fx, relative, bytes); }
  void removeData(const std::string& relative) {
    std::error_code ec;
    std::filesystem::remove(ProgramFixture::hostOf(fx.dataFolder + relative), ec);
  }
  std::vector<std::string> boxTexts() const {
    std::vector<std::string> texts;
    for (const auto& box : fx.dialogs.shown()) texts.push_back(box.text);
    return texts;
  }

  ProgramFixture fx;
};

// A control of the window named as the window names it: "cmbT0(3)", "sst1".
inline std::string nameOf(const ui::Control& control) {
  return control.Index() < 0 ? control.Name() : control.Name() + "(" + std::to_string(control.Index()) + ")";
}

// The names of the window's controls that are disabled.
inline std::set<std::string> disabled(const frmGround& f) {
  std::set<std::string> names;
  for (const ui::Control* control : f.Controls())
    if (!control->Enabled()) names.insert(nameOf(*control));
  return names;
}

// Every slot list of every category set to the same entry.
inline void chooseEverywhere(frmGround& f, int index) {
  for (int c = 0; c < app::kGroundCategories; ++c)
    for (int s = 0; s < app::GroundSlotCount(c); ++s) f.SlotList(c, s).setListIndex(index);
}

// The slot choices of a category, "0,0,3,...".
inline std::string choices(const frmGround& f, int category) {
  std::string text;
  for (int s = 0; s < app::GroundSlotCount(category); ++s)
    text += (s ? "," : "") + std::to_string(f.SlotList(category, s).ListIndex());
  return text;
}

} // namespace ground_test
