#include "gui/qt_host.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <optional>
#include <set>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDebug>
#include <QComboBox>
#include <QDateEdit>
#include <QEventLoop>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QProxyStyle>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyleOptionComboBox>
#include <QStyleOptionGroupBox>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "gui/convert.h"
#include "platform/error.h"
#include "platform/ui/controls.h"

namespace gui {

namespace {

// The top-level window of a form. A close request from the frame asks the model, which may
// refuse it (a greyed close box, or QueryUnload cancelling).
class FormWindow : public QWidget {
public:
  std::function<bool()> mayClose;

protected:
  void closeEvent(QCloseEvent* event) override {
    if (mayClose && !mayClose()) event->ignore();
    else event->accept();
  }
};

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

// A label's caption marks an access key with "&" and writes a literal "&" as "&&".
QString withoutAccessKey(const QString& text) {
  QString result;
  for (int i = 0; i < text.size(); ++i) {
    if (text[i] == QChar('&') && i + 1 < text.size()) ++i;
    result += text[i];
  }
  return result;
}

// The widget property that holds the background colour the program gave a control, which the
// style draws exactly as given (a style of its own would lighten it into a gradient).
const char* const kBackColorProperty = "aldevBackColor";

std::optional<QColor> programBackColor(const QWidget* widget) {
  if (!widget) return std::nullopt;
  const QVariant value = widget->property(kBackColorProperty);
  if (!value.isValid()) return std::nullopt;
  return value.value<QColor>();
}

// The system's measures and looks where the layouts and the program count on them: the marks of
// check boxes and option buttons and the gap to their caption, the drop-down button of a combo
// box, a frame whose top line runs through the middle of its caption, and the colours the
// program gives buttons and drop-down lists drawn as given.
class SystemMeasures : public QProxyStyle {
public:
  int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
    switch (metric) {
      case PM_IndicatorWidth:
      case PM_IndicatorHeight:
      case PM_ExclusiveIndicatorWidth:
      case PM_ExclusiveIndicatorHeight: return 13;
      case PM_CheckBoxLabelSpacing:
      case PM_RadioButtonLabelSpacing: return 4;
      default: return QProxyStyle::pixelMetric(metric, option, widget);
    }
  }
  QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                       const QWidget* widget) const override {
    if (control == CC_ComboBox && (part == SC_ComboBoxArrow || part == SC_ComboBoxEditField)) {
      const QRect r = option->rect;
      constexpr int edge = 2, arrow = 17;
      QRect rect = part == SC_ComboBoxArrow
                       ? QRect(r.right() - edge - arrow + 1, r.top() + edge, arrow, r.height() - 2 * edge)
                       : QRect(r.left() + edge + 1, r.top() + edge, r.width() - 2 * edge - arrow - 1, r.height() - 2 * edge);
      return visualRect(option->direction, r, rect);
    }
    if (control == CC_GroupBox) {
      // The system's frame: the caption sits in the top line, 8 pixels in, and the line runs
      // through the caption's middle, so that what lies below the caption is inside the frame.
      const auto* box = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
      const QRect r = option->rect;
      const int captionHeight = option->fontMetrics.height();
      const bool caption = box && !box->text.isEmpty();
      switch (part) {
        case SC_GroupBoxFrame: return caption ? r.adjusted(0, captionHeight / 2, 0, 0) : r;
        case SC_GroupBoxLabel: {
          if (!caption) return QRect();
          const int width = option->fontMetrics.horizontalAdvance(withoutAccessKey(box->text)) + 4;
          return visualRect(option->direction, r,
                            QRect(r.left() + 6, r.top(), std::min(width, std::max(0, r.width() - 8)), captionHeight));
        }
        case SC_GroupBoxContents: return r.adjusted(2, caption ? captionHeight : 2, -2, -2);
        case SC_GroupBoxCheckBox: return QRect();
        default: break;
      }
    }
    return QProxyStyle::subControlRect(control, option, part, widget);
  }

  void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                          const QWidget* widget) const override {
    if (control == CC_GroupBox) {
      drawFrame(static_cast<const QStyleOptionGroupBox&>(*option), painter, widget);
      return;
    }
    if (control == CC_ComboBox)
      if (auto back = programBackColor(widget)) {
        // The system's drop-down list: its bevel and button in the system's colours, the field
        // that shows the choice in the program's colour.
        QStyleOptionComboBox plain = static_cast<const QStyleOptionComboBox&>(*option);
        plain.palette = QApplication::palette(widget);
        QProxyStyle::drawComplexControl(control, &plain, painter, widget);
        painter->fillRect(subControlRect(CC_ComboBox, option, SC_ComboBoxEditField, widget), *back);
        return;
      }
    QProxyStyle::drawComplexControl(control, option, painter, widget);
  }

  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
    // Buttons only: a drop-down list draws its button part through here too, into a picture
    // that the base style keeps for every list of that size.
    if (element == PE_PanelButtonCommand && qobject_cast<const QAbstractButton*>(widget))
      if (auto back = programBackColor(widget)) {
        drawColouredButton(*option, painter, *back);
        return;
      }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
  }

private:

  // A button of the program's colour: flat in that colour, with a raised edge (sunken while
  // pressed or chosen).
  static void drawColouredButton(const QStyleOption& option, QPainter* painter, const QColor& face) {
    const QRect r = option.rect.adjusted(0, 0, -1, -1);
    painter->save();
    painter->fillRect(option.rect, face);
    const bool sunken = option.state & (State_Sunken | State_On);
    const QColor light = option.palette.color(QPalette::Light);
    const QColor shadow = option.palette.color(QPalette::Dark);
    const QColor outer = option.palette.color(QPalette::Shadow);
    painter->setPen(sunken ? outer : light);
    painter->drawLine(r.topLeft(), r.topRight());
    painter->drawLine(r.topLeft(), r.bottomLeft());
    painter->setPen(sunken ? light : outer);
    painter->drawLine(r.bottomLeft(), r.bottomRight());
    painter->drawLine(r.topRight(), r.bottomRight());
    if (!sunken) {
      painter->setPen(shadow);
      painter->drawLine(r.bottomLeft() + QPoint(1, -1), r.bottomRight() + QPoint(-1, -1));
      painter->drawLine(r.topRight() + QPoint(-1, 1), r.bottomRight() + QPoint(-1, -1));
    }
    painter->restore();
  }

  // An etched line around the frame, broken by the caption.
  void drawFrame(const QStyleOptionGroupBox& option, QPainter* painter, const QWidget* widget) const {
    const QRect frame = subControlRect(CC_GroupBox, &option, SC_GroupBoxFrame, widget).adjusted(0, 0, -1, -1);
    const QRect label = subControlRect(CC_GroupBox, &option, SC_GroupBoxLabel, widget);
    painter->save();
    painter->setClipRegion(QRegion(option.rect).subtracted(QRegion(label)));
    painter->setPen(option.palette.color(QPalette::Dark));
    painter->drawRect(frame.adjusted(0, 0, -1, -1));
    painter->setPen(option.palette.color(QPalette::Light));
    painter->drawRect(frame.adjusted(1, 1, 0, 0));
    painter->restore();
    if (!label.isEmpty())
      drawItemText(painter, label, Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextShowMnemonic, option.palette,
                   option.state & State_Enabled, option.text, QPalette::WindowText);
  }
};

// What a push button's edge takes of its width before its caption breaks into lines: none, as
// the system's buttons draw their caption over the bevel rather than break a line that fits.
constexpr int kButtonEdge = 0;

// The room a grid cell's text needs beside it: the cell's margins and its grid line.
constexpr int kCellPadding = 8;

// A frame's border and inner margin, which its controls leave free (twips).
constexpr int kContainerEdge = 60;

// The frame and caption bar that the layouts' outer sizes allow for around a window's inside.
constexpr int kFrameWidth = 90;
constexpr int kFrameHeight = 510;

// A grid whose fixed rows and columns stay in place while the rest scrolls: views of the same
// cells lie over the table's top rows and left columns and follow its scrolling; what scrolls
// passes under them.
class GridWidget : public QTableWidget {
public:
  explicit GridWidget(QWidget* parent) : QTableWidget(parent) {
    horizontalHeader()->hide();
    verticalHeader()->hide();
    horizontalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setMinimumSectionSize(1);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setWordWrap(false);
    // The arrow keys move between the cells; Tab and Shift+Tab leave the grid for the next and
    // the previous control, as the system's grids do.
    setTabKeyNavigation(false);
    // Scrolled by pixels, so that no column slips half under the fixed ones.
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    for (QTableView** overlay : {&left_, &top_, &corner_}) {
      auto* view = new QTableView(this);
      view->setModel(model());
      view->setSelectionModel(selectionModel());
      view->horizontalHeader()->hide();
      view->verticalHeader()->hide();
      view->horizontalHeader()->setMinimumSectionSize(1);
      view->verticalHeader()->setMinimumSectionSize(1);
      view->setEditTriggers(QAbstractItemView::NoEditTriggers);
      view->setWordWrap(false);
      view->setFocusPolicy(Qt::NoFocus);
      view->setFrameStyle(QFrame::NoFrame);
      view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
      view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
      view->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
      view->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
      view->hide();
      QObject::connect(view, &QTableView::clicked, this, [this](const QModelIndex& index) {
        if (index.isValid()) emit cellClicked(index.row(), index.column());
      });
      *overlay = view;
    }
    auto follow = [](QScrollBar* from, QScrollBar* to) {
      QObject::connect(from, &QScrollBar::valueChanged, to, &QScrollBar::setValue);
      QObject::connect(to, &QScrollBar::valueChanged, from, &QScrollBar::setValue);
    };
    follow(verticalScrollBar(), left_->verticalScrollBar());
    follow(horizontalScrollBar(), top_->horizontalScrollBar());
  }

