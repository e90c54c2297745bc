/*
 * Runs the nested Qt event loops behind modal forms and the main window, and ends them by form or
 * all at once. A stored failure quits every loop and is later rethrown once to the caller.
 * runProgram runs the start routine guarded, then enters the main loop.
 */
#include "gui/loop_runner.h"

#include <algorithm>

#include <QEventLoop>

#include "gui/qt_host.h"
#include "platform/ui/application.h"

namespace gui {

void LoopRunner::runModal(const ui::Form& form) {
  // Once a failure is stored, no new modal loop is entered.
  if (failure_) return;
  QEventLoop loop;
  modalLoops_.push_back({&form, &loop});
  loop.exec(QEventLoop::DialogExec);
  // The entry is found by its own loop pointer rather than taken from the back of the list.
  modalLoops_.erase(std::find_if(modalLoops_.begin(), modalLoops_.end(), [&](const Modal& m) { return m.loop == &loop; }));
}

void LoopRunner::runMain() {
  QEventLoop loop;
  mainLoop_ = &loop;
  loop.exec();
  mainLoop_ = nullptr;
}

void LoopRunner::quit(const ui::Form& form) {
  for (Modal& modal : modalLoops_)
    if (modal.form == &form) modal.loop->quit();
}

void LoopRunner::quitAll() {
  for (Modal& modal : modalLoops_) modal.loop->quit();
  if (mainLoop_) mainLoop_->quit();
}

void LoopRunner::fail(std::exception_ptr failure) {
  if (!failure_) failure_ = std::move(failure);
  quitAll();
}

void LoopRunner::rethrowFailure() {
  if (!failure_) return;
  // The failure is cleared before it is thrown, so a later call does not throw it a second time.
  std::exception_ptr failure = failure_;
  failure_ = nullptr;
  std::rethrow_exception(failure);
}

// ---- the programs' main functions

void runEventLoop(ui::Application& app) {
  auto* host = dynamic_cast<QtHost*>(&app.host());
  if (!host) return;
  host->attach(app);
  host->runMainLoop();
}

void runProgram(ui::Application& app, const std::function<void()>& start) {
  if (auto* host = dynamic_cast<QtHost*>(&app.host())) host->attach(app);
  ui::guardEvent(app, start);
  runEventLoop(app);
}

} // namespace gui
