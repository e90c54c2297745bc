// The control rules the program's handlers rely on, run headless.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "platform/error.h"
#include "platform/ui/application.h"
#include "platform/ui/controls.h"
#include "tests/doubles/headless_host.h"
#include "tests/doubles/scripted_dialogs.h"

namespace {

using platform::RuntimeError;

// A form whose handlers each add one line to log, naming the control and, where it matters, its
// value or index. A test then compares log with the exact sequence of handler runs it expects.
class TestForm : public ui::Form {
public:
  explicit TestForm(ui::Application& app) : ui::Form(app, "frmTest") {
    cmdGo.Click = [this] { log.push_back("cmdGo"); };
    chkBox.Click = [this] { log.push_back("chkBox=" + std::to_string(chkBox.Value())); };
    optA.Click = [this] { log.push_back("optA"); };
    optB.Click = [this] { log.push_back("optB"); };
    optC.Click = [this] { log.push_back("optC"); };
    // optC sits in fraOther, so it belongs to another option group than optA and optB, which share
    // the form itself.
    optC.setContainer(fraOther);
    cmbList.Click = [this] { log.push_back("cmbList=" + cmbList.Text()); };
    txtText.Change = [this] { log.push_back("txtText=" + txtText.Text()); };
    // The grid has rows 0 to 8 and columns 0 to 13; row 9 and column 14 are outside it, as the
    // error cases and the ColSel test rely on.
    flxGrid.setRows(9);
    flxGrid.setCols(14);
    flxGrid.Click = [this] { log.push_back("flxGrid " + std::to_string(flxGrid.Row()) + "," + std::to_string(flxGrid.Col())); };
    // Members 0, 1 and 2 are made, so index 3 is the missing member in the error cases.
    for (int i = 0; i < 3; ++i) chkDup.add(i);
    chkDup.Click = [this](int index) { log.push_back("chkDup(" + std::to_string(index) + ")"); };
    mnuHelpTip.Click = [this] { log.push_back("mnuHelpTip"); };
  }