  std::vector<QWidget*> overlayViewports() const { return {left_->viewport(), top_->viewport(), corner_->viewport()}; }

  // After the cells and their sizes changed.
  void setFixed(int rows, int cols) {
    fixedRows_ = rows;
    fixedCols_ = cols;
    for (QTableView* view : {left_, top_, corner_}) {
      bool leftPart = view != top_, topPart = view != left_;
      for (int c = 0; c < columnCount(); ++c) {
        view->setColumnHidden(c, isColumnHidden(c) || (leftPart && c >= cols));
        if (!isColumnHidden(c)) view->setColumnWidth(c, columnWidth(c));
      }
      for (int r = 0; r < rowCount(); ++r) {
        view->setRowHidden(r, isRowHidden(r) || (topPart && r >= rows));
        if (!isRowHidden(r)) view->setRowHeight(r, rowHeight(r));
      }
    }
    top_->horizontalScrollBar()->setValue(horizontalScrollBar()->value());
    left_->verticalScrollBar()->setValue(verticalScrollBar()->value());
    place();
  }

protected:
  void resizeEvent(QResizeEvent* event) override {
    QTableWidget::resizeEvent(event);
    place();
  }
  void updateGeometries() override {
    QTableWidget::updateGeometries();
    place();
  }

private:
  void place() {
    if (!left_) return;
    QRect area = viewport()->geometry();
    int width = 0, height = 0;
    for (int c = 0; c < std::min(fixedCols_, columnCount()); ++c)
      if (!isColumnHidden(c)) width += columnWidth(c);
    for (int r = 0; r < std::min(fixedRows_, rowCount()); ++r)
      if (!isRowHidden(r)) height += rowHeight(r);
    width = std::min(width, area.width());
    height = std::min(height, area.height());
    left_->setGeometry(area.x(), area.y(), width, area.height());
    top_->setGeometry(area.x(), area.y(), area.width(), height);
    corner_->setGeometry(area.x(), area.y(), width, height);
    left_->setVisible(width > 0);
    top_->setVisible(height > 0);
    corner_->setVisible(width > 0 && height > 0);
    corner_->raise();
  }

  QTableView* left_ = nullptr;
  QTableView* top_ = nullptr;
  QTableView* corner_ = nullptr;
  int fixedRows_ = 0, fixedCols_ = 0;
};

bool isContainer(ui::Kind kind) {
  return kind == ui::Kind::Frame || kind == ui::Kind::PictureBox || kind == ui::Kind::TabControl;
}

// Controls that take no mouse button themselves: their presses and releases are theirs alone
// and do not travel on to the frame around them.
bool isPassive(ui::Kind kind) {
  return kind == ui::Kind::Label || kind == ui::Kind::Image || kind == ui::Kind::PictureBox ||
         kind == ui::Kind::Frame;
}


// A command button's caption breaks into lines where it does not fit on one, as the
// system's buttons do; the access key mark "&" takes no room.
QString wrappedCaption(const QString& caption, const QFontMetrics& metrics, int width) {
  if (width <= 0 || metrics.horizontalAdvance(withoutAccessKey(caption)) <= width) return caption;
  QStringList lines;
  QString line;
  for (const QString& word : caption.split(QChar(' '), Qt::SkipEmptyParts)) {
    QString longer = line.isEmpty() ? word : line + QChar(' ') + word;
    if (!line.isEmpty() && metrics.horizontalAdvance(withoutAccessKey(longer)) > width) {
      lines << line;
      line = word;
    } else {
      line = longer;
    }
  }
  if (!line.isEmpty()) lines << line;
  return lines.join(QChar('\n'));
}

// A control as the code names it: "cmdGo", or "optSide(1)" for a member of a control array.
std::string controlName(const ui::Control& control) {
  return control.Index() >= 0 ? control.Name() + "(" + std::to_string(control.Index()) + ")" : control.Name();
}

// The key as the KeyPress handlers see it (KeyAscii); 0 for keys that have none.
int keyAscii(const QKeyEvent& event) {
  switch (event.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return ui::vbKeyReturn;
    case Qt::Key_Escape: return ui::vbKeyEscape;
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return 0;
    default: break;
  }
  QString text = event.text();
  if (text.size() != 1) return 0;
  char16_t code = text[0].unicode();
  return code > 0 && code < 256 ? code : 0;
}

Qt::Alignment gridAlignment(int alignment) {
  Qt::Alignment horizontal = Qt::AlignLeft, vertical = Qt::AlignVCenter;
  if (alignment >= 0 && alignment <= 8) {
    horizontal = alignment < 3 ? Qt::AlignLeft : alignment < 6 ? Qt::AlignHCenter : Qt::AlignRight;
    vertical = alignment % 3 == 0 ? Qt::AlignTop : alignment % 3 == 1 ? Qt::AlignVCenter : Qt::AlignBottom;
  }
  return horizontal | vertical;
}

// Model positions count a line end as the two characters CR LF; the text widget's as one.
int viewPosition(const std::string& text, int position) {
  position = std::clamp(position, 0, static_cast<int>(text.size()));
  return static_cast<int>(toLf(text.substr(0, position)).size());
}

// The model position of a text widget's position: the shortest start of the model's text that
// shows as that many characters.
int modelPosition(const std::string& text, int position) {
  int low = 0, high = static_cast<int>(text.size());
  while (low < high) {
    const int middle = (low + high) / 2;
    if (viewPosition(text, middle) < position) low = middle + 1;
    else high = middle;
  }
  // Not inside a CR LF pair or a character's bytes.
  while (low < static_cast<int>(text.size()) && viewPosition(text, low + 1) == viewPosition(text, low) &&
         ((static_cast<unsigned char>(text[low]) & 0xC0) == 0x80 || (low > 0 && text[low - 1] == '\r' && text[low] == '\n')))
    ++low;
  return low;
}

void setPalette(QWidget* widget, const ui::Control& control, bool& colored) {
  auto fore = toColor(control.ForeColor());
  auto back = toColor(control.BackColor());
  // The square of a check box and the circle of an option button stay white with a black mark
  // whatever the colours of the control or of the frame around it, as the system draws them.
  const bool mark = control.kind() == ui::Kind::CheckBox ||
                    (control.kind() == ui::Kind::OptionButton &&
                     static_cast<const ui::OptionButton&>(control).Style() != ui::OptionButton::vbButtonGraphical);
  if (!fore && !back && !colored && !mark) return;
  QPalette palette;   // only the roles set here; the rest is inherited
  if (fore)
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) palette.setColor(role, *fore);
  if (back)
    for (auto role : {QPalette::Window, QPalette::Base, QPalette::Button}) palette.setColor(role, *back);
  if (mark) {
    const QPalette system = QApplication::palette(widget);
    for (auto role : {QPalette::Base, QPalette::Text}) palette.setColor(role, system.color(role));
  }
  widget->setPalette(palette);
  widget->setAutoFillBackground(back.has_value());
  widget->setProperty(kBackColorProperty, back ? QVariant(*back) : QVariant());
  colored = fore || back;
}

} // namespace

// ---- the view of a form

struct QtHost::Item {
  QWidget* widget = nullptr;   // owned by the window
  QAction* action = nullptr;   // menu items
  std::string picture;         // the file the pixmap came from
  QPixmap pixmap;
  bool colored = false;
  bool multiLine = false;      // text boxes: a plain text edit
  bool graphical = false;      // option buttons: a push button
  Qt::FocusPolicy focusPolicy = Qt::NoFocus;   // the widget's own, for a control that Tab visits
  unsigned caretPlacements = ~0u;   // text boxes: the model's count of carets placed by code
};

class QtHost::Context : public QObject {
public:
  Context(QtHost& host, std::uint64_t serial) : host_(host), serial_(serial) {}

protected:
  bool eventFilter(QObject* watched, QEvent* event) override { return host_.filter(serial_, watched, event); }

private:
  QtHost& host_;
  std::uint64_t serial_;
};

struct QtHost::FormView {
  ui::Form* form = nullptr;
  std::uint64_t serial = 0;
  // Connections and event filters of this window; deleting it cuts them all at once.
  std::unique_ptr<Context> context;
  FormWindow* window = nullptr;
  QVBoxLayout* layout = nullptr;
  QWidget* client = nullptr;
  QMenuBar* menuBar = nullptr;
  std::map<const ui::Control*, Item> items;
  std::map<const QObject*, ui::Control*> owners;
  std::set<ui::Control*> dirty;
  bool formDirty = true;
  bool menusDirty = true;
  bool tabOrderDirty = true;
  // The form's geometry as last applied, so that a user's move or resize stays until code
  // changes it.
  int left = INT_MIN, top = INT_MIN, width = -1, height = -1, state = -1;
  bool fixedSize = false;
  bool shownOnce = false;
  std::optional<QPoint> place;   // where the window is, or was when it was hidden

  Item* item(const ui::Control* control) {
    auto it = items.find(control);
    return it == items.end() ? nullptr : &it->second;
  }
  // The control a widget (or a part of one, such as its viewport) belongs to.
  ui::Control* owner(const QObject* object, bool searchUp) const {
    for (; object; object = searchUp ? object->parent() : nullptr) {
      auto it = owners.find(object);
      if (it != owners.end()) return it->second;
      if (object == window) break;
    }
    return nullptr;
  }
};

// ---- host

