/*
 * Reads and writes a native X11 window's Motif window manager hints and its WM_PROTOCOLS list
 * through xcb, to set or learn which frame actions (resize, minimize, maximize, close) the window
 * manager offers and whether the window takes a close request. Every public function first asks
 * x11Window for the connection and the window id, and does nothing or returns nullopt when the
 * window is not yet created or the application does not run on X11. Atoms are looked up by name on
 * each call, at one server round trip apiece.
 */
#include "gui/window_manager.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include <QGuiApplication>
#include <QWidget>
#include <xcb/xcb.h>

namespace gui {

namespace {

// The Motif window manager hints, which window managers read for the frame's buttons and
// actions.
constexpr std::uint32_t kHintFunctions = 1, kHintDecorations = 2;
constexpr std::uint32_t kFunctionAll = 1, kFunctionResize = 2, kFunctionMove = 4, kFunctionMinimize = 8,
                        kFunctionMaximize = 16, kFunctionClose = 32;
constexpr std::uint32_t kDecorAll = 1, kDecorBorder = 2, kDecorResize = 4, kDecorTitle = 8, kDecorMenu = 16, kDecorMinimize = 32,
                        kDecorMaximize = 64;
// Five 32-bit items in this order, as the property holds them; reading and writing both take
// exactly five.
struct MotifHints {
  std::uint32_t flags, functions, decorations;
  std::int32_t inputMode;
  std::uint32_t status;
};

// The X connection and the window's id, when the window is a native X11 window.
bool x11Window(QWidget* window, xcb_connection_t** connection, xcb_window_t* id) {
  // A window not yet created has no X window to change or read.
  if (!window || !window->testAttribute(Qt::WA_WState_Created)) return false;
  auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  if (!x11 || !x11->connection()) return false;
  *connection = x11->connection();
  *id = static_cast<xcb_window_t>(window->winId());
  return true;
}

// Interns the name, creating the atom if the server lacks it (only_if_exists is 0), and waits for
// the reply; XCB_ATOM_NONE if the request fails.
xcb_atom_t atomNamed(xcb_connection_t* connection, const std::string& name) {
  xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
      connection, xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(name.size()), name.data()), nullptr);
  if (!reply) return XCB_ATOM_NONE;
  const xcb_atom_t atom = reply->atom;
  std::free(reply);
  return atom;
}

// The protocols the window takes part in (WM_PROTOCOLS), WM_DELETE_WINDOW among them.
std::vector<xcb_atom_t> protocols(xcb_connection_t* connection, xcb_window_t id, xcb_atom_t property) {
  std::vector<xcb_atom_t> atoms;
  xcb_get_property_reply_t* reply =
      xcb_get_property_reply(connection, xcb_get_property(connection, 0, id, property, XCB_ATOM_ATOM, 0, 32), nullptr);
  if (!reply) return atoms;
  const auto* values = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply));
  // Asks for at most 32 atoms; the value length is in bytes, hence the division.
  atoms.assign(values, values + xcb_get_property_value_length(reply) / static_cast<int>(sizeof(xcb_atom_t)));
  std::free(reply);
  return atoms;
}

} // namespace

void offerFrameActions(QWidget* window, bool resize, bool minimize, bool maximize, bool close) {
  xcb_connection_t* connection = nullptr;
  xcb_window_t id = 0;
  if (!x11Window(window, &connection, &id)) return;
  const xcb_atom_t atom = atomNamed(connection, "_MOTIF_WM_HINTS");
  if (atom == XCB_ATOM_NONE) return;
  // Moving, the border, the title and the window menu are always offered; each flag then adds its
  // function and, except close, its frame button, since these hints have no decoration bit for
  // close.
  MotifHints hints{kHintFunctions | kHintDecorations, kFunctionMove, kDecorBorder | kDecorTitle | kDecorMenu, 0, 0};
  if (resize) {
    hints.functions |= kFunctionResize;
    hints.decorations |= kDecorResize;
  }
  if (minimize) {
    hints.functions |= kFunctionMinimize;
    hints.decorations |= kDecorMinimize;
  }
  if (maximize) {
    hints.functions |= kFunctionMaximize;
    hints.decorations |= kDecorMaximize;
  }
  if (close) hints.functions |= kFunctionClose;
  // Replaces the whole property with five 32-bit items typed as the hints atom; the flush sends it
  // without waiting for a later request.
  xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, atom, atom, 32, 5, &hints);
  xcb_flush(connection);
}

std::optional<FrameActions> actionsOffered(QWidget* window) {
  xcb_connection_t* connection = nullptr;
  xcb_window_t id = 0;
  if (!x11Window(window, &connection, &id)) return std::nullopt;
  const xcb_atom_t atom = atomNamed(connection, "_MOTIF_WM_HINTS");
  if (atom == XCB_ATOM_NONE) return std::nullopt;
  xcb_get_property_reply_t* reply =
      xcb_get_property_reply(connection, xcb_get_property(connection, 0, id, atom, atom, 0, 5), nullptr);
  // A missing or short property leaves all four true.
  FrameActions offered{true, true, true, true};   // without hints the window manager offers everything
  if (reply && xcb_get_property_value_length(reply) >= static_cast<int>(sizeof(MotifHints))) {
    const auto* hints = static_cast<const MotifHints*>(xcb_get_property_value(reply));
    if (hints->flags & kHintFunctions) {
      // With "all" set, the functions named are the ones not offered.
      const bool all = hints->functions & kFunctionAll;
      // Example: functions 1|32 (all, close) gives close not offered and resize, minimize and
      // maximize offered.
      auto has = [&](std::uint32_t function) { return all != static_cast<bool>(hints->functions & function); };
      offered = {has(kFunctionResize), has(kFunctionMinimize), has(kFunctionMaximize), has(kFunctionClose)};
    }
    // A frame button drawn offers its action too.
    if (hints->flags & kHintDecorations) {
      const bool all = hints->decorations & kDecorAll;
      auto drawn = [&](std::uint32_t decoration) { return all != static_cast<bool>(hints->decorations & decoration); };
      // Decorations only add actions, never take one away.
      offered.minimize = offered.minimize || drawn(kDecorMinimize);
      offered.maximize = offered.maximize || drawn(kDecorMaximize);
    }
  }
  // The reply may be null, which free ignores.
  std::free(reply);
  return offered;
}

std::optional<bool> closeOffered(QWidget* window) {
  const std::optional<FrameActions> offered = actionsOffered(window);
  return offered ? std::optional<bool>(offered->close) : std::nullopt;
}

std::optional<bool> takesCloseRequest(QWidget* window) {
  xcb_connection_t* connection = nullptr;
  xcb_window_t id = 0;
  if (!x11Window(window, &connection, &id)) return std::nullopt;
  // A window without WM_PROTOCOLS yields an empty list, so false.
  const std::vector<xcb_atom_t> atoms = protocols(connection, id, atomNamed(connection, "WM_PROTOCOLS"));
  return std::find(atoms.begin(), atoms.end(), atomNamed(connection, "WM_DELETE_WINDOW")) != atoms.end();
}

} // namespace gui
