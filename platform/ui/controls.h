#pragma once
// The standard controls. Their rules, which the program relies on throughout:
// - setting a value in code runs the Click handler only when the value changes;
// - pressing a button in code always runs its Click handler, hidden or disabled;
// - filling a list selects nothing: ListIndex stays -1 until code or the user selects;
// - setting a drop-down list's Text to a text that is not one of its items is error 383;
// - option buttons in one container exclude each other.
// The user* methods are what the real window calls for a user's click, choice or typing; they
// end in the same handlers as code does.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/clock/clock.h"
#include "platform/ui/control.h"

namespace ui {

class CommandButton : public Control {
public:
  using Control::Control;
  Kind kind() const override { return Kind::CommandButton; }

  const std::string& Caption() const { return caption_; }
  void setCaption(std::string caption);
  bool Default() const { return default_; }   // Enter on the form presses it
  void setDefault(bool value) { default_ = value; }
  bool Cancel() const { return cancel_; }     // Escape on the form presses it
  void setCancel(bool value) { cancel_ = value; }

  // Pressing the button in code (setting its Value to True): always runs Click.
  void Press() { Click(); }
  void setValue(bool value) {
    if (value) Press();
  }

  void userClick();

  Event<> Click;

private:
  std::string caption_;
  bool default_ = false;
  bool cancel_ = false;
};

class CheckBox : public Control {
public:
  using Control::Control;
  Kind kind() const override { return Kind::CheckBox; }

  const std::string& Caption() const { return caption_; }
  void setCaption(std::string caption);
  int Value() const { return value_; }   // 0 unticked, 1 ticked, 2 greyed
  void setValue(int value);              // error 380 outside 0-2; Click when it changes

  void userClick();                      // ticks or unticks

  Event<> Click;

private:
  std::string caption_;
  int value_ = 0;
};

class OptionButton : public Control {
public:
  using Control::Control;
  Kind kind() const override { return Kind::OptionButton; }

  const std::string& Caption() const { return caption_; }
  void setCaption(std::string caption);
  // Graphical: drawn as a push button that stays pressed while the value is True.
  enum Styles { vbButtonStandard = 0, vbButtonGraphical = 1 };
  int Style() const { return style_; }
  void setStyle(int style);
  bool Value() const { return value_; }
  // True clears the other option buttons of the same container and runs Click when the
  // button was not chosen; False only clears it.
  void setValue(bool value);

  void userClick();

  Event<> Click;

private:
  std::string caption_;
  int style_ = vbButtonStandard;
  bool value_ = false;
};

// Items, selection and text shared by combo boxes and list boxes.
class ListControl : public Control {
public:
  using Control::Control;

  void AddItem(const std::string& item, int index = -1);   // error 5 for a bad index
  // The items added as AddItem adds each, in their order; long lists fill in one step.
  void AddItems(std::vector<std::string> items);
  // The numbers from, from + step, ... up to to (step above 0), added as AddItems adds their
  // texts; twoDigits writes 0 to 9 as "00" to "09". In an empty unsorted list they are held as
  // that run, not as texts, until a caller needs the texts: a long list of numbers costs little.
  void AddNumbers(int from, int to, int step, bool twoDigits = false);
  // The items of another list, added as AddItems adds them. An empty unsorted list shares them
  // with that list until either changes: many lists of one long catalogue cost little memory.
  void AddItemsOf(const ListControl& source);
  void RemoveItem(int index);                               // error 5 for a bad index
  void Clear();                                             // no selection afterwards, no Click
  int ListCount() const {
    return run_ ? run_->count : static_cast<int>(shared_ ? shared_->size() : items_.size());
  }
  std::string List(int index) const;                        // "" outside the list
  void setList(int index, const std::string& item);         // error 381 outside the list
  long ItemData(int index) const;
  void setItemData(int index, long value);
  int NewIndex() const { return newIndex_; }
  void setSorted(bool sorted) { sorted_ = sorted; }

  int ListIndex() const { return listIndex_; }
  void setListIndex(int index);   // -1 to ListCount-1, else error 380; Click when it changes

  // The first item equal to text, exactly; -1 when there is none.
  int FindExact(const std::string& text) const;
  // The same regardless of case, as the system's exact search does.
  int FindNoCase(const std::string& text) const;

  const std::vector<std::string>& Items() const { return texts(); }

  void userSelect(int index);

  Event<> Click;
  Event<> DblClick;

protected:
  virtual void selectionChanged() {}

  // The items' texts, a run of numbers written out first; and the same to be changed, no longer
  // shared with another list.
  const std::vector<std::string>& texts() const;
  std::vector<std::string>& ownTexts();

