#pragma once
// The event loops the host runs: one for each modal window, nested, and the program's main loop.
// A failure that a user event could not report must not cross an event loop: it ends every loop
// and is carried out to the caller of the outermost one.
#include <exception>
#include <vector>

class QEventLoop;

namespace ui {
class Form;
}

namespace gui {

class LoopRunner {
public:
  // Runs the form's modal loop until quit(form) or quitAll(); returns at once when a failure
  // is being carried out.
  void runModal(const ui::Form& form);
  // Runs the main loop until quitAll().
  void runMain();
  void quit(const ui::Form& form);
  void quitAll();

  // Keeps the first failure and ends every loop.
  void fail(std::exception_ptr failure);
  bool failing() const { return static_cast<bool>(failure_); }
  // Rethrows the failure kept, once.
  void rethrowFailure();

private:
  struct Modal {
    const ui::Form* form;
    QEventLoop* loop;
  };
  std::vector<Modal> modalLoops_;
  QEventLoop* mainLoop_ = nullptr;
  std::exception_ptr failure_;
};

} // namespace gui
