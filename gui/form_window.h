#pragma once
// The top-level window of a form.
#include <functional>

#include <QCloseEvent>
#include <QWidget>

namespace gui {

// A close request from the frame asks the model, which may refuse it (a greyed close box, or
// QueryUnload cancelling).
class FormWindow : public QWidget {
public:
  std::function<bool()> mayClose;

protected:
  void closeEvent(QCloseEvent* event) override {
    if (mayClose && !mayClose()) event->ignore();
    else event->accept();
  }
};

} // namespace gui
