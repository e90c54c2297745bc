// The flight editor on the data folder as it ships: every aircraft, every scroll entry and
// every country works for both sides without a message.
#include <fstream>
#include <string>
#include <vector>

#include "tests/editors_flight/flight_fixture.h"

namespace flight_test {
namespace {

// Reads a catalogue as bytes and strips a trailing CR from each line, so CRLF files compare equal
// to list items. Blank lines are kept. A missing file gives an empty vector, because the stream
// fails before the first getline.
std::vector<std::string> lines(const std::filesystem::path& file) {
  std::vector<std::string> all;
  std::ifstream in(file, std::ios::binary);
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    all.push_back(line);
  }
  return all;
}

// fx is declared first, so it exists before p and main refer to its program. The constructor sets
// the folders before the sides are painted and the editors loaded.
class ShippedTest : public ::testing::Test {
protected:
  ShippedTest() {
    fx.setFolders();
    paintSides(p);
    loadEditors(p);
  }
  std::vector<std::string> dataLines(const std::string& name) {
    return lines(testing_support::ProgramFixture::hostOf(fx.dataFolder + name));
  }

  testing_support::ProgramFixture fx;
  app::Program& p = fx.program();
  app::frmMain& main = p.form<app::frmMain>();
};

TEST_F(ShippedTest, AircraftAndTypeScrollListTheCatalogues) {
  app::frmFlight& f = p.form<app::frmFlight>();
  std::vector<std::string> names;
  // Each record opens with a quoted name taken up to its closing quote: "(F) P-40 E (1941)",…
  // gives (F) P-40 E (1941). Here every line is read as a record.
  for (const std::string& line : dataLines("fd_Aircraft.ini")) names.push_back(line.substr(1, line.find('"', 1) - 1));
  ASSERT_FALSE(names.empty());
  EXPECT_EQ(f.cmbAircraft.Items(), names);
  EXPECT_EQ(f.cmbAirScroll.Items(), dataLines("fd_craftjump.ini"));
  EXPECT_TRUE(fx.dialogs.shown().empty());
}

// A text editor may leave a blank line at the end of a catalogue: it is no record.
TEST(ShippedWithBlankLastLines, TheEditorsLoadWithoutABox) {
  testing_support::ProgramFixture fx;
  fx.setFolders();
  app::Program& p = fx.program();
  // Each catalogue gets an empty line and a line of two spaces appended at its end.
  for (const char* name : {"fd_Aircraft.ini", "fd_Weapons.ini", "fd_Regiments.ini", "fd_Rockets.ini", "fd_countryred.ini"}) {
    std::ofstream(testing_support::ProgramFixture::hostOf(fx.dataFolder + name), std::ios::binary | std::ios::app)
        << "\r\n  \r\n";
  }
  paintSides(p);
  app::frmFlight& f = loadEditors(p);
  EXPECT_TRUE(fx.dialogs.shown().empty());
  // Every record, the last one too, and no more.
  const std::vector<std::string> names = [&] {
    std::vector<std::string> all;
    std::ifstream in(testing_support::ProgramFixture::hostOf(fx.dataFolder + "fd_Aircraft.ini"), std::ios::binary);
    for (std::string line; std::getline(in, line);)
      if (line.size() > 1 && line[0] == '"') all.push_back(line.substr(1, line.find('"', 1) - 1));
    return all;
  }();
  // More than 300 names shows the shipped catalogue was read, so the comparison is not between two
  // short lists.
  ASSERT_GT(names.size(), 300u);
  EXPECT_EQ(f.cmbAircraft.Items(), names);
  EXPECT_EQ(f.cmbAircraft.List(f.cmbAircraft.ListCount() - 1), "(F) Fw-190 A-8 guiding Ju-88 A-4 (Remote) (1944)");
  f.cmbAircraft.setListIndex(0);
  // The red countries of the list, the blank lines none of them.
  EXPECT_EQ(f.cmbCountry.ListCount(), 11);
}

TEST_F(ShippedTest, EveryAircraftLoadsForBothSides) {
  app::frmFlight& f = p.form<app::frmFlight>();
  for (int row : {1, 5}) {
    main.flxVXMB.setRow(row);
    for (int i = 0; i < f.cmbAircraft.ListCount(); ++i) {
      SCOPED_TRACE(f.cmbAircraft.List(i) + " in row " + std::to_string(row));
      f.cmbAircraft.setListIndex(i);
      EXPECT_GT(f.cmbLoadout.ListCount(), 0);
      EXPECT_EQ(f.cmbLoadout.ListIndex(), 0);
      EXPECT_GT(f.cmbRegiment.ListCount(), 0);
      EXPECT_GT(f.cmbCountry.ListCount(), 0);
      const int unit = row == 1 ? f.mDefaultRedUnit : f.mDefaultBlueUnit;
      // The default units are 1-based positions, while the list index is 0-based.
      EXPECT_EQ(f.cmbRegiment.ListIndex(), unit - 1);
    }
  }
  EXPECT_TRUE(fx.dialogs.shown().empty());
}

TEST_F(ShippedTest, EveryTypeScrollEntryJumpsToAnAircraft) {
  app::frmFlight& f = p.form<app::frmFlight>();
  const std::vector<std::string> targets = dataLines("fd_craftjumpval.ini");
  // fd_craftjumpval.ini holds one aircraft index per scroll entry, in the same order, which the
  // loop reads with stoi.
  ASSERT_EQ(targets.size(), static_cast<std::size_t>(f.cmbAirScroll.ListCount()));
  for (int j = 0; j < f.cmbAirScroll.ListCount(); ++j) {
    SCOPED_TRACE(f.cmbAirScroll.List(j));
    f.cmbAircraft.setListIndex(-1);
    f.cmbAirScroll.setListIndex(j);
    EXPECT_EQ(f.cmbAircraft.ListIndex(), std::stoi(targets[j]));
  }
}

TEST_F(ShippedTest, EveryCountryOfBothSidesHasUnits) {
  app::frmFlight& f = p.form<app::frmFlight>();
  for (int row : {1, 5}) {
    main.flxVXMB.setRow(row);
    f.cmbAircraft.setListIndex(-1);
    f.cmbAircraft.setListIndex(0);
    for (int i = 0; i < f.cmbCountry.ListCount(); ++i) {
      SCOPED_TRACE(f.cmbCountry.List(i));
      f.cmbCountry.setListIndex(i);
      // The unit's first four characters, such as [US], must match the country's, so the unit list
      // follows the country chosen.
      EXPECT_EQ(f.cmbRegiment.Text().substr(0, 4), f.cmbCountry.Text().substr(0, 4));
    }
  }
}

} // namespace
} // namespace flight_test
