#pragma once
// The widget of a tab control.
#include <functional>

#include <QTabWidget>

namespace gui {

// Controls on a tab page are placed relative to the tab control's corner, so they move when the
// page does (the tab strip's height is known only once the widget is laid out).
class TabWidget : public QTabWidget {
public:
  std::function<void()> laidOut;

protected:
  void resizeEvent(QResizeEvent* event) override {
    QTabWidget::resizeEvent(event);
    if (laidOut) laidOut();
  }
  void showEvent(QShowEvent* event) override {
    QTabWidget::showEvent(event);
    if (laidOut) laidOut();
  }
};

} // namespace gui
