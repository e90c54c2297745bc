#include "gui/adapter.h"

#include <algorithm>
#include <string>
#include <utility>

#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextCursor>

#include "gui/convert.h"
#include "platform/ui/controls.h"

namespace gui {

namespace {

// Model positions count a line end as the two characters CR LF; the text widget's as one.
int viewPosition(const std::string& text, int position) {
  position = std::clamp(position, 0, static_cast<int>(text.size()));
  return static_cast<int>(toLf(text.substr(0, position)).size());
}

// The model position of a text widget's position: the shortest start of the model's text that
// shows as that many characters.
int modelPosition(const std::string& text, int position) {
  int low = 0, high = static_cast<int>(text.size());
  while (low < high) {
    const int middle = (low + high) / 2;
    if (viewPosition(text, middle) < position) low = middle + 1;
    else high = middle;
  }
  // Not inside a CR LF pair or a character's bytes.
  while (low < static_cast<int>(text.size()) && viewPosition(text, low + 1) == viewPosition(text, low) &&
         ((static_cast<unsigned char>(text[low]) & 0xC0) == 0x80 || (low > 0 && text[low - 1] == '\r' && text[low] == '\n')))
    ++low;
  return low;
}

// Keys of the system's text boxes that the text widgets take otherwise: Ctrl+Y redoes, and in a
// box of several lines Tab and Ctrl+Tab go to the next control (with Shift the previous one)
// instead of typing a tab.
template <class Edit>
class SystemTextEdit : public Edit {
public:
  using Edit::Edit;

protected:
  void keyPressEvent(QKeyEvent* event) override {
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if (event->key() == Qt::Key_Y && modifiers == Qt::ControlModifier) {
      if (!this->isReadOnly()) this->redo();
      event->accept();
      return;
    }
    if ((event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab) && !(modifiers & Qt::AltModifier)) {
      this->focusNextPrevChild(event->key() == Qt::Key_Tab && !(modifiers & Qt::ShiftModifier));
      event->accept();
      return;
    }
    Edit::keyPressEvent(event);
  }
};

// A single-line text box is a line edit, a multi-line one a plain text edit.
//
// The model learns the user's text and caret together, in one step: a text widget reports a
// caret move before the text change it belongs to, and a caret checked against the old text
// would land elsewhere. A caret report is therefore taken only while the widget shows the
// model's text; otherwise the text change follows and carries the caret. The widget's caret is
// moved only where code placed one or replaced the text, never to echo the user's own.
struct TextBoxAdapter : AdapterFor<ui::TextBox, QWidget> {
  // The widget's selection as its start and end, whatever side the user dragged from.
  static std::pair<int, int> selection(QWidget* widget) {
    if (auto* line = qobject_cast<QLineEdit*>(widget)) {
      if (!line->hasSelectedText()) return {line->cursorPosition(), line->cursorPosition()};
      return {line->selectionStart(), line->selectionEnd()};
    }
    const QTextCursor cursor = static_cast<QPlainTextEdit*>(widget)->textCursor();
    return {cursor.selectionStart(), cursor.selectionEnd()};
  }
  static QString shownText(QWidget* widget) {
    if (auto* line = qobject_cast<QLineEdit*>(widget)) return line->text();
    return static_cast<QPlainTextEdit*>(widget)->toPlainText();
  }

  // The user changed the text: the text and the caret as the widget shows them now.
  template <class Send>
  static void sendEdit(const Send& send, ui::TextBox* target, QWidget* widget) {
    const std::string text = toCrLf(shownText(widget));
    const auto [start, end] = selection(widget);
    const int from = modelPosition(text, start);
    const int length = modelPosition(text, end) - from;
    send([target, text, from, length] { target->userEdit(text, from, length); });
  }
  // The user moved the caret or the selection over the text that the model holds.
  template <class Send>
  static void sendCaret(const Send& send, ui::TextBox* target, QWidget* widget) {
    const std::string& text = target->Text();
    if (shownText(widget) != toLf(text)) return;   // a text change is on its way
    const auto [start, end] = selection(widget);
    const int from = modelPosition(text, start);
    const int length = modelPosition(text, end) - from;
    send([target, from, length] { target->userSelect(from, length); });
  }

  QWidget* make(const Wiring& wiring, ui::TextBox& model, Item& item) const override {
    auto send = wiring.sender(model);
    ui::TextBox* target = &model;
    item.multiLine = model.MultiLine();
    if (!item.multiLine) {
      auto* line = new SystemTextEdit<QLineEdit>(wiring.holder());
      QObject::connect(line, &QLineEdit::textEdited, wiring.context(),
                       [send, target, line](const QString&) { sendEdit(send, target, line); });
      // The caret and the selection as the user leaves them: code inserts there.
      QObject::connect(line, &QLineEdit::selectionChanged, wiring.context(),
                       [send, target, line] { sendCaret(send, target, line); });
      QObject::connect(line, &QLineEdit::cursorPositionChanged, wiring.context(),
                       [send, target, line](int, int) { sendCaret(send, target, line); });
      return line;
    }
    auto* edit = new SystemTextEdit<QPlainTextEdit>(wiring.holder());
    edit->setTabChangesFocus(true);
    wiring.measureScrollBars(edit);
    QObject::connect(edit, &QPlainTextEdit::textChanged, wiring.context(),
                     [send, target, edit] { sendEdit(send, target, edit); });
    QObject::connect(edit, &QPlainTextEdit::cursorPositionChanged, wiring.context(),
                     [send, target, edit] { sendCaret(send, target, edit); });
    return edit;
  }
  bool rebuild(ui::Control& control, const Item& item) const override {
    return static_cast<ui::TextBox&>(control).MultiLine() != item.multiLine;
  }
  void show(const Wiring&, ui::TextBox& model, QWidget* widget, Item& item) const override {
    const QString text = toLf(model.Text());
    const bool textSet = shownText(widget) != text;
    const bool caretPlaced = model.CaretPlacements() != item.caretPlacements;
    item.caretPlacements = model.CaretPlacements();
    const int start = viewPosition(model.Text(), model.SelStart());
    const int end = viewPosition(model.Text(), model.SelStart() + model.SelLength());
    if (auto* line = qobject_cast<QLineEdit*>(widget)) {
      if (textSet) line->setText(text);
      if (line->isReadOnly() != model.Locked()) line->setReadOnly(model.Locked());
      // Setting the limit sets the text anew, and the caret with it.
      const int limit = model.MaxLength() > 0 ? model.MaxLength() : 32767;
      if (line->maxLength() != limit) line->setMaxLength(limit);
      if (textSet || caretPlaced) line->setSelection(start, end - start);
    } else if (auto* edit = qobject_cast<QPlainTextEdit*>(widget)) {
      if (textSet) edit->setPlainText(text);
      if (edit->isReadOnly() != model.Locked()) edit->setReadOnly(model.Locked());
      if (textSet || caretPlaced) {
        QTextCursor cursor = edit->textCursor();
        const int length = static_cast<int>(text.size());
        cursor.setPosition(std::min(start, length));
        cursor.setPosition(std::min(end, length), QTextCursor::KeepAnchor);
        edit->setTextCursor(cursor);
        edit->ensureCursorVisible();
        if (start == 0) edit->verticalScrollBar()->setValue(0);
      }
    }
  }
};

} // namespace

const QtHost::Adapter& textBoxAdapter() {
  static const TextBoxAdapter adapter;
  return adapter;
}

} // namespace gui
