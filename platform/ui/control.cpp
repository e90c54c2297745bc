/*
 * Keeps a control's place in its form and container and its shown properties, and tells the host
 * of each change. The constructor registers the control with its form and puts it among the form's
 * own children; setContainer moves it from one container's children to another's. Each setter
 * returns early on an unchanged value, so the host hears controlChanged only for real changes.
 * Keyboard and mouse input reach the handlers only when takesInput finds the control, the form and
 * every enclosing container control visible and enabled.
 */
#include "platform/ui/control.h"

#include <algorithm>

#include "platform/error.h"
#include "platform/ui/application.h"
#include "platform/ui/form.h"

namespace ui {

Control::Control(Form& form, std::string name, int index)
    : form_(form), name_(std::move(name)), index_(index), container_(&form) {
  form_.addControl(*this);
  // The container starts as the form, so ~Control always has a list to remove itself from.
  container_->children_.push_back(this);
}

// Controls still inside a container that goes first fall back to the form.
Container::~Container() {
  for (Control* child : children_) {
    // Children still held here are handed back to the form so that their own destructor does not
    // touch this container's list; the check skips the case where this container is the form
    // itself.
    if (static_cast<Container*>(&child->form_) != this) child->container_ = &child->form_;
  }
}

Control::~Control() {
  auto& siblings = container_->children_;
  siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  form_.removeControl(*this);
}

void Control::setContainer(Container& container, int tab) {
  auto& siblings = container_->children_;
  // Leaving the old list before joining the new one keeps the control from being listed twice,
  // even when the container does not change.
  siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  container_ = &container;
  tabPage_ = tab;
  container_->children_.push_back(this);
  changed();
}

void Control::setLeft(int twips) { Move(twips, top_, width_, height_); }
void Control::setTop(int twips) { Move(left_, twips, width_, height_); }
void Control::setWidth(int twips) { Move(left_, top_, twips, height_); }
void Control::setHeight(int twips) { Move(left_, top_, width_, twips); }

void Control::Move(int left, int top, int width, int height) {
  // Every position setter goes through here, so all four values change with a single notice, and
  // an unchanged rectangle gives none.
  if (left == left_ && top == top_ && width == width_ && height == height_) return;
  left_ = left;
  top_ = top;
  width_ = width;
  height_ = height;
  changed();
}

void Control::setVisible(bool visible) {
  if (visible == visible_) return;
  visible_ = visible;
  changed();
}

void Control::setEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  changed();
}

void Control::setToolTipText(std::string text) {
  if (text == toolTip_) return;
  toolTip_ = std::move(text);
  changed();
}

void Control::setForeColor(Color color) {
  if (color == foreColor_) return;
  foreColor_ = color;
  changed();
}

void Control::setBackColor(Color color) {
  if (color == backColor_) return;
  backColor_ = color;
  changed();
}

void Control::setFontBold(bool bold) {
  if (bold == fontBold_) return;
  fontBold_ = bold;
  changed();
}

void Control::setFontName(std::string name) {
  if (name == fontName_) return;
  fontName_ = std::move(name);
  changed();
}

void Control::setFontSize(double points) {
  if (points == fontSize_) return;
  fontSize_ = points;
  changed();
}

void Control::SetFocus() {
  Control* previous = form_.ActiveControl();
  if (previous == this) return;
  // The new control becomes active before LostFocus runs, so that handler already sees it as
  // ActiveControl; GotFocus follows.
  form_.setActive(this);
  if (previous) previous->LostFocus();
  GotFocus();
  changed();
}

bool Control::HasFocus() const { return form_.ActiveControl() == this; }

int Control::TabIndex() const {
  const auto& order = form_.TabOrder();
  // The position in the form's tab order; a control missing from it gets the order's size.
  return static_cast<int>(std::find(order.begin(), order.end(), this) - order.begin());
}

void Control::setTabIndex(int index) {
  // A negative index is rejected; any other value is left to moveInTabOrder.
  if (index < 0) throw platform::RuntimeError(platform::errInvalidProperty, "Invalid property value");
  form_.moveInTabOrder(*this, index);
}

void Control::setTabStop(bool value) {
  if (value == tabStop_) return;
  tabStop_ = value;
  changed();
}

int Control::userKeyPress(int keyAscii) {
  // Returns 0 when the control takes no input, so the key is dropped.
  if (!takesInput()) return 0;
  KeyPress(keyAscii);
  return keyAscii;
}

void Control::userMouseDown(int button, int x, int y) {
  if (!takesInput()) return;
  // The shift state is always passed as 0.
  MouseDown(button, 0, x, y);
}

void Control::userMouseUp(int button, int x, int y) {
  if (!takesInput()) return;
  MouseUp(button, 0, x, y);
}

void Control::changed() { form_.App().host().controlChanged(*this); }

bool Control::takesInput() const {
  if (!visible_ || !enabled_ || !form_.Enabled()) return false;
  // A control inside a hidden or disabled frame takes nothing either.
  for (Container* c = container_; c && c->asControl(); c = &c->asControl()->ContainerOf()) {
    Control* holder = c->asControl();
    if (!holder->Visible() || !holder->Enabled()) return false;
  }
  return true;
}

} // namespace ui
