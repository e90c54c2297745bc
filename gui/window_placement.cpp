#include "gui/qt_host.h"

#include <algorithm>

#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

#include "gui/convert.h"
#include "gui/form_view.h"
#include "gui/window_manager.h"

// Where the host shows a window: its first place, in front of the window it belongs to, with the
// frame actions it offers; and which window has the focus when a modal one closes.

namespace gui {

void QtHost::show(FormView& view, bool modal) {
  FormWindow* window = view.window;
  // A window another opens stays in front of it: of its owner, or a modal one of the window it
  // was opened from. The window system keeps such a window, a dialog of the other, above it.
  FormView* ownerView = view.form->Owner() ? viewOf(*view.form->Owner()) : nullptr;
  if (ownerView && !ownerView->window->isVisible()) ownerView = nullptr;
  if (!view.form->Owner() && modal) ownerView = viewBySerial(openerOf(view));
  if (ownerView == &view) ownerView = nullptr;
  const bool wasVisible = window->isVisible();
  if (!wasVisible) {
    Qt::WindowModality modality = modal ? Qt::ApplicationModal : Qt::NonModal;
    if (window->windowModality() != modality) window->setWindowModality(modality);
    if (view.owned != (ownerView != nullptr)) {
      view.owned = ownerView != nullptr;
      window->setWindowFlags(frameFlags(view));
    }
    if (!view.shownOnce) {
      view.shownOnce = true;
      place(view);
    } else if (view.place) {
      // Where it was when it went: the window system would put a window shown again anywhere.
      // The place is the inside's, which the frame does not shift, whatever frame the window
      // manager draws.
      window->setGeometry(QRect(*view.place, window->size()));
    }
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
  window->winId();
  if (QWindow* handle = window->windowHandle()) {
    QWindow* parent = nullptr;
    if (ownerView) {
      ownerView->window->winId();
      parent = ownerView->window->windowHandle();
    }
    if (handle->transientParent() != parent) {
      // The window system learns whom a window belongs to when it is mapped.
      if (wasVisible) window->hide();
      handle->setTransientParent(parent);
    }
  }
  window->show();
  offerFrameActions(view);
  // Shown again while it is up, it comes to the front and takes the focus.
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

// The window another is opened from: the latest brought forward of the others still shown; 0
// for none.
std::uint64_t QtHost::openerOf(const FormView& view) const {
  for (auto it = lastActive_.rbegin(); it != lastActive_.rend(); ++it)
    if (FormView* other = viewBySerial(*it); other && other != &view && other->window->isVisible()) return *it;
  return 0;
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

} // namespace gui
