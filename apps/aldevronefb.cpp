// AldevroneFB: the mission generator in real windows.
#include <QApplication>
#include <QCoreApplication>
#include <QMessageBox>
#include <QThreadPool>

#include <exception>
#include <filesystem>
#include <iostream>

#include "apps/start_aldevronefb.h"
#include "apps/userfolder.h"
#include "gui/qt_host.h"

int main(int argc, char** argv) {
  QApplication qt(argc, argv);
  // Qt spreads a fill taller than about a hundred lines (a scroll bar, a grid's lines) over the
  // threads of its global pool; for windows of this size starting those threads costs more than
  // the fill, and the first paint of a window would start one for every processor.
  QThreadPool::globalInstance()->setMaxThreadCount(1);
  // The folder of the program file holds what ships; the program runs on the user's own folder,
  // into which the shipped files are brought first. No command line is read.
  std::filesystem::path folder;
  try {
    folder = apps::PrepareUserProgramFolder(QCoreApplication::applicationDirPath().toStdString(), std::cerr);
  } catch (const std::exception& error) {
    const std::string text = std::string("AldevroneFB cannot prepare the folder of your files.\n\n") + error.what();
    std::cerr << text << '\n';
    QMessageBox::critical(nullptr, "AldevroneFB", QString::fromStdString(text));
    return 1;
  }
  apps::AldevroneFB aldevrone(folder.string());
  if (aldevrone.start()) gui::runEventLoop(aldevrone.program());
  return 0;
}
