// What a change of the running program decides of a record of unfinished changes that it meets
// before it writes anything - set aside, or kept where that cannot be done - is told to the
// player in a box, as the start tells it, and not only on the error output: by the command that
// made the change, not by a later one.
#include <fstream>
#include <functional>

#include "app/briefing/frmVXMB.h"
#include "app/manager/frmVXMM.h"
#include "app/manager/frmVXMMf.h"
#include "app/writer/ground/delivery.h"
#include "tests/durability/durability_support.h"

namespace durability_test {
namespace {

using Told = UserSaves;

// A record of what waits for folders that this program cannot act on, for it is of a later
// form, is met by a creation and by a conversion of the mission manager: set aside, or - where
// its copy cannot be written (a folder stands at that name) - kept as it is. Either is told in
// one box, and the change goes on.
TEST_F(Told, WhatAChangeDecidesOfARecordOfUnfinishedChangesIsToldInABox) {
  ASSERT_TRUE(create());
  const std::string mine = createdAsGameMission();
  fx.clock.set({2004, 3, 5, 15, 0, 0, 0});
  fx.host.whenModal("frmVXMMf", [](ui::Form& form) { static_cast<app::frmVXMMf&>(form).cmdExit.Press(); });
  // Each change, its box that tells `said` scripted; whether it went.
  const struct {
    const char* name;
    std::function<bool(const std::string& said)> change;
  } changes[] = {{"Create Mission Now",
                  [&](const std::string& said) {
                    fx.dialogs.ok(said);
                    return create();
                  }},
                 {"a conversion of the mission manager", [&](const std::string& said) {
                    fx.dialogs.chooseFile(mine).ok(said);
                    program.form<app::frmVXMM>().cmdFlight.Press();
                    return program.gCacheName.rfind("20040305150000", 0) == 0;
                  }}};
  const fs::path pending = fx.programDir / "ini" / "changes.~journal.pending";
  const fs::path aside = pending.string() + ".set-aside";
  const std::string later = "# AldevroneFB: the changes of files under way, form 3\n?\t1\tmore than this program reads\n";
  for (const auto& change : changes)
    for (const bool blocked : {false, true}) {
      SCOPED_TRACE(std::string(change.name) + (blocked ? ", its copy not to be written" : ", set aside"));
      std::ofstream(pending, std::ios::binary) << later;
      if (blocked) fs::create_directories(aside / "in the way");
      const std::string said = "The record of unfinished changes \"" + pending.string() +
                               "\" is of a later form than this AldevroneFB reads: the files it names are left as "
                               "they are, and " +
                               (blocked ? "it could not be set aside as \"" + aside.string() + "\" ("
                                        : "the record is set aside as \"" + aside.string() + "\".");
      fx.dialogs.clear();
      testing::internal::CaptureStderr();
      EXPECT_TRUE(change.change(said));
      const std::string error = testing::internal::GetCapturedStderr();
      EXPECT_EQ(fx.dialogs.pending(), 0u);
      for (const ui::ScriptedDialogs::Shown& box : fx.dialogs.shown())
        if (box.text.find(said) != std::string::npos) {
          EXPECT_EQ(box.icon, ui::Icon::Exclamation);
          EXPECT_NE(error.find(box.text + "\n"), std::string::npos) << error;
        }
      EXPECT_EQ(testing_support::TempDir::read(blocked ? pending : aside), later);
      EXPECT_FALSE(fs::is_regular_file(blocked ? aside : pending));
      fs::remove_all(aside);
      fs::remove(pending);
    }
}

// The same record met by a save that tells nothing on success: a set-up saved with File > Save,
// a briefing saved in the mission briefer, and the last state saved at the exit. The save sets
// the record aside and a box of its own says so at once, after the save; the next creation's box
// does not tell it again.
TEST_F(Told, WhatASaveDecidesOfARecordOfUnfinishedChangesIsToldAfterIt) {
  ASSERT_TRUE(create());
  const std::string mine = createdAsGameMission();
  writeData("LoadLastData.ini", "NOTHING\r\n");
  const fs::path pending = fx.programDir / "ini" / "changes.~journal.pending";
  const fs::path aside = pending.string() + ".set-aside";
  const std::string later = "# AldevroneFB: the changes of files under way, form 3\n?\t1\tmore than this program reads\n";
  const std::string said = "The record of unfinished changes \"" + pending.string() +
                           "\" is of a later form than this AldevroneFB reads: the files it names are left as they "
                           "are, and the record is set aside as \"" + aside.string() + "\".";
  app::frmVXMB* briefer = nullptr;
  // Each save: what comes before it, the save as the player makes it, its box that tells `said`
  // scripted, and what comes after; the record is met by the save alone.
  const struct {
    const char* name;
    std::function<void()> before, save, after;
  } saves[] = {{"File > Save", [] {},
                [&] {
                  fx.dialogs.chooseFile(setupFile).ok(said);
                  fx.click(main->mnuFileSave);
                },
                [] {}},
               {"a briefing saved in the mission briefer",
                [&] {
                  fx.click(main->cmdVXMB);
                  briefer = program.loaded<app::frmVXMB>();
                  ASSERT_NE(briefer, nullptr);
                  fx.dialogs.chooseFile(mine);
                  fx.click(briefer->cmdOpen);
                },
                [&] {
                  fx.dialogs.answer(ui::Answer::Yes, "Overwrite?").ok(said);
                  fx.click(briefer->cmdSave);
                },
                [&] {
                  fx.dialogs.answer(ui::Answer::No, "You are about to Exit VXMB.");
                  fx.click(briefer->cmdExit);
                }},
               {"the last state at the exit", [] {},
                [&] {
                  fx.dialogs.ok(said);
                  fx.click(main->cmdExit);
                },
                [] {}}};
  for (const auto& each : saves) {
    SCOPED_TRACE(each.name);
    each.before();
    ASSERT_EQ(fx.dialogs.pending(), 0u);
    fx.dialogs.clear();
    std::ofstream(pending, std::ios::binary) << later;
    testing::internal::CaptureStderr();
    each.save();
    const std::string error = testing::internal::GetCapturedStderr();
    EXPECT_EQ(fx.dialogs.pending(), 0u);
    ASSERT_FALSE(fx.dialogs.shown().empty());
    const ui::ScriptedDialogs::Shown& box = fx.dialogs.last();
    EXPECT_EQ(box.text, said);
    EXPECT_EQ(box.icon, ui::Icon::Exclamation);
    EXPECT_NE(error.find(said + "\n"), std::string::npos) << error;
    EXPECT_EQ(testing_support::TempDir::read(aside), later);
    EXPECT_FALSE(fs::exists(pending));
    fs::remove(aside);
    each.after();
    if (program.Ended()) continue;
    fx.dialogs.clear();
    EXPECT_TRUE(create());   // a box would fail the test: none is scripted
    for (const ui::ScriptedDialogs::Shown& shown : fx.dialogs.shown()) EXPECT_NE(shown.text, said);
  }
  EXPECT_TRUE(program.Ended());
}

} // namespace
} // namespace durability_test
