#include "tests/gui/desktop.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include <QAbstractScrollArea>
#include <QElapsedTimer>
#include <QApplication>
#include <QGuiApplication>
#include <QRect>
#include <QWidget>
#include <QWindow>
#include <QtTest/QTest>
#include <gtest/gtest.h>
#include <xcb/xcb.h>
#include <xcb/xtest.h>

namespace guitest::desktop {

namespace {

constexpr int kWait = 5000;   // milliseconds: the longest any wait here takes

xcb_connection_t* connection() {
  if (!onX()) return nullptr;
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  return x11 ? x11->connection() : nullptr;
}

xcb_window_t root(xcb_connection_t* c) { return xcb_setup_roots_iterator(xcb_get_setup(c)).data->root; }

xcb_atom_t atom(xcb_connection_t* c, const char* name) {
  xcb_intern_atom_reply_t* reply =
      xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr);
  const xcb_atom_t found = reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
  std::free(reply);
  return found;
}

// The 32-bit values of a window's property; empty when it has none.
std::vector<std::uint32_t> property(xcb_connection_t* c, xcb_window_t window, const char* name) {
  std::vector<std::uint32_t> values;
  xcb_get_property_reply_t* reply = xcb_get_property_reply(
      c, xcb_get_property(c, 0, window, atom(c, name), XCB_GET_PROPERTY_TYPE_ANY, 0, 1024), nullptr);
  if (reply && reply->format == 32) {
    const auto* data = static_cast<const std::uint32_t*>(xcb_get_property_value(reply));
    values.assign(data, data + xcb_get_property_value_length(reply) / 4);
  }
  std::free(reply);
  return values;
}

xcb_window_t xid(QWidget* window) {
  return window && window->testAttribute(Qt::WA_WState_Created) ? static_cast<xcb_window_t>(window->winId()) : 0;
}

// A message to the window manager about a window, as pagers and task bars send them.
void tellManager(xcb_connection_t* c, xcb_window_t window, const char* message, std::uint32_t d0, std::uint32_t d1,
                 std::uint32_t d2 = 0) {
  xcb_client_message_event_t event{};
  event.response_type = XCB_CLIENT_MESSAGE;
  event.format = 32;
  event.window = window;
  event.type = atom(c, message);
  event.data.data32[0] = d0;
  event.data.data32[1] = d1;
  event.data.data32[2] = d2;
  xcb_send_event(c, 0, root(c), XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                 reinterpret_cast<const char*>(&event));
  xcb_flush(c);
}

// Where the window's inside lies on the screen.
QRect insideOnScreen(xcb_connection_t* c, xcb_window_t window) {
  xcb_get_geometry_reply_t* geometry = xcb_get_geometry_reply(c, xcb_get_geometry(c, window), nullptr);
  xcb_translate_coordinates_reply_t* place =
      xcb_translate_coordinates_reply(c, xcb_translate_coordinates(c, window, root(c), 0, 0), nullptr);
  QRect inside;
  if (geometry && place) inside = QRect(place->dst_x, place->dst_y, geometry->width, geometry->height);
  std::free(geometry);
  std::free(place);
  return inside;
}

// The window with its frame: left, right, top and bottom as the window manager gives them.
QRect framedOnScreen(xcb_connection_t* c, xcb_window_t window) {
  QRect rect = insideOnScreen(c, window);
  const std::vector<std::uint32_t> extents = property(c, window, "_NET_FRAME_EXTENTS");
  if (extents.size() == 4)
    rect.adjust(-static_cast<int>(extents[0]), -static_cast<int>(extents[2]), static_cast<int>(extents[1]),
                static_cast<int>(extents[3]));
  return rect;
}

// The client windows from the bottom to the top of the stack.
std::vector<xcb_window_t> stacking(xcb_connection_t* c) {
  if (managed()) {
    const std::vector<std::uint32_t> clients = property(c, root(c), "_NET_CLIENT_LIST_STACKING");
    return {clients.begin(), clients.end()};
  }
  std::vector<xcb_window_t> children;
  if (xcb_query_tree_reply_t* tree = xcb_query_tree_reply(c, xcb_query_tree(c, root(c)), nullptr)) {
    const xcb_window_t* all = xcb_query_tree_children(tree);
    children.assign(all, all + xcb_query_tree_children_length(tree));
    std::free(tree);
  }
  return children;
}

// The server's input focus is in the window (or a window inside it).
bool focusIn(xcb_connection_t* c, xcb_window_t window) {
  xcb_get_input_focus_reply_t* focus = xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr);
  xcb_window_t w = focus ? focus->focus : 0;
  std::free(focus);
  for (int depth = 0; w && w != root(c) && depth < 16; ++depth) {
    if (w == window) return true;
    xcb_query_tree_reply_t* tree = xcb_query_tree_reply(c, xcb_query_tree(c, w), nullptr);
    w = tree ? tree->parent : 0;
    std::free(tree);
  }
  return false;
}

