#include "gui/adapter.h"

#include <algorithm>
#include <cstddef>

#include <QAbstractItemView>
#include <QComboBox>
#include <QScrollBar>
#include <QEvent>
#include <QFont>
#include <QLineEdit>
#include <QStringList>
#include <QStringListModel>
#include <QStyleOptionComboBox>

#include "gui/captions.h"
#include "gui/convert.h"
#include "platform/ui/controls.h"

namespace gui {

namespace {

// Lists this short, of values this short, show each value whole.
constexpr std::size_t kShortListLength = 200;
constexpr std::size_t kShortValue = 5;
// From this length on, a list's values are a plain list of texts handed over in one step: Qt's
// own model makes an item object of each value, and a new model costs more than those of a
// shorter list.
constexpr qsizetype kLongList = 200;

// A combo box made with the system's measures. Qt answers a style change by building the
// drop-down list, with its view and model connections, to give it the style's item delegate;
// most of a window's combos are never dropped down, and Qt builds the list with the delegate
// of the style in force when it is first needed. A new combo has nothing else that depends on
// the style yet: no size is known, no edit field, no list.
class MeasuredComboBox : public QComboBox {
public:
  MeasuredComboBox(QWidget* parent, QStyle* measures) : QComboBox(parent) {
    making_ = true;
    setStyle(measures);
    making_ = false;
  }

  // Shows these values, unless it shows them already.
  void setValues(const QStringList& values) {
    if (!texts_ && values.size() >= kLongList) {
      texts_ = new QStringListModel(this);
      setModel(texts_);
    }
    if (texts_) {
      if (texts_->stringList() != values) texts_->setStringList(values);
      return;
    }
    QStringList shown;
    for (int i = 0; i < count(); ++i) shown << itemText(i);
    if (shown == values) return;
    if (!shown.isEmpty()) clear();
    addItems(values);
  }

protected:
  void changeEvent(QEvent* event) override {
    if (making_ && event->type() == QEvent::StyleChange) {
      QWidget::changeEvent(event);
      return;
    }
    QComboBox::changeEvent(event);
  }

  // The dropped list is as wide as its widest value needs, and never narrower than the field.
  void showPopup() override {
    const int widest = view()->sizeHintForColumn(0) + view()->verticalScrollBar()->sizeHint().width() + 8;
    view()->setMinimumWidth(std::max(width(), widest));
    QComboBox::showPopup();
  }

private:
  bool making_ = false;
  QStringListModel* texts_ = nullptr;   // once the list is long
};

struct ComboBoxAdapter : AdapterFor<ui::ComboBox, QComboBox> {
  QComboBox* make(const Wiring& wiring, ui::ComboBox& model, Item&) const override {
    auto* combo = new MeasuredComboBox(wiring.holder(), wiring.measures());
    combo->setInsertPolicy(QComboBox::NoInsert);
    auto send = wiring.sender(model);
    ui::ComboBox* target = &model;
    QObject::connect(combo, &QComboBox::activated, wiring.context(),
                     [send, target](int index) { send([target, index] { target->userSelect(index); }); });
    return combo;   // the edit field is connected when the combo becomes editable
  }
  void show(const Wiring& wiring, ui::ComboBox& model, QComboBox* combo, Item&) const override {
    bool editable = model.ComboStyle() != ui::ComboBox::DropDownList;
    if (combo->isEditable() != editable) {
      combo->setEditable(editable);
      // The system's editable lists take the text as typed; Qt's would complete it to an item
      // and select the rest, also where the user types in the middle.
      if (editable) combo->setCompleter(nullptr);
    }
    if (QLineEdit* edit = combo->lineEdit(); edit && !wiring.mapped(edit)) {
      wiring.map(edit, model);
      auto send = wiring.sender(model);
      ui::ComboBox* target = &model;
      QObject::connect(edit, &QLineEdit::textEdited, wiring.context(), [send, target](const QString& text) {
        send([target, text] { target->userEdit(str(text)); });
      });
    }
    QStringList items;
    items.reserve(static_cast<qsizetype>(model.Items().size()));
    for (const std::string& text : model.Items()) items << qstr(text);
    static_cast<MeasuredComboBox*>(combo)->setValues(items);
    if (!editable) {
      combo->setCurrentIndex(model.ListIndex());
      return;
    }
    // The item that the user's typing names is chosen with it, which writes the same text into
    // the edit field anew: the user's caret stays where it was.
    QLineEdit* edit = combo->lineEdit();
    const QString typed = edit->text();
    const int caret = edit->cursorPosition();
    if (combo->currentIndex() != model.ListIndex()) combo->setCurrentIndex(model.ListIndex());
    if (edit->text() != qstr(model.Text())) combo->setEditText(qstr(model.Text()));
    if (edit->text() == typed && edit->cursorPosition() != caret && !edit->hasSelectedText())
      edit->setCursorPosition(caret);
  }
  // The text it shows, and every value of a list of short values (hours, minutes, counts).
  int captionWidth(ui::Control& control, const Item& item) const override {
    auto& model = static_cast<ui::ComboBox&>(control);
    const QFont font = item.widget->font();
    int widest = textWidth(font, qstr(model.Text()));
    const auto& values = model.Items();
    if (values.size() <= kShortListLength &&
        std::all_of(values.begin(), values.end(), [](const std::string& value) { return value.size() <= kShortValue; }))
      for (const std::string& value : values) widest = std::max(widest, textWidth(font, qstr(value)));
    if (widest == 0) return 0;
    QStyleOptionComboBox option;
    option.initFrom(item.widget);
    option.editable = model.ComboStyle() != ui::ComboBox::DropDownList;
    const QRect field = item.widget->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, item.widget);
    return widest + 2 + item.widget->width() - field.width();
  }
};

} // namespace

const QtHost::Adapter& comboBoxAdapter() {
  static const ComboBoxAdapter adapter;
  return adapter;
}

} // namespace gui
