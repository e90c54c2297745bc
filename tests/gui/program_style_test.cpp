// The program's style reads the pictures of a menu bar's extension button when the button is
// first drawn, and they are the platform style's own: the same sizes and the same pixels, for
// either direction, and the button a menu bar too narrow for its menus shows draws them.
#include <QAction>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QProxyStyle>
#include <QStyleOption>
#include <QToolButton>
#include <QWidget>
#include <gtest/gtest.h>

#include "gui/program_style.h"
#include "tests/support/qt_application.h"

namespace {

const QStyle& baseOfProgramStyle() {
  auto* style = dynamic_cast<gui::ProgramStyle*>(QApplication::style());
  EXPECT_NE(style, nullptr) << "the tests run in the program's style";
  return style ? *style->baseStyle() : *QApplication::style();
}

TEST(ProgramStyle, ExtensionButtonPicturesAreThePlatformStylesOwn) {
  testing_support::qtApplication("test_gui");
  const QStyle& base = baseOfProgramStyle();
  for (const QStyle::StandardPixmap which :
       {QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_ToolBarVerticalExtensionButton})
    for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
      SCOPED_TRACE(testing::Message() << "icon " << which << ", direction " << direction);
      QStyleOption option;
      option.direction = direction;
      const QIcon given = QApplication::style()->standardIcon(which, &option, nullptr);
      const QIcon own = base.standardIcon(which, &option, nullptr);
      ASSERT_FALSE(given.isNull());
      EXPECT_EQ(given.availableSizes(), own.availableSizes());
      for (const QSize size : {QSize(8, 16), QSize(16, 16), QSize(16, 32), QSize(32, 32)}) {
        EXPECT_EQ(given.actualSize(size), own.actualSize(size)) << size.width() << "x" << size.height();
        EXPECT_EQ(given.pixmap(size).toImage(), own.pixmap(size).toImage()) << size.width() << "x" << size.height();
        EXPECT_EQ(given.pixmap(size, 2.0).toImage(), own.pixmap(size, 2.0).toImage())
            << size.width() << "x" << size.height() << " at twice the pixels";
      }
      // A copy of the icon, read or not, is the same icon.
      const QIcon copy = given;
      EXPECT_EQ(copy.pixmap(QSize(16, 16)).toImage(), own.pixmap(QSize(16, 16)).toImage());
    }
}

TEST(ProgramStyle, NarrowMenuBarShowsItsExtensionButtonWithThePicture) {
  testing_support::qtApplication("test_gui");
  QWidget window;
  window.resize(60, 40);
  auto* bar = new QMenuBar(&window);
  for (const char* title : {"File", "Options", "Tools", "Help"}) bar->addMenu(new QMenu(QString::fromLatin1(title), bar));
  bar->setGeometry(0, 0, 60, bar->sizeHint().height());
  window.show();
  bar->grab();   // laid out and drawn
  auto* extension = bar->findChild<QToolButton*>();
  ASSERT_NE(extension, nullptr);
  ASSERT_TRUE(extension->isVisible()) << "the menus do not fit, so the button shows";
  const QIcon own = baseOfProgramStyle().standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton, nullptr, extension);
  const QSize size = extension->iconSize();
  EXPECT_EQ(extension->icon().pixmap(size).toImage(), own.pixmap(size).toImage());
  // The button drawn shows its picture: not one colour all over.
  const QImage drawn = extension->grab().toImage();
  bool varies = false;
  for (int y = 0; y < drawn.height() && !varies; ++y)
    for (int x = 0; x < drawn.width() && !varies; ++x) varies = drawn.pixel(x, y) != drawn.pixel(0, 0);
  EXPECT_TRUE(varies);
}

} // namespace
