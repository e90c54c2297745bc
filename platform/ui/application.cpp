#include "platform/ui/application.h"

#include "platform/error.h"

namespace ui {

namespace {
// Events the host runs (and modal windows) under way.
int eventDepth = 0;
// Handlers of windows under way, whether an event runs them or code outside any event does.
int handlerDepth = 0;

bool nothingRuns() { return eventDepth == 0 && handlerDepth == 0; }
} // namespace

RunningHandler::RunningHandler() { ++handlerDepth; }
RunningHandler::~RunningHandler() { --handlerDepth; }

// ---- Application
Application::Application(Host& host, Dialogs& dialogs) : host_(host), dialogs_(dialogs) {}

Application::~Application() = default;

void Application::setScreenMousePointer(int pointer) {
  screenPointer_ = pointer;
  host_.mousePointerChanged();
}

int Application::EffectiveMousePointer() const {
  if (screenPointer_ != 0) return screenPointer_;
  return activeForm_ ? activeForm_->MousePointer() : 0;
}

Form* Application::findLoaded(const std::string& name) const {
  for (auto& [type, form] : forms_)
    if (form->IsLoaded() && form->Name() == name) return form.get();
  return nullptr;
}

std::vector<Form*> Application::loadedForms() const {
  std::vector<Form*> all;
  for (auto& [type, form] : forms_)
    if (form->IsLoaded()) all.push_back(form.get());
  return all;
}

bool Application::Unload(Form& form, int unloadMode) {
  if (!form.IsLoaded()) return true;
  if (eventDepth == 0 && handlerDepth > 0) host_.unloadedOutsideEvent(form);
  if (!form.runUnloadHandlers(unloadMode)) return false;
  form.markUnloaded();
  host_.formUnloaded(form);
  if (activeForm_ == &form) activeForm_ = nullptr;
  // The object may still be running one of its own handlers, so it is kept until nothing
  // runs; the next reference to the window makes a fresh one.
  for (auto it = forms_.begin(); it != forms_.end(); ++it) {
    if (it->second.get() == &form) {
      unloaded_.push_back(std::move(it->second));
      forms_.erase(it);
      break;
    }
  }
  if (nothingRuns()) collectUnloaded();
  return true;
}

void Application::UnloadByName(const std::string& name) {
  if (Form* form = findLoaded(name)) Unload(*form);
}

void Application::End() {
  ended_ = true;
  for (auto& [type, form] : forms_) {
    if (form->IsLoaded()) {
      form->markUnloaded();
      host_.formUnloaded(*form);
    }
  }
  activeForm_ = nullptr;
  host_.endProgram();
  throw platform::EndProgram{};
}

bool Application::AnyVisible() const {
  for (auto& [type, form] : forms_)
    if (form->IsLoaded() && form->Visible()) return true;
  return false;
}

void Application::endIfNothingShown() {
  if (!ended_ && !AnyVisible()) End();
}

void Application::SendEnter() {
  if (activeForm_) activeForm_->userKey(vbKeyReturn);
}

void Application::collectUnloaded() { unloaded_.clear(); }

RunningCode::RunningCode() { ++eventDepth; }
RunningCode::~RunningCode() { --eventDepth; }

void guardEvent(Application& app, const std::function<void()>& event) {
  {
    // The depth comes back also when a test script's error passes through.
    RunningCode running;
    try {
      event();
    } catch (const platform::EndProgram&) {
      // The host has been told; nothing more runs.
    } catch (const std::exception& error) {
      try {
        MsgBox(app, std::string("Run-time error: ") + error.what(), Buttons::OK, Icon::Critical);
      } catch (const std::exception&) {
      }
    }
    if (!app.Ended()) {
      try {
        app.afterEvent();
      } catch (const platform::EndProgram&) {
      } catch (const std::exception&) {
      }
    }
  }
  if (nothingRuns()) {
    try {
      app.endIfNothingShown();
    } catch (const platform::EndProgram&) {
    }
    app.collectUnloaded();
  }
}

} // namespace ui
