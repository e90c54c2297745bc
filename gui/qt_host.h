#pragma once
// The Qt host: shows any ui::Form as real widgets and keeps the two sides in step. The model
// stays the truth: a change in code marks the widget for a sync soon after, and a user's click,
// choice, tick or typing goes to the control's user* method, through ui::guardEvent.
//
// The host's concerns each have a file: gui/view_builder.cpp, gui/synchroniser.cpp,
// gui/window_placement.cpp, gui/input_router.cpp, the loops (gui/loop_runner.h), the mouse
// pointer (gui/mouse_pointer.h) and gui/screenshot.cpp.
//
// Lifetime: create the QApplication first, then the host, the dialogs and the Application, and
// destroy them in reverse order (the Application before the host).
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <QFlags>
#include <qnamespace.h>

#include "gui/loop_runner.h"
#include "gui/mouse_pointer.h"
#include "platform/ui/application.h"

class QAction;
class QEvent;
class QKeyEvent;
class QMouseEvent;
class QObject;
class QPoint;
class QStyle;
class QWidget;

namespace ui {
class Menu;
}

namespace gui {

class QtHost : public ui::Host {
public:
  QtHost();
  ~QtHost() override;
  QtHost(const QtHost&) = delete;
  QtHost& operator=(const QtHost&) = delete;

  // The application the host serves (its pointer and its end). Learnt from the first form
  // too, but the screen's pointer may change before any form is shown.
  void attach(ui::Application& app);

  void formShown(ui::Form& form) override;
  void runModal(ui::Form& form) override;
  void formHidden(ui::Form& form) override;
  void formUnloaded(ui::Form& form) override;
  void formChanged(ui::Form& form) override;
  void controlChanged(ui::Control& control) override;
  void refresh(ui::Form& form) override;
  void mousePointerChanged() override;
  void endProgram() override;

  // The form's top-level window, built (hidden) when it has none yet; null for a form that
  // is not loaded.
  QWidget* window(ui::Form& form);
  // The widget of a control, or the action of a menu item; null when its form has no window.
  // A control whose widget waits until it is shown gets it when asked for.
  QWidget* widget(const ui::Control& control);
  QAction* action(const ui::Menu& menu) const;

  // Applies every pending change now. Rethrows a failure that a user event could not report
  // (a test script's error), once.
  void syncNow();

  // Runs the program's event loop until the program ends (as it does once an event leaves no
  // window visible); returns at once when no window is shown.
  void runMainLoop();

  // In gui/adapter.h: one adapter for each kind of control builds its widget, connects its
  // signals and shows the model on it; the wiring is what an adapter gets of the host.
  struct Adapter;
  class Wiring;

private:
  // In gui/form_view.h: what the host keeps of a form's window and of each control's widget.
  struct Item;
  struct FormView;
  class Context;
  friend class Context;

  FormView* viewOf(const ui::Form& form) const;
  FormView* viewBySerial(std::uint64_t serial) const;
  void learn(ui::Form& form);

  // gui/view_builder.cpp: a form's window and its widgets, made where they lie and stacked as
  // the model has them.
  FormView& ensureView(ui::Form& form);
  void destroyView(ui::Form& form);
  void build(FormView& view, ui::Control& control);
  void makeWidget(FormView& view, ui::Control& control, Item& item);
  int stackRank(FormView& view, const ui::Control& control);
  void stack(FormView& view, const ui::Control& control, QWidget* widget);
  QWidget* holderOf(FormView& view, ui::Control& control, QPoint* offset);
  void buildMenus(FormView& view);
  void mapWidget(FormView& view, QObject* object, ui::Control* control);

  // gui/synchroniser.cpp: the widgets brought in step with the model.
  void scheduleSync();
  void syncAll();
  void syncView(FormView& view);
  void syncForm(FormView& view);
  Qt::WindowFlags frameFlags(const FormView& view) const;
  void syncControl(FormView& view, ui::Control& control);
  void syncMenu(FormView& view, ui::Menu& menu);
  void placeTabChildren(FormView& view, ui::Control& tabControl);
  void chainTabOrder(FormView& view);
  int roomToTheRight(FormView& view, ui::Control& control);

  // gui/window_placement.cpp: showing a window where it belongs, in front of its owner, and the
  // focus when a modal window closes.
  void show(FormView& view, bool modal);
  void becameActive(const FormView& view);
  std::uint64_t openerOf(const FormView& view) const;
  void giveFocusBack(std::uint64_t serial);
  void offerFrameActions(FormView& view);
  void place(FormView& view);

  // gui/input_router.cpp: the user's keys, clicks and focus moves, as events on the model.
  bool filter(std::uint64_t serial, QObject* watched, QEvent* event);
  bool keyPress(FormView& view, QObject* watched, QKeyEvent* event);
  bool mouse(FormView& view, QObject* watched, QMouseEvent* event);
  void focusMoved(QWidget* now);
  // A user's event on a form: runs it guarded, then lets the widget show the model again.
  void userEvent(std::uint64_t serial, ui::Control* control, const std::function<void()>& event);

  void updateCursor();

  ui::Application* app_ = nullptr;
  std::map<const ui::Form*, std::unique_ptr<FormView>> views_;
  std::uint64_t nextSerial_ = 1;
  std::unique_ptr<QObject> context_;   // owns the timers and the application-wide connections
  std::unique_ptr<QStyle> measures_;   // the system's measures for the controls that need them
  bool syncPending_ = false;
  bool syncing_ = false;
  LoopRunner loops_;
  MousePointer pointer_;
  std::vector<std::uint64_t> lastActive_;   // serials of the windows, the last brought forward last
  // A focus move by the user that the model is being told of, and how often it has reported a
  // change of the control since.
  struct FocusEcho {
    const ui::Control* control;
    int changes = 0;
  };
  FocusEcho* focusEcho_ = nullptr;
};

// Saves the form's window as a PNG picture, after applying pending changes; the window is
// built when the form has none yet. False when the form is not loaded, not hosted by a QtHost,
// or the file cannot be written.
bool saveScreenshot(ui::Form& form, const std::string& pngPath);

// The main functions' loop: runs until the program ends; returns at once when no window is
// shown.
void runEventLoop(ui::Application& app);

// Starts a program: runs start (which loads and shows the first windows) as one guarded event,
// then the event loop.
void runProgram(ui::Application& app, const std::function<void()>& start);

} // namespace gui