  int listIndex_ = -1;
  int newIndex_ = -1;
  bool sorted_ = false;

private:
  struct NumberRun {
    int from = 0;
    int step = 1;
    int count = 0;
    bool twoDigits = false;
    std::string text(int index) const;
    int find(const std::string& text) const;   // -1 when no number of the run is written so
  };
  // The items are one of: the list's own texts, texts shared with other lists, a run of numbers.
  mutable std::vector<std::string> items_;
  mutable std::shared_ptr<const std::vector<std::string>> shared_;
  mutable std::optional<NumberRun> run_;
  std::vector<long> itemData_;               // the data of the first items; the others' is 0
};

class ComboBox : public ListControl {
public:
  enum Style { DropDownCombo = 0, SimpleCombo = 1, DropDownList = 2 };

  ComboBox(Form& form, std::string name, int index = -1) : ListControl(form, std::move(name), index) {}
  Kind kind() const override { return Kind::ComboBox; }

  Style ComboStyle() const { return style_; }
  void setStyle(Style style) { style_ = style; }

  // The drop-down list: the chosen item's text, "" without a choice. Editable: the text typed.
  std::string Text() const;
  // Drop-down list: selects the item of that text (regardless of case), error 383 when no item
  // has it. Editable: sets the text and runs Change when it changed.
  void setText(const std::string& text);

  void userEdit(const std::string& text);   // typing into an editable combo

  Event<> Change;

protected:
  void selectionChanged() override;

private:
  Style style_ = DropDownList;
  std::string editText_;
};

class ListBox : public ListControl {
public:
  ListBox(Form& form, std::string name, int index = -1) : ListControl(form, std::move(name), index) {}
  Kind kind() const override { return Kind::ListBox; }

  std::string Text() const { return List(listIndex_); }
  bool MultiSelect() const { return multiSelect_; }
  void setMultiSelect(bool value) { multiSelect_ = value; }
  bool Selected(int index) const;
  void setSelected(int index, bool selected);
  int SelCount() const;

private:
  bool multiSelect_ = false;
  std::vector<bool> selected_;
};

class TextBox : public Control {
public:
  using Control::Control;
  Kind kind() const override { return Kind::TextBox; }

  const std::string& Text() const { return text_; }
  void setText(std::string text);        // Change when it changed
  bool MultiLine() const { return multiLine_; }
  void setMultiLine(bool value) { multiLine_ = value; }
  bool Locked() const { return locked_; }
  void setLocked(bool value);
  int MaxLength() const { return maxLength_; }
  void setMaxLength(int value) { maxLength_ = value; }
  // The caret and the selection, in bytes of the text. Code placing them moves the window's
  // caret; setting SelStart to 0 also scrolls the window to the top of the text.
  int SelStart() const { return selStart_; }
  void setSelStart(int position);
  int SelLength() const { return selLength_; }
  void setSelLength(int length);
  // Counts the times code placed the caret or the selection. The window moves its caret only
  // for these (and for a text it has to replace), never for what the user did himself.
  unsigned CaretPlacements() const { return caretPlacements_; }

  // The user's typing, pasting or deleting: the new text with the caret and the selection where
  // the user left them (selStart -1: at the end). The Change handler sees that caret.
  void userEdit(const std::string& text, int selStart = -1, int selLength = 0);
  // The caret and selection where the user left them; the window shows them already.
  void userSelect(int start, int length);

  Event<> Change;
  Event<> Click;

private:
  std::string text_;
  bool multiLine_ = false;
  bool locked_ = false;
  int maxLength_ = 0;
  int selStart_ = 0;
  int selLength_ = 0;
  unsigned caretPlacements_ = 0;
};

class Label : public Control {
public:
  using Control::Control;
  Kind kind() const override { return Kind::Label; }

  const std::string& Caption() const { return caption_; }
  void setCaption(std::string caption);
  int Alignment() const { return alignment_; }   // 0 left, 1 right, 2 centre
  void setAlignment(int alignment);
  bool WordWrap() const { return wordWrap_; }
  void setWordWrap(bool value) { wordWrap_ = value; }
  bool BorderStyle() const { return border_; }
  void setBorderStyle(bool value) { border_ = value; }

  void userClick();

  Event<> Click;
  Event<> DblClick;

private:
  std::string caption_;
  int alignment_ = 0;
  bool wordWrap_ = true;
  bool border_ = false;
};

class Frame : public Control, public Container {
public:
  using Control::Control;
  Kind kind() const override { return Kind::Frame; }
  Control* asControl() override { return this; }

  const std::string& Caption() const { return caption_; }
  void setCaption(std::string caption);

private:
  std::string caption_;
};

// A picture from a file; the path is Windows-style, "" shows nothing.
class Image : public Control {
public:
  using Control::Control;
  Kind kind() const override { return Kind::Image; }

