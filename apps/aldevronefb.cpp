// AldevroneFB: the mission generator in real windows.
#include <QApplication>
#include <QCoreApplication>
#include <QMessageBox>

#include <exception>
#include <filesystem>
#include <iostream>

#include "apps/start_aldevronefb.h"
#include "apps/userfolder.h"
#include "gui/qt_host.h"
#include "platform/process/heap.h"

int main(int argc, char** argv) {
  platform::prepareHeap();
  QApplication qt(argc, argv);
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