  // The declaration order is the order in which the controls are made, and so their first tab
  // order: cmdGo gets TabIndex 0 and chkBox 1.
  ui::CommandButton cmdGo{*this, "cmdGo"};
  ui::CheckBox chkBox{*this, "chkBox"};
  ui::OptionButton optA{*this, "optA"};
  ui::OptionButton optB{*this, "optB"};
  ui::Frame fraOther{*this, "fraOther"};
  ui::OptionButton optC{*this, "optC"};
  ui::ComboBox cmbList{*this, "cmbList"};
  ui::TextBox txtText{*this, "txtText"};
  ui::Grid flxGrid{*this, "flxGrid"};
  ui::ControlArray<ui::CheckBox> chkDup{*this, "chkDup"};
  ui::Menu mnuHelp{*this, "mnuHelp"};
  // mnuHelpTip is made as a child of mnuHelp, so disabling mnuHelp stops its clicks.
  ui::Menu mnuHelpTip{*this, "mnuHelpTip", &mnuHelp};
  std::vector<std::string> log;
  int loads = 0;

protected:
  // Counts the loads, so a test can tell whether the form was loaded again or made fresh.
  void Form_Load() override { ++loads; }
};

// Members are made in declaration order: host and dialogs exist before app takes references to
// them, and the form is loaded last through app.
struct Harness {
  ui::HeadlessHost host;
  ui::ScriptedDialogs dialogs;
  ui::Application app{host, dialogs};
  // Loading the form here runs its Form_Load, so every Harness starts with loads at 1.
  TestForm& form = app.form<TestForm>(app);
};

TEST(Controls, ClickRunsOnAChangeAndNotOnARepeat) {
  struct Case {
    const char* what;
    std::function<void(TestForm&)> act;
    std::vector<std::string> expected;
  };
  const std::vector<Case> cases = {
      {"a filled list has no selection",
       [](TestForm& f) {
         f.cmbList.AddItem("Kuban");
         f.cmbList.AddItem("Pacific");
         // Filling a list selects nothing: ListIndex stays -1, Text stays empty, and no Click
         // runs.
         EXPECT_EQ(f.cmbList.ListIndex(), -1);
         EXPECT_EQ(f.cmbList.Text(), "");
       },
       {}},
      {"choosing an item runs Click once, choosing it again nothing",
       [](TestForm& f) {
         f.cmbList.AddItem("Kuban");
         f.cmbList.AddItem("Pacific");
         // The second setListIndex(1) changes nothing, so it runs no Click. setText("kuban") then
         // selects "Kuban", and the handler sees the item's own spelling.
         f.cmbList.setListIndex(1);
         f.cmbList.setListIndex(1);
         f.cmbList.setText("kuban");   // drop-down lists find their items regardless of case
       },
       {"cmbList=Pacific", "cmbList=Kuban"}},
      {"ticking a ticked box runs nothing",
       [](TestForm& f) {
         f.chkBox.setValue(1);
         f.chkBox.setValue(1);
         f.chkBox.setValue(0);
       },
       {"chkBox=1", "chkBox=0"}},
      {"a button pressed in code always runs, hidden or disabled",
       [](TestForm& f) {
         // Press runs Click whether the button is visible or enabled. setValue(true) on a button
         // runs it too, giving the third entry.
         f.cmdGo.Press();
         f.cmdGo.setVisible(false);
         f.cmdGo.Press();
         f.cmdGo.setEnabled(false);
         f.cmdGo.setValue(true);
       },
       {"cmdGo", "cmdGo", "cmdGo"}},
      {"a user cannot click a hidden or disabled button",
       [](TestForm& f) {
         // Only the first userClick runs: after that the button is either disabled or hidden.
         f.cmdGo.userClick();
         f.cmdGo.setEnabled(false);
         f.cmdGo.userClick();
         f.cmdGo.setEnabled(true);
         f.cmdGo.setVisible(false);
         f.cmdGo.userClick();
       },
       {"cmdGo"}},
      {"option buttons of one container exclude each other; another container keeps its own",
       [](TestForm& f) {
         // optB's userClick clears optA without running optA's Click, and the later setValue(true)
         // is no change. optC, in the other container, keeps its value throughout.
         f.optA.setValue(true);
         f.optC.setValue(true);
         f.optB.userClick();
         f.optB.setValue(true);
         EXPECT_FALSE(f.optA.Value());
         EXPECT_TRUE(f.optB.Value());
         EXPECT_TRUE(f.optC.Value());
       },
       {"optA", "optC", "optB"}},
      {"text boxes run Change on a change only",
       [](TestForm& f) {
         f.txtText.setText("a");
         f.txtText.setText("a");
         // userEdit counts as a change like setText does, so both the "a" and the "ab" lines
         // appear, but the repeated "a" does not.
         f.txtText.userEdit("ab");
       },
       {"txtText=a", "txtText=ab"}},
      {"control array members share one handler that is told the index",
       [](TestForm& f) {
         // A member is reached by call or by index alike, and its Click runs the array's one
         // handler with that member's index.
         f.chkDup(2).setValue(1);
         f.chkDup[0].userClick();
       },
       {"chkDup(2)", "chkDup(0)"}},
      {"a user's cell click makes the cell current and runs Click",
       [](TestForm& f) {
         f.flxGrid.setRow(3);   // moving the current cell runs no Click
         // The user's click on cell 5,2 makes it current. The click on fixed cell 0,0 still runs
         // Click but leaves 5,2 current, so both entries read "5,2".
         f.flxGrid.userClickCell(5, 2);
         f.flxGrid.userClickCell(0, 0);   // a fixed cell keeps the current cell
       },
       {"flxGrid 5,2", "flxGrid 5,2"}},
      {"menu items run when enabled",
       [](TestForm& f) {
         f.mnuHelpTip.userClick();
         // Disabling the parent menu stops clicks on its child item, which is itself still
         // enabled.
         f.mnuHelp.setEnabled(false);
         f.mnuHelpTip.userClick();
       },
       {"mnuHelpTip"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case gets a fresh Harness, so neither items nor log lines carry over from one case to
    // the next.
    Harness h;
    c.act(h.form);
    EXPECT_EQ(h.form.log, c.expected);
  }
}

TEST(Controls, WrongValuesAreRunTimeErrors) {
  struct Case {
    const char* what;
    std::function<void(TestForm&)> act;
    int number;
  };
  const std::vector<Case> cases = {
      {"Text of a drop-down list set to a text that is no item", [](TestForm& f) { f.cmbList.setText("Moon"); }, 383},
      {"ListIndex past the list", [](TestForm& f) { f.cmbList.setListIndex(0); }, 380},
      {"check box value 3", [](TestForm& f) { f.chkBox.setValue(3); }, 380},
      {"a cell outside the grid", [](TestForm& f) { f.flxGrid.setTextMatrix(9, 0, "x"); }, 381},
      {"a control array member that does not exist", [](TestForm& f) { f.chkDup(3).setValue(1); }, 340},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Harness h;
    // Each act must throw a RuntimeError with the case's number. Returning normally is a failure,
    // and any other exception type leaves the test.
    try {
      c.act(h.form);
      ADD_FAILURE() << "no error";
    } catch (const RuntimeError& e) {
      EXPECT_EQ(e.Number(), c.number);
    }
    // Even a failing setter must run no handler.
    EXPECT_TRUE(h.form.log.empty());
  }
}

TEST(Controls, AFailedTextSettingLeavesTheListAsItWas) {
  Harness h;
  h.form.cmbList.AddItem("Kuban");
  h.form.cmbList.setListIndex(0);
  // The rejected text must keep the earlier selection and its text, not clear them.
  EXPECT_THROW(h.form.cmbList.setText("Moon"), RuntimeError);
  EXPECT_EQ(h.form.cmbList.Text(), "Kuban");
}

// Items added together end as the same items added one by one: their order (a sorted list's
// too), the selection and its Click, NewIndex and ItemData.
TEST(Controls, ItemsAddedTogetherAreItemsAddedOneByOne) {
  struct Case {
    const char* what;
    bool sorted;
    std::vector<std::string> before, added;
    int selected;
  };
  const Case cases[] = {
      {"into an empty list", false, {}, {"10", "5", "15"}, -1},
      {"after a chosen item", false, {"Kuban", "Pacific"}, {"Crimea", "Moscow"}, 1},
      {"into a sorted list", true, {"Kuban", "Pacific"}, {"crimea", "Moscow", "zulu"}, 0},
      {"nothing", false, {"Kuban"}, {}, 0},
  };
  // Each case fills two fresh lists the same way, one taking the items by AddItem and one by
  // AddItems, and compares everything that can be seen of them.
  for (const Case& c : cases) {
    Harness one, together;
    for (Harness* h : {&one, &together}) {
      ui::ComboBox& list = h->form.cmbList;
      list.setSorted(c.sorted);
      for (const std::string& item : c.before) list.AddItem(item);
      if (c.selected >= 0) list.setListIndex(c.selected);
      // ItemData 7 on the first item shows whether the data moves with its item when a sorted
      // insert shifts it down.
      if (!c.before.empty()) list.setItemData(0, 7);
      // The log is cleared after the set-up, so only Clicks caused by the adding are compared.
      h->form.log.clear();
    }
    for (const std::string& item : c.added) one.form.cmbList.AddItem(item);
    together.form.cmbList.AddItems(c.added);
    const ui::ComboBox &a = one.form.cmbList, &b = together.form.cmbList;
    EXPECT_EQ(b.Items(), a.Items()) << c.what;
    EXPECT_EQ(b.ListIndex(), a.ListIndex()) << c.what;
    EXPECT_EQ(b.Text(), a.Text()) << c.what;
    EXPECT_EQ(b.NewIndex(), a.NewIndex()) << c.what;
    for (int i = 0; i < a.ListCount(); ++i) EXPECT_EQ(b.ItemData(i), a.ItemData(i)) << c.what << ", item " << i;
    EXPECT_EQ(together.form.log, one.form.log) << c.what << ": no Click for items added";
  }
}

// A run of numbers, which a list holds as the run until its texts are needed, answers every
// question as the same numbers added one by one do, before and after it is changed.
TEST(Controls, NumbersAddedAsARunAreNumbersAddedOneByOne) {
  struct Case {
    const char* what;
    bool sorted;
    std::vector<std::string> before;
    int from, to, step;
    bool twoDigits;
  };
  const Case cases[] = {
      {"spacings", false, {}, -14990, 15005, 5, false},
      {"minutes", false, {}, 0, 59, 1, true},
      {"a run that ends before its last step", false, {}, 10, 995, 10, false},
      {"after other items", false, {"Kuban"}, 1, 12, 1, false},
      {"into a sorted list", true, {}, 1, 12, 1, false},
      {"nothing", false, {}, 5, 4, 1, false},
  };
  // Texts that look like numbers but differ from the run's own texts: leading zeros, signs, a
  // trailing space, an exponent, the empty text and an overflowing number. FindExact and
  // FindNoCase must answer each one as they do for items added as text.
  const std::vector<std::string> sought = {"-14990", "15005", "15010", "-14995", "-3", "0", "00", "07", "7", "-0",
                                           "10", "990", "995", "+5", "5 ", "1e3", "abc", "", "99999999999999999999"};
  // What a caller can see of a list.
  auto seen = [&](const ui::ComboBox& list) {
    // Includes List(-1) and List(ListCount()), both outside the list, so out-of-range reads must
    // agree too.
    std::vector<std::string> out = {std::to_string(list.ListCount()), std::to_string(list.NewIndex()),
                                    std::to_string(list.ListIndex()), list.Text(), list.List(-1),
                                    list.List(list.ListCount())};
    for (int i = 0; i < list.ListCount(); ++i) out.push_back(list.List(i) + "/" + std::to_string(list.ItemData(i)));
    for (const std::string& text : sought)
      out.push_back(text + ":" + std::to_string(list.FindExact(text)) + "," + std::to_string(list.FindNoCase(text)));
    return out;
  };
  // What is done to it afterwards, each on a list fresh from its filling.
  const std::vector<std::function<void(ui::ComboBox&)>> changes = {
      [](ui::ComboBox&) {},
      [](ui::ComboBox& l) { l.setListIndex(l.ListCount() - 1); },
      [](ui::ComboBox& l) { l.setItemData(l.ListCount() - 1, 42); },
      [](ui::ComboBox& l) { l.setItemData(0, 0); },
      [](ui::ComboBox& l) { l.AddItem("Moscow", 1); },
      [](ui::ComboBox& l) { l.AddItem("x"); },
      [](ui::ComboBox& l) {
        l.setListIndex(l.ListCount() - 1);
        l.RemoveItem(0);
      },
      [](ui::ComboBox& l) { l.setList(0, "first"); },
      [](ui::ComboBox& l) {
        l.setItemData(0, 3);
        l.AddNumbers(100, 120, 10);
      },
      [](ui::ComboBox& l) { l.Clear(); },
  };
  for (const Case& c : cases) {
    for (std::size_t k = 0; k < changes.size(); ++k) {
      if (c.to < c.from && k > 0) break;
      Harness one, run;
      for (Harness* h : {&one, &run}) {
        ui::ComboBox& list = h->form.cmbList;
        list.setSorted(c.sorted);
        for (const std::string& item : c.before) list.AddItem(item);
        h->form.log.clear();
      }
      // The reference list gets each number as its text. With twoDigits a one-character text gets
      // a leading 0, so 7 becomes "07". The run 10 to 995 in steps of 10 stops at 990.
      for (int n = c.from; n <= c.to; n += c.step) {
        std::string text = std::to_string(n);
        if (c.twoDigits && text.size() < 2) text = "0" + text;
        one.form.cmbList.AddItem(text);
      }
      run.form.cmbList.AddNumbers(c.from, c.to, c.step, c.twoDigits);
      const ui::ComboBox &a = one.form.cmbList, &b = run.form.cmbList;
      EXPECT_EQ(seen(b), seen(a)) << c.what;
      if (c.to < c.from) continue;
      // The same change is made to both lists, and their answers, items and Click logs must still
      // match.
      changes[k](one.form.cmbList);
      changes[k](run.form.cmbList);
      EXPECT_EQ(seen(b), seen(a)) << c.what << ", change " << k;
      EXPECT_EQ(b.Items(), a.Items()) << c.what << ", change " << k;
      EXPECT_EQ(run.form.log, one.form.log) << c.what << ", change " << k;
    }
  }
}

// A list filled with the items of another holds what a copy of them would hold, and a change to
// either list, or to one of several that hold them, leaves the others as they were.
TEST(Controls, ItemsOfAnotherListAreACopyOfThem) {
  struct Case {
    const char* what;
    std::function<void(ui::ComboBox&)> fill;   // the source's items
  };
  const Case sources[] = {
      {"texts", [](ui::ComboBox& l) { l.AddItems({"Tiger", "Panther", "", "Tiger"}); }},
      {"a run of numbers", [](ui::ComboBox& l) { l.AddNumbers(-10, 10, 5); }},
      {"texts held by another list already", [](ui::ComboBox& l) { l.AddItems({"T-34", "KV-1"}); }},
  };
  const std::vector<std::pair<const char*, std::function<void(ui::ComboBox&)>>> changes = {
      {"none", [](ui::ComboBox&) {}},
      {"AddItem", [](ui::ComboBox& l) { l.AddItem("Maus", 1); }},
      {"RemoveItem", [](ui::ComboBox& l) { l.RemoveItem(0); }},
      {"setList", [](ui::ComboBox& l) { l.setList(1, "Elefant"); }},
      {"AddItems", [](ui::ComboBox& l) { l.AddItems({"x", "y"}); }},
      {"AddNumbers", [](ui::ComboBox& l) { l.AddNumbers(1, 3, 1); }},
      {"Clear", [](ui::ComboBox& l) { l.Clear(); }},
  };
  for (const Case& source : sources) {
    for (const auto& [what, change] : changes) {
      // Which list is changed: the source (0), a list holding its items (1), or none.
      for (int changed = 0; changed < 2; ++changed) {
        Harness h;
        ui::ComboBox from(h.form, "cmbFrom"), first(h.form, "cmbFirst"), second(h.form, "cmbSecond"),
            sorted(h.form, "cmbSorted"), filled(h.form, "cmbFilled");
        source.fill(from);
        ui::ComboBox earlier(h.form, "cmbEarlier");
        // For this source, earlier takes from's items first, so by the time the others copy them,
        // two lists already hold them.
        if (std::string(source.what) == "texts held by another list already") earlier.AddItemsOf(from);
        sorted.setSorted(true);
        filled.AddItem("Kuban");
        const std::vector<std::string> items = from.Items();
        // What each list holds when filled with copies of the texts.
        std::vector<std::string> sortedCopy = items;
        // The sorted list is expected in plain string order: the run -10 to 10 in steps of 5 sorts
        // as "-10", "-5", "0", "10", "5".
        std::stable_sort(sortedCopy.begin(), sortedCopy.end());
        std::vector<std::string> filledCopy = {"Kuban"};
        filledCopy.insert(filledCopy.end(), items.begin(), items.end());
        for (ui::ComboBox* list : {&first, &second, &sorted, &filled}) list->AddItemsOf(from);
        // NewIndex points at the last item copied: for the four texts that is 3, and for filled,
        // which already held "Kuban", it is 4.
        EXPECT_EQ(first.NewIndex(), static_cast<int>(items.size()) - 1);
        EXPECT_EQ(filled.NewIndex(), static_cast<int>(items.size()));
        ui::ComboBox& target = changed == 0 ? from : first;
        change(target);
        const std::vector<std::string> afterChange = target.Items();
        const std::string trace = std::string(source.what) + ", " + what + (changed == 0 ? " of the source" : " of a copy");
        // Only the changed list may differ from the source's original items; the copies, the
        // sorted list, the filled list and earlier keep theirs.
        EXPECT_EQ(from.Items(), changed == 0 ? afterChange : items) << trace;
        EXPECT_EQ(first.Items(), changed == 1 ? afterChange : items) << trace;
        EXPECT_EQ(second.Items(), items) << trace;
        EXPECT_EQ(sorted.Items(), sortedCopy) << trace;
        EXPECT_EQ(filled.Items(), filledCopy) << trace;
        EXPECT_EQ(second.ListCount(), static_cast<int>(items.size())) << trace;
        for (int i = 0; i < second.ListCount(); ++i) {
          EXPECT_EQ(second.List(i), items[i]) << trace;
          // FindExact gives the first index of a text, so both copies of "Tiger" must be found at
          // 0.
          EXPECT_EQ(second.FindExact(items[i]), static_cast<int>(std::find(items.begin(), items.end(), items[i]) - items.begin())) << trace;
        }
        if (std::string(source.what) == "texts held by another list already") {
          EXPECT_EQ(earlier.Items(), items) << trace;
        }
      }
    }
  }
}

TEST(Controls, AHandlerThatChangesItsOwnControlReentersAndEnds) {
  Harness h;
  TestForm& f = h.form;
  for (const char* item : {"0", "1", "2", "3", "4"}) f.cmbList.AddItem(item);
  int depth = 0, deepest = 0, runs = 0;
  // A rule in the style of the settings rules: a choice above 2 is pulled back to 2.
  f.cmbList.Click = [&] {
    // setListIndex(4) runs Click, which sets index 2 and so runs Click again nested inside the
    // first, at depth 2. That second run sees 2, sets nothing, and the recursion ends after two
    // runs.
    ++runs;
    ++depth;
    deepest = std::max(deepest, depth);
    if (f.cmbList.ListIndex() > 2) f.cmbList.setListIndex(2);
    --depth;
  };
  f.cmbList.setListIndex(4);
  EXPECT_EQ(f.cmbList.ListIndex(), 2);
  EXPECT_EQ(runs, 2);
  EXPECT_EQ(deepest, 2);
}

TEST(Controls, EditableComboKeepsTypedText) {
  Harness h;
  ui::ComboBox& c = h.form.cmbList;
  // As a DropDownCombo the list takes text that is no item. ListIndex is then -1, where a
  // drop-down list would raise an error instead.
  c.setStyle(ui::ComboBox::DropDownCombo);
  c.AddItem("Rookie");
  std::vector<std::string> changes;
  c.Change = [&] { changes.push_back(c.Text()); };
  c.setText("Novice");
  EXPECT_EQ(c.Text(), "Novice");
  EXPECT_EQ(c.ListIndex(), -1);
  c.setListIndex(0);
  EXPECT_EQ(c.Text(), "Rookie");
  // Change ran for the typed "Novice" only; choosing item 0 by setListIndex added no entry to
  // changes.
  EXPECT_EQ(changes, std::vector<std::string>{"Novice"});
}

TEST(Controls, GridCellsKeepTextAndColours) {
  Harness h;
  ui::Grid& g = h.form.flxGrid;
  // The colours go to the current cell, so Row 1 and Col 0 are set first. setRows(12) must keep
  // both the text and the colours of existing cells.
  g.setTextMatrix(1, 3, "Bf-109G-6");
  g.setRow(1);
  g.setCol(0);
  g.setCellBackColor(ui::kRed);
  g.setCellForeColor(ui::kWhite);
  g.setRows(12);
  EXPECT_EQ(g.TextMatrix(1, 3), "Bf-109G-6");
  EXPECT_EQ(g.CellBackColorAt(1, 0), ui::kRed);
  EXPECT_EQ(g.CellForeColorAt(1, 0), ui::kWhite);
  EXPECT_EQ(g.CellBackColorAt(2, 0), ui::kDefaultColor);
  // Clear empties the cell texts but keeps their colours.
  g.Clear();
  EXPECT_EQ(g.TextMatrix(1, 3), "");
  EXPECT_EQ(g.CellBackColorAt(1, 0), ui::kRed);
}

TEST(Controls, GridSelectionCollapsesWhenTheCurrentCellIsSet) {
  Harness h;
  ui::Grid& g = h.form.flxGrid;
  g.setRow(3);
  g.setCol(1);
  // setColSel stretches the selection from the current cell to column 13, with RowSel staying on
  // row 3.
  g.setColSel(13);
  EXPECT_EQ(g.RowSel(), 3);
  EXPECT_EQ(g.ColSel(), 13);
  g.setRow(3);   // the same row still collapses the selection
  EXPECT_EQ(g.ColSel(), 1);
  g.setColSel(13);
  g.setCol(2);
  EXPECT_EQ(g.RowSel(), 3);
  EXPECT_EQ(g.ColSel(), 2);
  g.setRowSel(5);
  // Cutting the grid to 4 rows drops RowSel 5 back to the current row 3. Column 14 is past the 14
  // columns 0 to 13, so setting ColSel to it throws.
  g.setRows(4);   // a selection outside the grid is dropped with the rows
  EXPECT_EQ(g.RowSel(), 3);
  EXPECT_THROW(g.setColSel(14), platform::RuntimeError);
}

class ModalForm : public ui::Form {
public:
  explicit ModalForm(ui::Application& app) : ui::Form(app, "frmModal") {
    // Hiding the form is what ends a modal Show of it, so the OK button alone lets Show return.
    OKButton.Click = [this] { Hide(); };
  }
  ui::CommandButton OKButton{*this, "OKButton"};
};

TEST(Forms, LoadShowHideAndUnload) {
  Harness h;
  EXPECT_EQ(h.form.loads, 1);
  // form<TestForm> returns the loaded form without running Form_Load again.
  h.app.form<TestForm>(h.app);   // a loaded form is not loaded again
  EXPECT_EQ(h.form.loads, 1);

  h.form.chkBox.setValue(1);
  h.form.Hide();
  h.form.Show();
  EXPECT_EQ(h.app.form<TestForm>(h.app).chkBox.Value(), 1);   // hidden forms keep their values

  // Unload reports true. Afterwards the application holds no TestForm, and asking for one makes a
  // new form with default values and a single load.
  EXPECT_TRUE(h.app.Unload(h.form));
  EXPECT_EQ(h.app.loaded<TestForm>(), nullptr);
  TestForm& fresh = h.app.form<TestForm>(h.app);   // an unloaded form kept nothing
  EXPECT_EQ(fresh.chkBox.Value(), 0);
  EXPECT_EQ(fresh.loads, 1);
}

TEST(Forms, ModalShowRunsUntilTheFormHides) {
  Harness h;
  ModalForm& modal = h.app.form<ModalForm>(h.app);
  int shownWhileModal = 0;
  // The handler runs while the modal Show is in progress. It counts the form as visible and then
  // presses OK, whose Hide lets Show return.
  h.host.whenModal("frmModal", [&](ui::Form& f) {
    shownWhileModal += f.Visible() ? 1 : 0;
    static_cast<ModalForm&>(f).OKButton.userClick();
  });
  modal.Show(ui::Form::vbModal, &h.form);
  EXPECT_EQ(shownWhileModal, 1);
  EXPECT_FALSE(modal.Visible());

  // A form already shown modeless cannot be shown modally.
  modal.Show();
  // Showing modally a form already shown modeless must raise error 400.
  try {
    modal.Show(ui::Form::vbModal);
    ADD_FAILURE() << "no error";
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.Number(), 400);
  }
}

TEST(Forms, AModalFormWithoutAScriptFailsLoudly) {
  Harness h;
  ModalForm& modal = h.app.form<ModalForm>(h.app);
  // Without a whenModal script, the headless host throws ScriptError instead of waiting for a
  // user.
  EXPECT_THROW(modal.Show(ui::Form::vbModal), ui::ScriptError);
}

TEST(Forms, TheGreyedCloseBoxRefusesTheFrameButNotCode) {
  Harness h;
  // With the close item of the system menu set as here, the form reports its close box as
  // disabled. The user's close is then refused, while Unload from code still succeeds.
  ui::SystemMenu::Item& close = h.form.SysMenu().Items().back();
  close.state = 3;
  close.id = -10;
  EXPECT_FALSE(h.form.CloseBoxEnabled());
  EXPECT_FALSE(h.form.userClose());
  EXPECT_TRUE(h.form.IsLoaded());
  EXPECT_TRUE(h.app.Unload(h.form));
}

TEST(Controls, ATextBoxTakesTheUsersTextAndCaretTogether) {
  Harness h;
  ui::TextBox& box = h.form.txtText;
  std::vector<std::string> seen;
  box.Change = [&] { seen.push_back(box.Text() + "|" + std::to_string(box.SelStart())); };
  // setText puts the caret at 0, as the first line of seen shows, and the later setSelStart(3) is
  // a placement by code.
  box.setText("abc");
  box.setSelStart(3);
  const unsigned placed = box.CaretPlacements();
  // Typed in the middle: the handler sees the caret after the typed letter, not one clamped
  // against the old text.
  box.userEdit("abXc", 3);
  // Selecting runs no Change; it only moves SelStart and SelLength.
  box.userSelect(1, 2);
  EXPECT_EQ(box.SelStart(), 1);
  EXPECT_EQ(box.SelLength(), 2);
  box.userEdit("aYc", 2);   // a selection typed over
  box.userEdit("aYcdef");   // no caret given: at the end
  EXPECT_EQ(box.SelStart(), 6);
  EXPECT_EQ(box.CaretPlacements(), placed) << "the user's caret is no placement by code";
  box.setMaxLength(4);
  // MaxLength 4 cuts the typed "aYcdefgh" to "aYcd", and the caret given as 8 ends at 4, the end
  // of the kept text.
  box.userEdit("aYcdefgh", 8);
  EXPECT_EQ(box.Text(), "aYcd");
  EXPECT_EQ(box.SelStart(), 4);
  box.setLocked(true);
  // A locked box ignores the user's edit: its text stays and no Change runs.
  box.userEdit("locked");
  EXPECT_EQ(seen, (std::vector<std::string>{"abc|0", "abXc|3", "aYc|2", "aYcdef|6", "aYcd|4"}));

  // Code's carets count, also one set where the caret already is; a selection stays in the text.
  box.setSelStart(1);
  box.setSelStart(1);
  box.setSelLength(10);
  // Three placements by code: both setSelStart(1) calls and setSelLength. The length 10 is cut to
  // the 3 characters after position 1 of "aYcd".
  EXPECT_EQ(box.CaretPlacements(), placed + 3);
  EXPECT_EQ(box.SelLength(), 3);
  box.setText("ab");   // a shorter text takes the selection with it
  EXPECT_EQ(box.SelStart(), 1);
  EXPECT_EQ(box.SelLength(), 1);
}

TEST(Forms, TheTabOrderIsTheOrderOfMakingUntilCodeMovesAControl) {
  Harness h;
  TestForm& f = h.form;
  EXPECT_EQ(f.cmdGo.TabIndex(), 0);
  EXPECT_EQ(f.chkBox.TabIndex(), 1);
  // Moving txtText to 0 shifts every control that was at 0 or later up by one, so cmdGo goes from
  // 0 to 1.
  f.txtText.setTabIndex(0);   // the others move up by one
  EXPECT_EQ(f.txtText.TabIndex(), 0);
  EXPECT_EQ(f.cmdGo.TabIndex(), 1);
  f.cmdGo.setTabIndex(1000);   // past the end: the last place
  EXPECT_EQ(f.TabOrder().back(), &f.cmdGo);
  // setTabOrder puts the listed controls first, in the given order, and the rest keep their
  // relative order after them. The count of entries stays that of the controls.
  f.setTabOrder({&f.cmbList, &f.optB});
  EXPECT_EQ(f.TabOrder()[0], &f.cmbList);
  EXPECT_EQ(f.TabOrder()[1], &f.optB);
  EXPECT_EQ(f.TabOrder()[2], &f.txtText);
  EXPECT_EQ(f.TabOrder().size(), f.Controls().size());
  // setTabOrderLast moves the listed controls to the end in the given order, so optB moves up to
  // the first place.
  f.setTabOrderLast({&f.cmbList, &f.txtText});
  EXPECT_EQ(f.TabOrder()[0], &f.optB);
  EXPECT_EQ(f.TabOrder()[f.TabOrder().size() - 2], &f.cmbList);
  EXPECT_EQ(f.TabOrder().back(), &f.txtText);
  EXPECT_THROW(f.chkBox.setTabIndex(-1), RuntimeError);
}

TEST(Forms, EnterPressesTheDefaultButtonUnlessTheFocusedControlTakesIt) {
  Harness h;
  h.form.cmdGo.setDefault(true);
  h.form.txtText.SetFocus();
  h.app.setActiveForm(&h.form);
  // With the text box focused, the first Enter presses the default button. Once KeyPress sets the
  // key to 0, the second Enter presses nothing, leaving a single "cmdGo".
  h.app.SendEnter();
  h.form.txtText.KeyPress = [](int& key) { key = 0; };
  h.app.SendEnter();
  EXPECT_EQ(h.form.log, std::vector<std::string>{"cmdGo"});
}

TEST(Dialogs, BoxesAreRecordedAndAnsweredFromTheScript) {
  Harness h;
  h.dialogs.answer(ui::Answer::No, "Continue?");
  // The scripted answer No is returned for the box whose text matches. A box without a title of
  // its own gets the application's title.
  EXPECT_EQ(ui::MsgBox(h.app, "Continue?", ui::Buttons::YesNo, ui::Icon::Question), ui::Answer::No);
  EXPECT_EQ(h.dialogs.last().title, "AldevroneFB");   // no title of its own: the program's
  EXPECT_EQ(h.dialogs.last().icon, ui::Icon::Question);

  // An unscripted box throws ScriptError, and so does one whose text does not match the next
  // scripted box.
  EXPECT_THROW(ui::MsgBox(h.app, "Nobody expects this"), ui::ScriptError);
  h.dialogs.ok("something else");
  EXPECT_THROW(ui::MsgBox(h.app, "Another text"), ui::ScriptError);
}

TEST(Dialogs, TheSharedFileDialogKeepsItsSettings) {
  Harness h;
  struct Owner : ui::Form {
    explicit Owner(ui::Application& app) : ui::Form(app, "frmOwner") {}
    ui::CommonDialog dlgFile{*this, "dlgFile"};
  };
  Owner& owner = h.app.form<Owner>(h.app);
  owner.dlgFile.Filter = "Set-up (*.vxmg)|*.vxmg";
  // Choices are scripted in order: the first ShowOpen gets the path, and the next dialog gets
  // nullopt, which is a cancel.
  h.dialogs.chooseFile("C:\\Missions\\one.vxmg").chooseFile(std::nullopt);
  owner.dlgFile.ShowOpen();
  EXPECT_EQ(owner.dlgFile.FileName, "C:\\Missions\\one.vxmg");
  // FileTitle is the part of FileName after the last backslash.
  EXPECT_EQ(owner.dlgFile.FileTitle, "one.vxmg");
  owner.dlgFile.ShowSave();   // cancelled: the name stays
  EXPECT_EQ(owner.dlgFile.FileName, "C:\\Missions\\one.vxmg");
  EXPECT_EQ(owner.dlgFile.Filter, "Set-up (*.vxmg)|*.vxmg");
  // With CancelError set, a cancelled dialog raises error 32755 instead of returning with the old
  // name.
  owner.dlgFile.CancelError = true;
  h.dialogs.chooseFile(std::nullopt);
  try {
    owner.dlgFile.ShowOpen();
    ADD_FAILURE() << "no error";
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.Number(), 32755);
  }
}

TEST(Events, NothingEscapesTheGuardAndAnInvisibleProgramEnds) {
  Harness h;
  h.form.Show();
  h.form.cmdGo.Click = [] { throw RuntimeError(53, "File not found"); };
  h.dialogs.ok("File not found");
  // The guard catches the RuntimeError and shows it as a box, answered by the scripted OK, and the
  // program keeps running.
  ui::guardEvent(h.app, [&] { h.form.cmdGo.userClick(); });
  EXPECT_FALSE(h.app.Ended());

  h.form.cmdGo.Click = [&] { h.form.Hide(); };
  // Hiding the only shown form inside an event ends both the application and the host.
  ui::guardEvent(h.app, [&] { h.form.cmdGo.userClick(); });
  EXPECT_TRUE(h.app.Ended());
  EXPECT_TRUE(h.host.ended());
}

} // namespace