QtHost::QtHost() : context_(std::make_unique<QObject>()), measures_(std::make_unique<SystemMeasures>()) {
  // The model decides when the program ends, not the last window closing.
  QApplication::setQuitOnLastWindowClosed(false);
  QObject::connect(qApp, &QApplication::focusChanged, context_.get(),
                   [this](QWidget*, QWidget* now) { focusMoved(now); });
}

QtHost::~QtHost() {
  for (auto& [form, view] : views_) {
    view->context.reset();
    view->window->mayClose = nullptr;
    delete view->window;
  }
  views_.clear();
  if (cursorOverridden_) QGuiApplication::restoreOverrideCursor();
}

void QtHost::attach(ui::Application& app) { app_ = &app; }

void QtHost::learn(ui::Form& form) {
  if (!app_) app_ = &form.App();
}

QtHost::FormView* QtHost::viewOf(const ui::Form& form) const {
  auto it = views_.find(&form);
  return it == views_.end() ? nullptr : it->second.get();
}

QtHost::FormView* QtHost::viewBySerial(std::uint64_t serial) const {
  for (auto& [form, view] : views_)
    if (view->serial == serial) return view.get();
  return nullptr;
}

QWidget* QtHost::window(ui::Form& form) {
  if (!form.IsLoaded() && !viewOf(form)) return nullptr;
  return ensureView(form).window;
}

QWidget* QtHost::widget(const ui::Control& control) const {
  FormView* view = viewOf(control.Parent());
  Item* item = view ? view->item(&control) : nullptr;
  return item ? item->widget : nullptr;
}

QAction* QtHost::action(const ui::Menu& menu) const {
  FormView* view = viewOf(menu.Parent());
  Item* item = view ? view->item(&menu) : nullptr;
  return item ? item->action : nullptr;
}

QtHost::FormView& QtHost::ensureView(ui::Form& form) {
  learn(form);
  if (FormView* existing = viewOf(form)) return *existing;
  auto made = std::make_unique<FormView>();
  FormView& view = *made;
  view.form = &form;
  view.serial = nextSerial_++;
  view.context = std::make_unique<Context>(*this, view.serial);
  view.window = new FormWindow;
  view.window->setObjectName(qstr(form.Name()));
  // The windows are laid out for the system's small dialog font; a larger one would not fit.
  view.window->setFont(dialogFont());
  view.layout = new QVBoxLayout(view.window);
  view.layout->setContentsMargins(0, 0, 0, 0);
  view.layout->setSpacing(0);
  view.client = new QWidget;
  view.layout->addWidget(view.client, 1);
  view.window->installEventFilter(view.context.get());
  view.client->installEventFilter(view.context.get());
  std::uint64_t serial = view.serial;
  view.window->mayClose = [this, serial] {
    FormView* current = viewBySerial(serial);
    if (!current) return true;
    ui::Form* target = current->form;
    bool closed = false;
    userEvent(serial, nullptr, [target, &closed] { closed = target->userClose(); });
    return closed;
  };
  views_[&form] = std::move(made);
  for (ui::Control* control : form.Controls()) build(view, *control);
  return view;
}

void QtHost::destroyView(ui::Form& form) {
  auto it = views_.find(&form);
  if (it == views_.end()) return;
  std::unique_ptr<FormView> view = std::move(it->second);
  views_.erase(it);
  view->context.reset();
  view->window->mayClose = nullptr;
  view->window->hide();
  // A handler of this very window may be running.
  view->window->deleteLater();
}

void QtHost::mapWidget(FormView& view, QObject* object, ui::Control* control) {
  if (!object) return;
  view.owners[object] = control;
  object->installEventFilter(view.context.get());
}

// ---- one adapter for each kind of control: its widget, its signals and how it shows the model

// What an adapter gets of the host for one window: where its widget goes, how a widget's
// signal becomes the user's event on the model, and the window's other controls.
class QtHost::Wiring {
public:
  Wiring(QtHost& host, FormView& view) : host_(&host), view_(&view) {}

  QWidget* client() const { return view_->client; }
  // The style of check boxes, option buttons and combo boxes, with the system's measures.
  QStyle* measures() const { return host_->measures_.get(); }
  QObject* context() const { return view_->context.get(); }
  FormView& view() const { return *view_; }

  // A copyable sender of the user's events on model, for the widget's connections: it runs
  // them guarded and syncs the widget afterwards; it holds no pointer to the window.
  struct Sender {
    QtHost* host;
    std::uint64_t serial;
    ui::Control* model;
    void operator()(const std::function<void()>& event) const { host->userEvent(serial, model, event); }
  };
  Sender sender(ui::Control& model) const { return {host_, view_->serial, &model}; }

  // Events of this object (a widget or a part of one) belong to control.
  void map(QObject* object, ui::Control& control) const { host_->mapWidget(*view_, object, &control); }
  bool mapped(const QObject* object) const { return view_->owners.count(object) > 0; }

  // Places the controls on the tab control's pages; runs later, from the widget's layout.
  std::function<void()> tabPlacer(ui::Control& tabControl) const {
    QtHost* host = host_;
    std::uint64_t serial = view_->serial;
    ui::Control* holder = &tabControl;
    return [host, serial, holder] {
      if (FormView* current = host->viewBySerial(serial)) host->placeTabChildren(*current, *holder);
    };
  }
  void placeTabChildren(ui::Control& tabControl) const { host_->placeTabChildren(*view_, tabControl); }

private:
  QtHost* host_;
  FormView* view_;
};

struct QtHost::Adapter {
  using Item = QtHost::Item;
  using Wiring = QtHost::Wiring;

  virtual ~Adapter() = default;
  // Makes the control's widget in the window's client area and connects its signals.
  virtual QWidget* build(const Wiring& wiring, ui::Control& control, Item& item) const = 0;
  // Shows the model's own state; the host then places the widget and applies what every
  // control has (size, colours, visibility, focus).
  virtual void sync(const Wiring& wiring, ui::Control& control, Item& item) const = 0;
  // True when the control needs a widget of another kind than it has.
  virtual bool rebuild(ui::Control&, const Item&) const { return false; }
  // The size the widget takes, given the control's.
  virtual QSize size(ui::Control&, const Item&, QSize given) const { return given; }
  // After the widget was placed.
  virtual void placed(const Wiring&, ui::Control&) const {}
  // The width the caption needs, where the control may grow to show it whole; 0 elsewhere.
  virtual int captionWidth(ui::Control&, const Item&) const { return 0; }

  // The adapter of a kind; null for kinds without a widget of their own (menus, dialogs).
  static const Adapter* of(ui::Kind kind);
};

