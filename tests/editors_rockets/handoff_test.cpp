// What the two windows show when they are opened from elsewhere: the clone diagram over the
// flight editor, and the help topics of both windows' help buttons.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/common/filehelpers.h"
#include "app/editors/flight/frmClone.h"
#include "app/editors/flight/frmFlight.h"
#include "app/editors/flight/frmRockets.h"
#include "app/shell/frmTips.h"
#include "tests/support/program_fixture.h"

namespace {

using testing_support::ProgramFixture;

// The flight editor's diagram button copies its four spacing texts into the diagram's labels
// before the modal show, so they are checked inside the modal callback; the diagram has no owner,
// and neither OK nor Cancel writes anything back into the editor's boxes.
TEST(CloneDiagram, ShowsTheFlightEditorsSpacingAndChangesNothing) {
  ProgramFixture fx;
  fx.setFolders();
  app::Program& p = fx.program();
  app::frmFlight& flight = p.form<app::frmFlight>();
  app::frmClone& clone = p.form<app::frmClone>();
  // With no click handler the press below would open nothing and the callback would never check
  // the labels.
  ASSERT_TRUE(flight.Command7.Click) << "the flight editor's diagram button opens no diagram";

  struct Case {
    const char* x;
    const char* y;
    const char* z0;
    const char* z;
    bool ok;   // closed with OK, else with Cancel
  };
  const std::vector<Case> cases = {
      {"150", "150", "30", "20", true},
      {"-14990", "15005", "-5", "0", false},
      {"-300", "2500", "100", "-40", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.x);
    flight.cmbX.setText(c.x);
    flight.cmbY.setText(c.y);
    flight.cmbZ0.setText(c.z0);
    flight.cmbZ.setText(c.z);
    fx.host.onceModal("frmClone", [&](ui::Form& f) {
      EXPECT_EQ(f.Owner(), nullptr);
      EXPECT_EQ(clone.lblx.Caption(), c.x);
      EXPECT_EQ(clone.lbly.Caption(), c.y);
      EXPECT_EQ(clone.lblz0.Caption(), c.z0);
      EXPECT_EQ(clone.lblz.Caption(), c.z);
      (c.ok ? clone.OKButton : clone.CancelButton).Press();
    });
    flight.Command7.Press();
    EXPECT_FALSE(clone.Visible());
    EXPECT_EQ(flight.cmbX.Text(), c.x);
    EXPECT_EQ(flight.cmbY.Text(), c.y);
    EXPECT_EQ(flight.cmbZ0.Text(), c.z0);
    EXPECT_EQ(flight.cmbZ.Text(), c.z);
  }
  EXPECT_TRUE(fx.dialogs.shown().empty());
}

TEST(HelpButtons, ShowTheirTopicsOfTheShippedHelpFile) {
  ProgramFixture fx;
  fx.setFolders();
  app::Program& p = fx.program();
  std::vector<std::string> shown;
  // The handler runs on every tips window, records its text and presses OK, so each help press
  // ends with exactly one entry.
  fx.host.whenModal("frmTips", [&](ui::Form& f) {
    auto& tips = static_cast<app::frmTips&>(f);
    shown.push_back(tips.txtTips.Text());
    tips.OKButton.Press();
  });
  const std::string helpFile = fx.dataFolder + "missionDefaults\\mischelp.ini";
  struct Case {
    const char* what;
    ui::CommandButton& button;
    int topic;
    const char* begins;
  };
  const std::vector<Case> cases = {
      {"rockets editor", p.form<app::frmRockets>().Command1, 24, "V-1 ROCKETS"},
      {"clone diagram", p.form<app::frmClone>().Command1, 4, "CLONE SPACING"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    shown.clear();
    c.button.Press();
    ASSERT_EQ(shown.size(), 1u);
    // The text must match the topic read directly from the help file, and the rfind at position 0
    // checks that it starts with the topic's heading.
    EXPECT_EQ(shown[0], app::GetVXText(p, helpFile, c.topic));
    EXPECT_EQ(shown[0].rfind(c.begins, 0), 0u);
  }
  EXPECT_TRUE(fx.dialogs.shown().empty());
}

} // namespace
