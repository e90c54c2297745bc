// The artillery editor in the started program: loaded hidden by the start-up, opened modally by
// the main window's button, and put back into default mode by Clear Settings.
#include <gtest/gtest.h>

#include <string>

#include "app/editors/ground/frmArtAI.h"
#include "tests/shell/shell_support.h"

namespace {

using app::frmArtAI;
using testing_support::ProgramFixture;

const char* const kDefaultSide = "00:00 0 0 | 00:00 Veteran 1.0 Both Types";

// Joins one side's combo box texts into a single string, so a whole side is compared in one
// assertion; s picks the side, 0 or 1 here.
std::string side(frmArtAI& f, int s) {
  return f.cmbHAsleep(s).Text() + ":" + f.cmbMAsleep(s).Text() + " " + f.cmbER1(s).Text() + " " + f.cmbER2(s).Text() +
         " | " + f.cmbHSsleep(s).Text() + ":" + f.cmbMSsleep(s).Text() + " " + f.cmbSkill(s).Text() + " " +
         f.cmbROF1(s).Text() + "." + f.cmbROF2(s).Text() + " " + f.cmbType(s).Text();
}

class ArtilleryInProgram : public ::testing::Test {
protected:
  ProgramFixture fx;
  // p is initialised from fx, so fx must stay declared before it.
  app::Program& p = fx.program();
  app::frmMain* main = nullptr;

  void SetUp() override {
    // Each test starts from a completed start-up that returned the main window and showed no
    // dialog.
    main = shell_test::start(fx);
    ASSERT_NE(main, nullptr);
    ASSERT_TRUE(fx.dialogs.shown().empty());
  }
};

TEST_F(ArtilleryInProgram, TheStartUpLoadsItHiddenInDefaultMode) {
  auto* f = p.loaded<frmArtAI>();
  ASSERT_NE(f, nullptr);
  EXPECT_FALSE(f->Visible());
  EXPECT_FALSE(f->CloseBoxEnabled());
  EXPECT_TRUE(f->optDefault.Value());
  EXPECT_EQ(side(*f, 0), kDefaultSide);
  EXPECT_EQ(side(*f, 1), kDefaultSide);
  EXPECT_EQ(f->flxr.TextMatrix(2, 5), "2");
  EXPECT_TRUE(main->Visible());
}

TEST_F(ArtilleryInProgram, TheMainWindowsButtonOpensItModally) {
  frmArtAI& f = p.form<frmArtAI>();
  int opened = 0;
  // Acts as the user during the modal run: switches to custom mode, presses a preset for side 0,
  // then OK. The counter checks that the modal run happened exactly once.
  fx.host.whenModal("frmArtAI", [&](ui::Form& form) {
    ++opened;
    EXPECT_EQ(&form, &f);
    EXPECT_EQ(form.Owner(), main);
    f.optCustom.userClick();
    f.cmdWeak2(0).userClick();
    f.OKButton.userClick();
  });
  shell_test::userEvent(p, [&] { main->cmdArtAI.Press(); });
  EXPECT_EQ(opened, 1);
  EXPECT_FALSE(f.Visible());
  EXPECT_TRUE(f.optCustom.Value());
  // Only the second half of side 0 takes the preset; the first half keeps its default values.
  EXPECT_EQ(side(f, 0), "00:00 0 0 | 12:59 Rookie 100.0 Both Types");
  EXPECT_EQ(f.flxr.TextMatrix(1, 6), "100");
  EXPECT_TRUE(fx.dialogs.shown().empty());
}

TEST_F(ArtilleryInProgram, ClearSettingsReturnsItToDefaultMode) {
  frmArtAI& f = p.form<frmArtAI>();
  f.optCustom.userClick();
  f.cmdWeak(1).userClick();
  f.cmdStrong2(0).userClick();
  f.OKButton.Press();
  ASSERT_EQ(f.flxr.TextMatrix(2, 1), "12");
  shell_test::userEvent(p, [&] { main->btnDefault.Press(); });
  EXPECT_TRUE(f.optDefault.Value());
  // In default mode the side controls are disabled as well as reset.
  EXPECT_FALSE(f.cmbSkill(0).Enabled());
  EXPECT_EQ(side(f, 0), kDefaultSide);
  EXPECT_EQ(side(f, 1), kDefaultSide);
  // The committed copy keeps the custom values until the next OK.
  EXPECT_EQ(f.flxr.TextMatrix(2, 1), "12");
  EXPECT_FALSE(f.Visible());
  EXPECT_TRUE(fx.dialogs.shown().empty());
}

} // namespace
