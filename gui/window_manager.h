#pragma once
// What a window tells the window manager beyond what Qt's window flags say: the actions its frame
// offers. A window whose close box is greyed is offered no close action, and a window manager that
// honours the hints draws its close button greyed or none. It still takes the close request
// (WM_DELETE_WINDOW): many window managers draw a close button anyway and kill a client that
// does not take the request when it is clicked; the model refuses the request instead.
#include <optional>

class QWidget;

namespace gui {

// Tells the window manager which of its actions the window's frame offers: moving always,
// resizing, minimizing, maximizing and closing as given. Does nothing where the window system is
// not X11 or the window has no native window yet.
void offerFrameActions(QWidget* window, bool resize, bool minimize, bool maximize, bool close);

// The actions the window's hints offer the window manager, as functions or as frame buttons;
// none on a window system other than X11 or for a window without a native window.
struct FrameActions {
  bool resize, minimize, maximize, close;
};
std::optional<FrameActions> actionsOffered(QWidget* window);

// Whether the window's hints offer the window manager to close it; none on a window system other
// than X11 or for a window without a native window.
std::optional<bool> closeOffered(QWidget* window);

// Whether the window takes the window manager's close request (announces WM_DELETE_WINDOW);
// none on a window system other than X11 or for a window without a native window.
std::optional<bool> takesCloseRequest(QWidget* window);

} // namespace gui
