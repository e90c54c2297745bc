#include "gui/tab_widget.h"

#include <algorithm>
#include <climits>
#include <vector>

#include "gui/captions.h"

namespace gui {

TabBar::TabBar() {
  setUsesScrollButtons(false);
  setElideMode(Qt::ElideRight);
}

int TabBar::widthLimit() const {
  const int room = parentWidget() ? parentWidget()->width() : width();
  std::vector<int> widths;
  long total = 0;
  for (int i = 0; i < count(); ++i) {
    widths.push_back(QTabBar::tabSizeHint(i).width());
    total += widths.back();
  }
  if (total <= room || widths.empty()) return INT_MAX;
  // The widest tabs are cut down to one width, the largest at which all fit.
  std::sort(widths.begin(), widths.end());
  long narrower = 0;
  for (std::size_t i = 0; i < widths.size(); ++i) {
    const long rest = static_cast<long>(widths.size() - i);
    const long limit = (room - narrower) / rest;
    if (limit <= widths[i]) return static_cast<int>(std::max(limit, 1L));
    narrower += widths[i];
  }
  return INT_MAX;
}

QSize TabBar::tabSizeHint(int index) const {
  QSize hint = QTabBar::tabSizeHint(index);
  hint.setWidth(std::min(hint.width(), widthLimit()));
  return hint;
}

void TabBar::tabLayoutChange() {
  QTabBar::tabLayoutChange();
  const int limit = widthLimit();
  for (int i = 0; i < count(); ++i) {
    const bool shortened = QTabBar::tabSizeHint(i).width() > limit;
    const QString tip = shortened ? withoutAccessKey(tabText(i)) : QString();
    if (tabToolTip(i) != tip) setTabToolTip(i, tip);
  }
}

} // namespace gui