namespace {

// An adapter for one model class and one widget class.
template <class Model, class Widget>
struct AdapterFor : QtHost::Adapter {
  QWidget* build(const Wiring& wiring, ui::Control& control, Item& item) const final {
    return make(wiring, static_cast<Model&>(control), item);
  }
  void sync(const Wiring& wiring, ui::Control& control, Item& item) const final {
    show(wiring, static_cast<Model&>(control), static_cast<Widget*>(item.widget), item);
  }
  virtual Widget* make(const Wiring& wiring, Model& model, Item& item) const = 0;
  virtual void show(const Wiring& wiring, Model& model, Widget* widget, Item& item) const = 0;
};

// Lists this short, of values this short, show each value whole.
constexpr std::size_t kShortListLength = 200;
constexpr std::size_t kShortValue = 5;

// What a check box or option button needs: its mark, the gap and the caption.
int markedCaptionWidth(QWidget* widget, const std::string& caption, bool option) {
  if (caption.empty()) return 0;
  QStyle* style = widget->style();
  using S = QStyle;
  return style->pixelMetric(option ? S::PM_ExclusiveIndicatorWidth : S::PM_IndicatorWidth, nullptr, widget) +
         style->pixelMetric(option ? S::PM_RadioButtonLabelSpacing : S::PM_CheckBoxLabelSpacing, nullptr, widget) +
         widget->fontMetrics().horizontalAdvance(withoutAccessKey(qstr(caption))) + 1;
}

// Buttons, check boxes and option buttons: the widget's click is the model's user click.
template <class Model>
void connectClicks(const QtHost::Wiring& wiring, QAbstractButton* button, Model& model) {
  auto send = wiring.sender(model);
  Model* target = &model;
  QObject::connect(button, &QAbstractButton::clicked, wiring.context(),
                   [send, target] { send([target] { target->userClick(); }); });
}

struct CommandButtonAdapter : AdapterFor<ui::CommandButton, QPushButton> {
  QPushButton* make(const Wiring& wiring, ui::CommandButton& model, Item&) const override {
    auto* button = new QPushButton(wiring.client());
    button->setStyle(wiring.measures());
    button->setAutoDefault(false);
    connectClicks(wiring, button, model);
    return button;
  }
  void show(const Wiring&, ui::CommandButton& model, QPushButton* button, Item&) const override {
    button->setText(wrappedCaption(qstr(model.Caption()), button->fontMetrics(), pixels(model.Width()) - kButtonEdge));
    button->setDefault(model.Default());
  }
};

struct CheckBoxAdapter : AdapterFor<ui::CheckBox, QCheckBox> {
  QCheckBox* make(const Wiring& wiring, ui::CheckBox& model, Item&) const override {
    auto* box = new QCheckBox(wiring.client());
    box->setStyle(wiring.measures());
    connectClicks(wiring, box, model);
    return box;
  }
  int captionWidth(ui::Control& control, const Item& item) const override {
    return markedCaptionWidth(item.widget, static_cast<ui::CheckBox&>(control).Caption(), false);
  }
  void show(const Wiring&, ui::CheckBox& model, QCheckBox* box, Item&) const override {
    box->setText(qstr(model.Caption()));
    box->setTristate(model.Value() == 2);
    box->setCheckState(model.Value() == 2 ? Qt::PartiallyChecked : model.Value() == 1 ? Qt::Checked : Qt::Unchecked);
  }
};

// A graphical option button is a push button that shows itself pressed while chosen.
struct OptionButtonAdapter : AdapterFor<ui::OptionButton, QAbstractButton> {
  QAbstractButton* make(const Wiring& wiring, ui::OptionButton& model, Item& item) const override {
    item.graphical = model.Style() == ui::OptionButton::vbButtonGraphical;
    QAbstractButton* option = nullptr;
    if (item.graphical) {
      auto* button = new QPushButton(wiring.client());
      button->setStyle(wiring.measures());
      button->setAutoDefault(false);
      option = button;
    } else {
      option = new QRadioButton(wiring.client());
      option->setStyle(wiring.measures());
    }
    option->setCheckable(true);
    option->setAutoExclusive(false);   // the model groups them by container
    connectClicks(wiring, option, model);
    return option;
  }
  bool rebuild(ui::Control& control, const Item& item) const override {
    return (static_cast<ui::OptionButton&>(control).Style() == ui::OptionButton::vbButtonGraphical) != item.graphical;
  }
  int captionWidth(ui::Control& control, const Item& item) const override {
    if (item.graphical) return 0;
    return markedCaptionWidth(item.widget, static_cast<ui::OptionButton&>(control).Caption(), true);
  }
  void show(const Wiring&, ui::OptionButton& model, QAbstractButton* option, Item& item) const override {
    if (item.graphical) option->setText(wrappedCaption(qstr(model.Caption()), option->fontMetrics(), pixels(model.Width()) - kButtonEdge));
    else option->setText(qstr(model.Caption()));
    option->setChecked(model.Value());
  }
};

struct ComboBoxAdapter : AdapterFor<ui::ComboBox, QComboBox> {
  QComboBox* make(const Wiring& wiring, ui::ComboBox& model, Item&) const override {
    auto* combo = new QComboBox(wiring.client());
    combo->setStyle(wiring.measures());
    combo->setInsertPolicy(QComboBox::NoInsert);
    auto send = wiring.sender(model);
    ui::ComboBox* target = &model;
    QObject::connect(combo, &QComboBox::activated, wiring.context(),
                     [send, target](int index) { send([target, index] { target->userSelect(index); }); });
    return combo;   // the edit field is connected when the combo becomes editable
  }
  void show(const Wiring& wiring, ui::ComboBox& model, QComboBox* combo, Item&) const override {
    bool editable = model.ComboStyle() != ui::ComboBox::DropDownList;
    if (combo->isEditable() != editable) {
      combo->setEditable(editable);
      // The system's editable lists take the text as typed; Qt's would complete it to an item
      // and select the rest, also where the user types in the middle.
      if (editable) combo->setCompleter(nullptr);
    }
    if (QLineEdit* edit = combo->lineEdit(); edit && !wiring.mapped(edit)) {
      wiring.map(edit, model);
      auto send = wiring.sender(model);
      ui::ComboBox* target = &model;
      QObject::connect(edit, &QLineEdit::textEdited, wiring.context(), [send, target](const QString& text) {
        send([target, text] { target->userEdit(str(text)); });
      });
    }
    QStringList items;
    for (const std::string& text : model.Items()) items << qstr(text);
    QStringList shown;
    for (int i = 0; i < combo->count(); ++i) shown << combo->itemText(i);
    if (shown != items) {
      combo->clear();
      combo->addItems(items);
    }
    if (!editable) {
      combo->setCurrentIndex(model.ListIndex());
      return;
    }
    // The item that the user's typing names is chosen with it, which writes the same text into
    // the edit field anew: the user's caret stays where it was.
    QLineEdit* edit = combo->lineEdit();
    const QString typed = edit->text();
    const int caret = edit->cursorPosition();
    if (combo->currentIndex() != model.ListIndex()) combo->setCurrentIndex(model.ListIndex());
    if (edit->text() != qstr(model.Text())) combo->setEditText(qstr(model.Text()));
    if (edit->text() == typed && edit->cursorPosition() != caret && !edit->hasSelectedText())
      edit->setCursorPosition(caret);
  }
  // The text it shows, and every value of a list of short values (hours, minutes, counts).
  int captionWidth(ui::Control& control, const Item& item) const override {
    auto& model = static_cast<ui::ComboBox&>(control);
    const QFontMetrics metrics = item.widget->fontMetrics();
    int widest = metrics.horizontalAdvance(qstr(model.Text()));
    const auto& values = model.Items();
    if (values.size() <= kShortListLength &&
        std::all_of(values.begin(), values.end(), [](const std::string& value) { return value.size() <= kShortValue; }))
      for (const std::string& value : values) widest = std::max(widest, metrics.horizontalAdvance(qstr(value)));
    if (widest == 0) return 0;
    QStyleOptionComboBox option;
    option.initFrom(item.widget);
    option.editable = model.ComboStyle() != ui::ComboBox::DropDownList;
    const QRect field = item.widget->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, item.widget);
    return widest + 2 + item.widget->width() - field.width();
  }
};

struct ListBoxAdapter : AdapterFor<ui::ListBox, QListWidget> {
  QListWidget* make(const Wiring& wiring, ui::ListBox& model, Item&) const override {
    auto* list = new QListWidget(wiring.client());
    auto send = wiring.sender(model);
    ui::ListBox* target = &model;
    // The selection, not the current row: focusing a list without a choice makes its first
    // row current but chooses nothing.
    QObject::connect(list, &QListWidget::itemSelectionChanged, wiring.context(), [send, target, list] {
      if (target->MultiSelect()) {
        send([target, list] {
          for (int i = 0; i < target->ListCount() && i < list->count(); ++i)
            if (list->item(i)->isSelected() != target->Selected(i)) target->setSelected(i, list->item(i)->isSelected());
        });
        return;
      }
      QList<QListWidgetItem*> chosen = list->selectedItems();
      if (chosen.size() != 1) return;
      int row = list->row(chosen.front());
      send([target, row] { target->userSelect(row); });
    });
    return list;
  }
  void show(const Wiring&, ui::ListBox& model, QListWidget* list, Item&) const override {
    QStringList items;
    for (const std::string& text : model.Items()) items << qstr(text);
    bool same = list->count() == items.size();
    for (int i = 0; same && i < list->count(); ++i) same = list->item(i)->text() == items[i];
    if (!same) {
      list->clear();
      list->addItems(items);
    }
    list->setSelectionMode(model.MultiSelect() ? QAbstractItemView::MultiSelection : QAbstractItemView::SingleSelection);
    if (model.MultiSelect()) {
      for (int i = 0; i < list->count(); ++i) list->item(i)->setSelected(model.Selected(i));
    } else if (model.ListIndex() < 0) {
      list->setCurrentRow(-1);
      list->clearSelection();
    } else {
      list->setCurrentRow(model.ListIndex());
    }
  }
};

// A single-line text box is a line edit, a multi-line one a plain text edit.
//
// The model learns the user's text and caret together, in one step: a text widget reports a
// caret move before the text change it belongs to, and a caret checked against the old text
// would land elsewhere. A caret report is therefore taken only while the widget shows the
// model's text; otherwise the text change follows and carries the caret. The widget's caret is
// moved only where code placed one or replaced the text, never to echo the user's own.
struct TextBoxAdapter : AdapterFor<ui::TextBox, QWidget> {
  // The widget's selection as its start and end, whatever side the user dragged from.
  static std::pair<int, int> selection(QWidget* widget) {
    if (auto* line = qobject_cast<QLineEdit*>(widget)) {
      if (!line->hasSelectedText()) return {line->cursorPosition(), line->cursorPosition()};
      return {line->selectionStart(), line->selectionEnd()};
    }
    const QTextCursor cursor = static_cast<QPlainTextEdit*>(widget)->textCursor();
    return {cursor.selectionStart(), cursor.selectionEnd()};
  }
  static QString shownText(QWidget* widget) {
    if (auto* line = qobject_cast<QLineEdit*>(widget)) return line->text();
    return static_cast<QPlainTextEdit*>(widget)->toPlainText();
  }

  // The user changed the text: the text and the caret as the widget shows them now.
  template <class Send>
  static void sendEdit(const Send& send, ui::TextBox* target, QWidget* widget) {
    const std::string text = toCrLf(shownText(widget));
    const auto [start, end] = selection(widget);
    const int from = modelPosition(text, start);
    const int length = modelPosition(text, end) - from;
    send([target, text, from, length] { target->userEdit(text, from, length); });
  }
  // The user moved the caret or the selection over the text that the model holds.
  template <class Send>
  static void sendCaret(const Send& send, ui::TextBox* target, QWidget* widget) {
    const std::string& text = target->Text();
    if (shownText(widget) != toLf(text)) return;   // a text change is on its way
    const auto [start, end] = selection(widget);
    const int from = modelPosition(text, start);
    const int length = modelPosition(text, end) - from;
    send([target, from, length] { target->userSelect(from, length); });
  }

