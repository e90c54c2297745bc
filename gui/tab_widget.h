#pragma once
// The widget of a tab control.
#include <functional>

#include <QTabBar>
#include <QTabWidget>

namespace gui {

// The platform's tab strips never scroll: every tab stays in view. Where the captions are wider
// than the strip, the widest tabs give up the ends of their captions first, as far as they must
// and no further, so the short captions stay whole; a shortened tab's tip shows its caption.
class TabBar : public QTabBar {
public:
  TabBar();

protected:
  QSize tabSizeHint(int index) const override;
  void tabLayoutChange() override;

private:
  // The widest a tab may be so that all fit in `room`; no limit when they fit whole.
  int widthLimit() const;
};

// Controls on a tab page are placed relative to the tab control's corner, so they move when the
// page does (the tab strip's height is known only once the widget is laid out).
class TabWidget : public QTabWidget {
public:
  TabWidget() { setTabBar(new TabBar); }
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
