// Skin and pilot previews, the nose-art rule with its warnings, and the markings boxes.
#include <filesystem>

#include "app/common/flightgrid.h"
#include "tests/editors_skin/skin_fixture.h"

namespace skin_test {
namespace {

// Each test starts on row 1 with a P-40 of a US unit. NoseArtRuleByUnitAndAircraft shows this to
// be the one combination tried there that permits nose art.
class PreviewTest : public SkinTest {
protected:
  PreviewTest() {
    editRow(1);
    chooseAircraft(kP40);
    chooseUnit(kUS);
  }
  // A unit of the flight's side that may not carry nose art.
  std::string otherUnit() {
    // rfind(prefix, 0) == 0 is a prefix test, so this returns the first unit not starting with
    // "[U". It returns an empty string when every unit does.
    for (const std::string& unit : flight().cmbRegiment.Items())
      if (unit.rfind("[U", 0) != 0) return unit;
    return "";
  }
  static constexpr const char* kUS = "[US] USA (No Unit)";
  app::frmSkin& s = skin();
};

TEST_F(PreviewTest, SkinPreviewShowsTheLastChosenSkin) {
  // The skin preview follows whichever skin list was set last, not a fixed aircraft.
  s.cmbSkin(2).setText("Olive");
  EXPECT_EQ(s.imgSkin.Picture(), picture("PaintSchemes\\Skins\\P-40E\\Olive.bmp"));
  EXPECT_FALSE(s.Label16.Visible());
  s.cmbSkin(0).setText("Desert");
  EXPECT_EQ(s.imgSkin.Picture(), picture("PaintSchemes\\Skins\\P-40E\\Desert.bmp"));
  // Choosing "Default" clears the picture and shows Label16 in its place.
  s.cmbSkin(2).setText("Default");
  EXPECT_EQ(s.imgSkin.Picture(), "");
  EXPECT_TRUE(s.Label16.Visible());
}

TEST_F(PreviewTest, PilotAndNoseArtShareOnePreview) {
  s.cmbPilot(1).setText("Kid");
  EXPECT_EQ(s.imgPilot.Picture(), picture("PaintSchemes\\Pilots\\Kid.bmp"));
  EXPECT_FALSE(s.Label15.Visible());
  // A nose-art choice replaces the pilot picture in the shared preview.
  s.cmbNose(3).setText("Lucky");
  EXPECT_EQ(s.imgPilot.Picture(), picture("PaintSchemes\\Noseart\\Lucky.bmp"));
  s.cmbPilot(1).setText("Ace");
  // "Default" for a nose art clears the preview, even when it showed a pilot picture.
  s.cmbNose(3).setText("Default");
  EXPECT_EQ(s.imgPilot.Picture(), "");
  EXPECT_TRUE(s.Label15.Visible());
  s.cmbPilot(0).setText("Kid");
  s.cmbPilot(0).setText("Default");
  // "Default" for a pilot clears the preview as well.
  EXPECT_EQ(s.imgPilot.Picture(), "");
}

TEST_F(PreviewTest, AMissingPictureShowsNoPreviewAndKeepsTheChoice) {
  s.cmbSkin(0).setText("Desert");
  s.cmbPilot(0).setText("Ace");
  // The pictures are removed after the earlier choices, so only the choices made afterwards meet
  // missing files.
  for (const char* gone : {"Skins/P-40E/Olive.bmp", "Pilots/Kid.bmp", "Noseart/Betty.bmp"})
    std::filesystem::remove(fx.gameDir / "PaintSchemes" / gone);
  s.cmbSkin(1).setText("Olive");
  EXPECT_EQ(s.cmbSkin(1).Text(), "Olive");
  EXPECT_EQ(s.imgSkin.Picture(), "");
  s.cmbPilot(1).setText("Kid");
  EXPECT_EQ(s.imgPilot.Picture(), "");
  s.cmbPilot(1).setText("Ace");
  s.cmbNose(1).setText("Betty");
  EXPECT_EQ(s.cmbNose(1).Text(), "Betty");
  EXPECT_EQ(s.imgPilot.Picture(), "");
  // A missing picture does not count as a nose-art refusal, so no warning appears.
  EXPECT_FALSE(s.lblNoNose(1).Visible());
  EXPECT_TRUE(fx.dialogs.shown().empty());
}

TEST_F(PreviewTest, NoseArtRuleByUnitAndAircraft) {
  struct Case {
    int aircraft;
    bool usUnit;
    bool allowed;
  };
  const Case cases[] = {{kP40, true, true}, {kP40, false, false}, {kA6M2, true, false}, {kA6M2, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.aircraft) + (c.usUnit ? " US unit" : " other unit"));
    chooseAircraft(c.aircraft);
    chooseUnit(c.usUnit ? kUS : otherUnit());
    s.cmbPilot(0).setText("Kid");
    s.cmbNose(2).setText("Betty");
    // Only aircraft index 2's warning can change here, and only when the rule refuses nose art.
    EXPECT_EQ(warnings(s), (std::vector<bool>{false, false, !c.allowed, false}));
    EXPECT_EQ(s.cmbNose(2).Text(), "Betty");   // the choice stays either way
    // When nose art is refused, the preview keeps the pilot picture chosen just before.
    EXPECT_EQ(s.imgPilot.Picture(),
              picture(c.allowed ? "PaintSchemes\\Noseart\\Betty.bmp" : "PaintSchemes\\Pilots\\Kid.bmp"));
    s.cmbNose(2).setText("Default");
    EXPECT_EQ(warnings(s), (std::vector<bool>{false, false, false, false}));
  }
}

TEST_F(PreviewTest, WarningsFollowTheFlightsUnitAndAircraft) {
  s.cmbNose(0).setText("Betty");
  s.cmbNose(3).setText("Lucky");
  ASSERT_EQ(warnings(s), (std::vector<bool>{false, false, false, false}));
  chooseUnit(otherUnit());
  // CheckNoseArtLabels is called after each unit change to bring the warnings up to date.
  s.CheckNoseArtLabels();
  EXPECT_EQ(warnings(s), (std::vector<bool>{true, false, false, true}));
  chooseUnit(kUS);
  s.CheckNoseArtLabels();
  EXPECT_EQ(warnings(s), (std::vector<bool>{false, false, false, false}));
  // A flight loaded from the grid asks the rule for each aircraft's nose art.
  main().flx3.setTextMatrix(1, app::advNose(2), "Betty");
  chooseUnit(otherUnit());
  // Loading the row checks the nose art of every aircraft, setting aircraft 2's warning.
  s.cmdLoadMatrix.Press();
  EXPECT_EQ(warnings(s), (std::vector<bool>{false, false, true, false}));
  // Another aircraft resets the window, and with it every warning.
  chooseAircraft(kA6M2);
  EXPECT_EQ(warnings(s), (std::vector<bool>{false, false, false, false}));
}

TEST_F(PreviewTest, AShortOrMissingNoseArtFileAllowsNoNoseArt) {
  for (const char* noseArt : {"1\r\n1\r\n1\r\n", static_cast<const char*>(nullptr)}) {
    SCOPED_TRACE(noseArt ? "short file" : "no file");
    data("fd_noseart.ini", noseArt);
    s.cmbPilot(0).setText("Ace");
    s.cmbNose(1).setText("Lucky");
    // Both a three-line file and no file refuse aircraft 1's nose art: the warning shows and the
    // preview keeps the pilot picture.
    EXPECT_EQ(warnings(s), (std::vector<bool>{false, true, false, false}));
    EXPECT_EQ(s.imgPilot.Picture(), picture("PaintSchemes\\Pilots\\Ace.bmp"));
    s.cmbNose(1).setText("Default");
    s.cmbPilot(0).setText("Default");
  }
  EXPECT_TRUE(fx.dialogs.shown().empty());
}

TEST_F(PreviewTest, MarkingsBoxesKeepInStep) {
  ASSERT_EQ(values(s.chkMark), (std::vector<int>{1, 1, 1, 1}));
  ASSERT_EQ(s.chkQMark.Value(), 1);
  // Unticking any one marking box also unticks chkQMark.
  s.chkMark(2).userClick();
  EXPECT_EQ(values(s.chkMark), (std::vector<int>{1, 1, 0, 1}));
  EXPECT_EQ(s.chkQMark.Value(), 0);
  s.chkMark(2).userClick();
  EXPECT_EQ(values(s.chkMark), (std::vector<int>{1, 1, 1, 1}));
  EXPECT_EQ(s.chkQMark.Value(), 0);   // stays unticked with all four ticked
  s.chkMark(0).setValue(0);
  // When chkQMark is unticked, a click ticks it and ticks all four boxes, even one unticked
  // through setValue. The next click unticks all four.
  s.chkQMark.userClick();
  EXPECT_EQ(values(s.chkMark), (std::vector<int>{1, 1, 1, 1}));
  s.chkQMark.userClick();
  EXPECT_EQ(values(s.chkMark), (std::vector<int>{0, 0, 0, 0}));
  s.chkMark(1).userClick();
  // A single box ticked among unticked ones leaves chkQMark unticked.
  EXPECT_EQ(values(s.chkMark), (std::vector<int>{0, 1, 0, 0}));
  EXPECT_EQ(s.chkQMark.Value(), 0);
}

} // namespace
} // namespace skin_test
