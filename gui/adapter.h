#pragma once
// One adapter for each kind of control: it builds the control's widget, connects its signals and
// shows the model on it. The wiring is what an adapter gets of the host.
#include <cstdint>
#include <functional>

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QObject>
#include <QScrollBar>
#include <QSize>
#include <QStyle>
#include <QWidget>

#include "gui/form_view.h"
#include "gui/qt_host.h"
#include "platform/ui/control.h"

namespace gui {

// What an adapter gets of the host for one window: where its widget goes, how a widget's
// signal becomes the user's event on the model, and the window's other controls.
class QtHost::Wiring {
public:
  Wiring(QtHost& host, FormView& view, QWidget* holder = nullptr) : host_(&host), view_(&view), holder_(holder) {}

  QWidget* client() const { return view_->client; }
  // Where a widget being made goes: the client area, a frame or a tab page.
  QWidget* holder() const { return holder_ ? holder_ : view_->client; }
  // The style of check boxes, option buttons and combo boxes, with the system's measures.
  QStyle* measures() const { return host_->measures_.get(); }
  // The system's scroll bars on a list, a text box or a grid.
  void measureScrollBars(QAbstractScrollArea* area) const {
    area->horizontalScrollBar()->setStyle(measures());
    area->verticalScrollBar()->setStyle(measures());
  }
  QObject* context() const { return view_->context.get(); }
  FormView& view() const { return *view_; }

  // A copyable sender of the user's events on model, for the widget's connections: it runs
  // them guarded and syncs the widget afterwards; it holds no pointer to the window.
  struct Sender {
    QtHost* host;
    std::uint64_t serial;
    ui::Control* model;
    void operator()(const std::function<void()>& event) const { host->userEvent(serial, model, event); }
  };
  Sender sender(ui::Control& model) const { return {host_, view_->serial, &model}; }

  // Events of this object (a widget or a part of one) belong to control.
  void map(QObject* object, ui::Control& control) const { host_->mapWidget(*view_, object, &control); }
  bool mapped(const QObject* object) const { return view_->owners.count(object) > 0; }

  // Places the controls on the tab control's pages; runs later, from the widget's layout.
  std::function<void()> tabPlacer(ui::Control& tabControl) const {
    QtHost* host = host_;
    std::uint64_t serial = view_->serial;
    ui::Control* holder = &tabControl;
    return [host, serial, holder] {
      if (FormView* current = host->viewBySerial(serial)) host->placeTabChildren(*current, *holder);
    };
  }
  void placeTabChildren(ui::Control& tabControl) const { host_->placeTabChildren(*view_, tabControl); }

private:
  QtHost* host_;
  FormView* view_;
  QWidget* holder_;
};

struct QtHost::Adapter {
  using Item = QtHost::Item;
  using Wiring = QtHost::Wiring;

  virtual ~Adapter() = default;
  // Makes the control's widget in the window's client area and connects its signals.
  virtual QWidget* build(const Wiring& wiring, ui::Control& control, Item& item) const = 0;
  // Shows the model's own state; the host then places the widget and applies what every
  // control has (size, colours, visibility, focus).
  virtual void sync(const Wiring& wiring, ui::Control& control, Item& item) const = 0;
  // True when the control needs a widget of another kind than it has.
  virtual bool rebuild(ui::Control&, const Item&) const { return false; }
  // The size the widget takes, given the control's.
  virtual QSize size(ui::Control&, const Item&, QSize given) const { return given; }
  // After the widget was placed.
  virtual void placed(const Wiring&, ui::Control&) const {}
  // The width the caption needs, where the control may grow to show it whole; 0 elsewhere.
  virtual int captionWidth(ui::Control&, const Item&) const { return 0; }

  // The adapter of a kind; null for kinds without a widget of their own (menus, dialogs).
  static const Adapter* of(ui::Kind kind);
};

// An adapter for one model class and one widget class.
template <class Model, class Widget>
struct AdapterFor : QtHost::Adapter {
  QWidget* build(const Wiring& wiring, ui::Control& control, Item& item) const final {
    return make(wiring, static_cast<Model&>(control), item);
  }
  void sync(const Wiring& wiring, ui::Control& control, Item& item) const final {
    show(wiring, static_cast<Model&>(control), static_cast<Widget*>(item.widget), item);
  }
  virtual Widget* make(const Wiring& wiring, Model& model, Item& item) const = 0;
  virtual void show(const Wiring& wiring, Model& model, Widget* widget, Item& item) const = 0;
};

// Buttons, check boxes and option buttons: the widget's click is the model's user click.
template <class Model>
void connectClicks(const QtHost::Wiring& wiring, QAbstractButton* button, Model& model) {
  auto send = wiring.sender(model);
  Model* target = &model;
  QObject::connect(button, &QAbstractButton::clicked, wiring.context(),
                   [send, target] { send([target] { target->userClick(); }); });
}

// The adapter of each kind, each in a file of its own.
const QtHost::Adapter& commandButtonAdapter();
const QtHost::Adapter& checkBoxAdapter();
const QtHost::Adapter& optionButtonAdapter();
const QtHost::Adapter& comboBoxAdapter();
const QtHost::Adapter& listBoxAdapter();
const QtHost::Adapter& textBoxAdapter();
const QtHost::Adapter& labelAdapter();
const QtHost::Adapter& frameAdapter();
const QtHost::Adapter& imageAdapter();
const QtHost::Adapter& gridAdapter();
const QtHost::Adapter& tabControlAdapter();
const QtHost::Adapter& datePickerAdapter();

} // namespace gui
