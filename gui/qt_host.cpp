#include "gui/qt_host.h"

#include <QAccessible>
#include <QApplication>
#include <QEventLoop>

#include "gui/adapter.h"
#include "gui/form_view.h"
#include "gui/grid_accessible.h"
#include "gui/system_measures.h"
#include "platform/error.h"
#include "platform/ui/controls.h"

// The host itself: what the model tells it, passed on to the view builder, the synchroniser, the
// window placement, the loops and the mouse pointer; and the ways to a form's widgets.

namespace gui {

QtHost::QtHost() : context_(std::make_unique<QObject>()), measures_(std::make_unique<SystemMeasures>()) {
  // The model decides when the program ends, not the last window closing.
  QApplication::setQuitOnLastWindowClosed(false);
  // Grids paint their cells themselves; screen readers are told of them as tables.
  QAccessible::installFactory(gridAccessible);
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
  pointer_.restore();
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
  std::uint64_t opener = openerOf(view);
  syncAll();
  show(view, true);
  if (form.IsLoaded() && form.Visible()) loops_.runModal(form);
  // The form itself may be gone by now; only its serial is looked at.
  if (FormView* after = viewBySerial(serial); after && !after->window->isVisible())
    after->window->setWindowModality(Qt::NonModal);
  updateCursor();
  loops_.rethrowFailure();
  if (app_->Ended()) throw platform::EndProgram{};
  giveFocusBack(opener);
}

void QtHost::formHidden(ui::Form& form) {
  if (FormView* view = viewOf(form)) {
    // Where its inside is, which the frame the window manager draws does not shift.
    if (view->window->isVisible()) view->place = view->window->geometry().topLeft();
    view->window->hide();
    view->window->setWindowModality(Qt::NonModal);
  }
  loops_.quit(form);
  updateCursor();
}

void QtHost::formUnloaded(ui::Form& form) {
  loops_.quit(form);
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

void QtHost::updateCursor() { pointer_.follow(app_); }

void QtHost::endProgram() {
  loops_.quitAll();
  pointer_.restore();
}

void QtHost::runMainLoop() {
  loops_.rethrowFailure();
  // The model ends the program once an event leaves no window visible; a start that shows
  // nothing has nothing to run.
  if (!app_ || app_->Ended() || !app_->AnyVisible()) return;
  loops_.runMain();
  loops_.rethrowFailure();
}

} // namespace gui
