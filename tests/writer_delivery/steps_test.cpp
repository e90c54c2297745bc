// What stops a delivery and what does not: a run-time or file-system error in a step is the
// delivery's failure, reported with the step and the system's reason; a programming error is not
// the delivery's to report and passes on as it was thrown.
#include <functional>
#include <new>
#include <stdexcept>
#include <system_error>
#include <typeindex>

#include "app/writer/ground/deliverysteps.h"
#include "platform/error.h"
#include "tests/doubles/scripted_dialogs.h"
#include "tests/writer_delivery/delivery_fixture.h"

namespace delivery_test {
namespace {

class StepsTest : public DeliveryTest {
protected:
  // A file of the game's menus that a failed delivery must leave as it was.
  const std::string target = fx.gameFolder + "Missions\\Single\\NN\\kept.mis";
  const std::string source = staging() + "0_VXMGSingleMission.mis";

  void SetUp() override {
    DeliveryTest::SetUp();
    writeFile(host(target), "kept\r\n");
  }
};

TEST_F(StepsTest, ARunTimeOrFileErrorStopsTheStepsWithTheStepAndTheSystemsReason) {
  const std::string missing = staging() + "gone.mis";
  const std::string full = fx.gameFolder + "Missions\\Single\\NN\\full.mis";
  const std::error_code noSpace = std::make_error_code(std::errc::no_space_on_device);
  struct Case {
    const char* what;
    std::function<void(app::delivery::Steps&)> steps;   // run after a copy onto the kept file
    std::string record;
    std::string reason;
  };
  const std::vector<Case> cases = {
      {"a copy from a file that is not there", [&](auto& steps) { steps.copy(missing, target); },
       "copying \"" + testing_support::ProgramFixture::shown(missing) + "\" to \"" +
           testing_support::ProgramFixture::shown(target) + "\"",
       "Error 53: File not found: " + testing_support::ProgramFixture::shown(missing)},
      {"a value that cannot be read",
       [](auto& steps) {
         steps.value("the size of the played-mission cache",
                     []() -> int { throw platform::RuntimeError(platform::errTypeMismatch, "Type mismatch"); });
       },
       "reading the size of the played-mission cache", "Error 13: Type mismatch"},
      {"the system's file error outside a named step",
       [&](auto&) {
         throw std::filesystem::filesystem_error("write", host(full), noSpace);
       },
       "delivering the missions", noSpace.message() + ": " + testing_support::ProgramFixture::shown(full)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    app::delivery::Steps steps{app::DeliveryContext(program)};
    const app::Done done = steps.run([&] {
      steps.copy(source, target);
      c.steps(steps);
      steps.commit();
    });
    ASSERT_FALSE(done);
    EXPECT_EQ(done.fault().record, c.record);
    EXPECT_EQ(done.fault().reason, c.reason);
    EXPECT_EQ(readFile(host(target)), "kept\r\n");

    // The box gives the headline, the step and the reason, once.
    fx.dialogs.clear();
    fx.dialogs.ok("The mission was NOT placed in the game's mission menus.");
    steps.reportFailure("The mission was NOT placed in the game's mission menus.", done.fault());
    ASSERT_EQ(fx.dialogs.shown().size(), 1u);
    EXPECT_EQ(fx.dialogs.last().text, "The mission was NOT placed in the game's mission menus.\r\n\r\n"
                                      "The error came up while " + c.record + ":\r\n" + c.reason);
  }
}

TEST_F(StepsTest, AProgrammingErrorPassesUnchangedAndTheMenusStayAsTheyWere) {
  struct Case {
    const char* what;
    std::function<void()> bug;
    std::type_index type;
  };
  const std::vector<Case> cases = {
      {"a broken rule", [] { throw std::logic_error("a broken rule"); }, typeid(std::logic_error)},
      {"an index past the end", [] { throw std::out_of_range("vector::at"); }, typeid(std::out_of_range)},
      {"memory run out", [] { throw std::bad_alloc(); }, typeid(std::bad_alloc)},
  };
  // In a step that gives a value and outside any named step.
  const std::vector<std::pair<const char*, std::function<void(app::delivery::Steps&, const Case&)>>> places = {
      {"a value",
       [](auto& steps, const Case& c) {
         steps.value("the name of the mission", [&]() -> int {
           c.bug();
           return 0;
         });
       }},
      {"the delivery's own code", [](auto&, const Case& c) { c.bug(); }},
  };
  for (const Case& c : cases) {
    for (const auto& [where, place] : places) {
      SCOPED_TRACE(std::string(c.what) + " in " + where);
      app::delivery::Steps steps{app::DeliveryContext(program)};
      std::optional<std::type_index> passed;
      try {
        // What passes run() is looked for here, not its outcome.
        (void)steps.run([&] {
          steps.copy(source, target);
          place(steps, c);
          steps.commit();
        });
      } catch (const std::exception& error) {
        passed = typeid(error);
      }
      EXPECT_EQ(passed, c.type);
      EXPECT_EQ(readFile(host(target)), "kept\r\n");
      EXPECT_TRUE(fx.dialogs.shown().empty());
    }
  }
}

// The cache's delete command, chosen at the overflow warning, is left to the delivery's command:
// the delivery is over when it runs, so nothing the command meets can make it a failure. The
// missions are in the menus, and the warning is the delivery's only box.
TEST_F(StepsTest, TheDeleteCommandOfTheOverflowWarningRunsAfterTheDelivery) {
  app::MainWindowHost host(program);
  writeFile(iniHost("savedfilescache.ini"), "10\r\n");
  for (int i = 0; i < 10; ++i) writeFile(singleSaved() / ("old" + std::to_string(i) + ".mis"), "x\r\n");
  fx.dialogs.answer(ui::Answer::No, "Currently your Mission Backup File Cache size of 10 files has been overflowed.");
  const app::DeliveryOutcome delivery =
      app::mwCopyMissionFiles(app::DeliveryContext(program), app::ReadMainWindow(program), host);
  ASSERT_TRUE(delivery);
  EXPECT_TRUE(delivery->followUp.deleteCachedMissions);
  ASSERT_EQ(fx.dialogs.shown().size(), 1u);
  EXPECT_EQ(fx.dialogs.last().title, "Mission Backup Cache Overflow Warning");
  EXPECT_TRUE(fs::exists(singlePlay() / "20040305140709m02_01.mis"));
  EXPECT_TRUE(fs::exists(singleSaved() / "20040305140709m02_01.mis"));
}

} // namespace
} // namespace delivery_test