void settleEvents() {
  QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  QTest::qWait(10);
}

} // namespace

bool onX() { return QGuiApplication::platformName() == QStringLiteral("xcb"); }

bool managed() {
  xcb_connection_t* c = connection();
  if (!c) return false;
  const std::vector<std::uint32_t> check = property(c, root(c), "_NET_SUPPORTING_WM_CHECK");
  return check.size() == 1 && property(c, check[0], "_NET_SUPPORTING_WM_CHECK") == check;
}

bool managerWanted() { return onX() && !qEnvironmentVariableIsEmpty("ALDEV_WINDOW_MANAGER"); }

std::string managerMissing() {
  return managerWanted() && !managed() ? "the display has no window manager, though the run wants one" : "";
}

bool waitShown(QWidget* window) {
  if (!window || !QTest::qWaitForWindowExposed(window, kWait)) return false;
  xcb_connection_t* c = connection();
  if (!c || !managed()) return true;
  return QTest::qWaitFor(
      [&] {
        const std::vector<std::uint32_t> clients = property(c, root(c), "_NET_CLIENT_LIST");
        return std::find(clients.begin(), clients.end(), xid(window)) != clients.end();
      },
      kWait);
}

int framedWidth(QWidget* window) {
  xcb_connection_t* c = connection();
  if (!c) return 0;
  const std::vector<std::uint32_t> extents = property(c, xid(window), "_NET_FRAME_EXTENTS");
  if (extents.size() != 4) return 0;
  return window->geometry().width() + static_cast<int>(extents[0] + extents[1]);
}

bool waitActive(QWidget* window, int milliseconds) {
  xcb_connection_t* c = connection();
  auto active = [&] { return window->isActiveWindow() && (!c || focusIn(c, xid(window))); };
  if (active()) return true;
  return milliseconds > 0 && QTest::qWaitFor(active, milliseconds);
}

bool activate(QWidget* window) {
  xcb_connection_t* c = connection();
  for (int attempt = 0; attempt < 3; ++attempt) {
    if (waitActive(window, 0)) {
      // What the window manager did to bring it up (its frame, its place) has come through too.
      if (c && managed()) sync();
      if (waitActive(window, 0)) return true;
    }
    if (c && focusIn(c, xid(window))) {
      // The window has the focus already, so the window manager sends nothing; Qt may still
      // take another for the active one (a window shown and hidden again at once).
      QApplication::setActiveWindow(window);
    } else if (c && managed()) {
      // As a click on its button in a task bar: a request from the user (source 2).
      tellManager(c, xid(window), "_NET_ACTIVE_WINDOW", 2, XCB_CURRENT_TIME);
    } else {
      window->raise();
      window->activateWindow();
      // Offscreen there is no window system to do it.
      if (!c) QApplication::setActiveWindow(window);
    }
    if (waitActive(window, kWait / 2)) {
      if (c && managed()) sync();
      if (waitActive(window, 0)) return true;
    }
  }
  return false;
}

void requestClose(QWidget* window) {
  xcb_connection_t* c = connection();
  if (c && managed()) {
    // What the window manager's close button does.
    tellManager(c, xid(window), "_NET_CLOSE_WINDOW", XCB_CURRENT_TIME, 2);
  } else if (c) {
    // What a window manager sends: WM_DELETE_WINDOW under WM_PROTOCOLS.
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = xid(window);
    event.type = atom(c, "WM_PROTOCOLS");
    event.data.data32[0] = atom(c, "WM_DELETE_WINDOW");
    event.data.data32[1] = XCB_CURRENT_TIME;
    xcb_send_event(c, 0, xid(window), XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&event));
    xcb_flush(c);
  } else if (QWindow* handle = window->windowHandle()) {
    handle->close();   // the platform's close request
  }
  sync();
}

std::optional<std::vector<std::string>> allowedActions(QWidget* window) {
  xcb_connection_t* c = connection();
  if (!c || !managed()) return std::nullopt;
  std::vector<std::string> actions;
  for (std::uint32_t action : property(c, xid(window), "_NET_WM_ALLOWED_ACTIONS")) {
    xcb_get_atom_name_reply_t* name = xcb_get_atom_name_reply(c, xcb_get_atom_name(c, action), nullptr);
    if (!name) continue;
    std::string text(xcb_get_atom_name_name(name), static_cast<std::size_t>(xcb_get_atom_name_name_length(name)));
    std::free(name);
    const std::string prefix = "_NET_WM_ACTION_";
    actions.push_back(text.rfind(prefix, 0) == 0 ? text.substr(prefix.size()) : text);
  }
  return actions;
}

