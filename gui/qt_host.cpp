#include "gui/qt_host.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <utility>

#include <QAbstractScrollArea>
#include <QAction>
#include <QApplication>
#include <QDebug>
#include <QEventLoop>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QScreen>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

#include "gui/adapter.h"
#include "gui/convert.h"
#include "gui/form_view.h"
#include "gui/palette.h"
#include "gui/system_measures.h"
#include "gui/window_manager.h"
#include "platform/error.h"
#include "platform/ui/controls.h"

namespace gui {

namespace {

// A frame's border and inner margin, which its controls leave free (twips).
constexpr int kContainerEdge = 60;

// The frame and caption bar that the layouts' outer sizes allow for around a window's inside.
constexpr int kFrameWidth = 90;
constexpr int kFrameHeight = 510;

bool isContainer(ui::Kind kind) {
  return kind == ui::Kind::Frame || kind == ui::Kind::PictureBox || kind == ui::Kind::TabControl;
}

// Shown as far as the model goes: the control and every frame, picture box or tab control it
// lies in are visible.
bool shownByModel(ui::Control& control) {
  for (ui::Control* c = &control; c; c = c->ContainerOf().asControl())
    if (!c->Visible()) return false;
  return true;
}

// Controls that take no mouse button themselves: their presses and releases are theirs alone
// and do not travel on to the frame around them.
bool isPassive(ui::Kind kind) {
  return kind == ui::Kind::Label || kind == ui::Kind::Image || kind == ui::Kind::PictureBox ||
         kind == ui::Kind::Frame;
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

} // namespace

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

QWidget* QtHost::widget(const ui::Control& control) {
  FormView* view = viewOf(control.Parent());
  Item* item = view ? view->item(&control) : nullptr;
  if (!item) return nullptr;
  if (!item->widget && Adapter::of(control.kind())) {
    auto& waiting = const_cast<ui::Control&>(control);
    makeWidget(*view, waiting, *item);
    bool outer = !syncing_;
    syncing_ = true;
    syncControl(*view, waiting);
    if (outer) syncing_ = false;
  }
  return item->widget;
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
  // Each widget is made where it lies, from the bottom of the stack up (stackRank), so that
  // each new one lies on those made before it.
  view.building = true;
  std::vector<ui::Control*> inHolders;
  for (ui::Control* control : form.Controls()) {
    if (!isContainer(control->kind()) && control->ContainerOf().asControl()) inHolders.push_back(control);
    else build(view, *control);
  }
  for (ui::Control* control : inHolders) build(view, *control);
  view.building = false;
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


void QtHost::build(FormView& view, ui::Control& control) {
  Item& item = view.items[&control];
  view.dirty.insert(&control);
  if (control.kind() == ui::Kind::Menu) view.menusDirty = true;
  const Adapter* adapter = Adapter::of(control.kind());
  // A control hidden when its window is built, by itself or by what it lies in, gets its widget
  // when it is first shown: windows hold many controls and frames that only some of their modes
  // show.
  if (!adapter) return;
  if (!shownByModel(control)) {
    view.waiting.insert(&control);
    return;
  }
  makeWidget(view, control, item);
}

// Where a control lies: the form's client area, or the widget of the frame, picture box or tab
// page that holds it (offset: the page's place in its tab control).
QWidget* QtHost::holderOf(FormView& view, ui::Control& control, QPoint* offset) {
  ui::Control* holder = control.ContainerOf().asControl();
  Item* holderItem = holder ? view.item(holder) : nullptr;
  if (!holderItem || !holderItem->widget) return view.client;
  QWidget* parent = holderItem->widget;
  if (auto* tabs = qobject_cast<QTabWidget*>(parent); tabs && tabs->count() > 0) {
    parent = tabs->widget(std::clamp(control.TabPage(), 0, tabs->count() - 1));
    if (offset) *offset = parent->mapTo(tabs, QPoint(0, 0));
  }
  return parent;
}

void QtHost::makeWidget(FormView& view, ui::Control& control, Item& item) {
  view.waiting.erase(&control);
  // What it lies in comes first, shown as the model has it.
  if (ui::Control* holder = control.ContainerOf().asControl())
    if (Item* holderItem = view.item(holder); holderItem && !holderItem->widget && Adapter::of(holder->kind())) {
      makeWidget(view, *holder, *holderItem);
      syncControl(view, *holder);
    }
  // Made where it lies, so that the first sync need not move it there.
  QWidget* widget = Adapter::of(control.kind())->build(Wiring(*this, view, holderOf(view, control, nullptr)), control, item);
  widget->setObjectName(qstr(controlName(control)));
  item.widget = widget;
  item.focusPolicy = widget->focusPolicy();
  view.tabOrderDirty = true;
  mapWidget(view, widget, &control);
  if (auto* area = qobject_cast<QAbstractScrollArea*>(widget)) mapWidget(view, area->viewport(), &control);
  // One made later than the window (first shown, or made anew) goes to its own place in the
  // stack, not on top of all: an option panel lies on its backing plate whichever is made first.
  if (!view.building) stack(view, control, widget);
}

// Which control lies on which where they overlap: in the window the later made lies on the
// earlier; in a frame, picture box or tab page the frames and pictures lie under its other
// controls. The higher the rank, the nearer the top.
int QtHost::stackRank(FormView& view, const ui::Control& control) {
  const std::vector<ui::Control*>& controls = view.form->Controls();
  if (view.stacking.size() != controls.size()) {
    view.stacking.clear();
    const int count = static_cast<int>(controls.size());
    for (int i = 0; i < count; ++i) {
      const bool raised = !isContainer(controls[i]->kind()) && controls[i]->ContainerOf().asControl();
      view.stacking[controls[i]] = raised ? count + i : i;
    }
  }
  auto it = view.stacking.find(&control);
  return it == view.stacking.end() ? INT_MAX : it->second;
}

void QtHost::stack(FormView& view, const ui::Control& control, QWidget* widget) {
  QWidget* parent = widget->parentWidget();
  if (!parent) return;
  const int rank = stackRank(view, control);
  QWidget* under = nullptr;   // the lowest of those that lie above it
  int underRank = INT_MAX;
  for (QObject* object : parent->children()) {
    auto* sibling = qobject_cast<QWidget*>(object);
    if (!sibling || sibling == widget) continue;
    auto owner = view.owners.find(sibling);
    if (owner == view.owners.end()) continue;
    const int siblingRank = stackRank(view, *owner->second);
    if (siblingRank > rank && siblingRank < underRank) {
      under = sibling;
      underRank = siblingRank;
    }
  }
  if (under) widget->stackUnder(under);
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
  // Menus are drawn in the windows' dialog font, not the desktop's larger menu font.
  view.menuBar->setFont(dialogFont());
  view.layout->setMenuBar(view.menuBar);
  QObject* context = view.context.get();
  std::uint64_t serial = view.serial;
  std::function<void(QWidget*, ui::Menu&)> add = [&](QWidget* holder, ui::Menu& menu) {
    Item& item = view.items[&menu];
    view.dirty.insert(&menu);
    ui::Menu* model = &menu;
    if (!menu.SubItems().empty()) {
      auto* sub = new QMenu(holder);
      sub->setFont(dialogFont());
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
  for (ui::Control* control : view.waiting)
    if (shownByModel(*control)) dirty.insert(control);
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
    offerFrameActions(view);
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
    if (!item->widget) {
      if (!shownByModel(control)) return;
      makeWidget(view, control, *item);
    }
    QWidget* widget = item->widget;
    QSignalBlocker block(widget);

    QPoint offset;
    QWidget* parent = holderOf(view, control, &offset);
    if (widget->parentWidget() != parent) {
      widget->setParent(parent);
      stack(view, control, widget);
    }

    Wiring wiring(*this, view);
    adapter->sync(wiring, control, *item);

    QRect rect(pixels(control.Left()), pixels(control.Top()), pixels(control.Width()), pixels(control.Height()));
    rect.setSize(adapter->size(control, *item, rect.size()));
    if (int need = adapter->captionWidth(control, *item); need > rect.width())
      rect.setWidth(std::max(rect.width(), std::min(need, pixels(roomToTheRight(view, control)) - rect.left())));
    widget->setGeometry(rect.translated(-offset));
    widget->setEnabled(control.Enabled());
    // A control that Tab passes over still takes the focus from a click, where it takes one.
    const Qt::FocusPolicy policy = control.TabStop()                    ? item->focusPolicy
                                   : (item->focusPolicy & Qt::ClickFocus) ? Qt::ClickFocus
                                                                          : Qt::NoFocus;
    if (widget->focusPolicy() != policy) widget->setFocusPolicy(policy);
    if (const QString tip = qstr(control.ToolTipText()); widget->toolTip() != tip) widget->setToolTip(tip);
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
  // A window another opens stays in front of it: of its owner, or a modal one of the window it
  // was opened from.
  FormView* ownerView = view.form->Owner() ? viewOf(*view.form->Owner()) : nullptr;
  if (ownerView && !ownerView->window->isVisible()) ownerView = nullptr;
  if (!view.form->Owner() && modal)
    for (auto it = lastActive_.rbegin(); it != lastActive_.rend() && !ownerView; ++it)
      if (FormView* other = viewBySerial(*it); other && other != &view && other->window->isVisible()) ownerView = other;
  window->winId();
  if (QWindow* handle = window->windowHandle()) {
    QWindow* parent = nullptr;
    if (ownerView) {
      ownerView->window->winId();
      parent = ownerView->window->windowHandle();
    }
    if (handle->transientParent() != parent) handle->setTransientParent(parent);
  }
  window->show();
  offerFrameActions(view);
  window->raise();
  window->activateWindow();
  becameActive(view);
  updateCursor();
}

// The window manager offers the actions of the window's frame buttons, and no others: a greyed
// close box is no close action either.
void QtHost::offerFrameActions(FormView& view) {
  const ui::Form& form = *view.form;
  if (form.BorderStyle() == ui::Form::vbBSNone) return;
  gui::offerFrameActions(view.window, !form.FixedSize(),
                         form.MinButton() && form.BorderStyle() != ui::Form::vbFixedDialog,
                         form.MaxButton() && !form.FixedSize(), form.CloseBoxEnabled());
}

// The windows in the order they were last shown or brought forward, the latest last.
void QtHost::becameActive(const FormView& view) {
  lastActive_.erase(std::remove(lastActive_.begin(), lastActive_.end(), view.serial), lastActive_.end());
  lastActive_.push_back(view.serial);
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
  // The window it is opened from, which has the focus again when it closes.
  std::uint64_t opener = 0;
  for (auto it = lastActive_.rbegin(); it != lastActive_.rend() && !opener; ++it)
    if (FormView* other = viewBySerial(*it); other && other != &view && other->window->isVisible()) opener = *it;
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
  giveFocusBack(opener);
}

// A modal window has closed: the window it was opened from is active again, and the control that
// had the focus there gets it back, its GotFocus running as when the user gives it the focus.
void QtHost::giveFocusBack(std::uint64_t serial) {
  FormView* view = viewBySerial(serial);
  if (!view || !view->form->IsLoaded() || !view->form->Visible()) return;
  view->window->activateWindow();
  becameActive(*view);
  ui::Control* focused = view->form->ActiveControl();
  if (!focused) return;
  if (Item* item = view->item(focused); item && item->widget && item->widget->isVisibleTo(view->window)) {
    // The move is the model's own: the focus handler need not tell it again.
    const bool outer = !syncing_;
    syncing_ = true;
    item->widget->setFocus(Qt::ActiveWindowFocusReason);
    if (outer) syncing_ = false;
  }
  focused->GotFocus();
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
  // The model tells of the user's focus move as a change of the control, whose widget has the
  // focus already: that one report needs no sync; a second means the focus handlers changed the
  // control as well.
  if (focusEcho_ && focusEcho_->control == &control && focusEcho_->changes++ == 0) return;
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
        becameActive(*view);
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
    if (control && control != view->form->ActiveControl()) {
      FocusEcho echo{control};
      FocusEcho* outer = std::exchange(focusEcho_, &echo);
      userEvent(view->serial, nullptr, [control] { control->SetFocus(); });
      focusEcho_ = outer;
    }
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
