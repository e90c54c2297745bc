#pragma once
// The main window started on a temporary program folder, and what its launchers and help leave
// behind: the texts the help window came up with, the programs started.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/shell/frmTips.h"
#include "tests/shell/shell_support.h"

namespace launchers_test {

using testing_support::ProgramFixture;

class MainWindow : public ::testing::Test {
protected:
  ProgramFixture fx;
  app::Program& p = fx.program();
  app::frmMain* f = nullptr;

  // Texts the help window showed modally, each closed with its OK button.
  std::vector<std::string> helpTexts;

  void SetUp() override { startProgram(); }

  void startProgram() {
    f = shell_test::start(fx);
    ASSERT_NE(f, nullptr);
    ASSERT_TRUE(fx.dialogs.shown().empty());
    fx.host.whenModal("frmTips", [this](ui::Form& form) {
      auto& tips = static_cast<app::frmTips&>(form);
      helpTexts.push_back(tips.txtTips.Text());
      EXPECT_EQ(tips.txtTips.SelStart(), 0);
      tips.OKButton.userClick();
    });
  }

  // A user's click on a control of the main window, found by its name.
  void click(const std::string& name) {
    ui::Control* control = f->Find(name);
    ASSERT_NE(control, nullptr) << name;
    shell_test::userEvent(p, [&] {
      if (auto* menu = dynamic_cast<ui::Menu*>(control))
        menu->userClick();
      else if (auto* button = dynamic_cast<ui::CommandButton*>(control))
        button->Press();
      else if (auto* option = dynamic_cast<ui::OptionButton*>(control))
        option->userClick();
      else
        FAIL() << name << " is no button";
    });
  }

  std::string data(const std::string& relative) const { return fx.dataFolder + relative; }
  void writeData(const std::string& relative, const std::string& bytes) {
    shell_test::writeData(fx, relative, bytes);
  }
  void writeIni(const std::string& relative, const std::string& bytes) { shell_test::writeIni(fx, relative, bytes); }
  std::string readData(const std::string& relative) const {
    return testing_support::TempDir::read(ProgramFixture::hostOf(data(relative)));
  }
};

} // namespace launchers_test
