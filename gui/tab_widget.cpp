#include "gui/tab_widget.h"

#include <algorithm>
#include <climits>
#include <functional>
#include <vector>
#include <map>

#include <QFontMetrics>
#include <QResizeEvent>
#include <QStyleOptionTab>

namespace gui {

namespace {

// The width of a caption's widest line as drawn; "&" marks an access key.
int drawnWidth(const QFontMetrics& metrics, const QString& text) {
  return metrics.size(Qt::TextShowMnemonic, text).width();
}

// The words broken into the given number of lines so that the widest line is as narrow as it
// can be.
QString brokenInto(const QFontMetrics& metrics, const QStringList& words, int lines) {
  const int count = static_cast<int>(words.size());
  lines = std::clamp(lines, 1, std::max(count, 1));
  // best[{first, lines}]: the narrowest widest line of words first.. in that many lines, and
  // where its first line ends.
  std::map<std::pair<int, int>, std::pair<int, int>> best;
  auto line = [&](int from, int to) { return drawnWidth(metrics, words.mid(from, to - from).join(QChar(' '))); };
  std::function<int(int, int)> narrowest = [&](int first, int left) -> int {
    if (left == 1) return line(first, count);
    if (auto it = best.find({first, left}); it != best.end()) return it->second.first;
    std::pair<int, int> found{INT_MAX, count};
    for (int end = first + 1; end <= count - (left - 1); ++end) {
      const int widest = std::max(line(first, end), narrowest(end, left - 1));
      if (widest < found.first) found = {widest, end};
    }
    best[{first, left}] = found;
    return found.first;
  };
  narrowest(0, lines);
  QStringList shown;
  int first = 0;
  for (int left = lines; left > 1; --left) {
    const int end = best[{first, left}].second;
    shown << words.mid(first, end - first).join(QChar(' '));
    first = end;
  }
  shown << words.mid(first).join(QChar(' '));
  return shown.join(QChar('\n'));
}

} // namespace

TabBar::TabBar() {
  setUsesScrollButtons(false);
  setElideMode(Qt::ElideNone);
}

const QStringList& TabBar::shownCaptions() const {
  QStringList captions;
  for (int i = 0; i < count(); ++i) captions << tabText(i);
  const int room = parentWidget() ? parentWidget()->width() : width();
  if (captions == captions_ && room == room_ && font() == font_) return shown_;
  captions_ = captions;
  room_ = room;
  font_ = font();
  const QFontMetrics metrics(font());
  const int tabs = static_cast<int>(captions.size());
  std::vector<QStringList> words(tabs);
  std::vector<int> edges(tabs), lines(tabs, 1);
  for (int i = 0; i < tabs; ++i) {
    words[i] = captions[i].split(QChar(' '), Qt::SkipEmptyParts);
    // What a tab takes besides its caption.
    edges[i] = QTabBar::tabSizeHint(i).width() - drawnWidth(metrics, captions[i]);
  }
  auto tabWidth = [&](int i) {
    return edges[i] + (lines[i] == 1 ? drawnWidth(metrics, captions[i]) : drawnWidth(metrics, brokenInto(metrics, words[i], lines[i])));
  };
  auto total = [&] {
    long sum = 0;
    for (int i = 0; i < tabs; ++i) sum += tabWidth(i);
    return sum;
  };
  // As few lines as will do; within them, the widest captions break first.
  int most = 1;
  while (total() > room) {
    int widest = -1;
    for (int i = 0; i < tabs; ++i)
      if (lines[i] < most && lines[i] < words[i].size() && (widest < 0 || tabWidth(i) > tabWidth(widest))) widest = i;
    if (widest >= 0) {
      ++lines[widest];
      continue;
    }
    if (std::none_of(words.begin(), words.end(), [&](const QStringList& w) { return w.size() > most; })) break;
    ++most;
  }
  shown_.clear();
  lines_ = 1;
  for (int i = 0; i < tabs; ++i) {
    shown_ << (lines[i] == 1 ? captions[i] : brokenInto(metrics, words[i], lines[i]));
    lines_ = std::max(lines_, lines[i]);
  }
  return shown_;
}

QSize TabBar::tabSizeHint(int index) const {
  QSize hint = QTabBar::tabSizeHint(index);
  const QStringList& shown = shownCaptions();
  if (index < 0 || index >= shown.size()) return hint;
  const QFontMetrics metrics(font());
  hint.setWidth(hint.width() - drawnWidth(metrics, tabText(index)) + drawnWidth(metrics, shown[index]));
  // Every tab of the strip as tall as the one of most lines.
  hint.setHeight(hint.height() + (lines_ - 1) * metrics.lineSpacing());
  return hint;
}

// A tab never gives up part of its caption.
QSize TabBar::minimumTabSizeHint(int index) const { return tabSizeHint(index); }

void TabBar::initStyleOption(QStyleOptionTab* option, int tabIndex) const {
  QTabBar::initStyleOption(option, tabIndex);
  const QStringList& shown = shownCaptions();
  if (tabIndex >= 0 && tabIndex < shown.size()) option->text = shown[tabIndex];
}

void TabWidget::resizeEvent(QResizeEvent* event) {
  // The strip breaks its captions for its new width, and may take another height.
  if (event->oldSize().width() != event->size().width() && count() > 0) tabBar()->setTabText(0, tabBar()->tabText(0));
  QTabWidget::resizeEvent(event);
  if (laidOut) laidOut();
}

} // namespace gui
