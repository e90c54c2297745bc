// The windows the flight editor opens over itself: the advanced features window with the
// flight's title on its side's colour, and the clone diagram with the four spacing values.
#include <string>
#include <vector>

#include "tests/editors_flight_commit/commit_fixture.h"

namespace commit_test {
namespace {

TEST_F(CommitTest, SkinButtonOpensTheAdvancedFeaturesOfTheFlight) {
  struct Case {
    int row;
    const char* title;
    ui::Color colour;
  };
  const Case cases[] = {
      {7, "4x (F) Bf-109 E-4 (1940), [De] III. JG 52", ui::kBlue},
      {2, "2x (F) I-16 Type 24 (1941), [Ru] 4th Guards IAP VVS KBF", ui::kRed},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    openRow(c.row);
    // The title of a window opened by the row loading says nothing of the button's own.
    s.lblCurrent.setCaption("");
    s.lblCurrent.setBackColor(0);
    std::vector<std::string> seen;
    fx.host.whenModal("frmSkin", [&](ui::Form& shown) {
      EXPECT_EQ(shown.Owner(), &f);
      EXPECT_FALSE(f.cmdSkin.Value());
      seen.push_back(s.lblCurrent.Caption());
      EXPECT_EQ(s.lblCurrent.BackColor(), c.colour);
      s.cmdSkinHide.userClick();
    });
    fx.host.onceModal("frmFlight", [&](ui::Form&) {
      // It springs back, so a second click opens the window again.
      f.cmdSkin.userClick();
      f.cmdSkin.userClick();
      f.OKButton.userClick();
    });
    f.Show(ui::Form::vbModal, &main);
    EXPECT_EQ(seen, std::vector<std::string>(2, c.title));
  }
}

TEST_F(CommitTest, QuestionMarkShowsTheCloneDiagramWithTheSpacing) {
  openRow(3);
  app::frmClone& clone = p.form<app::frmClone>();
  bool shown = false;
  fx.host.onceModal("frmClone", [&](ui::Form& diagram) {
    shown = true;
    EXPECT_EQ(diagram.Owner(), nullptr);
    EXPECT_EQ(clone.lblx.Caption(), "-50");
    EXPECT_EQ(clone.lbly.Caption(), "300");
    EXPECT_EQ(clone.lblz0.Caption(), "-14990");
    EXPECT_EQ(clone.lblz.Caption(), "15005");
    clone.OKButton.userClick();
  });
  fx.host.onceModal("frmFlight", [&](ui::Form&) {
    f.cmdMoreClone.userClick();
    f.cmbX.setText("-50");
    f.cmbY.setText("300");
    f.cmbZ0.setText("-14990");
    f.cmbZ.setText("15005");
    f.Command7.userClick();
    f.OKButton.userClick();
  });
  f.Show(ui::Form::vbModal, &main);
  EXPECT_TRUE(shown);
  EXPECT_FALSE(clone.Visible());
  EXPECT_TRUE(fx.dialogs.shown().empty());
}

} // namespace
} // namespace commit_test
