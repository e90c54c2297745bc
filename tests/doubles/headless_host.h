#pragma once
// The tests' host, which draws nothing.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/ui/application.h"

namespace ui {

// Tests' host: nothing is drawn. A modal form runs the handler that the test installed for it
// (which drives the form and hides it); a modal form without one is a ScriptError, and so is a
// window unloaded by a handler that a test ran outside an event.
class HeadlessHost : public Host {
public:
  using ModalHandler = std::function<void(Form&)>;
  // For every modal showing of the named form, until replaced.
  void whenModal(const std::string& formName, ModalHandler handler);
  // For the next modal showing only; these queue up before the standing handlers.
  void onceModal(const std::string& formName, ModalHandler handler);

  const std::vector<std::string>& modalLog() const { return modalLog_; }
  bool ended() const { return ended_; }

  void formShown(Form&) override {}
  void runModal(Form& form) override;
  void formHidden(Form&) override {}
  void formUnloaded(Form&) override {}
  void formChanged(Form&) override {}
  void controlChanged(Control&) override {}
  void endProgram() override { ended_ = true; }
  void unloadedOutsideEvent(Form& form) override;

private:
  std::map<std::string, ModalHandler> standing_;
  std::multimap<std::string, ModalHandler> once_;
  std::vector<std::string> modalLog_;
  bool ended_ = false;
};

} // namespace ui