bool keptAbove(QWidget* window, QWidget* owner) {
  if (xcb_connection_t* c = connection()) {
    const std::vector<std::uint32_t> transientFor = property(c, xid(window), "WM_TRANSIENT_FOR");
    return transientFor.size() == 1 && transientFor[0] == xid(owner);
  }
  return window->windowHandle() && owner->windowHandle() &&
         window->windowHandle()->transientParent() == owner->windowHandle();
}

std::optional<bool> stackedAbove(QWidget* upper, QWidget* lower) {
  xcb_connection_t* c = connection();
  if (!c) return std::nullopt;
  const std::vector<xcb_window_t> order = stacking(c);
  const auto up = std::find(order.begin(), order.end(), xid(upper));
  const auto low = std::find(order.begin(), order.end(), xid(lower));
  if (up == order.end() || low == order.end()) return std::nullopt;
  return up > low;
}

bool clickTitleBar(QWidget* window) {
  xcb_connection_t* c = connection();
  if (!c || !managed()) return false;
  const xcb_window_t id = xid(window);
  const QRect inside = insideOnScreen(c, id);
  const QRect framed = framedOnScreen(c, id);
  if (inside.top() - framed.top() < 8) return false;   // no title bar
  // What lies above the window, which a point of its title bar must miss.
  std::vector<QRect> covering;
  const std::vector<xcb_window_t> order = stacking(c);
  for (auto it = std::find(order.begin(), order.end(), id); it != order.end(); ++it)
    if (*it != id) covering.push_back(framedOnScreen(c, *it));
  // Along the middle of the title, away from the frame's buttons at either end.
  const int y = (framed.top() + inside.top()) / 2;
  for (double along : {0.5, 0.4, 0.6, 0.3, 0.7, 0.25}) {
    const QPoint point(framed.left() + static_cast<int>(framed.width() * along), y);
    if (std::any_of(covering.begin(), covering.end(), [&](const QRect& r) { return r.contains(point); })) continue;
    // Two clicks close together would be a double click, which the frame answers otherwise.
    static QElapsedTimer lastClick;
    if (lastClick.isValid() && lastClick.elapsed() < 600) QTest::qWait(600 - static_cast<int>(lastClick.elapsed()));
    const xcb_window_t screen = root(c);
    xcb_test_fake_input(c, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, screen, static_cast<std::int16_t>(point.x()),
                        static_cast<std::int16_t>(point.y()), 0);
    xcb_test_fake_input(c, XCB_BUTTON_PRESS, 1, XCB_CURRENT_TIME, screen, 0, 0, 0);
    xcb_test_fake_input(c, XCB_BUTTON_RELEASE, 1, XCB_CURRENT_TIME, screen, 0, 0, 0);
    xcb_flush(c);
    lastClick.start();
    sync();
    return true;
  }
  return false;
}

void sync() {
  xcb_connection_t* c = connection();
  if (c && managed()) {
    // The window manager answers a request for the frame of a window it does not manage by
    // writing the window's frame extents; it reads its events in order, so by then it has dealt
    // with all that came before.
    static const xcb_window_t probe = [c] {
      const xcb_window_t w = xcb_generate_id(c);
      xcb_create_window(c, XCB_COPY_FROM_PARENT, w, root(c), 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                        XCB_COPY_FROM_PARENT, 0, nullptr);
      return w;
    }();
    xcb_delete_property(c, probe, atom(c, "_NET_FRAME_EXTENTS"));
    tellManager(c, probe, "_NET_REQUEST_FRAME_EXTENTS", 0, 0);
    QElapsedTimer waited;
    waited.start();
    while (property(c, probe, "_NET_FRAME_EXTENTS").empty() && waited.elapsed() < kWait) QTest::qWait(5);
  } else if (c) {
    std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));   // a round trip
  }
  for (int i = 0; i < 3; ++i) settleEvents();
}

bool connectionAlive() {
  xcb_connection_t* c = connection();
  return !c || xcb_connection_has_error(c) == 0;
}

} // namespace guitest::desktop

namespace guitest {

void clickInto(QWidget* widget) {
  ASSERT_NE(widget, nullptr);
  ASSERT_TRUE(desktop::activate(widget->window())) << widget->window()->objectName().toStdString() << " does not become active";
  QWidget* target = widget;
  if (auto* area = qobject_cast<QAbstractScrollArea*>(widget)) target = area->viewport();
  QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, target->rect().center());
  QTest::qWait(1);
  ASSERT_TRUE(widget->hasFocus()) << widget->objectName().toStdString() << " did not take the focus";
}

} // namespace guitest
