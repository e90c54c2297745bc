#pragma once
// Creations with clone flights: the mission tests' program on the shipped data folder, with the
// clone grid's settings of a row at hand and the staged clone work files readable as lines.
#include "app/writer/flights/clones.h"
#include "tests/writer_mission/mission_fixture.h"

namespace clones_test {

using namespace mission_test;

// Columns 1-10 of a clone grid row: random aircraft, X, Y, H1, H2, fly-over height, flights per
// wave, minutes between waves, added delay, wave skill.
using CloneRow = std::array<std::string, 10>;

inline CloneRow cloneDefaults() { return {"0", "150", "150", "30", "20", "200", "1", "5", "1", "0"}; }

class CloneTest : public MissionTest {
protected:
  void clones(int row, const CloneRow& cells) {
    for (int c = 1; c <= 10; ++c) main->flx2.setTextMatrix(row, c, cells[c - 1]);
  }

  // The values of one key in the sections of the given wings, in wing order.
  Lines values(const Lines& wings, const std::string& key, const char* file = app::kSingleMissionFile) {
    Lines found;
    for (const std::string& wing : wings)
      for (const std::string& line : section(wing, file))
        if (line.rfind("  " + key + " ", 0) == 0) found.push_back(line.substr(key.size() + 3));
    return found;
  }

  // Presses "Create Mission Now" and expects the success text, with no box shown.
  void createExpectingSuccess() {
    main->cmdMakeMission.Press();
    ASSERT_EQ(helpTexts.size(), 1u) << (fx.dialogs.shown().empty() ? "" : fx.dialogs.last().text);
    EXPECT_EQ(helpTexts[0].rfind("The mission was successfully created.", 0), 0u);
    EXPECT_TRUE(fx.dialogs.shown().empty());
  }
};

} // namespace clones_test
