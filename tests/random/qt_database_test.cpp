// The aircraft database and its rule-set wizard in the real Qt host (offscreen): opened from the
// flight editor's database button, a criterion chosen and the search clicked, a right click on
// the picture to cancel; the wizard started by its button, its step caption over the data
// sheet. Pictures of both go to build/test-output/.
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QPushButton>

#include "app/editors/flight/frmFlight.h"
#include "app/random/frmDB1.h"
#include "app/shell/frmTips.h"
#include "tests/gui/hosted.h"
#include "tests/support/caption_fit.h"
#include "tests/support/qt_program.h"

namespace {

std::string misfits(gui::QtHost& host, ui::Form& form) {
  std::string all;
  for (const std::string& misfit : testing_support::captionsThatDoNotFit(host, form)) all += misfit + "\n";
  return all;
}

TEST(DatabaseQt, SearchFromTheFlightEditorAndTheWizardsStep) {
  testing_support::QtProgram qt("test_random");
  {
    gui::QtHost& host = qt.host;
    app::Program& p = qt.program();
    ASSERT_TRUE(qt.start());
    app::frmFlight& f = p.form<app::frmFlight>();
    app::frmDB1& db = p.form<app::frmDB1>();
    f.cmbAircraft.setText("(F) Yak-9T (1943)");
    f.Show();
    host.syncNow();

    bool inspected = false;
    guitest::whenModal([&](QWidget*) {
      inspected = true;
      host.syncNow();
      EXPECT_TRUE(db.Visible());
      testing_support::expectWidgets(host, db);
      EXPECT_EQ(db.cmbResults.Text(), "(F) Yak-9T (1943)");
      const std::string png = testing_support::screenshotPath("frmDB1.png");
      EXPECT_TRUE(gui::saveScreenshot(db, png));
      EXPECT_FALSE(QImage(QString::fromStdString(png)).isNull());
      EXPECT_EQ(misfits(host, db), "");
      // The picture is drawn from the shipped file.
      auto* picture = qobject_cast<QLabel*>(host.widget(db.imgResults));
      ASSERT_NE(picture, nullptr);
      EXPECT_FALSE(picture->pixmap().isNull());

      // The user chooses the gliders and clicks the search button.
      auto* type = qobject_cast<QComboBox*>(host.widget(db.cmbAir(1)));
      ASSERT_NE(type, nullptr);
      type->setCurrentIndex(2);
      emit type->activated(2);
      guitest::click(host.widget(db.cmbSearch));
      host.syncNow();
      EXPECT_EQ(db.lblResults.Caption(), "2");
      EXPECT_EQ(db.cmbResults.Text(), "G-11 (Glider) (1942)");
      EXPECT_FALSE(qobject_cast<QPushButton*>(host.widget(db.cmbSearch))->isChecked());
      // A right click on the picture cancels.
      guitest::click(host.widget(db.imgResults), QPoint(5, 5), Qt::RightButton);
    });
    guitest::click(host.widget(f.cmdDB));
    host.syncNow();
    EXPECT_TRUE(inspected);
    EXPECT_FALSE(db.Visible());
    EXPECT_EQ(f.cmbAircraft.Text(), "(F) Yak-9T (1943)");
    f.Hide();

    // The wizard's first press: its introduction, the save dialog and the questions (scripted),
    // then the first step's instructions over the data sheet.
    qt.fx.dialogs.chooseFile(qt.fx.dataFolder + "RandomSets\\rnd_set10000.ini");
    qt.fx.dialogs.answer(ui::Answer::Yes).answer(ui::Answer::Yes).answer(ui::Answer::No);
    db.Show();
    host.syncNow();
    guitest::whenModal([&](QWidget*) {
      host.syncNow();
      app::frmTips& tips = p.form<app::frmTips>();
      EXPECT_EQ(tips.txtTips.Text().rfind("CREATING A NEW RULE SET", 0), 0u);
      guitest::click(host.widget(tips.OKButton));
    });
    guitest::click(host.widget(db.cmdNewRule));
    host.syncNow();
    EXPECT_EQ(db.cmdNewRule.Caption().substr(0, 4), "[00]");
    EXPECT_EQ(qt.fx.dialogs.pending(), 0u);
    const std::string png = testing_support::screenshotPath("frmDB1_wizard.png");
    EXPECT_TRUE(gui::saveScreenshot(db, png));
    EXPECT_EQ(misfits(host, db), "");
    db.Hide();
  }
}

} // namespace
