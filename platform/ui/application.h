#pragma once
// The run time that windows live in: which forms are loaded, the host that shows them, the
// dialogs, the screen's mouse pointer and the end of the program.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "platform/ui/dialogs.h"
#include "platform/ui/form.h"

namespace ui {

class Control;

// What shows the windows: the Qt host for real windows, the headless host for tests.
class Host {
public:
  virtual ~Host() = default;
  virtual void formShown(Form& form) = 0;     // modeless
  // Runs the form until it is hidden or unloaded.
  virtual void runModal(Form& form) = 0;
  virtual void formHidden(Form& form) = 0;
  virtual void formUnloaded(Form& form) = 0;
  virtual void formChanged(Form& form) = 0;   // caption, size, state, frame
  virtual void controlChanged(Control& control) = 0;
  virtual void refresh(Form& form) { (void)form; }
  virtual void mousePointerChanged() {}
  virtual void endProgram() = 0;
  // A window is unloaded while a handler runs that no event of the host started.
  virtual void unloadedOutsideEvent(Form& form) { (void)form; }
};

class Application {
public:
  Application(Host& host, Dialogs& dialogs);
  virtual ~Application();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  Host& host() const { return host_; }
  Dialogs& dialogs() const { return dialogs_; }

  // The program's title (message boxes without a title of their own show it).
  const std::string& Title() const { return title_; }
  void setTitle(std::string title) { title_ = std::move(title); }
  // The program folder, without a final separator.
  const std::string& Path() const { return path_; }
  void setPath(std::string path) { path_ = std::move(path); }

  int ScreenMousePointer() const { return screenPointer_; }
  void setScreenMousePointer(int pointer);
  // The pointer the user sees: the screen's when set, else the active form's.
  int EffectiveMousePointer() const;

  // The form of type T, created and loaded when it is not (as referring to a window loads it).
  template <class T, class... Args>
  T& form(Args&&... args) {
    auto it = forms_.find(std::type_index(typeid(T)));
    if (it == forms_.end()) {
      auto made = std::make_unique<T>(std::forward<Args>(args)...);
      it = forms_.emplace(std::type_index(typeid(T)), std::move(made)).first;
    }
    T& f = static_cast<T&>(*it->second);
    f.Load();
    return f;
  }
  // The form of type T when it is loaded, else null; never loads it.
  template <class T>
  T* loaded() const {
    auto it = forms_.find(std::type_index(typeid(T)));
    return it == forms_.end() || !it->second->IsLoaded() ? nullptr : static_cast<T*>(it->second.get());
  }
  Form* findLoaded(const std::string& name) const;
  std::vector<Form*> loadedForms() const;

  // Unloads the form: QueryUnload and Unload run (either may cancel); the form keeps nothing
  // afterwards. Returns whether it was unloaded.
  bool Unload(Form& form, int unloadMode = Form::vbFormCode);
  // Unloads the named form when it is loaded.
  void UnloadByName(const std::string& name);

  // Ends the program: every form goes without its handlers, the host stops, and
  // platform::EndProgram is thrown so that no code after End runs.
  [[noreturn]] void End();
  bool Ended() const { return ended_; }

  // A program with no visible window left cannot be used: after a failure that hid every
  // window, it ends instead of running on unseen. Raises platform::EndProgram when it ends.
  void endIfNothingShown();
  bool AnyVisible() const;

  // Delivers one Enter keystroke to the focused control of the active window.
  void SendEnter();
  Form* ActiveForm() const { return activeForm_; }
  void setActiveForm(Form* form) { activeForm_ = form; }

  // Forms unloaded while their own handlers ran are destroyed here, once nothing runs.
  void collectUnloaded();

  // After each event the host delivers (guardEvent), where the program goes on: what the event
  // did that the program tells the user of apart from the event's own boxes.
  virtual void afterEvent() {}

private:
  Host& host_;
  Dialogs& dialogs_;
  std::string title_ = "AldevroneFB";
  std::string path_;
  int screenPointer_ = 0;
  std::map<std::type_index, std::unique_ptr<Form>> forms_;
  std::vector<std::unique_ptr<Form>> unloaded_;
  Form* activeForm_ = nullptr;
  bool ended_ = false;
};

// While one lives, code of a window may be running: windows unloaded meanwhile are kept until
// nothing runs (guardEvent holds one for every event; a modal Show holds one too).
class RunningCode {
public:
  RunningCode();
  ~RunningCode();
  RunningCode(const RunningCode&) = delete;
  RunningCode& operator=(const RunningCode&) = delete;
};

// Runs one event the host delivers: no error escapes into the event loop. A run-time error
// that no procedure trapped shows a box; the end of the program stops the host.
void guardEvent(Application& app, const std::function<void()>& event);

} // namespace ui
