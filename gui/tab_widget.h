#pragma once
// The widget of a tab control.
#include <functional>

#include <QFont>
#include <QString>
#include <QStringList>
#include <QTabBar>
#include <QTabWidget>

namespace gui {

// The platform's tab strips never scroll and show every caption whole. Where the captions do not
// fit side by side, the longest break into lines at their blanks, as far as they must: the strip
// takes as few lines as it can, and in them as few captions break as can.
class TabBar : public QTabBar {
public:
  TabBar();

protected:
  QSize tabSizeHint(int index) const override;
  QSize minimumTabSizeHint(int index) const override;
  void initStyleOption(QStyleOptionTab* option, int tabIndex) const override;

private:
  // Each tab's caption as shown, its lines joined by line breaks, for the room the strip has.
  const QStringList& shownCaptions() const;
  // What the captions were broken for, so that they are broken again only when that changes.
  mutable QStringList captions_, shown_;
  mutable int room_ = -1;
  mutable QFont font_;
  mutable int lines_ = 1;
};

// Controls on a tab page are placed relative to the tab control's corner, so they move when the
// page does (the tab strip's height is known only once the widget is laid out).
class TabWidget : public QTabWidget {
public:
  TabWidget() { setTabBar(new TabBar); }
  std::function<void()> laidOut;

protected:
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override {
    QTabWidget::showEvent(event);
    if (laidOut) laidOut();
  }
};

} // namespace gui