  const std::string& Picture() const { return picture_; }
  void setPicture(std::string path);       // error 53 when the file does not exist
  void clearPicture();
  bool Stretch() const { return stretch_; }
  void setStretch(bool value) { stretch_ = value; }

  void userClick();

  Event<> Click;
  Event<> DblClick;

private:
  std::string picture_;
  bool stretch_ = false;
};

// A picture that can also hold controls.
class PictureBox : public Image, public Container {
public:
  using Image::Image;
  Kind kind() const override { return Kind::PictureBox; }
  Control* asControl() override { return this; }
};

// A grid of text cells with fixed (header) rows and columns, a current cell and cell colours.
class Grid : public Control {
public:
  Grid(Form& form, std::string name, int index = -1);
  Kind kind() const override { return Kind::Grid; }

  int Rows() const { return rows_; }
  int Cols() const { return cols_; }
  void setRows(int rows);                  // keeps the cells that remain
  void setCols(int cols);
  int FixedRows() const { return fixedRows_; }
  int FixedCols() const { return fixedCols_; }
  void setFixedRows(int rows);
  void setFixedCols(int cols);

  // Cells: error 381 outside the grid.
  std::string TextMatrix(int row, int col) const;
  void setTextMatrix(int row, int col, const std::string& text);

  // The current cell. Setting it runs no Click.
  int Row() const { return row_; }
  int Col() const { return col_; }
  void setRow(int row);
  void setCol(int col);
  std::string Text() const { return TextMatrix(row_, col_); }
  void setText(const std::string& text) { setTextMatrix(row_, col_, text); }
  // The selection runs from the current cell to (RowSel, ColSel). Setting Row or Col collapses
  // it to the current cell; error 381 outside the grid.
  int RowSel() const { return rowSel_; }
  int ColSel() const { return colSel_; }
  void setRowSel(int row);
  void setColSel(int col);

  // Colours and weight of the current cell.
  Color CellBackColor() const;
  void setCellBackColor(Color color);
  Color CellForeColor() const;
  void setCellForeColor(Color color);
  bool CellFontBold() const;
  void setCellFontBold(bool bold);
  // The same for any cell, for readers that must not move the current cell.
  Color CellBackColorAt(int row, int col) const;
  Color CellForeColorAt(int row, int col) const;
  bool CellFontBoldAt(int row, int col) const;

  int ColWidth(int col) const;
  void setColWidth(int col, int twips);
  int RowHeight(int row) const;
  void setRowHeight(int row, int twips);
  int ColAlignment(int col) const;
  void setColAlignment(int col, int alignment);

  // Clears every cell's text (colours stay).
  void Clear();
  // Adds a row of tab-separated texts at the end or before index.
  void AddItem(const std::string& tabbedTexts, int index = -1);
  void RemoveItem(int row);

  // A user's click on a cell: makes it the current cell (outside the fixed part) and runs Click.
  void userClickCell(int row, int col);

  Event<> Click;
  Event<> DblClick;
  Event<> RowColChange;

private:
  struct Cell {
    std::string text;
    Color back = kDefaultColor;
    Color fore = kDefaultColor;
    bool bold = false;
  };
  Cell& cell(int row, int col);
  const Cell& cell(int row, int col) const;
  void checkCell(int row, int col) const;

  int rows_ = 2, cols_ = 2, fixedRows_ = 1, fixedCols_ = 1;
  void collapseSelection();

  int row_ = 1, col_ = 1;
  int rowSel_ = 1, colSel_ = 1;
  std::vector<std::vector<Cell>> cells_;
  std::map<int, int> colWidth_, rowHeight_, colAlignment_;
};

// Tabbed pages; controls lie on a page through setContainer(tabControl, page).
class TabControl : public Control, public Container {
public:
  using Control::Control;
  Kind kind() const override { return Kind::TabControl; }
  Control* asControl() override { return this; }

  int Tabs() const { return static_cast<int>(captions_.size()); }
  void setTabs(int count);
  int Tab() const { return tab_; }
  void setTab(int tab);                    // error 380 outside; Click(previous) when it changes
  std::string TabCaption(int tab) const;
  void setTabCaption(int tab, std::string caption);
  bool TabEnabled(int tab) const;
  void setTabEnabled(int tab, bool enabled);

  void userSelectTab(int tab);

  Event<int> Click;   // the previous tab

private:
  std::vector<std::string> captions_{""};
  std::vector<bool> enabled_{true};
  int tab_ = 0;
};

struct Date {
  int year = 1900, month = 1, day = 1;
  bool operator==(const Date&) const = default;
};
// Whether the date exists (years 1601 to 9999), as the date picker takes it.
bool IsValidDate(const Date& date);

class DatePicker : public Control {
public:
  using Control::Control;
  Kind kind() const override { return Kind::DatePicker; }

