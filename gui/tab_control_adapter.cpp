#include "gui/adapter.h"

#include <QTabBar>
#include <QTabWidget>

#include "gui/convert.h"
#include "gui/tab_widget.h"
#include "platform/ui/controls.h"

namespace gui {

namespace {

struct TabControlAdapter : AdapterFor<ui::TabControl, QTabWidget> {
  QTabWidget* make(const Wiring& wiring, ui::TabControl& model, Item&) const override {
    auto* tabs = new TabWidget;
    tabs->setParent(wiring.holder());
    tabs->laidOut = wiring.tabPlacer(model);
    // The tab strip takes the focus for the tab control: its keys are the control's.
    wiring.map(tabs->tabBar(), model);
    auto send = wiring.sender(model);
    ui::TabControl* target = &model;
    QObject::connect(tabs, &QTabWidget::currentChanged, wiring.context(), [send, target](int tab) {
      if (tab < 0) return;
      send([target, tab] { target->userSelectTab(tab); });
    });
    return tabs;
  }
  void show(const Wiring& wiring, ui::TabControl& model, QTabWidget* tabs, Item&) const override {
    while (tabs->count() < model.Tabs()) tabs->addTab(new QWidget, QString());
    while (tabs->count() > model.Tabs()) {
      // The controls of a page that goes move to the pages that stay.
      QWidget* page = tabs->widget(tabs->count() - 1);
      for (ui::Control* child : static_cast<ui::Container&>(model).Children()) {
        Item* childItem = wiring.view().item(child);
        if (childItem && childItem->widget && childItem->widget->parentWidget() == page) {
          childItem->widget->setParent(wiring.client());
          wiring.view().dirty.insert(child);
        }
      }
      tabs->removeTab(tabs->count() - 1);
      page->deleteLater();
    }
    for (int i = 0; i < model.Tabs(); ++i) {
      tabs->setTabText(i, qstr(model.TabCaption(i)));
      tabs->setTabEnabled(i, model.TabEnabled(i));
    }
    tabs->setCurrentIndex(model.Tab());
    // Tab passes over a tab control that is no tab stop: over its tab strip, which takes the focus.
    const Qt::FocusPolicy policy = model.TabStop() ? Qt::TabFocus : Qt::ClickFocus;
    if (tabs->tabBar()->focusPolicy() != policy) tabs->tabBar()->setFocusPolicy(policy);
  }
  void placed(const Wiring& wiring, ui::Control& control) const override { wiring.placeTabChildren(control); }
};

} // namespace

const QtHost::Adapter& tabControlAdapter() {
  static const TabControlAdapter adapter;
  return adapter;
}

} // namespace gui
