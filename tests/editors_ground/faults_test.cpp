// Damaged data of the ground objects editor: each missing, empty or damaged file is named once
// in one box for its procedure, its lists keep "Default" and "Remove" (or stay whole), and the
// window and the start-up go on; ground grid cells that name no entry are refused with a box.
#include <filesystem>

#include "app/shell/frmMain.h"
#include "platform/files/paths.h"
#include "platform/files/textfile.h"
#include "tests/doubles/scripted_dialogs.h"
#include "tests/editors_ground/ground_support.h"

namespace {

using namespace ground_test;

// True when part occurs anywhere in text; an empty part always counts as found, since find of an
// empty string returns 0.
bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// Each case damages one catalogue before the editor loads. The expected boxes are queued first
// because g.form() runs the load that shows them. Categories up to 7 also get a second box,
// because the set file of their tab names objects the damaged catalogue no longer lists.
TEST(GroundFaults, ADamagedCatalogueIsNamedOnceAndKeepsDefaultAndRemove) {
  struct Case {
    const char* name;
    int category;
    const char* file;
    const char* bytes;   // nullptr: the file is missing
    const char* says;
  };
  const std::vector<Case> cases = {
      {"missing", 1, "g_mtank.ini", nullptr, "the file is missing or cannot be read."},
      {"empty", 2, "g_mship.ini", "", "the file holds no records."},
      {"short record", 11, "g_ssmoke.ini",
       "\"Smoke A\",\"vehicles.stationary.Smoke$Smoke4\",\"sm\",\"0\",\"\",\"\"\r\n\"Smoke B\",\"x\"\r\n",
       "record 2: it has fewer than 6 fields."},
      {"blank last line", 12, "g_sfire.ini",
       "\"Fire A\",\"vehicles.stationary.Smoke$Smoke1\",\"ff\",\"0\",\"\",\"\"\r\n\r\n",
       "record 2: it has fewer than 6 fields."},
      {"long record", 10, "g_slight.ini",
       "\"Light A\",\"vehicles.stationary.Campfire$CampfireAirfield\",\"ll\",\"0\",\"\",\"\",\"7\"\r\n",
       "record 1: it has more than 6 fields."},
      {"side code", 9, "g_ssearch.ini",
       "\"Light A\",\"vehicles.lights.Searchlight$SL_ManualBlue\",\"sl\",\"3\",\"\",\"\"\r\n",
       "record 1: the side code must be 0, 1 or 2."},
      {"type code", 0, "g_mcar.ini", "\"Jeep\",\"Vehicles.GAZ67\",\"VV\",\"1\",\"\",\"\"\r\n",
       "record 1: the type code must be two lower-case letters."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Ground g;
    // The backslash form is the one joined to fx.dataFolder and printed in the box; writeData
    // takes the forward-slash form.
    const std::string relative = std::string("database\\") + c.file;
    if (c.bytes)
      g.writeData(std::string("database/") + c.file, c.bytes);
    else
      g.removeData(relative);
    // One box names the catalogue; the set file of its tab, whose names it no longer holds, is
    // named in the sets' own box.
    g.fx.dialogs.ok("Error:  frmGround->LoadGroundData");
    if (c.category <= 7) g.fx.dialogs.ok("Error:  frmGround->LoadGSets");
    frmGround& f = g.form();
    // Exactly one box for catalogue-only categories (9 to 12 here), two when a set file is also
    // affected.
    ASSERT_EQ(g.fx.dialogs.shown().size(), c.category <= 7 ? 2u : 1u);
    const ui::ScriptedDialogs::Shown& box = g.fx.dialogs.shown().front();
    // rfind at position 0 is a starts-with test: the procedure's title, then a blank line.
    EXPECT_TRUE(box.text.rfind("Error:  frmGround->LoadGroundData\r\n\r\n", 0) == 0) << box.text;
    // A missing or empty file is followed by ": ", while a file with records uses ", " before the
    // record number. For example, missing gives "g_mtank.ini: the file is missing..." and the
    // short record gives "g_ssmoke.ini, record 2: ...".
    EXPECT_TRUE(contains(box.text, files::shownPath(g.fx.dataFolder + relative) + (c.bytes && *c.bytes ? ", " : ": ") + c.says))
        << box.text;
    EXPECT_EQ(box.buttons, ui::Buttons::OK);
    if (c.category <= 7) {
      EXPECT_TRUE(contains(g.fx.dialogs.last().text, "g_cset(" + std::to_string(c.category) + ").ini, line 1: "));
    }
    // All six parallel lists drop back to the two fixed entries. This happens even when only a
    // later record is bad: in the short record case, record 1 was sound.
    for (const ui::ComboBox* list : {&f.cmbText(c.category), &f.cmbCode(c.category), &f.cmbType(c.category),
                                     &f.cmbSpeed(c.category), &f.cmbPicS(c.category), &f.cmbPicW(c.category)})
      EXPECT_EQ(list->Items(), (std::vector<std::string>{"Default", "Remove"})) << nameOf(*list);
    // The first slot list shares the fallback and stays on Default.
    EXPECT_EQ(f.SlotList(c.category, 0).Items(), (std::vector<std::string>{"Default", "Remove"}));
    EXPECT_EQ(f.SlotList(c.category, 0).ListIndex(), 0);
    // The categories after it are read all the same, and the window ends its load.
    EXPECT_GT(f.cmbText(13).ListCount(), 2);
    EXPECT_GT(f.cmbT7(15).ListCount(), 2);
    EXPECT_TRUE(f.optDefault.Value());
    EXPECT_EQ(f.flxr.TextMatrix(app::frmGround::kModeRow, app::frmGround::kCountryCol), "-1");
    // The grid stores a category's slot choices in column category + 1, so category 11 is checked
    // in column 12, reset to "0".
    EXPECT_EQ(f.flxr.TextMatrix(1, c.category + 1), "0");
  }
}

// Each case yields exactly one box from the procedure that reads the file. Every expected part is
// a path relative to the data folder followed by its message.
TEST(GroundFaults, CountryPrefixAndSetFilesAreNamedInTheirProceduresBox) {
  struct Case {
    const char* name;
    const char* file;
    const char* bytes;
    const char* place;
    std::vector<std::string> says;
  };
  const std::vector<Case> cases = {
      {"red countries missing", "g_cred.ini", nullptr, "frmGround->LoadPlaneCountries",
       {"database\\g_cred.ini: the file is missing or cannot be read.",
        "database\\g_csub.ini, record 1: \"[ru] Soviet Union\" is in neither country list."}},
      {"prefix record short", "g_csub.ini", "\"[Ru]\",\"[ru] Soviet Union\"\r\n\"[US]\"\r\n",
       "frmGround->LoadPlaneCountries", {"database\\g_csub.ini, record 2: it has fewer than 2 fields."}},
      {"aircraft sets empty", "g_cset.ini", "", "frmGround->LoadPlaneCountries",
       {"database\\g_cset.ini: the file is empty."}},
      {"ground set missing", "g_cset(2).ini", nullptr, "frmGround->LoadGSets",
       {"database\\g_cset(2).ini: the file is missing or cannot be read."}},
      {"ground set short", "g_cset(3).ini",
       "Soviet Armoured Train,Soviet Train with AA Wagon\r\nDefault,Remove\r\n", "frmGround->LoadGSets",
       {"database\\g_cset(3).ini: it holds 2 set lines; the country lists need 30."}},
      {"unknown entry", "g_cset(3).ini", nullptr /* written below */, "frmGround->LoadGSets",
       {"database\\g_cset(3).ini, line 4: \"Flying Train\" is no object of its list."}},
      {"too few entries", "g_cset(0).ini", nullptr /* written below */, "frmGround->LoadGSets",
       {"database\\g_cset(0).ini, line 1: it has fewer than 5 entries."}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Ground g;
    const std::string relative = std::string("database\\") + c.file;
    const std::string name = c.name;
    // These two cases rewrite the shipped file with one line swapped. It is read before writeData
    // replaces it, so the other lines stay as shipped.
    if (name == "unknown entry" || name == "too few entries") {
      // The shipped file with one line changed.
      std::string bytes;
      files::TextInput in(g.fx.dataFolder + relative);
      for (int k = 1; !in.atEnd(); ++k) {
        std::string line = in.readLine();
        if (name == "unknown entry" && k == 4) line = "Flying Train,Default";
        if (name == "too few entries" && k == 1) line = "Default,Default,Default,Default";
        // Every line, the last included, is written back with CRLF.
        bytes += line + "\r\n";
      }
      g.writeData(std::string("database/") + c.file, bytes);
    } else if (c.bytes) {
      g.writeData(std::string("database/") + c.file, c.bytes);
    } else {
      g.removeData(relative);
    }
    g.fx.dialogs.ok(std::string("Error:  ") + c.place);
    frmGround& f = g.form();
    ASSERT_EQ(g.fx.dialogs.shown().size(), 1u);
    const std::string text = g.fx.dialogs.last().text;
    EXPECT_TRUE(text.rfind("Error:  " + std::string(c.place), 0) == 0) << text;
    // The data folder is prepended and the whole part goes through shownPath, so the path prints
    // as the box prints it.
    for (const std::string& part : c.says) EXPECT_TRUE(contains(text, files::shownPath(g.fx.dataFolder + part))) << text;
    // The window loaded to its end.
    EXPECT_TRUE(f.optDefault.Value());
    EXPECT_EQ(f.flxr.TextMatrix(app::frmGround::kModeRow, app::frmGround::kCountryCol), "-1");
    if (name == "red countries missing") {
      EXPECT_EQ(f.cmbCountry(0).ListCount(), 0);
      // Only the red list is lost; the blue file still supplies its 8 countries and the grid's
      // country cell stays "-1".
      EXPECT_EQ(f.cmbCountry(1).ListCount(), 8);
      EXPECT_EQ(f.flxr.TextMatrix(1, app::frmGround::kCountryCol), "-1");
      EXPECT_EQ(f.cmbCSub(0).ListCount(), 0);
      f.cmdDefault_Click(4);   // nothing to select on the red side, and no failure
      EXPECT_EQ(f.cmbCountry(1).ListIndex(), 0);
    }
    if (name == "prefix record short") {
      // A bad prefix record empties both of the file's columns. cmbCSub(2) still holds the 30 set
      // lines from g_cset.ini.
      EXPECT_EQ(f.cmbCSub(0).ListCount(), 0);
      EXPECT_EQ(f.cmbCSub(1).ListCount(), 0);
      EXPECT_EQ(f.cmbCSub(2).ListCount(), 30);
    }
    if (name == "ground set missing") {
      // Only tab 2's set list is empty; tab 3 still reads its 30 lines.
      EXPECT_EQ(f.cmbGSet(2).ListCount(), 0);
      EXPECT_EQ(f.cmbGSet(3).ListCount(), 30);
    }
    // A short or damaged set file keeps its lines: the sound ones still serve their countries.
    if (name == "ground set short") {
      EXPECT_EQ(f.cmbGSet(3).ListCount(), 2);
    }
    if (name == "unknown entry") {
      EXPECT_EQ(f.cmbGSet(3).ListCount(), 30);
    }
  }
}

// An emptied catalogue plus a removed set file must cost the start-up exactly two boxes. pending()
// of 0 shows that both queued answers were used.
TEST(GroundFaults, TheStartUpGoesOnPastDamagedGroundData) {
  ProgramFixture fx;
  shell_test::writeData(fx, "database/g_sship.ini", "");
  std::filesystem::remove(ProgramFixture::hostOf(fx.dataFolder + "database\\g_cset(7).ini"));
  fx.dialogs.ok("frmGround->LoadGroundData").ok("frmGround->LoadGSets");
  app::frmMain* main = shell_test::start(fx);
  ASSERT_NE(main, nullptr);
  EXPECT_TRUE(main->Visible());
  EXPECT_EQ(fx.dialogs.shown().size(), 2u);
  EXPECT_EQ(fx.dialogs.pending(), 0u);
  // The windows loaded after it are there too.
  EXPECT_NE(fx.program().findLoaded("frmTracker"), nullptr);
  EXPECT_NE(fx.program().findLoaded("frmTips"), nullptr);
  frmGround* f = fx.program().loaded<frmGround>();
  ASSERT_NE(f, nullptr);
  // The emptied catalogue shows up as category 6 holding only Default and Remove.
  EXPECT_EQ(f->cmbText(6).ListCount(), 2);
}

// SaveGroundGrid copies the custom choices into flxr, then some cells are damaged and lists moved.
// Pressing Cancel reloads from the grid, which refuses the bad cells in one box and leaves their
// lists where they were set.
TEST(GroundFaults, GridCellsThatNameNoEntryAreRefused) {
  Ground g;
  frmGround& f = g.form();
  f.optCustom.setValue(true);
  f.SaveGroundGrid();
  // A sound cell and damaged ones.
  f.flxr.setTextMatrix(3, 3, "2");
  // Out of range, not a number, empty, a negative country and a bad mode value: each is reported,
  // and the box lists them column by column.
  f.flxr.setTextMatrix(1, 1, "999");
  f.flxr.setTextMatrix(2, 5, "x");
  f.flxr.setTextMatrix(1, 14, "");
  f.flxr.setTextMatrix(1, app::frmGround::kCountryCol, "-3");
  f.flxr.setTextMatrix(app::frmGround::kModeRow, app::frmGround::kCountryCol, "7");
  // These moves make "left as they are" visible: each refused cell's list keeps the index set
  // here, not its saved one.
  f.SlotList(0, 0).setListIndex(2);
  f.SlotList(4, 1).setListIndex(3);
  f.SlotList(13, 0).setListIndex(2);
  f.cmbCountry(0).setListIndex(1);
  g.fx.dialogs.ok("Error:  frmGround->LoadGroundGrid");
  f.cmdCancel.setValue(true);
  ASSERT_EQ(g.fx.dialogs.shown().size(), 1u);
  EXPECT_EQ(g.fx.dialogs.last().text,
            "Error:  frmGround->LoadGroundGrid\r\n\r\nThese cells of the ground grid name no entry of their lists; "
            "those choices were left as they are:\r\n(1, 1) \"999\"\r\n(2, 5) \"x\"\r\n(1, 14) \"\"\r\n"
            "(1, 15) \"-3\"\r\n(16, 15) \"7\"");
  EXPECT_EQ(f.SlotList(0, 0).ListIndex(), 2);
  EXPECT_EQ(f.SlotList(4, 1).ListIndex(), 3);
  EXPECT_EQ(f.SlotList(13, 0).ListIndex(), 2);
  EXPECT_EQ(f.cmbCountry(0).ListIndex(), 1);
  EXPECT_EQ(f.SlotList(2, 2).ListIndex(), 2);
  // The refused mode cell "7" leaves custom mode on, and Cancel still closes the window.
  EXPECT_TRUE(f.optCustom.Value());
  EXPECT_FALSE(f.Visible());
}

} // namespace