  QWidget* make(const Wiring& wiring, ui::TextBox& model, Item& item) const override {
    auto send = wiring.sender(model);
    ui::TextBox* target = &model;
    item.multiLine = model.MultiLine();
    if (!item.multiLine) {
      auto* line = new QLineEdit(wiring.client());
      QObject::connect(line, &QLineEdit::textEdited, wiring.context(),
                       [send, target, line](const QString&) { sendEdit(send, target, line); });
      // The caret and the selection as the user leaves them: code inserts there.
      QObject::connect(line, &QLineEdit::selectionChanged, wiring.context(),
                       [send, target, line] { sendCaret(send, target, line); });
      QObject::connect(line, &QLineEdit::cursorPositionChanged, wiring.context(),
                       [send, target, line](int, int) { sendCaret(send, target, line); });
      return line;
    }
    auto* edit = new QPlainTextEdit(wiring.client());
    QObject::connect(edit, &QPlainTextEdit::textChanged, wiring.context(),
                     [send, target, edit] { sendEdit(send, target, edit); });
    QObject::connect(edit, &QPlainTextEdit::cursorPositionChanged, wiring.context(),
                     [send, target, edit] { sendCaret(send, target, edit); });
    return edit;
  }
  bool rebuild(ui::Control& control, const Item& item) const override {
    return static_cast<ui::TextBox&>(control).MultiLine() != item.multiLine;
  }
  void show(const Wiring&, ui::TextBox& model, QWidget* widget, Item& item) const override {
    const QString text = toLf(model.Text());
    const bool textSet = shownText(widget) != text;
    const bool caretPlaced = model.CaretPlacements() != item.caretPlacements;
    item.caretPlacements = model.CaretPlacements();
    const int start = viewPosition(model.Text(), model.SelStart());
    const int end = viewPosition(model.Text(), model.SelStart() + model.SelLength());
    if (auto* line = qobject_cast<QLineEdit*>(widget)) {
      if (textSet) line->setText(text);
      if (line->isReadOnly() != model.Locked()) line->setReadOnly(model.Locked());
      // Setting the limit sets the text anew, and the caret with it.
      const int limit = model.MaxLength() > 0 ? model.MaxLength() : 32767;
      if (line->maxLength() != limit) line->setMaxLength(limit);
      if (textSet || caretPlaced) line->setSelection(start, end - start);
    } else if (auto* edit = qobject_cast<QPlainTextEdit*>(widget)) {
      if (textSet) edit->setPlainText(text);
      if (edit->isReadOnly() != model.Locked()) edit->setReadOnly(model.Locked());
      if (textSet || caretPlaced) {
        QTextCursor cursor = edit->textCursor();
        const int length = static_cast<int>(text.size());
        cursor.setPosition(std::min(start, length));
        cursor.setPosition(std::min(end, length), QTextCursor::KeepAnchor);
        edit->setTextCursor(cursor);
        edit->ensureCursorVisible();
        if (start == 0) edit->verticalScrollBar()->setValue(0);
      }
    }
  }
};

// Labels take their clicks through the host's event filter.
struct LabelAdapter : AdapterFor<ui::Label, QLabel> {
  QLabel* make(const Wiring& wiring, ui::Label&, Item&) const override {
    auto* label = new QLabel(wiring.client());
    label->setTextFormat(Qt::PlainText);
    return label;
  }
  void show(const Wiring&, ui::Label& model, QLabel* label, Item&) const override {
    label->setText(withoutAccessKey(qstr(model.Caption())));
    label->setWordWrap(model.WordWrap());
    Qt::Alignment horizontal = model.Alignment() == 1 ? Qt::AlignRight : model.Alignment() == 2 ? Qt::AlignHCenter : Qt::AlignLeft;
    label->setAlignment(horizontal | Qt::AlignTop);
    label->setFrameStyle(model.BorderStyle() ? QFrame::Panel | QFrame::Sunken : QFrame::NoFrame);
  }
  // A label that does not wrap grows to show its caption.
  int captionWidth(ui::Control& control, const Item& item) const override {
    auto& model = static_cast<ui::Label&>(control);
    if (model.WordWrap() || model.Caption().empty()) return 0;
    auto* label = static_cast<QLabel*>(item.widget);
    return label->fontMetrics().horizontalAdvance(label->text()) + 2 * label->frameWidth();
  }
};

struct FrameAdapter : AdapterFor<ui::Frame, QGroupBox> {
  QGroupBox* make(const Wiring& wiring, ui::Frame&, Item&) const override {
    auto* box = new QGroupBox(wiring.client());
    box->setStyle(wiring.measures());
    return box;
  }
  void show(const Wiring&, ui::Frame& model, QGroupBox* box, Item&) const override { box->setTitle(qstr(model.Caption())); }
};

// Images and picture boxes (which also hold controls); clicks come through the event filter.
struct ImageAdapter : AdapterFor<ui::Image, QLabel> {
  QLabel* make(const Wiring& wiring, ui::Image& model, Item&) const override {
    auto* picture = new QLabel(wiring.client());
    picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    if (model.kind() == ui::Kind::PictureBox) picture->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    return picture;
  }
  void show(const Wiring&, ui::Image& model, QLabel* label, Item& item) const override {
    if (model.Picture() != item.picture) {
      item.picture = model.Picture();
      item.pixmap = item.picture.empty() ? QPixmap() : QPixmap(hostFile(item.picture));
      if (item.pixmap.isNull()) label->clear();
      else label->setPixmap(item.pixmap);
    }
    label->setScaledContents(model.Stretch());
  }
  // An image that does not stretch takes the size of its picture.
  QSize size(ui::Control& control, const Item& item, QSize given) const override {
    if (control.kind() == ui::Kind::Image && !item.pixmap.isNull() && !static_cast<ui::Image&>(control).Stretch())
      return item.pixmap.size();
    return given;
  }
};

struct GridAdapter : AdapterFor<ui::Grid, QTableWidget> {
  QTableWidget* make(const Wiring& wiring, ui::Grid& model, Item&) const override {
    auto* table = new GridWidget(wiring.client());
    for (QWidget* part : table->overlayViewports()) wiring.map(part, model);
    auto send = wiring.sender(model);
    ui::Grid* target = &model;
    // Moving with the keys makes a cell current; a click also runs Click.
    QObject::connect(table, &QTableWidget::currentCellChanged, wiring.context(), [send, target](int row, int col, int, int) {
      send([target, row, col] {
        if (row >= target->FixedRows() && row < target->Rows()) target->setRow(row);
        if (col >= target->FixedCols() && col < target->Cols()) target->setCol(col);
      });
    });
    QObject::connect(table, &QTableWidget::cellClicked, wiring.context(), [send, target](int row, int col) {
      send([target, row, col] { target->userClickCell(row, col); });
    });
    return table;
  }
  void show(const Wiring&, ui::Grid& model, QTableWidget* table, Item&) const override {
    table->setRowCount(model.Rows());
    table->setColumnCount(model.Cols());
    if (model.Rows() > 0 && model.Cols() > 0) {
      // A column is at least as wide as the texts of its fixed rows (its headings).
      QFontMetrics metrics(table->font());
      for (int c = 0; c < model.Cols(); ++c) {
        int width = pixels(model.ColWidth(c));
        table->setColumnHidden(c, width <= 0);
        if (width <= 0) continue;
        for (int r = 0; r < std::min(model.FixedRows(), model.Rows()); ++r)
          width = std::max(width, metrics.horizontalAdvance(qstr(model.TextMatrix(r, c))) + kCellPadding);
        table->setColumnWidth(c, width);
      }
      for (int r = 0; r < model.Rows(); ++r) {
        int height = pixels(model.RowHeight(r));
        table->setRowHidden(r, height <= 0);
        if (height > 0) table->setRowHeight(r, height);
      }
    }
    // Fixed cells keep the face colour of buttons whatever the grid's own BackColor.
    QColor fixedBack = QApplication::palette(table).color(QPalette::Button);
    for (int r = 0; r < model.Rows(); ++r) {
      for (int c = 0; c < model.Cols(); ++c) {
        QTableWidgetItem* cell = table->item(r, c);
        if (!cell) {
          cell = new QTableWidgetItem;
          table->setItem(r, c, cell);
        }
        bool fixed = r < model.FixedRows() || c < model.FixedCols();
        QString text = qstr(model.TextMatrix(r, c));
        if (cell->text() != text) cell->setText(text);
        auto back = toColor(model.CellBackColorAt(r, c));
        auto fore = toColor(model.CellForeColorAt(r, c));
        QBrush backBrush = back ? QBrush(*back) : fixed ? QBrush(fixedBack) : QBrush();
        if (cell->background() != backBrush) cell->setBackground(backBrush);
        QBrush foreBrush = fore ? QBrush(*fore) : QBrush();
        if (cell->foreground() != foreBrush) cell->setForeground(foreBrush);
        if (cell->font().bold() != model.CellFontBoldAt(r, c)) {
          QFont font = cell->font();
          font.setBold(model.CellFontBoldAt(r, c));
          cell->setFont(font);
        }
        Qt::ItemFlags flags = fixed ? Qt::ItemIsEnabled : Qt::ItemIsEnabled | Qt::ItemIsSelectable;
        if (cell->flags() != flags) cell->setFlags(flags);
        Qt::Alignment alignment = gridAlignment(model.ColAlignment(c));
        if (cell->textAlignment() != static_cast<int>(alignment)) cell->setTextAlignment(alignment);
      }
    }
    if (model.Row() < model.Rows() && model.Col() < model.Cols()) {
      table->setCurrentCell(model.Row(), model.Col());
      // A selection the program extended beyond the current cell shows as one range.
      if (model.RowSel() != model.Row() || model.ColSel() != model.Col())
        table->setRangeSelected(
            QTableWidgetSelectionRange(std::min(model.Row(), model.RowSel()), std::min(model.Col(), model.ColSel()),
                                       std::max(model.Row(), model.RowSel()), std::max(model.Col(), model.ColSel())),
            true);
    }
    static_cast<GridWidget*>(table)->setFixed(model.FixedRows(), model.FixedCols());
  }
};

