#pragma once
// What the host keeps of one form's window: its widgets, which control each belongs to, and what
// is to be synced.
#include <climits>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include <QAction>
#include <QMenuBar>
#include <QObject>
#include <QPixmap>
#include <QPoint>
#include <QVBoxLayout>
#include <QWidget>

#include "gui/form_window.h"
#include "gui/qt_host.h"
#include "platform/ui/control.h"
#include "platform/ui/form.h"

namespace gui {

struct QtHost::Item {
  QWidget* widget = nullptr;   // owned by the window
  QAction* action = nullptr;   // menu items
  std::string picture;         // the file the pixmap came from
  QPixmap pixmap;
  bool colored = false;
  bool multiLine = false;      // text boxes: a plain text edit
  bool graphical = false;      // option buttons: a push button
  Qt::FocusPolicy focusPolicy = Qt::NoFocus;   // the widget's own, for a control that Tab visits
  unsigned caretPlacements = ~0u;   // text boxes: the model's count of carets placed by code
};

class QtHost::Context : public QObject {
public:
  Context(QtHost& host, std::uint64_t serial) : host_(host), serial_(serial) {}

protected:
  bool eventFilter(QObject* watched, QEvent* event) override { return host_.filter(serial_, watched, event); }

private:
  QtHost& host_;
  std::uint64_t serial_;
};

struct QtHost::FormView {
  ui::Form* form = nullptr;
  std::uint64_t serial = 0;
  // Connections and event filters of this window; deleting it cuts them all at once.
  std::unique_ptr<Context> context;
  FormWindow* window = nullptr;
  QVBoxLayout* layout = nullptr;
  QWidget* client = nullptr;
  QMenuBar* menuBar = nullptr;
  std::map<const ui::Control*, Item> items;
  std::map<const QObject*, ui::Control*> owners;
  std::set<ui::Control*> dirty;
  std::set<ui::Control*> waiting;   // controls whose widget waits until they are shown
  std::map<const ui::Control*, int> stacking;   // each control's place from the bottom (stackRank)
  bool building = false;            // the window's first widgets are being made, bottom first
  bool formDirty = true;
  bool menusDirty = true;
  bool tabOrderDirty = true;
  // The form's geometry as last applied, so that a user's move or resize stays until code
  // changes it.
  int left = INT_MIN, top = INT_MIN, width = -1, height = -1, state = -1;
  bool fixedSize = false;
  bool shownOnce = false;
  // Kept in front of another window (its owner, or for a modal one the window it was opened
  // from): the window system knows it as a dialog of that window.
  bool owned = false;
  std::optional<QPoint> place;   // where the window's inside was when it was hidden

  Item* item(const ui::Control* control) {
    auto it = items.find(control);
    return it == items.end() ? nullptr : &it->second;
  }
  // The control a widget (or a part of one, such as its viewport) belongs to.
  ui::Control* owner(const QObject* object, bool searchUp) const {
    for (; object; object = searchUp ? object->parent() : nullptr) {
      auto it = owners.find(object);
      if (it != owners.end()) return it->second;
      if (object == window) break;
    }
    return nullptr;
  }
};

// What the host's parts ask of a control.

inline bool isContainer(ui::Kind kind) {
  return kind == ui::Kind::Frame || kind == ui::Kind::PictureBox || kind == ui::Kind::TabControl;
}

// Shown as far as the model goes: the control and every frame, picture box or tab control it
// lies in are visible.
inline bool shownByModel(ui::Control& control) {
  for (ui::Control* c = &control; c; c = c->ContainerOf().asControl())
    if (!c->Visible()) return false;
  return true;
}

// A control as the code names it: "cmdGo", or "optSide(1)" for a member of a control array.
inline std::string controlName(const ui::Control& control) {
  return control.Index() >= 0 ? control.Name() + "(" + std::to_string(control.Index()) + ")" : control.Name();
}

} // namespace gui