namespace {

TEST(Forms, AModalWindowThatUnloadsItselfOutsideAnEventIsKeptUntilShowReturns) {
  Harness h;
  ModalForm& modal = h.app.form<ModalForm>(h.app);
  // The Unload happens inside the modal Show but outside guardEvent. Show must still return
  // without using the destroyed window, and the form must count as unloaded.
  modal.OKButton.Click = [&] { h.app.Unload(modal); };
  h.host.whenModal("frmModal", [](ui::Form& f) { static_cast<ModalForm&>(f).OKButton.userClick(); });
  modal.Show(ui::Form::vbModal);   // must not touch a destroyed window
  EXPECT_EQ(h.app.loaded<ModalForm>(), nullptr);
}

// A window that counts how many of its kind are destroyed, and can unload itself while loading.
class CountedForm : public ui::Form {
public:
  CountedForm(ui::Application& app, bool unloadWhileLoading)
      : ui::Form(app, "frmCounted"), unloadWhileLoading_(unloadWhileLoading) {
    cmdExit.Click = [this] {
      // Unload from the form's own handler; reading destroyed just after shows whether this form
      // was already destroyed.
      App().Unload(*this);
      afterUnload = destroyed;   // its own members are still there
    };
  }
  // Counts destructor runs across every CountedForm. It is static, so each test resets it before
  // use.
  ~CountedForm() override { ++destroyed; }