struct TabControlAdapter : AdapterFor<ui::TabControl, QTabWidget> {
  QTabWidget* make(const Wiring& wiring, ui::TabControl& model, Item&) const override {
    auto* tabs = new TabWidget;
    tabs->setParent(wiring.client());
    tabs->laidOut = wiring.tabPlacer(model);
    auto send = wiring.sender(model);
    ui::TabControl* target = &model;
    QObject::connect(tabs, &QTabWidget::currentChanged, wiring.context(), [send, target](int tab) {
      if (tab < 0) return;
      send([target, tab] { target->userSelectTab(tab); });
    });
    return tabs;
  }
  void show(const Wiring& wiring, ui::TabControl& model, QTabWidget* tabs, Item&) const override {
    while (tabs->count() < model.Tabs()) tabs->addTab(new QWidget, QString());
    while (tabs->count() > model.Tabs()) {
      // The controls of a page that goes move to the pages that stay.
      QWidget* page = tabs->widget(tabs->count() - 1);
      for (ui::Control* child : static_cast<ui::Container&>(model).Children()) {
        Item* childItem = wiring.view().item(child);
        if (childItem && childItem->widget && childItem->widget->parentWidget() == page) {
          childItem->widget->setParent(wiring.client());
          wiring.view().dirty.insert(child);
        }
      }
      tabs->removeTab(tabs->count() - 1);
      page->deleteLater();
    }
    for (int i = 0; i < model.Tabs(); ++i) {
      tabs->setTabText(i, qstr(model.TabCaption(i)));
      tabs->setTabEnabled(i, model.TabEnabled(i));
    }
    tabs->setCurrentIndex(model.Tab());
  }
  void placed(const Wiring& wiring, ui::Control& control) const override { wiring.placeTabChildren(control); }
};

struct DatePickerAdapter : AdapterFor<ui::DatePicker, QDateEdit> {
  QDateEdit* make(const Wiring& wiring, ui::DatePicker& model, Item&) const override {
    auto* date = new QDateEdit(wiring.client());
    date->setCalendarPopup(true);
    date->setDisplayFormat(QStringLiteral("M/d/yyyy"));
    date->setDateRange(QDate(1601, 1, 1), QDate(9999, 12, 31));
    wiring.map(date->findChild<QLineEdit*>(), model);
    auto send = wiring.sender(model);
    ui::DatePicker* target = &model;
    QObject::connect(date, &QDateEdit::dateChanged, wiring.context(), [send, target](QDate value) {
      ui::Date chosen{value.year(), value.month(), value.day()};
      send([target, chosen] { target->userSetDate(chosen); });
    });
    return date;
  }
  void show(const Wiring&, ui::DatePicker& model, QDateEdit* date, Item&) const override {
    QDate value(model.Year(), model.Month(), model.Day());
    if (date->date() != value) date->setDate(value);
  }
};

} // namespace

const QtHost::Adapter* QtHost::Adapter::of(ui::Kind kind) {
  static const CommandButtonAdapter commandButton;
  static const CheckBoxAdapter checkBox;
  static const OptionButtonAdapter optionButton;
  static const ComboBoxAdapter comboBox;
  static const ListBoxAdapter listBox;
  static const TextBoxAdapter textBox;
  static const LabelAdapter label;
  static const FrameAdapter frame;
  static const ImageAdapter image;
  static const GridAdapter grid;
  static const TabControlAdapter tabControl;
  static const DatePickerAdapter datePicker;
  switch (kind) {
    case ui::Kind::CommandButton: return &commandButton;
    case ui::Kind::CheckBox: return &checkBox;
    case ui::Kind::OptionButton: return &optionButton;
    case ui::Kind::ComboBox: return &comboBox;
    case ui::Kind::ListBox: return &listBox;
    case ui::Kind::TextBox: return &textBox;
    case ui::Kind::Label: return &label;
    case ui::Kind::Frame: return &frame;
    case ui::Kind::Image:
    case ui::Kind::PictureBox: return &image;
    case ui::Kind::Grid: return &grid;
    case ui::Kind::TabControl: return &tabControl;
    case ui::Kind::DatePicker: return &datePicker;
    case ui::Kind::Menu:
    case ui::Kind::CommonDialog: return nullptr;
  }
  return nullptr;
}

void QtHost::build(FormView& view, ui::Control& control) {
  Item& item = view.items[&control];
  view.dirty.insert(&control);
  if (control.kind() == ui::Kind::Menu) view.menusDirty = true;
  const Adapter* adapter = Adapter::of(control.kind());
  if (!adapter) return;
  QWidget* widget = adapter->build(Wiring(*this, view), control, item);
  widget->setObjectName(qstr(controlName(control)));
  item.widget = widget;
  item.focusPolicy = widget->focusPolicy();
  view.tabOrderDirty = true;
  mapWidget(view, widget, &control);
  if (auto* area = qobject_cast<QAbstractScrollArea*>(widget)) mapWidget(view, area->viewport(), &control);
}

// ---- menus

void QtHost::buildMenus(FormView& view) {
  view.menusDirty = false;
  if (view.menuBar) {
    view.layout->setMenuBar(nullptr);
    view.menuBar->hide();
    view.menuBar->deleteLater();   // one of its items may be running its handler
  }
  view.menuBar = new QMenuBar(view.window);
  view.layout->setMenuBar(view.menuBar);
  QObject* context = view.context.get();
  std::uint64_t serial = view.serial;
  std::function<void(QWidget*, ui::Menu&)> add = [&](QWidget* holder, ui::Menu& menu) {
    Item& item = view.items[&menu];
    view.dirty.insert(&menu);
    ui::Menu* model = &menu;
    if (!menu.SubItems().empty()) {
      auto* sub = new QMenu(holder);
      item.action = sub->menuAction();
      holder->addAction(item.action);
      // A menu's own Click runs as it drops down.
      QObject::connect(sub, &QMenu::aboutToShow, context, [this, serial, model] {
        userEvent(serial, model, [model] { model->userClick(); });
        syncAll();
      });
      for (ui::Menu* child : menu.SubItems()) add(sub, *child);
    } else {
      item.action = new QAction(holder);
      holder->addAction(item.action);
      QObject::connect(item.action, &QAction::triggered, context, [this, serial, model] {
        userEvent(serial, model, [model] { model->userClick(); });
      });
    }
  };
  for (ui::Menu* top : view.form->TopMenus()) add(view.menuBar, *top);
}

void QtHost::syncMenu(FormView& view, ui::Menu& menu) {
  Item* item = view.item(&menu);
  if (!item || !item->action) {
    view.menusDirty = true;
    return;
  }
  QAction* action = item->action;
  QSignalBlocker block(action);
  // A separator's "-" is no text to show: some styles draw a separator's text as a heading.
  bool separator = menu.Caption() == "-";
  action->setSeparator(separator);
  action->setText(separator ? QString() : qstr(menu.Caption()));
  action->setVisible(menu.Visible());
  action->setEnabled(menu.Enabled());
  action->setCheckable(menu.Checked());
  action->setChecked(menu.Checked());
  action->setShortcut(QKeySequence(qstr(menu.Shortcut()), QKeySequence::PortableText));
}

// ---- syncing the widgets with the model

void QtHost::scheduleSync() {
  if (syncPending_) return;
  syncPending_ = true;
  QTimer::singleShot(0, context_.get(), [this] {
    if (syncPending_) syncAll();
  });
}

void QtHost::syncNow() {
  syncAll();
  rethrowFailure();
}

void QtHost::syncAll() {
  syncPending_ = false;
  bool outer = !syncing_;
  syncing_ = true;
  for (auto& [form, view] : views_) syncView(*view);
  if (outer) syncing_ = false;
}

void QtHost::syncView(FormView& view) {
  ui::Form& form = *view.form;
  // Members of control arrays may have been added since the window was built.
  if (view.items.size() != form.Controls().size())
    for (ui::Control* control : form.Controls())
      if (!view.item(control)) build(view, *control);
  if (view.menusDirty) buildMenus(view);
  if (view.formDirty) syncForm(view);
  if (view.dirty.empty()) {
    if (view.tabOrderDirty) chainTabOrder(view);
    return;
  }
  std::set<ui::Control*> dirty;
  dirty.swap(view.dirty);
  // Containers first, so that their pages exist when their children are placed.
  for (bool containers : {true, false})
    for (ui::Control* control : form.Controls())
      if (isContainer(control->kind()) == containers && dirty.count(control)) syncControl(view, *control);
  if (view.menuBar) {
    bool anyMenu = false;
    for (ui::Menu* top : form.TopMenus()) anyMenu = anyMenu || top->Visible();
    view.menuBar->setVisible(anyMenu);
  }
  if (view.tabOrderDirty) chainTabOrder(view);
  if (!view.dirty.empty() || view.menusDirty) scheduleSync();
}

// Tab visits the widgets in the form's tab order.
void QtHost::chainTabOrder(FormView& view) {
  view.tabOrderDirty = false;
  QWidget* previous = nullptr;
  for (ui::Control* control : view.form->TabOrder()) {
    Item* item = view.item(control);
    // Qt leaves widgets that never take the focus out of the chain.
    if (!item || !item->widget || item->widget->focusPolicy() == Qt::NoFocus) continue;
    if (previous) QWidget::setTabOrder(previous, item->widget);
    previous = item->widget;
  }
}

