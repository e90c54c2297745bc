#include "gui/qt_host.h"

#include <utility>

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>

#include "gui/convert.h"
#include "gui/form_view.h"
#include "platform/ui/controls.h"

// The host's input router: the keys, mouse buttons and focus moves of the user on a window go to
// the model as the user's events, each run guarded.

namespace gui {

namespace {

// Controls that take no mouse button themselves: their presses and releases are theirs alone
// and do not travel on to the frame around them.
bool isPassive(ui::Kind kind) {
  return kind == ui::Kind::Label || kind == ui::Kind::Image || kind == ui::Kind::PictureBox ||
         kind == ui::Kind::Frame;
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
    loops_.fail(std::current_exception());
  }
  // The widget may have run ahead of the model (a refused tick, a click on the chosen option).
  if (FormView* after = viewBySerial(serial); after && control) {
    after->dirty.insert(control);
    scheduleSync();
  }
  updateCursor();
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

} // namespace gui
