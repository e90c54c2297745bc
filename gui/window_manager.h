#pragma once
// What a window tells the window manager beyond what Qt's window flags say. On X11 a window
// without a close button still announces that the window manager may ask it to close
// (WM_DELETE_WINDOW), and window managers draw a working close button for it; a window whose
// close box is greyed must not be offered the close action at all.
#include <optional>

class QWidget;

namespace gui {

// Tells the window manager which of its actions the window's frame offers: moving always,
// resizing, minimizing, maximizing and closing as given; a window not to be closed from its
// frame no longer announces the close request either. Does nothing where the window system is
// not X11 or the window has no native window yet.
void offerFrameActions(QWidget* window, bool resize, bool minimize, bool maximize, bool close);

// Whether the window manager is offered to close the window, by the window's hints or by its
// announcing the close request; none on a window system other than X11 or for a window without
// a native window.
std::optional<bool> closeOffered(QWidget* window);

} // namespace gui