  Date Value() const { return value_; }
  void setValue(Date date);                // error 380 for a date that does not exist
  // A date given as text month/day/year ("9/1/1939"); error 13 when it is not one.
  void setValueText(const std::string& text);
  std::string ValueText() const;           // month/day/year
  int Year() const { return value_.year; }
  int Month() const { return value_.month; }
  int Day() const { return value_.day; }
  int DayOfWeek() const;                   // 1 Sunday to 7 Saturday

  void userSetDate(Date date);

  Event<> Change;
  Event<> Click;

private:
  Date value_{};
};

// A menu item; top-level items have no parent menu. Shortcut is written "Ctrl+T".
class Menu : public Control {
public:
  Menu(Form& form, std::string name, Menu* parentMenu = nullptr, int index = -1);
  Kind kind() const override { return Kind::Menu; }
  bool visual() const override { return false; }

  Menu* ParentMenu() const { return parentMenu_; }
  const std::vector<Menu*>& SubItems() const { return subItems_; }
  const std::string& Caption() const { return caption_; }   // "-" is a separator
  void setCaption(std::string caption);
  bool Checked() const { return checked_; }
  void setChecked(bool checked);
  const std::string& Shortcut() const { return shortcut_; }
  void setShortcut(std::string shortcut) { shortcut_ = std::move(shortcut); }

  void userClick();

  Event<> Click;

private:
  Menu* parentMenu_;
  std::vector<Menu*> subItems_;
  std::string caption_;
  bool checked_ = false;
  std::string shortcut_;
};

// The open, save and font dialog. One instance is shared by several windows, so its settings
// (file name, filter, title, folder, flags, font) stay from one use to the next.
class CommonDialog : public Control {
public:
  using Control::Control;
  Kind kind() const override { return Kind::CommonDialog; }
  bool visual() const override { return false; }

  std::string FileName;
  std::string FileTitle;
  std::string Filter;        // "Text (*.txt)|*.txt|All Files (*.*)|*.*"
  int FilterIndex = 1;
  std::string DialogTitle;
  std::string InitDir;
  std::string DefaultExt;
  long Flags = 0;
  bool CancelError = false;  // cancelling raises error 32755 when set

  std::string FontName = "MS Sans Serif";
  double FontSize = 8;
  bool FontBold = false;
  bool FontItalic = false;
  bool FontUnderline = false;
  bool FontStrikethru = false;

  // Cancelling leaves FileName as it was (and raises 32755 when CancelError is set).
  void ShowOpen();
  void ShowSave();
  void ShowFont();
};

// A control array: members share a name and handlers, and are told apart by Index.
template <class T>
class ControlArray {
public:
  ControlArray(Form& form, std::string name) : form_(form), name_(std::move(name)) {}

  // Adds the member of that index (as loading a new member of the array does).
  template <class... Args>
  T& add(int index, Args&&... args) {
    auto member = std::make_unique<T>(form_, name_, std::forward<Args>(args)..., index);
    T& ref = *member;
    wire(ref, index);
    members_[index] = std::move(member);
    return ref;
  }

  // Error 340 when there is no member of that index.
  T& operator()(int index) const;
  T& operator[](int index) const { return (*this)(index); }
  bool has(int index) const { return members_.count(index) != 0; }
  int Count() const { return static_cast<int>(members_.size()); }
  int UBound() const { return members_.empty() ? -1 : members_.rbegin()->first; }
  const std::string& Name() const { return name_; }
  std::vector<T*> members() const {
    std::vector<T*> all;
    for (auto& [index, member] : members_) all.push_back(member.get());
    return all;
  }

  Event<int> Click;
  Event<int> Change;
  Event<int> DblClick;
  Event<int, int&> KeyPress;

private:
  void wire(T& member, int index) {
    if constexpr (requires { member.Click; }) member.Click = [this, index] { Click(index); };
    if constexpr (requires { member.Change; }) member.Change = [this, index] { Change(index); };
    if constexpr (requires { member.DblClick; }) member.DblClick = [this, index] { DblClick(index); };
    member.KeyPress = [this, index](int& key) { KeyPress(index, key); };
  }

  Form& form_;
  std::string name_;
  std::map<int, std::unique_ptr<T>> members_;
};

[[noreturn]] void throwNoArrayMember(const std::string& name, int index);

template <class T>
T& ControlArray<T>::operator()(int index) const {
  auto it = members_.find(index);
  if (it == members_.end()) throwNoArrayMember(name_, index);
  return *it->second;
}

} // namespace ui
