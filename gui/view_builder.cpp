#include "gui/qt_host.h"

#include <algorithm>
#include <climits>
#include <functional>
#include <utility>
#include <vector>

#include <QAbstractScrollArea>
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include "gui/adapter.h"
#include "gui/convert.h"
#include "gui/form_view.h"
#include "gui/palette.h"
#include "platform/ui/controls.h"

// The host's view builder: a form's window and its widgets, each made where it lies and stacked
// as the model has it, and the window's menus.

namespace gui {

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
    view.menuBar = nullptr;
  }
  // A window without menus has no menu bar: making one costs a good part of a small window's start.
  if (view.form->TopMenus().empty()) return;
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

} // namespace gui