void QtHost::syncForm(FormView& view) {
  view.formDirty = false;
  view.tabOrderDirty = true;
  ui::Form& form = *view.form;
  FormWindow* window = view.window;
  window->setWindowTitle(qstr(form.Caption()));
  // The frame's buttons as the border style allows them. A greyed close box: the frame shows
  // no working close button.
  const int border = form.BorderStyle();
  Qt::WindowFlags flags = Qt::Window;
  if (border == ui::Form::vbBSNone) {
    flags |= Qt::FramelessWindowHint;
  } else {
    flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint;
    if (form.MinButton() && border != ui::Form::vbFixedDialog) flags |= Qt::WindowMinimizeButtonHint;
    if (form.MaxButton() && !form.FixedSize()) flags |= Qt::WindowMaximizeButtonHint;
    if (form.CloseBoxEnabled()) flags |= Qt::WindowCloseButtonHint;
  }
  if (window->windowFlags() != flags) {
    bool visible = window->isVisible();
    window->setWindowFlags(flags);
    if (visible) window->show();
  }
  if (form.Width() != view.width || form.Height() != view.height || form.FixedSize() != view.fixedSize) {
    view.width = form.Width();
    view.height = form.Height();
    view.fixedSize = form.FixedSize();
    // Width and Height are the window's outer size, as the layouts count it: the system's
    // frame and caption bar around what the window shows, which here is the window system's.
    // The menu bar is inside. A fixed border keeps the size: the window cannot be resized.
    const QSize inner(std::max(1, pixels(form.Width() - kFrameWidth)), std::max(1, pixels(form.Height() - kFrameHeight)));
    if (view.fixedSize) {
      window->setFixedSize(inner);
    } else {
      window->setMinimumSize(0, 0);
      window->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
      window->resize(inner);
    }
  }
  if (form.Left() != view.left || form.Top() != view.top) {
    view.left = form.Left();
    view.top = form.Top();
    // Before its first showing a window goes where its start-up position says; Left and Top
    // count for one placed by hand, and once it has been shown.
    if (view.shownOnce || form.StartUpPosition() == ui::Form::vbStartUpManual) {
      window->move(pixels(form.Left()), pixels(form.Top()));
      view.place = window->pos();
    }
  }
  window->setEnabled(form.Enabled());
  if (form.WindowState() != view.state) {
    view.state = form.WindowState();
    Qt::WindowStates state = Qt::WindowNoState;
    if (view.state == ui::Form::vbMinimized) state = Qt::WindowMinimized;
    if (view.state == ui::Form::vbMaximized) state = Qt::WindowMaximized;
    window->setWindowState(state);
  }
}

void QtHost::placeTabChildren(FormView& view, ui::Control& tabControl) {
  auto* container = dynamic_cast<ui::Container*>(&tabControl);
  if (!container) return;
  bool outer = !syncing_;
  syncing_ = true;
  Item* holder = view.item(&tabControl);
  for (ui::Control* child : container->Children()) {
    Item* item = view.item(child);
    if (!item || !item->widget || !holder || !holder->widget) continue;
    QWidget* page = item->widget->parentWidget();
    // Children not on a page yet are placed when they are synced.
    if (!page || !holder->widget->isAncestorOf(page)) continue;
    QPoint offset = page->mapTo(holder->widget, QPoint(0, 0));
    item->widget->move(QPoint(pixels(child->Left()), pixels(child->Top())) - offset);
  }
  if (outer) syncing_ = false;
}

void QtHost::syncControl(FormView& view, ui::Control& control) {
  if (control.kind() == ui::Kind::Menu) {
    syncMenu(view, static_cast<ui::Menu&>(control));
    return;
  }
  Item* item = view.item(&control);
  const Adapter* adapter = Adapter::of(control.kind());
  if (!item || !adapter) return;
  try {
    if (item->widget && adapter->rebuild(control, *item)) {
      QWidget* old = item->widget;
      for (auto it = view.owners.begin(); it != view.owners.end();)
        it = it->second == &control ? view.owners.erase(it) : std::next(it);
      view.items.erase(&control);
      old->hide();
      old->deleteLater();
      build(view, control);
      item = view.item(&control);
    }
    QWidget* widget = item->widget;
    if (!widget) return;
    QSignalBlocker block(widget);

    // Where it lies: the form's client area, a frame, a picture box or a tab page.
    QWidget* parent = view.client;
    QPoint offset;
    if (ui::Control* holder = control.ContainerOf().asControl()) {
      if (Item* holderItem = view.item(holder); holderItem && holderItem->widget) {
        parent = holderItem->widget;
        if (auto* tabs = qobject_cast<QTabWidget*>(parent); tabs && tabs->count() > 0) {
          parent = tabs->widget(std::clamp(control.TabPage(), 0, tabs->count() - 1));
          offset = parent->mapTo(tabs, QPoint(0, 0));
        }
      }
    }
    if (widget->parentWidget() != parent) widget->setParent(parent);

    Wiring wiring(*this, view);
    adapter->sync(wiring, control, *item);

    QRect rect(pixels(control.Left()), pixels(control.Top()), pixels(control.Width()), pixels(control.Height()));
    rect.setSize(adapter->size(control, *item, rect.size()));
    if (int need = adapter->captionWidth(control, *item); need > rect.width())
      rect.setWidth(std::max(rect.width(), std::min(need, pixels(roomToTheRight(view, control)) - rect.left())));
    widget->setGeometry(rect.translated(-offset));
    widget->setEnabled(control.Enabled());
    // A control that Tab passes over still takes the focus from a click.
    const Qt::FocusPolicy policy =
        control.TabStop() || !(item->focusPolicy & Qt::ClickFocus) ? item->focusPolicy : Qt::ClickFocus;
    if (widget->focusPolicy() != policy) widget->setFocusPolicy(policy);
    widget->setToolTip(qstr(control.ToolTipText()));
    setPalette(widget, control, item->colored);
    QFont font = widget->font();
    font.setBold(control.FontBold());
    if (!control.FontName().empty()) font.setFamily(fontFamily(control.FontName()));
    // Points on the 96-dot screen that the layouts count with.
    if (control.FontSize() > 0) font.setPixelSize(static_cast<int>(std::lround(control.FontSize() * 96 / 72)));
    if (font != widget->font()) widget->setFont(font);
    widget->setVisible(control.Visible());
    if (control.HasFocus() && widget->isVisibleTo(view.window) && widget->isEnabled() && !widget->hasFocus())
      widget->setFocus();
    adapter->placed(wiring, control);
  } catch (const std::exception& error) {
    // The widget stays as it was and the model is unchanged, but it must not pass unseen.
    qWarning().noquote() << QStringLiteral("Cannot show %1 on %2: %3")
                                .arg(qstr(controlName(control)), qstr(control.Parent().Name()), QString::fromUtf8(error.what()));
  }
}

// Where a control that grows to show its caption must stop: its container's inner edge, or the
// nearest control beside it on its right (twips, in its container).
int QtHost::roomToTheRight(FormView& view, ui::Control& control) {
  ui::Container& holder = control.ContainerOf();
  int limit = view.form->Width() - kFrameWidth;
  if (ui::Control* box = holder.asControl()) limit = box->Width() - kContainerEdge;
  const int top = control.Top(), bottom = control.Top() + control.Height();
  const int right = control.Left() + control.Width();
  for (ui::Control* other : view.form->Controls()) {
    if (other == &control || !other->visual() || !other->Visible() || &other->ContainerOf() != &holder ||
        other->TabPage() != control.TabPage())
      continue;
    if (other->Top() >= bottom || other->Top() + other->Height() <= top) continue;
    if (other->Left() + other->Width() <= control.Left() || other->Left() < right - 15) continue;
    limit = std::min(limit, other->Left());
  }
  return limit;
}

// ---- showing, hiding, modal loops

void QtHost::show(FormView& view, bool modal) {
  FormWindow* window = view.window;
  Qt::WindowModality modality = modal ? Qt::ApplicationModal : Qt::NonModal;
  if (window->windowModality() != modality) {
    if (window->isVisible()) window->hide();
    window->setWindowModality(modality);
  }
  if (!view.shownOnce) {
    view.shownOnce = true;
    place(view);
  } else if (view.place) {
    // Where it was when it went: the window system would put a window shown again anywhere.
    window->move(*view.place);
  }
  // A window opens on the first control of its tab order that takes the focus, unless code
  // gave the focus to one; it comes back where the user left it.
  QWidget* focus = window->focusWidget();
  if (!view.form->ActiveControl() && (!focus || !focus->isEnabled() || !focus->isVisibleTo(window)))
    for (ui::Control* control : view.form->TabOrder()) {
      Item* item = view.item(control);
      QWidget* widget = item ? item->widget : nullptr;
      if (widget && (widget->focusPolicy() & Qt::TabFocus) && widget->isEnabled() && widget->isVisibleTo(window)) {
        widget->setFocus(Qt::OtherFocusReason);
        break;
      }
    }
  window->show();
  window->raise();
  window->activateWindow();
  updateCursor();
}

// A window's first place, as its start-up position says. The frame is not known before the
// first showing; the layouts' own allowance stands in. The system's default place for a new
// window is the middle of the screen here, the same at every start (the window system would
// put the main window under the splash window, somewhere else each time).
void QtHost::place(FormView& view) {
  FormWindow* window = view.window;
  const ui::Form& form = *view.form;
  const QSize outer(pixels(form.Width()), pixels(form.Height()));
  QRect around;
  switch (form.StartUpPosition()) {
    case ui::Form::vbStartUpManual:
      window->move(pixels(form.Left()), pixels(form.Top()));
      break;
    case ui::Form::vbStartUpOwner: {
      FormView* ownerView = form.Owner() ? viewOf(*form.Owner()) : nullptr;
      if (ownerView && ownerView->window->isVisible()) around = ownerView->window->frameGeometry();
      [[fallthrough]];
    }
    default:
      if (around.isNull())
        if (QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen())
          around = screen->availableGeometry();
      if (!around.isNull()) window->move(around.center() - QPoint(outer.width() / 2, outer.height() / 2));
      break;
  }
  view.place = window->pos();
}

