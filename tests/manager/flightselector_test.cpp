// The flight selector: its lists and labels, and the dogfight lists it writes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "app/manager/frmVXMM.h"
#include "app/manager/frmVXMMf.h"
#include "tests/support/program_fixture.h"

namespace {

using testing_support::ProgramFixture;

std::string lines(std::initializer_list<const char*> list) {
  std::string out;
  for (const char* line : list) out += std::string(line) + "\r\n";
  return out;
}

class FlightSelector : public testing::Test {
protected:
  ProgramFixture fx;
  app::Program& p = fx.program();
  app::frmVXMMf* f = nullptr;
  void SetUp() override {
    fx.setFolders();
    f = &p.form<app::frmVXMMf>();
  }

  // One wing of the mission: code, squadron, flight, army, unit, class, aircraft, planes, start
  // time, take-off point, last waypoint.
  void record(std::initializer_list<const char*> fields) {
    int k = 0;
    for (const char* field : fields) f->Combo1(k++).AddItem(field);
  }
  std::string lists() const {
    std::ifstream in(ProgramFixture::hostOf(fx.dataFolder + "staging\\mm_DFTemp.mis"), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
};

TEST_F(FlightSelector, DogfightListsFromAMissionsFlights) {
  // All red, one class twice, three last waypoints: three born places offering both names.
  record({"r01", "0", "0", "1", "[Ru] A", "YAK_1", "(F) Yak-1 (1941)", "4", "", "100 200", "1000 2000"});
  record({"r01", "0", "1", "1", "[Ru] A", "YAK_1", "(F) Yak-1 (1941)", "4", "", "100 200", "3000 4000"});
  record({"r02", "1", "0", "1", "[Ru] B", "LAGG_3SERIES66", "(F) LaGG-3 Series 66 (1942)", "2", "", "", "5000 6000"});
  p.form<app::frmVXMM>().chkNoAi.setValue(0);
  f->cmdDF.Press();
  EXPECT_EQ(lists(), lines({"[BornPlace]", "  1 3000 1000 2000", "  1 3000 3000 4000", "  1 3000 5000 6000",
                            "[BornPlace0]", "  Yak-1", "  LaGG-3series66", "[BornPlace1]", "  Yak-1",
                            "  LaGG-3series66", "[BornPlace2]", "  Yak-1", "  LaGG-3series66", "[RED]", "  Yak-1",
                            "  LaGG-3series66"}));
}

TEST_F(FlightSelector, AiPlanesBarredAndUnitsTheCatalogueLacks) {
  // A red flight known by its take-off point only; a flight of an unknown unit counts as blue,
  // and its transport has no name for an arena without AI planes.
  record({"r01", "0", "0", "1", "[Ru] A", "YAK_1", "(F) Yak-1 (1941)", "4", "", "1000 2000", ""});
  record({"zz01", "0", "0", "VXNOTHING", "VXNOTHING", "LI_2", "Li-2 (1942)", "2", "", "", "7000 8000"});
  p.form<app::frmVXMM>().chkNoAi.setValue(1);
  f->cmdDF.Press();
  EXPECT_EQ(lists(), lines({"[BornPlace]", "  1 3000 1000 2000", "[BornPlace0]", "  Yak-1", "[RED]", "  Yak-1"}));
  p.form<app::frmVXMM>().chkNoAi.setValue(0);
  f->cmdDF.Press();
  EXPECT_EQ(lists(), lines({"[BornPlace]", "  1 3000 1000 2000", "  2 3000 7000 8000", "[BornPlace0]", "  Yak-1",
                            "[BornPlace1]", "  Li-2", "[RED]", "  Yak-1", "[BLUE]", "  Li-2"}));
}

TEST_F(FlightSelector, DogfightListsFromTheFlightPlanOfTheMissionBeingCreated) {
  // As the born-place step hands the mission over.
  app::FlightPlan& plan = f->mCreated.plan;
  plan.SetCell(1, app::kTrakAir, "BF_109G2");
  plan.SetCell(2, app::kTrakAir, "BF_109G2");
  plan.SetCell(9, app::kTrakAir, "YAK_1");
  f->mCreated.chkNoAi = 0;
  // The player flies blue: the first eight rows are the blue side.
  f->mCreated.optRed = false;
  f->cmdDFmg.Press();
  EXPECT_EQ(lists(), lines({"[RED]", "  Yak-1", "[BLUE]", "  Bf-109G-2"}));
}

TEST_F(FlightSelector, PickingAFlightAndTheOriginalPlayerFlight) {
  record({"r01", "0", "0", "1", "[Ru] A", "YAK_1", "(F) Yak-1 (1941)", "4", "", "", ""});
  record({"g02", "2", "3", "2", "[De] B", "BF_109G2", "(F) Bf-109 G-2 (1942)", "3", "", "", ""});
  for (const char* name : {"[Ru] A", "[De] B"}) f->cmbRegiment.AddItem(name);
  for (const char* index : {"0", "1"}) f->cmbOriIndex.AddItem(index);
  f->lblDefault.setCaption("1");
  f->lblPos.setCaption("2");
  f->cmdDefaults.Press();
  EXPECT_EQ(f->cmbRegiment.ListIndex(), 1);
  EXPECT_EQ(f->Combo1(app::frmVXMMf::kClass).Text(), "BF_109G2");
  EXPECT_EQ(f->lbl1sq.Caption(), "3");
  EXPECT_EQ(f->lbl1flt.Caption(), "4");
  EXPECT_EQ(f->lbl1team.ForeColor(), 16711680);
  EXPECT_EQ(f->lbl1plane.Caption(), "(F) Bf-109 G-2 (1942)");
  EXPECT_EQ(f->cmbPos.Items(), (std::vector<std::string>{"1", "2", "3"}));
  EXPECT_EQ(f->cmbPos.Text(), "2");

  // Without an original player flight, the first flight.
  f->lblDefault.setCaption("");
  f->cmdDefaults.Press();
  EXPECT_EQ(f->cmbRegiment.ListIndex(), 0);
  EXPECT_EQ(f->lbl1team.ForeColor(), 255);

  f->lblDefault.setCaption("1");
  f->cmdClear.Press();
  EXPECT_EQ(f->cmbRegiment.ListCount(), 0);
  EXPECT_EQ(f->Combo1(app::frmVXMMf::kClass).ListCount(), 0);
  EXPECT_EQ(f->lbl1plane.Caption(), "");
  EXPECT_EQ(f->lblDefault.Caption(), "1");
}

TEST_F(FlightSelector, OnlyItsOkButtonClosesIt) {
  f->Show();
  EXPECT_FALSE(f->CloseBoxEnabled());
  EXPECT_EQ(f->Caption(), "VXMM Flight Selector - Pick a Flight for Player");
  f->cmdExit.Press();
  EXPECT_FALSE(f->Visible());
}

} // namespace
