/*
 * Shows a ui::ListBox in a QListWidget and carries the user's choices back to the model. The
 * widget's selection, not its current row, is sent through the wiring's sender. In multi-select
 * mode each row's selected state is copied one by one; in single mode only a lone chosen row is
 * passed as a user selection. Going the other way, show writes the model's items and selection
 * into the widget.
 */
#include "gui/adapter.h"

#include <QListWidget>
#include <QStringList>

#include "gui/convert.h"
#include "platform/ui/controls.h"

namespace gui {

namespace {

struct ListBoxAdapter : AdapterFor<ui::ListBox, QListWidget> {
  QListWidget* make(const Wiring& wiring, ui::ListBox& model, Item&) const override {
    auto* list = new QListWidget(wiring.holder());
    wiring.measureScrollBars(list);
    auto send = wiring.sender(model);
    ui::ListBox* target = &model;
    // The selection, not the current row: focusing a list without a choice makes its first
    // row current but chooses nothing.
    QObject::connect(list, &QListWidget::itemSelectionChanged, wiring.context(), [send, target, list] {
      if (target->MultiSelect()) {
        send([target, list] {
          // The loop stops at the shorter of the model's and the widget's row counts, so rows one
          // side lacks are never touched.
          for (int i = 0; i < target->ListCount() && i < list->count(); ++i)
            if (list->item(i)->isSelected() != target->Selected(i)) target->setSelected(i, list->item(i)->isSelected());
        });
        return;
      }
      QList<QListWidgetItem*> chosen = list->selectedItems();
      // Nothing is sent for an empty selection (for example after clearSelection) or for more than
      // one chosen row.
      if (chosen.size() != 1) return;
      int row = list->row(chosen.front());
      send([target, row] { target->userSelect(row); });
    });
    return list;
  }
  void show(const Wiring&, ui::ListBox& model, QListWidget* list, Item&) const override {
    QStringList items;
    for (const std::string& text : model.Items()) items << qstr(text);
    // The rows are rebuilt only when a count or any text differs, so an unchanged list keeps its
    // rows and scroll position.
    bool same = list->count() == items.size();
    for (int i = 0; same && i < list->count(); ++i) same = list->item(i)->text() == items[i];
    if (!same) {
      list->clear();
      list->addItems(items);
    }
    list->setSelectionMode(model.MultiSelect() ? QAbstractItemView::MultiSelection : QAbstractItemView::SingleSelection);
    if (model.MultiSelect()) {
      for (int i = 0; i < list->count(); ++i) list->item(i)->setSelected(model.Selected(i));
    } else if (model.ListIndex() < 0) {
      list->setCurrentRow(-1);
      list->clearSelection();
    } else {
      list->setCurrentRow(model.ListIndex());
    }
  }
};

} // namespace

const QtHost::Adapter& listBoxAdapter() {
  static const ListBoxAdapter adapter;
  return adapter;
}

} // namespace gui