void QtHost::formShown(ui::Form& form) {
  FormView& view = ensureView(form);
  syncAll();
  show(view, false);
}

void QtHost::runModal(ui::Form& form) {
  learn(form);
  if (app_->Ended()) throw platform::EndProgram{};
  FormView& view = ensureView(form);
  std::uint64_t serial = view.serial;
  syncAll();
  show(view, true);
  QEventLoop loop;
  modalLoops_.push_back({&form, &loop});
  if (form.IsLoaded() && form.Visible() && !failure_) loop.exec(QEventLoop::DialogExec);
  modalLoops_.erase(std::find_if(modalLoops_.begin(), modalLoops_.end(), [&](const Modal& m) { return m.loop == &loop; }));
  // The form itself may be gone by now; only its serial is looked at.
  if (FormView* after = viewBySerial(serial); after && !after->window->isVisible())
    after->window->setWindowModality(Qt::NonModal);
  updateCursor();
  rethrowFailure();
  if (app_->Ended()) throw platform::EndProgram{};
}

void QtHost::quitModal(const ui::Form& form) {
  for (Modal& modal : modalLoops_)
    if (modal.form == &form) modal.loop->quit();
}

void QtHost::formHidden(ui::Form& form) {
  if (FormView* view = viewOf(form)) {
    if (view->window->isVisible()) view->place = view->window->pos();
    view->window->hide();
    view->window->setWindowModality(Qt::NonModal);
  }
  quitModal(form);
  updateCursor();
}

void QtHost::formUnloaded(ui::Form& form) {
  quitModal(form);
  destroyView(form);
  updateCursor();
}

void QtHost::formChanged(ui::Form& form) {
  learn(form);
  if (FormView* view = viewOf(form)) {
    view->formDirty = true;
    scheduleSync();
  }
}

void QtHost::controlChanged(ui::Control& control) {
  if (FormView* view = viewOf(control.Parent())) {
    view->dirty.insert(&control);
    scheduleSync();
  }
}

void QtHost::refresh(ui::Form& form) {
  FormView* view = viewOf(form);
  if (!view) return;
  syncAll();
  view->window->repaint();
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void QtHost::mousePointerChanged() { updateCursor(); }

void QtHost::updateCursor() {
  bool wait = app_ && app_->EffectiveMousePointer() == ui::vbHourglass;
  if (wait == cursorOverridden_) return;
  if (wait) QGuiApplication::setOverrideCursor(Qt::WaitCursor);
  else QGuiApplication::restoreOverrideCursor();
  cursorOverridden_ = wait;
}

void QtHost::endProgram() {
  for (Modal& modal : modalLoops_) modal.loop->quit();
  if (mainLoop_) mainLoop_->quit();
  if (cursorOverridden_) {
    QGuiApplication::restoreOverrideCursor();
    cursorOverridden_ = false;
  }
}

void QtHost::runMainLoop() {
  rethrowFailure();
  // The model ends the program once an event leaves no window visible; a start that shows
  // nothing has nothing to run.
  if (!app_ || app_->Ended() || !app_->AnyVisible()) return;
  QEventLoop loop;
  mainLoop_ = &loop;
  loop.exec();
  mainLoop_ = nullptr;
  rethrowFailure();
}

// ---- user input

void QtHost::userEvent(std::uint64_t serial, ui::Control* control, const std::function<void()>& event) {
  if (syncing_) return;
  FormView* view = viewBySerial(serial);
  if (!view) return;
  ui::Application& app = view->form->App();
  try {
    ui::guardEvent(app, event);
  } catch (...) {
    // Only what guardEvent lets through (a test script's error) comes here; it must not
    // cross the event loop, so it is carried out to the caller of the loop.
    if (!failure_) failure_ = std::current_exception();
    for (Modal& modal : modalLoops_) modal.loop->quit();
    if (mainLoop_) mainLoop_->quit();
  }
  // The widget may have run ahead of the model (a refused tick, a click on the chosen option).
  if (FormView* after = viewBySerial(serial); after && control) {
    after->dirty.insert(control);
    scheduleSync();
  }
  updateCursor();
}

void QtHost::rethrowFailure() {
  if (!failure_) return;
  std::exception_ptr failure = failure_;
  failure_ = nullptr;
  std::rethrow_exception(failure);
}

bool QtHost::filter(std::uint64_t serial, QObject* watched, QEvent* event) {
  if (syncing_) return false;
  FormView* view = viewBySerial(serial);
  if (!view) return false;
  switch (event->type()) {
    case QEvent::KeyPress: return keyPress(*view, watched, static_cast<QKeyEvent*>(event));
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease: return mouse(*view, watched, static_cast<QMouseEvent*>(event));
    case QEvent::WindowActivate:
      // The window the user brings forward is the active form (Enter goes to it).
      if (watched == view->window && app_ && view->form->Visible()) {
        app_->setActiveForm(view->form);
        updateCursor();
      }
      return false;
    default: return false;
  }
}

bool QtHost::keyPress(FormView& view, QObject* watched, QKeyEvent* event) {
  QWidget* focus = QApplication::focusWidget();
  ui::Control* control = view.owner(watched, false);
  if (watched == view.window) {
    // A control's key reached the window only because the control let it pass.
    if (focus && focus != view.window && view.owner(focus, true)) return false;
  } else if (!control || watched != focus) {
    return false;
  }
  int ascii = keyAscii(*event);
  if (ascii == 0) return false;
  ui::Form* form = view.form;
  // Enter in a multi-line text box starts a new line, unless the form has a default button.
  bool newLine = false;
  if (ascii == ui::vbKeyReturn && control && control->kind() == ui::Kind::TextBox &&
      static_cast<ui::TextBox*>(control)->MultiLine()) {
    newLine = true;
    for (ui::Control* other : form->Controls())
      if (auto* button = dynamic_cast<ui::CommandButton*>(other); button && button->Default() && button->Visible())
        newLine = false;
  }
  userEvent(view.serial, nullptr, [form, ascii] { form->userKey(ascii); });
  if (ascii == ui::vbKeyReturn || ascii == ui::vbKeyEscape) return !newLine;
  return false;
}

namespace {

// The button of a mouse event as the window layer numbers it: 1 left, 2 right, 4 middle.
int buttonCode(const QMouseEvent& event) {
  switch (event.button()) {
    case Qt::LeftButton: return 1;
    case Qt::RightButton: return 2;
    case Qt::MiddleButton: return 4;
    default: return 0;
  }
}

} // namespace

bool QtHost::mouse(FormView& view, QObject* watched, QMouseEvent* event) {
  if (watched == view.client) {
    // A release over the window's background, not over one of its controls.
    QPoint pos = event->position().toPoint();
    int button = event->button() == Qt::LeftButton ? 1 : event->button() == Qt::RightButton ? 2 : 0;
    if (event->type() == QEvent::MouseButtonRelease && button && !view.client->childAt(pos)) {
      ui::Form* form = view.form;
      int x = twips(pos.x()), y = twips(pos.y());
      userEvent(view.serial, nullptr, [form, button, x, y] { form->userMouseUp(button, x, y); });
    }
    return false;
  }
  ui::Control* control = view.owner(watched, false);
  Item* item = control ? view.item(control) : nullptr;
  if (!item || !item->widget) return false;
  ui::Kind kind = control->kind();
  QPoint pos = event->position().toPoint();
  if (watched != item->widget) pos = static_cast<QWidget*>(watched)->mapTo(item->widget, pos);
  if (event->type() == QEvent::MouseButtonPress) {
    int button = buttonCode(*event);
    if (button) {
      int x = twips(pos.x()), y = twips(pos.y());
      userEvent(view.serial, nullptr, [control, button, x, y] { control->userMouseDown(button, x, y); });
    }
    return isPassive(kind);
  }
  if (event->type() == QEvent::MouseButtonRelease) {
    int button = buttonCode(*event);
    if (button) {
      int x = twips(pos.x()), y = twips(pos.y());
      userEvent(view.serial, nullptr, [control, button, x, y] { control->userMouseUp(button, x, y); });
    }
  }
  if (!isPassive(kind)) return false;
  // A label or a picture is clicked when the left button is released over it.
  if (event->button() == Qt::LeftButton && kind != ui::Kind::Frame && item->widget->rect().contains(pos)) {
    if (kind == ui::Kind::Label) {
      auto* label = static_cast<ui::Label*>(control);
      userEvent(view.serial, label, [label] { label->userClick(); });
    } else {
      auto* image = static_cast<ui::Image*>(control);
      userEvent(view.serial, image, [image] { image->userClick(); });
    }
  }
  return true;
}

void QtHost::focusMoved(QWidget* now) {
  if (syncing_ || !now) return;
  for (auto& [form, view] : views_) {
    if (now->window() != view->window) continue;
    ui::Control* control = view->owner(now, true);
    if (control && control != view->form->ActiveControl())
      userEvent(view->serial, nullptr, [control] { control->SetFocus(); });
    return;
  }
}

// ---- helpers for the programs' main functions

bool saveScreenshot(ui::Form& form, const std::string& pngPath) {
  auto* host = dynamic_cast<QtHost*>(&form.App().host());
  if (!host) return false;
  QWidget* window = host->window(form);
  if (!window) return false;
  host->syncNow();
  if (window->layout()) window->layout()->activate();
  QCoreApplication::sendPostedEvents();
  return window->grab().save(QString::fromStdString(pngPath), "PNG");
}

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
