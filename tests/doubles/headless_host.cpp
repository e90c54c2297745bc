#include "tests/doubles/headless_host.h"

#include <cstdio>

#include "tests/doubles/scripted_dialogs.h"

namespace ui {

void HeadlessHost::whenModal(const std::string& formName, ModalHandler handler) {
  standing_[formName] = std::move(handler);
}

void HeadlessHost::onceModal(const std::string& formName, ModalHandler handler) {
  once_.emplace(formName, std::move(handler));
}

void HeadlessHost::runModal(Form& form) {
  modalLog_.push_back(form.Name());
  ModalHandler handler;
  if (auto it = once_.find(form.Name()); it != once_.end()) {
    handler = std::move(it->second);
    once_.erase(it);
  } else if (auto standing = standing_.find(form.Name()); standing != standing_.end()) {
    handler = standing->second;
  } else {
    throw ScriptError{"window " + form.Name() + " was shown modally with no script for it"};
  }
  // The window it is opened from has the focus again when it closes, as on a real display: the
  // control that had the focus there gets it back, and its GotFocus runs.
  Form* opener = form.Owner();
  handler(form);
  if (form.IsLoaded() && form.Visible())
    throw ScriptError{"the script for " + form.Name() + " left the modal window open"};
  if (opener && opener->IsLoaded() && opener->Visible())
    if (Control* focused = opener->ActiveControl()) focused->GotFocus();
}

void HeadlessHost::unloadedOutsideEvent(Form& form) {
  // The real host runs every press, click and key inside an event; a test that runs a handler
  // outside one frees windows under their own code, where the program never does.
  ScriptError error{"window " + form.Name() + " was unloaded by a handler that ran outside an event: "
                    "press, click and type as the host does (ui::guardEvent)"};
  std::fprintf(stderr, "%s\n", error.what.c_str());
  throw error;
}

} // namespace ui
