// The greyed close box of the windows that are left only through their own buttons.
#include <gtest/gtest.h>

#include "app/common/closebox.h"
#include "platform/ui/controls.h"
#include "tests/support/program_fixture.h"

namespace {

struct EditorForm : ui::Form {
  explicit EditorForm(app::Program& p) : ui::Form(p, "frmEditor") {}
  app::CloseBox closeBox{*this};
  ui::CommandButton OKButton{*this, "OKButton"};

protected:
  void Form_Load() override { closeBox.PrepareAndGrey(); }
};

TEST(CloseBox, OneToggleGreysTheItemUnderTheSubstituteId) {
  testing_support::ProgramFixture fx({.copyProgramFolder = false});
  EditorForm& f = fx.program().form<EditorForm>();
  const auto& item = f.SysMenu().CloseItem();
  EXPECT_EQ(item.id, -10);
  EXPECT_EQ(item.state & 3u, 3u);
  EXPECT_FALSE(f.CloseBoxEnabled());

  // The frame cannot close it, shown or hidden again; its own code can.
  f.Show();
  EXPECT_FALSE(f.userClose());
  f.Hide();
  f.Show();
  EXPECT_FALSE(f.userClose());
  EXPECT_TRUE(f.IsLoaded());

  // A second toggle gives the item back its close command.
  f.closeBox.ToggleCloseBox();
  EXPECT_EQ(item.id, 61536);
  EXPECT_EQ(item.state & 3u, 0u);
  EXPECT_TRUE(f.CloseBoxEnabled());
}

TEST(CloseBox, AFailedIdChangeKeepsTheRecordConsistent) {
  testing_support::ProgramFixture fx({.copyProgramFolder = false});
  EditorForm& f = fx.program().form<EditorForm>();
  // Someone else took the item's id away: the swap fails and nothing else changes.
  f.SysMenu().Items().back().id = 12345;
  EXPECT_FALSE(f.closeBox.SwapCloseItemId(1));
  EXPECT_EQ(f.closeBox.Record().wID, -10);
  f.closeBox.ToggleCloseBox();
  EXPECT_EQ(f.SysMenu().CloseItem().id, 12345);
  EXPECT_EQ(f.closeBox.Record().fState & 3u, 3u);
}

} // namespace
