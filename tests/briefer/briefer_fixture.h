#pragma once
// The mission briefer opened from the main window on the shipped data, with the game's own
// missions in the game folder's Missions folder and the help window's texts recorded.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/briefing/frmVXMB.h"
#include "app/shell/frmMain.h"
#include "app/shell/frmTips.h"
#include "tests/support/program_fixture.h"
#include "tests/support/reference.h"

namespace briefer_test {

namespace fs = std::filesystem;

inline std::string readBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

class BrieferTest : public ::testing::Test {
protected:
  testing_support::ProgramFixture fx;
  app::Program& program = fx.program();
  app::frmMain* main = nullptr;
  app::frmVXMB* vxmb = nullptr;
  std::vector<std::string> helpTexts;

  void SetUp() override {
    fx.setFolders();
    fs::create_directories(fx.gameDir / "Missions");
    main = &program.form<app::frmMain>();
    main->Show();
    fx.host.whenModal("frmTips", [this](ui::Form& form) {
      helpTexts.push_back(static_cast<app::frmTips&>(form).txtTips.Text());
      form.Hide();
    });
    openBriefer();
  }

  void openBriefer() {
    fx.click(main->cmdVXMB);
    vxmb = program.loaded<app::frmVXMB>();
    ASSERT_NE(vxmb, nullptr);
  }

  // A game mission copied into the Missions folder; its path as the program names it.
  std::string reference(const std::string& name, const std::string& as = "") {
    const std::string target = as.empty() ? name : as;
    fs::copy_file(testing_support::referenceDir() / "missions" / name, fx.gameDir / "Missions" / target,
                  fs::copy_options::overwrite_existing);
    // A mission of the user's, which the user may write (the reference files are read-only).
    fs::permissions(fx.gameDir / "Missions" / target, fs::perms::owner_write, fs::perm_options::add);
    return fx.gameFolder + "Missions\\" + target;
  }
  // A file of the Missions folder with these bytes.
  std::string missionFile(const std::string& name, const std::string& bytes) {
    std::ofstream(fx.gameDir / "Missions" / name, std::ios::binary | std::ios::trunc) << bytes;
    return fx.gameFolder + "Missions\\" + name;
  }
  std::string bytes(const std::string& name) const { return readBytes(fx.gameDir / "Missions" / name); }
  fs::path dataPath(const std::string& name) const { return testing_support::ProgramFixture::hostOf(fx.dataFolder + name); }

  // Opens a mission through the dialog; the briefing-not-found box is answered when expected.
  void open(const std::string& path, bool briefingExpected = true) {
    fx.dialogs.chooseFile(path);
    if (!briefingExpected) fx.dialogs.ok("Briefing/Properties file was not found.");
    fx.click(vxmb->cmdOpen);
    ASSERT_EQ(fx.dialogs.pending(), 0u);
  }

  // Chooses a language; a language with its own files asks first and gets OK.
  void language(const std::string& entry, bool asks = true) {
    if (asks) fx.dialogs.answer(ui::Answer::OK, "Please wait while Aldevrone Mission Briefer");
    vxmb->cmbLanguage.setText(entry);
    ASSERT_EQ(fx.dialogs.pending(), 0u);
  }
};

} // namespace briefer_test
