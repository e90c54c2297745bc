#include "gui/qt_host.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <iterator>
#include <set>

#include <QDebug>
#include <QKeySequence>
#include <QMenuBar>
#include <QTimer>

#include "gui/adapter.h"
#include "gui/convert.h"
#include "gui/form_view.h"
#include "gui/palette.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"

// The host's synchroniser: changes in the model mark what is to be synced, and one sync soon
// after brings the window, its widgets and its menus in step.

namespace gui {

namespace {

// A frame's border and inner margin, which its controls leave free (twips).
constexpr int kContainerEdge = 60;

} // namespace

void QtHost::scheduleSync() {
  if (syncPending_) return;
  syncPending_ = true;
  QTimer::singleShot(0, context_.get(), [this] {
    if (syncPending_) syncAll();
  });
}

void QtHost::syncNow() {
  syncAll();
  loops_.rethrowFailure();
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

// The frame's buttons as the border style allows them. A greyed close box: the frame shows no
// working close button. A window kept in front of another is a dialog of it.
Qt::WindowFlags QtHost::frameFlags(const FormView& view) const {
  const ui::Form& form = *view.form;
  const int border = form.BorderStyle();
  Qt::WindowFlags flags = view.owned ? Qt::Dialog : Qt::Window;
  if (border == ui::Form::vbBSNone) return flags | Qt::FramelessWindowHint;
  flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint;
  if (form.MinButton() && border != ui::Form::vbFixedDialog) flags |= Qt::WindowMinimizeButtonHint;
  if (form.MaxButton() && !form.FixedSize()) flags |= Qt::WindowMaximizeButtonHint;
  if (form.CloseBoxEnabled()) flags |= Qt::WindowCloseButtonHint;
  return flags;
}

void QtHost::syncForm(FormView& view) {
  view.formDirty = false;
  view.tabOrderDirty = true;
  ui::Form& form = *view.form;
  FormWindow* window = view.window;
  window->setWindowTitle(qstr(form.Caption()));
  const Qt::WindowFlags flags = frameFlags(view);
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
    const QSize inner(std::max(1, pixels(form.Width() - ui::kFrameWidth)), std::max(1, pixels(form.Height() - ui::kFrameHeight)));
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
      view.place.reset();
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
  int limit = view.form->Width() - ui::kFrameWidth;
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

} // namespace gui