  ui::CommandButton cmdExit{*this, "cmdExit"};
  int afterUnload = -1;
  static inline int destroyed = 0;

protected:
  void Form_Load() override {
    // An Unload made from Form_Load, while the application is still loading this form.
    if (unloadWhileLoading_) App().Unload(*this);
  }

private:
  bool unloadWhileLoading_;
};

TEST(Forms, AWindowUnloadedByItsOwnCodeLivesUntilTheEventIsOver) {
  Harness h;
  CountedForm::destroyed = 0;
  CountedForm& counted = h.app.form<CountedForm>(h.app, false);
  counted.Show();
  // Inside the event the unloaded form is still alive, destroyed staying 0. It is destroyed once
  // guardEvent returns.
  ui::guardEvent(h.app, [&] {
    counted.cmdExit.userClick();
    EXPECT_EQ(counted.afterUnload, 0);
    EXPECT_EQ(CountedForm::destroyed, 0);
  });
  EXPECT_EQ(CountedForm::destroyed, 1);
  EXPECT_EQ(h.app.loaded<CountedForm>(), nullptr);

  // A window that unloads itself in its Load (a data file missing) is not destroyed in it.
  ui::guardEvent(h.app, [&] {
    // The form unloads itself during its own load, yet it is destroyed only after the event, which
    // takes the count from 1 to 2.
    h.app.form<CountedForm>(h.app, true);
    EXPECT_EQ(CountedForm::destroyed, 1);
  });
  EXPECT_EQ(CountedForm::destroyed, 2);
  EXPECT_EQ(h.app.loaded<CountedForm>(), nullptr);
}

TEST(Forms, AHandlerRunOutsideAnEventThatUnloadsAWindowFailsTheTest) {
  // The host runs every press inside an event; a test that presses outside one is told so
  // before any window goes.
  Harness h;
  CountedForm::destroyed = 0;
  CountedForm& counted = h.app.form<CountedForm>(h.app, false);
  EXPECT_THROW(counted.cmdExit.Press(), ui::ScriptError);
  // The refused Press leaves the same form loaded.
  EXPECT_EQ(h.app.loaded<CountedForm>(), &counted);
}

TEST(Forms, AHostThatLetsAHandlerRunOutsideAnEventStillFreesNoWindowUnderIt) {
  struct QuietHost : ui::HeadlessHost {
    // This host ignores an unload outside an event, so Press goes on and unloads the form without
    // destroying it.
    void unloadedOutsideEvent(ui::Form&) override {}
  };
  QuietHost host;
  ui::ScriptedDialogs dialogs;
  ui::Application app{host, dialogs};
  CountedForm::destroyed = 0;
  CountedForm& counted = app.form<CountedForm>(app, false);
  counted.cmdExit.Press();
  // afterUnload 0 shows the form was still alive right after its own Unload.
  EXPECT_EQ(counted.afterUnload, 0);
  EXPECT_EQ(app.loaded<CountedForm>(), nullptr);
  // What nothing runs any more goes with the next unload that runs outside every handler.
  app.Unload(app.form<TestForm>(app));
  // Unloading TestForm outside every handler destroys the CountedForm left behind, bringing the
  // count to 1.
  EXPECT_EQ(CountedForm::destroyed, 1);
}

} // namespace
