/*
 * Implements the standard controls declared alongside it. Each code setter checks its argument
 * (throwing RuntimeError with an error number), returns early when nothing would change, stores
 * the value, calls changed() so the host window follows, and only then runs the handler the
 * control promises (Click, Change, RowColChange), so a handler sees the finished state. Each user*
 * entry point first asks takesInput() and then goes through the same setter, so user and code end
 * in one path. List controls hold their items as their own vector, a vector shared with other
 * lists, or a run of numbers; texts() and ownTexts() turn one form into another only when needed.
 */
#include "platform/ui/controls.h"
#include "platform/ui/dates.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdio>
#include <iterator>
#include <utility>
#include <vector>

#include "platform/error.h"
#include "platform/files/folders.h"
#include "platform/files/paths.h"
#include "platform/ui/application.h"
#include "platform/ui/form.h"

namespace ui {

using platform::RuntimeError;

namespace {

// Each byte is cast to unsigned char first, so bytes above 127 stay valid arguments for
// std::tolower; used for case-insensitive sorting and searching.
std::string lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

// These never return, so a check can call one without an else branch.
[[noreturn]] void invalidProperty() { throw RuntimeError(platform::errInvalidProperty, "Invalid property value"); }
[[noreturn]] void invalidIndex() { throw RuntimeError(platform::errInvalidIndex, "Invalid property array index"); }
[[noreturn]] void invalidCall() { throw RuntimeError(platform::errInvalidCall, "Invalid procedure call or argument"); }

} // namespace

// Out of line so the ControlArray template can raise it; e.g. index 3 of "cmd" reads "Control
// array element '3' doesn't exist (cmd)".
void throwNoArrayMember(const std::string& name, int index) {
  throw RuntimeError(340, "Control array element '" + std::to_string(index) + "' doesn't exist (" + name + ")");
}

// ---- CommandButton
void CommandButton::setCaption(std::string caption) {
  // An equal caption returns before changed(), so the host is not told of a change that did not
  // happen.
  if (caption == caption_) return;
  caption_ = std::move(caption);
  changed();
}

void CommandButton::userClick() {
  if (!takesInput()) return;
  Click();
}

// ---- CheckBox
void CheckBox::setCaption(std::string caption) {
  if (caption == caption_) return;
  caption_ = std::move(caption);
  changed();
}

void CheckBox::setValue(int value) {
  // The range is checked before the equality test, so 3 throws even on a box already at 2.
  if (value < 0 || value > 2) invalidProperty();
  if (value == value_) return;
  value_ = value;
  changed();
  // Click follows changed(), so the handler sees the box already redrawn.
  Click();
}

void CheckBox::userClick() {
  if (!takesInput()) return;
  // Only a ticked box unticks: 0 and 2 (greyed) both become 1.
  setValue(value_ == 1 ? 0 : 1);
}

// ---- OptionButton
void OptionButton::setCaption(std::string caption) {
  if (caption == caption_) return;
  caption_ = std::move(caption);
  changed();
}

void OptionButton::setStyle(int style) {
  if (style != vbButtonStandard && style != vbButtonGraphical)
    throw platform::RuntimeError(platform::errInvalidProperty, "Invalid property value");
  if (style == style_) return;
  style_ = style;
  changed();
}

void OptionButton::setValue(bool value) {
  if (value == value_) return;
  // False clears only this button: no sibling is touched and no Click runs.
  if (!value) {
    value_ = false;
    changed();
    return;
  }
  // Every other chosen option button of the same container is cleared, each told to the host; none
  // of them runs Click. Children of other kinds fail the dynamic_cast and are skipped.
  for (Control* sibling : ContainerOf().Children()) {
    auto* option = dynamic_cast<OptionButton*>(sibling);
    if (option && option != this && option->value_) {
      option->value_ = false;
      option->changed();
    }
  }
  value_ = true;
  changed();
  Click();
}

void OptionButton::userClick() {
  if (!takesInput()) return;
  setValue(true);
}

// ---- ListControl
std::string ListControl::NumberRun::text(int index) const {
  // Item index maps to from + index * step; e.g. from 0, step 5: index 1 is "5", or "05" with
  // twoDigits. Only texts shorter than two characters get the zero, so "-5" stays as it is.
  std::string text = std::to_string(from + index * step);
  if (twoDigits && text.size() < 2) text.insert(0, "0");
  return text;
}

int ListControl::NumberRun::find(const std::string& text) const {
  long number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // The whole text must be one number: "12a" or "" fail here.
  if (error != std::errc() || end != text.data() + text.size()) return -1;
  if (number < from || (number - from) % step != 0 || (number - from) / step >= count) return -1;
  const int index = static_cast<int>((number - from) / step);
  // Comparing with the run's own text rejects spellings that parse to a member but are not written
  // so: in a twoDigits run "5" and "005" both fail, since the item reads "05".
  return this->text(index) == text ? index : -1;
}

const std::vector<std::string>& ListControl::texts() const {
  // A run is written out once into items_ and then dropped, so after this call items_ or shared_
  // holds the texts; the members are mutable so a const reader can do this.
  if (run_) {
    std::vector<std::string> written;
    written.reserve(static_cast<std::size_t>(run_->count));
    for (int i = 0; i < run_->count; ++i) written.push_back(run_->text(i));
    items_ = std::move(written);
    run_.reset();
  }
  return shared_ ? *shared_ : items_;
}

std::vector<std::string>& ListControl::ownTexts() {
  texts();
  // The shared texts are copied before any change, so other lists sharing them keep theirs.
  if (shared_) {
    items_ = *shared_;
    shared_.reset();
  }
  return items_;
}

void ListControl::AddItem(const std::string& item, int index) {
  int count = ListCount();
  if (index < -1 || index > count) invalidCall();
  std::vector<std::string>& items = ownTexts();
  if (index == -1) {
    if (sorted_) {
      // upper_bound with the lowered comparison places a new item after those equal to it
      // regardless of case: in "apple", "Banana", adding "banana" gives index 2.
      auto pos = std::upper_bound(items.begin(), items.end(), item,
                                  [](const std::string& a, const std::string& b) { return lower(a) < lower(b); });
      index = static_cast<int>(pos - items.begin());
    } else {
      index = count;
    }
  }
  items.insert(items.begin() + index, item);
  // Item data is stored only for the first items; an insertion past its end needs no shift, since
  // those items already read 0.
  if (index < static_cast<int>(itemData_.size())) itemData_.insert(itemData_.begin() + index, 0);
  // Keeps the selection on its item: with item 2 selected, inserting at 2 moves ListIndex to 3. No
  // Click or selectionChanged runs.
  if (listIndex_ >= index) ++listIndex_;
  newIndex_ = index;
  changed();
}

void ListControl::AddItems(std::vector<std::string> items) {
  if (items.empty()) return;
  if (sorted_) {
    // Sorted lists place each item by AddItem, each with its own changed().
    for (const std::string& item : items) AddItem(item);
    return;
  }
  // At the end: the selection stays on its item.
  std::vector<std::string>& texts = ownTexts();
  // An empty list takes the whole vector by move instead of copying it.
  if (texts.empty()) texts = std::move(items);
  else texts.insert(texts.end(), std::make_move_iterator(items.begin()), std::make_move_iterator(items.end()));
  newIndex_ = ListCount() - 1;
  changed();
}

void ListControl::AddNumbers(int from, int to, int step, bool twoDigits) {
  if (to < from) return;
  // Count of numbers: from 0 to 59 step 5 gives 59 / 5 + 1 = 12 items, 0 to 55.
  const NumberRun run{from, step, (to - from) / step + 1, twoDigits};
  if (sorted_ || ListCount() > 0) {
    std::vector<std::string> numbers;
    numbers.reserve(static_cast<std::size_t>(run.count));
    for (int i = 0; i < run.count; ++i) numbers.push_back(run.text(i));
    AddItems(std::move(numbers));
    return;
  }
  // An empty list: nothing was selected, so the selection stays as it is.
  items_.clear();
  shared_.reset();
  run_ = run;
  newIndex_ = ListCount() - 1;
  changed();
}

void ListControl::AddItemsOf(const ListControl& source) {
  if (source.ListCount() == 0) return;
  if (sorted_ || ListCount() > 0) {
    AddItems(source.Items());
    return;
  }
  // Copying the source's run copies four fields, not its texts.
  if (source.run_) {
    run_ = source.run_;
  } else {
    if (!source.shared_) {
      // The source's own texts move into a shared vector it keeps reading from; moving from a
      // const source works because these members are mutable. The moved-from vector is then
      // cleared to a known empty state.
      source.shared_ = std::make_shared<const std::vector<std::string>>(std::move(source.items_));
      source.items_.clear();
    }
    // Both lists now read one vector; whichever changes first copies it through ownTexts(). Item
    // data of the source is not taken over.
    shared_ = source.shared_;
  }
  items_.clear();
  newIndex_ = ListCount() - 1;
  changed();
}

void ListControl::RemoveItem(int index) {
  if (index < 0 || index >= ListCount()) invalidCall();
  std::vector<std::string>& items = ownTexts();
  items.erase(items.begin() + index);
  if (index < static_cast<int>(itemData_.size())) itemData_.erase(itemData_.begin() + index);
  // Removing the selected item leaves no selection and runs no Click; a selection after it moves
  // down by one.
  if (listIndex_ == index) {
    listIndex_ = -1;
    selectionChanged();
  } else if (listIndex_ > index) {
    --listIndex_;
  }
  changed();
}

void ListControl::Clear() {
  items_.clear();
  shared_.reset();
  run_.reset();
  itemData_.clear();
  listIndex_ = -1;
  newIndex_ = -1;
  // No Click runs here; in a combo box ListIndex -1 leaves the edit text unchanged.
  selectionChanged();
  changed();
}

std::string ListControl::List(int index) const {
  if (index < 0 || index >= ListCount()) return "";
  // A number run answers from the run itself, so reading items one at a time never writes the run
  // out.
  return run_ ? run_->text(index) : texts()[index];
}

void ListControl::setList(int index, const std::string& item) {
  if (index < 0 || index >= ListCount()) invalidIndex();
  ownTexts()[index] = item;
  // Lets an editable combo's text follow when the selected item's text is replaced.
  if (index == listIndex_) selectionChanged();
  changed();
}

long ListControl::ItemData(int index) const {
  if (index < 0 || index >= ListCount()) invalidIndex();
  return index < static_cast<int>(itemData_.size()) ? itemData_[index] : 0;
}

void ListControl::setItemData(int index, long value) {
  if (index < 0 || index >= ListCount()) invalidIndex();
  // Setting 0 beyond the stored data is skipped, as it reads 0 already; a nonzero value grows the
  // vector: 3 items, no data, setItemData(2, 7) stores {0, 0, 7}.
  if (index >= static_cast<int>(itemData_.size())) {
    if (value == 0) return;
    itemData_.resize(static_cast<std::size_t>(index) + 1, 0);
  }
  itemData_[index] = value;
}

void ListControl::setListIndex(int index) {
  if (index < -1 || index >= ListCount()) invalidProperty();
  if (index == listIndex_) return;
  listIndex_ = index;
  // selectionChanged runs before changed() and Click, so an editable combo's text is already
  // updated for both.
  selectionChanged();
  changed();
  Click();
}

int ListControl::FindExact(const std::string& text) const {
  // A run is searched by arithmetic, not written out.
  if (run_) return run_->find(text);
  const std::vector<std::string>& items = texts();
  for (int i = 0; i < ListCount(); ++i)
    if (items[i] == text) return i;
  return -1;
}

int ListControl::FindNoCase(const std::string& text) const {
  std::string wanted = lower(text);
  // Numbers have no case.
  if (run_) return run_->find(wanted);
  const std::vector<std::string>& items = texts();
  for (int i = 0; i < ListCount(); ++i)
    if (lower(items[i]) == wanted) return i;
  return -1;
}

void ListControl::userSelect(int index) {
  if (!takesInput()) return;
  // An index outside -1 to ListCount-1 raises error 380 here just as from code.
  setListIndex(index);
}

// ---- ComboBox
std::string ComboBox::Text() const {
  // With no choice List(-1) answers "", so the text is empty.
  if (style_ == DropDownList) return List(listIndex_);
  return editText_;
}

void ComboBox::setText(const std::string& text) {
  if (style_ == DropDownList) {
    // An exact match wins over one differing only in case, so of "abc" and "ABC" the exact one is
    // chosen.
    int index = FindExact(text);
    if (index < 0) index = FindNoCase(text);
    if (index < 0) throw RuntimeError(platform::errPropertyReadOnly, "'Text' property is read-only");
    setListIndex(index);
    return;
  }
  if (text == editText_) return;
  editText_ = text;
  // ListIndex follows the typed text directly (the exactly matching item or -1), without Click or
  // selectionChanged.
  listIndex_ = FindExact(text);
  changed();
  Change();
}

void ComboBox::userEdit(const std::string& text) {
  // A drop-down list has no edit text, so typing into it is ignored.
  if (!takesInput() || style_ == DropDownList) return;
  setText(text);
}

void ComboBox::selectionChanged() {
  if (style_ != DropDownList && listIndex_ >= 0) editText_ = List(listIndex_);
}

// ---- ListBox
bool ListBox::Selected(int index) const {
  if (index < 0 || index >= ListCount()) invalidIndex();
  // A single-select list box keeps its selection in ListIndex alone.
  if (!multiSelect_) return index == listIndex_;
  return index < static_cast<int>(selected_.size()) && selected_[index];
}

void ListBox::setSelected(int index, bool selected) {
  if (index < 0 || index >= ListCount()) invalidIndex();
  if (!multiSelect_) {
    // Single-select goes through setListIndex, so Click runs when the selection moves; unselecting
    // another item does nothing.
    if (selected) setListIndex(index);
    else if (index == listIndex_) setListIndex(-1);
    return;
  }
  // The flags grow to the current item count, covering items added since the last call.
  selected_.resize(static_cast<std::size_t>(ListCount()), false);
  if (selected_[index] == selected) return;
  selected_[index] = selected;
  changed();
  Click();
}

int ListBox::SelCount() const {
  if (!multiSelect_) return listIndex_ >= 0 ? 1 : 0;
  return static_cast<int>(std::count(selected_.begin(), selected_.end(), true));
}

// ---- TextBox
void TextBox::setText(std::string text) {
  // MaxLength counts bytes; 0 means no limit. Text from code does not count as a caret placement.
  if (maxLength_ > 0 && static_cast<int>(text.size()) > maxLength_) text.resize(maxLength_);
  if (text == text_) return;
  text_ = std::move(text);
  // Keeps the selection inside the new text: "hello" with SelStart 3, SelLength 2 set to "hi"
  // leaves SelStart 2, SelLength 0.
  selStart_ = std::min<int>(selStart_, static_cast<int>(text_.size()));
  selLength_ = std::min<int>(selLength_, static_cast<int>(text_.size()) - selStart_);
  changed();
  Change();
}

void TextBox::setLocked(bool value) {
  if (value == locked_) return;
  locked_ = value;
  changed();
}

void TextBox::setSelStart(int position) {
  if (position < 0) invalidProperty();
  // Past the end lands at the end; the length is reset, so code must set SelStart before
  // SelLength.
  selStart_ = std::min<int>(position, static_cast<int>(text_.size()));
  selLength_ = 0;
  // Counted even when the position is unchanged, so the window places its caret again.
  ++caretPlacements_;
  changed();
}

void TextBox::setSelLength(int length) {
  if (length < 0) invalidProperty();
  // Measured from the current SelStart: in "abcdef" at 4, a length of 10 becomes 2.
  selLength_ = std::min<int>(length, static_cast<int>(text_.size()) - selStart_);
  ++caretPlacements_;
  changed();
}

void TextBox::userEdit(const std::string& text, int selStart, int selLength) {
  if (!takesInput() || locked_) return;
  std::string typed = text;
  // E.g. "abcdef" typed with MaxLength 4 becomes "abcd", and a caret at 6 moves to 4.
  if (maxLength_ > 0 && static_cast<int>(typed.size()) > maxLength_) typed.resize(maxLength_);
  const int size = static_cast<int>(typed.size());
  // The caret goes with the text in one step: a caret checked against the old text would land
  // elsewhere.
  const int start = selStart < 0 ? size : std::min(selStart, size);
  selStart_ = start;
  selLength_ = std::clamp(selLength, 0, size - start);
  // The caret is already stored, so a caret-only edit is kept without changed() or Change;
  // CaretPlacements is not counted, since the window shows the caret already.
  if (typed == text_) return;
  text_ = std::move(typed);
  changed();
  Change();
}

void TextBox::userSelect(int start, int length) {
  const int size = static_cast<int>(text_.size());
  // No takesInput() check and no changed(): this only records what the window shows.
  selStart_ = std::clamp(start, 0, size);
  selLength_ = std::clamp(length, 0, size - selStart_);
}

// ---- Label
void Label::setCaption(std::string caption) {
  if (caption == caption_) return;
  caption_ = std::move(caption);
  changed();
}

void Label::setAlignment(int alignment) {
  if (alignment < 0 || alignment > 2) invalidProperty();
  // No equality test: the host is told even when the alignment is unchanged.
  alignment_ = alignment;
  changed();
}

void Label::userClick() {
  if (!takesInput()) return;
  Click();
}

// ---- Frame
void Frame::setCaption(std::string caption) {
  if (caption == caption_) return;
  caption_ = std::move(caption);
  changed();
}

// ---- Image
void Image::setPicture(std::string path) {
  // The picture is loaded when it is set, so a missing file fails here as it does on Windows.
  if (!path.empty() && !files::exists(path))
    throw platform::FileError(platform::errFileNotFound, "File not found", files::hostPath(path));
  // The file check precedes the equality test, so setting a path again fails once its file is
  // gone.
  if (path == picture_) return;
  picture_ = std::move(path);
  changed();
}

void Image::clearPicture() {
  if (picture_.empty()) return;
  picture_.clear();
  changed();
}

void Image::userClick() {
  if (!takesInput()) return;
  Click();
}

// ---- Grid
Grid::Grid(Form& form, std::string name, int index) : Control(form, std::move(name), index) {
  // rows_ and cols_ are initialised before this body, so the cells start as their 2 by 2 default.
  cells_.assign(rows_, std::vector<Cell>(cols_));
}

void Grid::setRows(int rows) {
  if (rows < fixedRows_ || rows < 0) invalidProperty();
  // Existing rows keep their cells; new rows get cols_ empty cells.
  cells_.resize(rows, std::vector<Cell>(cols_));
  rows_ = rows;
  // A current row past the end moves up but not into the fixed rows: with 5 rows, 1 fixed and Row
  // 4, setRows(3) leaves Row 2. No RowColChange runs for this move.
  if (row_ >= rows_) row_ = std::max(fixedRows_, rows_ - 1);
  if (rowSel_ >= rows_ || colSel_ >= cols_) collapseSelection();
  changed();
}

void Grid::setCols(int cols) {
  if (cols < fixedCols_ || cols < 0) invalidProperty();
  for (auto& line : cells_) line.resize(cols);
  cols_ = cols;
  if (col_ >= cols_) col_ = std::max(fixedCols_, cols_ - 1);
  if (rowSel_ >= rows_ || colSel_ >= cols_) collapseSelection();
  changed();
}

void Grid::setFixedRows(int rows) {
  if (rows < 0 || rows > rows_) invalidProperty();
  fixedRows_ = rows;
  // The current row leaves the fixed part only when a row below it exists: 5 rows, Row 1,
  // setFixedRows(2) gives Row 2.
  if (row_ < fixedRows_ && fixedRows_ < rows_) row_ = fixedRows_;
  if (rowSel_ >= rows_ || colSel_ >= cols_) collapseSelection();
  changed();
}

void Grid::setFixedCols(int cols) {
  if (cols < 0 || cols > cols_) invalidProperty();
  fixedCols_ = cols;
  if (col_ < fixedCols_ && fixedCols_ < cols_) col_ = fixedCols_;
  if (rowSel_ >= rows_ || colSel_ >= cols_) collapseSelection();
  changed();
}

void Grid::checkCell(int row, int col) const {
  // Error 381 for a cell outside the grid; every cell accessor checks through here.
  if (row < 0 || row >= rows_ || col < 0 || col >= cols_) invalidIndex();
}

Grid::Cell& Grid::cell(int row, int col) {
  checkCell(row, col);
  return cells_[row][col];
}

const Grid::Cell& Grid::cell(int row, int col) const {
  checkCell(row, col);
  return cells_[row][col];
}

std::string Grid::TextMatrix(int row, int col) const { return cell(row, col).text; }

void Grid::setTextMatrix(int row, int col, const std::string& text) {
  Cell& c = cell(row, col);
  if (c.text == text) return;
  c.text = text;
  changed();
}

void Grid::setRow(int row) {
  if (row < 0 || row >= rows_) invalidIndex();
  // Setting the current row again still collapses the selection but runs no RowColChange.
  if (row == row_) {
    collapseSelection();
    return;
  }
  row_ = row;
  // The selection is collapsed before RowColChange, so the handler sees RowSel equal to Row.
  collapseSelection();
  changed();
  RowColChange();
}

void Grid::setCol(int col) {
  if (col < 0 || col >= cols_) invalidIndex();
  if (col == col_) {
    collapseSelection();
    return;
  }
  col_ = col;
  collapseSelection();
  changed();
  RowColChange();
}

void Grid::collapseSelection() {
  // Puts the selection's far corner back on the current cell.
  if (rowSel_ == row_ && colSel_ == col_) return;
  rowSel_ = row_;
  colSel_ = col_;
  changed();
}

void Grid::setRowSel(int row) {
  if (row < 0 || row >= rows_) invalidIndex();
  // Only the far corner moves; the current cell stays.
  if (row == rowSel_) return;
  rowSel_ = row;
  changed();
}

void Grid::setColSel(int col) {
  if (col < 0 || col >= cols_) invalidIndex();
  if (col == colSel_) return;
  colSel_ = col;
  changed();
}

Color Grid::CellBackColor() const { return cell(row_, col_).back; }
Color Grid::CellForeColor() const { return cell(row_, col_).fore; }
bool Grid::CellFontBold() const { return cell(row_, col_).bold; }
Color Grid::CellBackColorAt(int row, int col) const { return cell(row, col).back; }
Color Grid::CellForeColorAt(int row, int col) const { return cell(row, col).fore; }
bool Grid::CellFontBoldAt(int row, int col) const { return cell(row, col).bold; }

void Grid::setCellBackColor(Color color) {
  // Applies to the current cell only; the host is told even when the value is the same.
  cell(row_, col_).back = color;
  changed();
}

void Grid::setCellForeColor(Color color) {
  cell(row_, col_).fore = color;
  changed();
}

void Grid::setCellFontBold(bool bold) {
  cell(row_, col_).bold = bold;
  changed();
}

int Grid::ColWidth(int col) const {
  checkCell(0, col);
  auto it = colWidth_.find(col);
  // Widths are stored only once set, keyed by column; others read 960 twips.
  return it == colWidth_.end() ? 960 : it->second;
}

void Grid::setColWidth(int col, int twips) {
  checkCell(0, col);
  colWidth_[col] = twips;
  changed();
}

int Grid::RowHeight(int row) const {
  checkCell(row, 0);
  auto it = rowHeight_.find(row);
  // Heights not set read 240 twips.
  return it == rowHeight_.end() ? 240 : it->second;
}

void Grid::setRowHeight(int row, int twips) {
  checkCell(row, 0);
  rowHeight_[row] = twips;
  changed();
}

int Grid::ColAlignment(int col) const {
  checkCell(0, col);
  auto it = colAlignment_.find(col);
  return it == colAlignment_.end() ? 0 : it->second;
}

void Grid::setColAlignment(int col, int alignment) {
  checkCell(0, col);
  colAlignment_[col] = alignment;
  changed();
}

void Grid::Clear() {
  for (auto& line : cells_)
    for (auto& c : line) c.text.clear();
  changed();
}

void Grid::AddItem(const std::string& tabbedTexts, int index) {
  // Both -1 and Rows append; an index may fall among the fixed rows.
  if (index < -1 || index > rows_) invalidCall();
  if (index == -1) index = rows_;
  std::vector<Cell> line(cols_);
  std::size_t start = 0;
  // Texts fill the columns in order: "a\tb\tc" in 2 columns gives "a", "b" and drops "c"; "a" in 3
  // columns leaves the last two empty; a trailing tab gives one more empty text.
  for (int c = 0; c < cols_ && start <= tabbedTexts.size(); ++c) {
    std::size_t tab = tabbedTexts.find('\t', start);
    line[c].text = tabbedTexts.substr(start, tab == std::string::npos ? std::string::npos : tab - start);
    if (tab == std::string::npos) break;
    start = tab + 1;
  }
  // The current row and the selection keep their numbers, so an insertion above them shifts which
  // row they name.
  cells_.insert(cells_.begin() + index, std::move(line));
  ++rows_;
  changed();
}

void Grid::RemoveItem(int row) {
  // Fixed rows cannot be removed (error 5).
  if (row < fixedRows_ || row >= rows_) invalidCall();
  cells_.erase(cells_.begin() + row);
  --rows_;
  // A current row past the new end moves to the last row: Rows 3 with Row 2, removing row 2 gives
  // Row 1.
  if (row_ >= rows_) row_ = std::max(0, rows_ - 1);
  if (rowSel_ >= rows_ || colSel_ >= cols_) collapseSelection();
  changed();
}

void Grid::userClickCell(int row, int col) {
  if (!takesInput()) return;
  if (row < 0 || row >= rows_ || col < 0 || col >= cols_) return;
  // A click on a fixed row or column leaves that coordinate as it is but still runs Click; setRow
  // and setCol may run RowColChange before it.
  if (row >= fixedRows_) setRow(row);
  if (col >= fixedCols_) setCol(col);
  Click();
}

// ---- TabControl
void TabControl::setTabs(int count) {
  // At least one tab; added tabs get an empty caption and start enabled.
  if (count < 1) invalidProperty();
  captions_.resize(count);
  enabled_.resize(count, true);
  // The current tab moves onto the last remaining one without Click.
  if (tab_ >= count) tab_ = count - 1;
  changed();
}

void TabControl::setTab(int tab) {
  if (tab < 0 || tab >= Tabs()) invalidProperty();
  if (tab == tab_) return;
  int previous = tab_;
  tab_ = tab;
  changed();
  // Code may select a disabled tab; only userSelectTab refuses one.
  Click(previous);
}

std::string TabControl::TabCaption(int tab) const {
  if (tab < 0 || tab >= Tabs()) invalidIndex();
  return captions_[tab];
}

void TabControl::setTabCaption(int tab, std::string caption) {
  if (tab < 0 || tab >= Tabs()) invalidIndex();
  captions_[tab] = std::move(caption);
  changed();
}

bool TabControl::TabEnabled(int tab) const {
  if (tab < 0 || tab >= Tabs()) invalidIndex();
  return enabled_[tab];
}

void TabControl::setTabEnabled(int tab, bool enabled) {
  if (tab < 0 || tab >= Tabs()) invalidIndex();
  enabled_[tab] = enabled;
  changed();
}

void TabControl::userSelectTab(int tab) {
  if (!takesInput() || tab < 0 || tab >= Tabs() || !enabled_[tab]) return;
  setTab(tab);
}

// ---- DatePicker
bool IsValidDate(const Date& d) {
  static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (d.year < 1601 || d.year > 9999 || d.month < 1 || d.month > 12 || d.day < 1) return false;
  // Gregorian leap years: 2000 is one, 1900 is not, so 29 Feb 1900 is invalid.
  bool leap = (d.year % 4 == 0 && d.year % 100 != 0) || d.year % 400 == 0;
  int last = days[d.month - 1] + (d.month == 2 && leap ? 1 : 0);
  return d.day <= last;
}

void DatePicker::setValue(Date date) {
  if (!IsValidDate(date)) invalidProperty();
  if (date == value_) return;
  value_ = date;
  changed();
  // The picker runs Change for a new date, not Click.
  Change();
}

void DatePicker::setValueText(const std::string& text) {
  int m = 0, d = 0, y = 0;
  char tail = 0;
  // The trailing %c makes any text after the year count a fourth conversion, so "9/1/1939x" is
  // refused; an impossible date here raises error 13, not 380.
  if (std::sscanf(text.c_str(), "%d/%d/%d%c", &m, &d, &y, &tail) != 3 || !IsValidDate({y, m, d}))
    throw RuntimeError(platform::errTypeMismatch, "Type mismatch");
  setValue({y, m, d});
}

std::string DatePicker::ValueText() const {
  // No zero padding: 1 September 1939 reads "9/1/1939".
  return std::to_string(value_.month) + "/" + std::to_string(value_.day) + "/" + std::to_string(value_.year);
}

int DatePicker::DayOfWeek() const { return ui::DayOfWeek(value_); }

int DayOfWeek(const Date& date) {
  // Zeller's congruence over the Gregorian calendar: 0 is Saturday.
  int m = date.month, y = date.year;
  // January and February count as months 13 and 14 of the year before.
  if (m < 3) m += 12, --y;
  const int h = (date.day + 13 * (m + 1) / 5 + y + y / 4 - y / 100 + y / 400) % 7;
  // Shifts Saturday (h 0) to 7 and Sunday to 1. 1 Sep 1939: h = (1 + 26 + 1939 + 484 - 19 + 4) % 7
  // = 2435 % 7 = 6, which returns 6, Friday.
  return (h + 6) % 7 + 1;
}

void DatePicker::userSetDate(Date date) {
  // An invalid date from the window is ignored rather than raising error 380.
  if (!takesInput() || !IsValidDate(date)) return;
  setValue(date);
}

// ---- Menu
Menu::Menu(Form& form, std::string name, Menu* parentMenu, int index)
    : Control(form, std::move(name), index), parentMenu_(parentMenu) {
  // Each item registers with its parent menu, so SubItems lists them in construction order.
  if (parentMenu_) parentMenu_->subItems_.push_back(this);
}

void Menu::setCaption(std::string caption) {
  if (caption == caption_) return;
  caption_ = std::move(caption);
  changed();
}

void Menu::setChecked(bool checked) {
  if (checked == checked_) return;
  checked_ = checked;
  changed();
}

void Menu::userClick() {
  // The item and every menu above it must be visible and enabled: Save under a disabled File menu
  // does nothing.
  for (Menu* m = this; m; m = m->parentMenu_)
    if (!m->Visible() || !m->Enabled()) return;
  if (!Parent().Enabled()) return;
  Click();
}

// ---- CommonDialog
namespace {
void cancelled(const CommonDialog& dialog) {
  // Without CancelError a cancel simply returns and the caller goes on.
  if (dialog.CancelError) throw RuntimeError(platform::errCancel, "Cancel was selected.");
}
} // namespace

void CommonDialog::ShowOpen() {
  // The application's dialog service shows the dialog and answers false for a cancel.
  if (!Parent().App().dialogs().showOpen(*this)) cancelled(*this);
}

void CommonDialog::ShowSave() {
  if (!Parent().App().dialogs().showSave(*this)) cancelled(*this);
}

void CommonDialog::ShowFont() {
  if (!Parent().App().dialogs().showFont(*this)) cancelled(*this);
}

} // namespace ui
