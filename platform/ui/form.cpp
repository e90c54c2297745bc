/*
 * Keeps a window's properties and passes each change to the host through changed(). Load runs
 * Form_Load once, and Show and Hide load the form first; a modal Show blocks inside the host's
 * runModal. Keys reach Form_KeyPress first under key preview or when no control has the focus,
 * then the focused control, then the Default or Cancel button. The application drives unloading
 * through runUnloadHandlers and markUnloaded.
 */
#include "platform/ui/form.h"

#include <algorithm>

#include "platform/error.h"
#include "platform/ui/application.h"
#include "platform/ui/controls.h"

namespace ui {

namespace {
// CloseBoxEnabled compares the last system menu item's id with this value.
constexpr int kScClose = 61536;
}

// Close is the last item because CloseItem takes items_.back(); every item starts with state 0,
// enabled.
SystemMenu::SystemMenu()
    : items_{{61728, 0, "&Restore"}, {61456, 0, "&Move"}, {61440, 0, "&Size"},
             {61472, 0, "Mi&nimize"}, {61488, 0, "Ma&ximize"}, {kScClose, 0, "&Close"}} {}

Form::Form(Application& app, std::string name) : app_(app), name_(std::move(name)) {}

Form::~Form() = default;

void Form::changed() { app_.host().formChanged(*this); }

void Form::setCaption(std::string caption) {
  if (caption == caption_) return;
  caption_ = std::move(caption);
  changed();
}

// Each single-edge setter goes through Move, so the host gets one change notice.
void Form::setLeft(int twips) { Move(twips, top_, width_, height_); }
void Form::setTop(int twips) { Move(left_, twips, width_, height_); }
void Form::setWidth(int twips) { Move(left_, top_, twips, height_); }
void Form::setHeight(int twips) { Move(left_, top_, width_, twips); }

void Form::Move(int left, int top, int width, int height) {
  left_ = left;
  top_ = top;
  width_ = width;
  height_ = height;
  changed();
}

void Form::setWindowState(int state) {
  if (state < vbNormal || state > vbMaximized) throw platform::RuntimeError(platform::errInvalidProperty, "Invalid property value");
  windowState_ = state;
  changed();
}

void Form::setBorderStyle(int style) {
  if (style < vbBSNone || style > vbFixedDialog) throw platform::RuntimeError(platform::errInvalidProperty, "Invalid property value");
  borderStyle_ = style;
  changed();
}

void Form::setMinButton(bool value) {
  minButton_ = value;
  changed();
}

void Form::setMaxButton(bool value) {
  maxButton_ = value;
  changed();
}

void Form::setMousePointer(int pointer) {
  mousePointer_ = pointer;
  app_.host().mousePointerChanged();
}

void Form::setEnabled(bool enabled) {
  enabled_ = enabled;
  changed();
}

void Form::Load() {
  // loaded_ is set before Form_Load runs, so a Show or Hide called from inside Form_Load returns
  // here instead of running Form_Load again.
  if (loaded_ || loading_) return;
  loading_ = true;
  loaded_ = true;
  RunningHandler marked;
  try {
    Form_Load();
  } catch (...) {
    loading_ = false;
    throw;
  }
  loading_ = false;
}

void Form::Show(int style, Form* owner) {
  Load();
  // Form_Load may have unloaded the form, since markUnloaded clears loaded_; Show then does
  // nothing.
  if (!loaded_) return;
  if (style == vbModal) {
    if (visible_) throw platform::RuntimeError(platform::errFormShown, "Form already displayed; can't show modally");
    visible_ = true;
    modal_ = true;
    owner_ = owner;
    Form* previous = app_.ActiveForm();
    app_.setActiveForm(this);
    // The window may unload itself while it runs; it must outlive this call.
    RunningCode running;
    try {
      app_.host().runModal(*this);
    } catch (...) {
      modal_ = false;
      throw;
    }
    modal_ = false;
    // The previous form is restored only if no other form became active while the modal window
    // ran.
    if (app_.ActiveForm() == this) app_.setActiveForm(previous);
    return;
  }
  app_.setActiveForm(this);
  // Shown again while it is up, it keeps its owner and comes to the front.
  if (!visible_) owner_ = owner;
  visible_ = true;
  app_.host().formShown(*this);
}

void Form::Hide() {
  Load();
  if (!visible_) return;
  visible_ = false;
  app_.host().formHidden(*this);
}

void Form::Refresh() { app_.host().refresh(*this); }

bool Form::CloseBoxEnabled() const {
  const auto& item = sysMenu_.CloseItem();
  // Masking with 3 tests both the greyed bit (1) and the disabled bit (2). If the item's id was
  // changed, the close box counts as disabled whatever its state.
  return item.id == kScClose && (item.state & 3u) == 0;
}

bool Form::userClose() {
  if (!CloseBoxEnabled()) return false;
  return app_.Unload(*this, vbFormControlMenu);
}

void Form::RedrawFrame() { changed(); }

void Form::userMouseUp(int button, int x, int y) {
  if (!enabled_) return;
  RunningHandler marked;
  Form_MouseUp(button, 0, x, y);
}

void Form::userKey(int keyAscii) {
  if (!enabled_) return;
  // Form_KeyPress may set keyAscii to 0 to swallow the key.
  if (keyPreview_ || !active_) {
    RunningHandler marked;
    Form_KeyPress(keyAscii);
    if (keyAscii == 0) return;
  }
  if (active_) {
    keyAscii = active_->userKeyPress(keyAscii);
    if (keyAscii == 0) return;
    // Enter on a focused command button clicks that button rather than the Default one.
    if (auto* button = dynamic_cast<CommandButton*>(active_); button && keyAscii == vbKeyReturn) {
      button->userClick();
      return;
    }
  }
  // Buttons are checked in the order they were added, and the first match is clicked.
  for (Control* control : controls_) {
    auto* button = dynamic_cast<CommandButton*>(control);
    if (!button) continue;
    if ((keyAscii == vbKeyReturn && button->Default()) || (keyAscii == vbKeyEscape && button->Cancel())) {
      button->userClick();
      return;
    }
  }
}

Control* Form::Find(const std::string& name, int index) const {
  for (Control* control : controls_)
    if (control->Name() == name && control->Index() == index) return control;
  return nullptr;
}

std::vector<Menu*> Form::TopMenus() const {
  std::vector<Menu*> menus;
  for (Control* control : controls_)
    if (auto* menu = dynamic_cast<Menu*>(control); menu && !menu->ParentMenu()) menus.push_back(menu);
  return menus;
}

bool Form::runUnloadHandlers(int unloadMode) {
  // A nonzero cancel from QueryUnload stops the unload before Form_Unload runs; Form_Unload can
  // also cancel.
  int cancel = 0;
  RunningHandler marked;
  Form_QueryUnload(cancel, unloadMode);
  if (cancel) return false;
  Form_Unload(cancel);
  return cancel == 0;
}

void Form::markUnloaded() {
  loaded_ = false;
  visible_ = false;
  modal_ = false;
}

void Form::addControl(Control& control) {
  controls_.push_back(&control);
  tabOrder_.push_back(&control);
}

void Form::removeControl(Control& control) {
  controls_.erase(std::remove(controls_.begin(), controls_.end(), &control), controls_.end());
  tabOrder_.erase(std::remove(tabOrder_.begin(), tabOrder_.end(), &control), tabOrder_.end());
  // Clearing active_ keeps it from pointing at a control the form no longer holds.
  if (active_ == &control) active_ = nullptr;
}

void Form::moveInTabOrder(Control& control, int index) {
  auto it = std::find(tabOrder_.begin(), tabOrder_.end(), &control);
  // A control that is not in the tab order is ignored, and the host is not told.
  if (it == tabOrder_.end()) return;
  tabOrder_.erase(it);
  index = std::min<int>(index, static_cast<int>(tabOrder_.size()));
  tabOrder_.insert(tabOrder_.begin() + index, &control);
  changed();
}

void Form::setTabOrder(const std::vector<Control*>& first) {
  // For tab order [A,B,C,D] and first [C,A], C moves to 0, giving [C,A,B,D]; A is then removed and
  // put back at 1, giving [C,A,B,D].
  for (std::size_t i = 0; i < first.size(); ++i) moveInTabOrder(*first[i], static_cast<int>(i));
}

void Form::setTabOrderLast(const std::vector<Control*>& last) {
  // The size is read before the erase, so the clamp puts the control at the end: [A,B,C] with A
  // gives index 3, min(3,2)=2, so the order becomes [B,C,A].
  for (Control* control : last) moveInTabOrder(*control, static_cast<int>(tabOrder_.size()));
}

} // namespace ui
