#pragma once
// The desktop the window tests run on, as a player's has it. On a real X display scripts/run-tests
// starts a window manager, which frames the windows, stacks them, gives the focus and sends the
// close request when a close box is clicked; these helpers ask the X server what it shows and act
// on it as the player does, through the server. Offscreen (or on a display without a window
// manager) they fall back to what Qt itself knows. Every wait is bounded.
#include <optional>
#include <string>
#include <vector>

#include <QPoint>

class QWidget;

namespace guitest::desktop {

// The tests run on a real X display.
bool onX();
// A window manager manages the display.
bool managed();
// The run wants one (scripts/run-tests says so): a test that needs it fails without it rather
// than passing unseen. Offscreen nothing is wanted.
bool managerWanted();
// What is wrong with the desktop for a test that needs a window manager; "" when nothing is.
std::string managerMissing();

// Waits until the window system shows the window: mapped on the server and, on a managed
// display, framed by the window manager.
bool waitShown(QWidget* window);

// The width of the frame the window manager has drawn round a window, borders included, as the
// manager publishes it (_NET_FRAME_EXTENTS); 0 until it has. Qt's own frame geometry can stay
// without the frame when the frame comes while Qt is still placing the window.
int framedWidth(QWidget* window);

// Waits until the window system has made the window the active one: Qt knows it as active and,
// on a real display, the server's input focus is in it.
bool waitActive(QWidget* window, int milliseconds = 5000);

// Brings the window to the front and makes it active, as a click on its button in a task bar
// does, and waits until it is and the window manager has done with it (framed and placed it);
// false when it did not become active.
bool activate(QWidget* window);

// The close request of the window's frame, as the window manager sends it when its close box is
// clicked: on a managed display the window manager is asked to close the window (what its close
// button does), otherwise the request goes to the window as the platform delivers it. Returns
// once the window manager and the program have dealt with it.
void requestClose(QWidget* window);

// The actions the window manager allows on the window (its _NET_WM_ALLOWED_ACTIONS, without the
// prefix: "MOVE", "CLOSE", "MINIMIZE", ...); none where no window manager runs.
std::optional<std::vector<std::string>> allowedActions(QWidget* window);

// Whether the window system is told to keep the window above owner (WM_TRANSIENT_FOR on a real
// display, Qt's transient parent offscreen).
bool keptAbove(QWidget* window, QWidget* owner);

// Whether upper lies above lower in the window system's stacking order; none offscreen.
std::optional<bool> stackedAbove(QWidget* upper, QWidget* lower);

// A player's click on the window's title bar, through the X server, where no other window covers
// it; returns once the window manager has dealt with it. False where there is no window manager
// (no title bar) or the title bar is covered all along.
bool clickTitleBar(QWidget* window);

// Returns once the window manager has dealt with everything sent to the server so far, and the
// program with what came back.
void sync();

// The X connection still works (a window manager that kills a client breaks it).
bool connectionAlive();

} // namespace guitest::desktop

namespace guitest {

// Brings the widget's window forward and clicks into the widget, as the user does before
// typing; the widget has the focus afterwards.
void clickInto(QWidget* widget);

} // namespace guitest
