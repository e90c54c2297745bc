// The mission briefer's window: its design, Load handler, editing tools, arena script tools,
// help and Exit.
#include "app/briefing/frmVXMB.h"

#include "app/common/boxes.h"
#include "app/common/filehelpers.h"
#include "app/common/text.h"
#include "app/common/traps.h"
#include "app/common/windowkit.h"
#include "app/shell/frmMain.h"
#include "app/shell/tips.h"

namespace app {

namespace {

// The briefer's own settings: its font and the author's name.
constexpr const char* kFontFile = "VXMBFont.ini";
// LoadAuthor reads this file and SaveBrieferSettings writes it, each through settingsFile.
constexpr const char* kAuthorFile = "VXMBAuthor.ini";

// The line break used by the text boxes, both for the sample script's lines and inside message
// boxes.
constexpr const char* kCrLf = "\r\n";

// The right column, and the arena script frame's box in its two sizes.
constexpr int kRight = 6960, kRightWidth = 5535;
constexpr int kScriptWidth = 3735, kScriptHeight = 615;
constexpr int kScriptWideWidth = 5295, kScriptTallHeight = 2535;
// The frame keeps this room around the script box: its label above, its buttons below.
constexpr int kScriptTop = 570, kScriptBelow = 90 + 375 + 120;
// The script frame's top right corner, under the tools.
constexpr int kScriptFrameRight = kRight + kRightWidth, kScriptFrameTop = 5055;

} // namespace

// design() places and captions every control before bind() attaches the handlers; design() calls
// cmdShrink_Click directly to give the script frame its first size.
frmVXMB::frmVXMB(Program& p) : ui::Form(p, "frmVXMB"), program_(p) {
  design();
  bind();
}

// Builds three regions: the briefing fields on the left, each with a yellow help button, the file,
// language and mission details on the right, and the script frame under the tools.
void frmVXMB::design() {
  setCaption(kCaption);
  SetDesignSize(*this, 12615, 8970);
  setStartUpPosition(vbStartUpScreen);

  // ---- The briefing's fields, left
  constexpr int left = 120, width = 6000, help = 6180, helpWidth = 540;
  // Adds a cmdH member at the given index and container; cmdH_Click turns that index into help
  // topic index + 1.
  auto helpButton = [&](int index, ui::Container& in, int x, int y) {
    PlaceButton(cmdH.add(index), in, "Help", x, y, helpWidth, 285);
    cmdH(index).setBackColor(kYellow);
  };
  PlaceLabel(Label1, *this, "Mission File Name", left, 120, width);
  txtFile.Move(left, 375, width, 285);
  helpButton(0, *this, help, 375);
  PlaceLabel(Label2, *this, "Mission Name in Selection Menu", left, 780, width);
  txtName.Move(left, 1035, width, 285);
  helpButton(1, *this, help, 1035);
  PlaceLabel(Label3, *this, "Summary Prior to Briefing", left, 1440, width);
  txtShort.setMultiLine(true);
  txtShort.Move(left, 1695, width, 825);
  helpButton(2, *this, help, 1695);
  PlaceLabel(Label4, *this, "Briefing Text (Displayed to Both Teams)", left, 2640, width);
  // txtBrief index 0 is the both-teams box, indexes 1 to 3 are the team boxes in fraMP and 4 is
  // the script, in the same order as BriefingBox.
  ui::TextBox& both = txtBrief.add(0);
  both.setMultiLine(true);
  both.Move(left, 2895, width, 3000);
  helpButton(3, *this, help, 2895);

  PlaceCheck(chkMP, *this, "Check to Enable Multiplayer Briefing", left, 6015, 4500);
  helpButton(4, *this, help, 6000);
  fraMP.Move(left, 6330, 6600, 2520);
  static const char* const kTeamLabels[] = {"Text Displayed when NO team is selected",
                                            "Text Displayed to RED/ALLIED Team only",
                                            "Text Displayed to BLUE/AXIS Team only"};
  for (int i = 0; i < 3; ++i) {
    // Three columns 2160 apart: x is 120, 2280 and 4440, and each box is 2040 wide.
    const int x = 120 + i * 2160;
    // lblMP indexes 0 to 2 label the team boxes and index 3 labels the script, so chkMP_Click
    // greys all four labels together.
    PlaceLabel(lblMP.add(i), fraMP, kTeamLabels[i], x, 240, 2040, 420);
    ui::TextBox& box = txtBrief.add(i + 1);
    box.setContainer(fraMP);
    box.setMultiLine(true);
    box.Move(x, 690, 2040, 1710);
  }

  // ---- Files, language and the mission's particulars, right
  const int step = 1420;
  // The four top buttons sit 1420 apart from kRight: at 6960, 8380, 9800 and 11220.
  PlaceButton(cmdOpen, *this, "&Open Brief", kRight, 120, 1275, 375);
  PlaceButton(cmdSave, *this, "&Save Brief", kRight + step, 120, 1275, 375);
  PlaceButton(cmhHelp, *this, "&Instructions", kRight + 2 * step, 120, 1275, 375);
  cmhHelp.setToolTipText("Simple Instructions, Editing, etc.");
  cmhHelp.setBackColor(kYellow);
  PlaceButton(cmdExit, *this, "E&xit", kRight + 3 * step, 120, 1275, 375);

  PlaceLabel(Label5, *this, "Select Briefing Language", kRight, 615, 2700);
  PlaceList(cmbLanguage, *this, kRight, 870, 2700);
  cmbLanguage.setFontName("Courier New");
  cmbLanguage.setToolTipText("Pick Language Used");
  helpButton(6, *this, kRight + 2820, 870);
  PlaceLabel(Label6, *this, "Mission Title", kRight, 1305, 4800);
  txtTitle.Move(kRight, 1560, 4875, 285);
  helpButton(7, *this, kRight + 4995, 1560);
  PlaceLabel(Label7, *this, "Mission Type", kRight, 1965, 2700);
  // The types offered can be chosen or typed.
  cmbType.setStyle(ui::ComboBox::DropDownCombo);
  cmbType.Move(kRight, 2220, 2700, kListHeight);
  dtpDate.Move(kRight + 2820, 2220, 2055, kListHeight);
  dtpDate.setToolTipText("Select a date for your mission.");
  PlaceLabel(Label8, *this, "Mission Author/Editor's Name", kRight, 2655, 4800);
  txtAuthor.Move(kRight, 2910, 4875, 285);

  Frame1.setCaption(" Tools ");
  Frame1.Move(kRight, 3315, kRightWidth, 1620);
  const int column = 1800, buttonWidth = 1695;
  // Tool buttons form a grid in Frame1, with column c at 120 + 1800·c and row r at 270 + 450·r;
  // Clear All Text (2, 0) lands at 3720, 270.
  auto tool = [&](ui::CommandButton& button, const char* caption, int col, int row) {
    PlaceButton(button, Frame1, caption, 120 + col * column, 270 + row * 450, buttonWidth, 375);
  };
  tool(cmdFonts, "Change &Font", 0, 0);
  tool(cmdClear, "&Clear Text", 1, 0);
  tool(cmdClearAll, "Clear &All Text", 2, 0);
  tool(cmdHead, "Ins. &Mission Info", 0, 1);
  tool(cmdSummary, "Insert S&ummary", 1, 1);
  tool(cmdLine1, "Ins. Single Lin&e", 0, 2);
  tool(cmdLine2, "Insert &Double Line", 1, 2);

  // ---- The arena server's script
  fraFBD.setCaption("FBDaemon");
  PlaceLabel(lblMP.add(3), fraFBD, "FBDaemon Code (FBD DF Arenas)", 120, 285, kScriptWidth);
  ui::TextBox& script = txtBrief.add(4);
  script.setContainer(fraFBD);
  script.setMultiLine(true);
  cmdExpand.setContainer(fraFBD);
  cmdShrink.setContainer(fraFBD);
  cmdFBD.setContainer(fraFBD);
  cmdWeb.setContainer(fraFBD);
  cmdFBD.setCaption("Sample");
  cmdWeb.setCaption("FBD Website");
  cmdExpand.setCaption("Expand Window");
  cmdShrink.setCaption("Shrink");
  // The script's help button is cmdH(5), so it opens topic 6, and placeScript moves it with the
  // other script buttons.
  PlaceButton(cmdH.add(5), fraFBD, "Help", 0, 0, helpWidth, 375);
  cmdH(5).setBackColor(kYellow);
  // design() sets no size for the script box or its frame; this call gives them the small size and
  // shows Expand.
  cmdShrink_Click();
}

void frmVXMB::bind() {
  chkMP.Click = [this] { chkMP_Click(); };
  cmdExpand.Click = [this] { cmdExpand_Click(); };
  cmdShrink.Click = [this] { cmdShrink_Click(); };
  cmdClear.Click = [this] { cmdClear_Click(); };
  cmdClearAll.Click = [this] { cmdClearAll_Click(); };
  cmdLine1.Click = [this] { cmdLine1_Click(); };
  cmdLine2.Click = [this] { cmdLine2_Click(); };
  cmdFonts.Click = [this] { cmdFonts_Click(); };
  cmdFBD.Click = [this] { cmdFBD_Click(); };
  cmdWeb.Click = [this] { cmdWeb_Click(); };
  cmhHelp.Click = [this] { cmhHelp_Click(); };
  cmdH.Click = [this](int index) { cmdH_Click(index); };
  cmdExit.Click = [this] { cmdExit_Click(); };
  cmdOpen.Click = [this] { cmdOpen_Click(); };
  cmdSave.Click = [this] { cmdSave_Click(); };
  cmbLanguage.Click = [this] { cmbLanguage_Click(); };
  cmdHead.Click = [this] { cmdHead_Click(); };
  cmdSummary.Click = [this] { cmdSummary_Click(); };

  // The field that got the focus last is the one the tools act on; the window's other
  // controls leave none active, the tools themselves keep it.
  for (int i = 0; i <= 4; ++i) txtBrief(i).GotFocus = [this, i] { activeField_ = kBrief0 + i; };
  txtShort.GotFocus = [this] { activeField_ = kShort; };
  txtAuthor.GotFocus = [this] { activeField_ = kAuthor; };
  txtTitle.GotFocus = [this] { activeField_ = kTitle; };
  txtName.GotFocus = [this] { activeField_ = kName; };
  for (ui::Control* c : std::initializer_list<ui::Control*>{&cmdOpen, &cmdSave, &cmhHelp, &cmdExit, &cmdFonts,
                                                            &cmdExpand, &cmdShrink, &cmdWeb, &chkMP, &cmbLanguage,
                                                            &cmbType, &dtpDate})
    c->GotFocus = [this] { activeField_ = kNoField; };
  // design() has already added every cmdH member by this point, so each one gets this handler.
  for (ui::CommandButton* c : cmdH.members()) c->GotFocus = [this] { activeField_ = kNoField; };
}

void frmVXMB::Form_Load() {
  Program& p = program_;
  // The toggle runs first, so the four section boxes start enabled or greyed to match the check
  // box.
  chkMP_Click();
  // The date picker starts on today, as a new date picker does.
  const platform::DateTime today = p.clock().now();
  dtpDate.setValue({today.year, today.month, today.day});
  // Per-opening state is reset: no active field and no save from Exit, with loading_ set while the
  // lists and settings load.
  activeField_ = kNoField;
  exitSave_ = false;
  loading_ = true;
  // A step that fails ends the loading quietly; the window shows what was set up.
  const bool loaded = SkipOnError([&] {
    LoadListFromFile(p, cmbLanguage, "mb_language.ini");
    // A missing list has run the shutdown, which unloaded this window.
    if (!IsLoaded()) return;
    LoadAuthor();
    DefLanguage();
    // English is both the previous language and the selection before cmbLanguage_Click runs at the
    // end of this block.
    previousLanguage_ = kEnglish;
    cmbLanguage.setText(kEnglish);
    const std::string fontFile = settingsFile(kFontFile);
    // Without the font file kDefaultFont is used; MyFontChange then applies it to the editing
    // fields.
    fontName_ = FileExists(fontFile) ? OneLineFile(fontFile, false) : kDefaultFont;
    MyFontChange(fontName_);
    cmbLanguage_Click();
  });
  // loading_ is cleared whatever the block did, before the check for an unloaded window returns.
  loading_ = false;
  if (!IsLoaded()) return;
  // The first mission type is picked only when the whole block ran and the list has entries.
  if (loaded && cmbType.ListCount() > 0) cmbType.setListIndex(0);
  lastFolder_.clear();
  // Only Exit closes the window, which gives the main window back.
  closeBox_.PrepareAndGrey();
}

// ---- Fonts, author, help

void frmVXMB::MyFontChange(const std::string& fontName) {
  // Each field gets the font name, bold and size 8: author, name, summary, title, the five
  // briefing boxes and the type list.
  Trapped(program_, "Error: VXMB->MyFontChange", [&] {
    txtName.setFontName(fontName);
    std::vector<ui::Control*> fields{&txtAuthor, &txtName, &txtShort, &txtTitle};
    for (int i = 0; i <= 4; ++i) fields.push_back(&txtBrief(i));
    fields.push_back(&cmbType);
    for (ui::Control* c : fields) {
      c->setFontName(fontName);
      c->setFontBold(true);
      c->setFontSize(8);
    }
  });
}

void frmVXMB::LoadAuthor() {
  const std::string file = settingsFile(kAuthorFile);
  // The author is the file's one line, or kDefaultAuthor when there is no file.
  txtAuthor.setText(FileExists(file) ? OneLineFile(file, false) : kDefaultAuthor);
}

void frmVXMB::SaveBrieferSettings() {
  // A blank author becomes the default in the box as well as in the file; the file gets the
  // trimmed text.
  if (TrimBlanks(txtAuthor.Text()).empty()) txtAuthor.setText(kDefaultAuthor);
  OneLineFile(settingsFile(kAuthorFile), true, TrimBlanks(txtAuthor.Text()));
  // The font saved is fontName_, the last one chosen or loaded, not read from a control.
  OneLineFile(settingsFile(kFontFile), true, fontName_);
}

void frmVXMB::MyHelp(int n) {
  Trapped(program_, "Error: VXMB->MyHelp", [&] {
    // Help text comes from VXMBHelp.ini in the settings folder; without that file nothing is shown
    // and no message appears.
    const std::string file = settingsFile("VXMBHelp.ini");
    if (FileExists(file)) tips(program_, n, file);
  });
}

void frmVXMB::cmhHelp_Click() { MyHelp(0); }
// cmdH index i opens topic i + 1, and topic 0 belongs to the Instructions button.
void frmVXMB::cmdH_Click(int index) { MyHelp(index + 1); }

void frmVXMB::cmdFonts_Click() {
  ui::CommonDialog& dialog = program_.form<frmMain>().dlgFile;
  dialog.CancelError = false;
  dialog.FontName = fontName_;
  dialog.ShowFont();
  // An empty FontName after the dialog keeps the current font; otherwise the choice is stored in
  // fontName_ and applied.
  if (dialog.FontName.empty()) return;
  fontName_ = dialog.FontName;
  MyFontChange(fontName_);
}

// ---- Multiplayer texts and the arena script

void frmVXMB::chkMP_Click() {
  // Value 1 is the ticked state: the four section boxes and all lblMP labels follow it, and the
  // both-teams box stays enabled.
  const bool on = chkMP.Value() == 1;
  for (int i = 1; i <= 4; ++i) txtBrief(i).setEnabled(on);
  for (ui::Label* label : lblMP.members()) label->setEnabled(on);
}

void frmVXMB::placeScript(int width, int height) {
  // The script box keeps its place in the frame, at left 120 and top kScriptTop; only its size
  // changes.
  txtBrief(4).Move(120, kScriptTop, width, height);
  // The frame keeps its top right corner; the buttons stay under the box.
  const int frameWidth = width + 240;
  fraFBD.Move(kScriptFrameRight - frameWidth, kScriptFrameTop, frameWidth, kScriptTop + height + kScriptBelow);
  // Buttons sit 90 below the box; with the small box that is 570 + 615 + 90 = 1275.
  const int top = kScriptTop + height + 90;
  cmdFBD.Move(120, top, 780, 375);
  cmdWeb.Move(975, top, 1035, 375);
  // Expand and Shrink share one place; the Click handlers show only one of them at a time.
  cmdExpand.Move(2085, top, 1230, 375);
  cmdShrink.Move(2085, top, 1230, 375);
  cmdH(5).Move(3390, top, 465, 375);
}

void frmVXMB::cmdExpand_Click() {
  // A greyed script box, with multiplayer off, is not expanded.
  if (!txtBrief(4).Enabled()) return;
  // The multiplayer check box is hidden while the box is large and shown again by Shrink.
  chkMP.setVisible(false);
  placeScript(kScriptWideWidth, kScriptTallHeight);
  cmdExpand.setVisible(false);
  cmdShrink.setVisible(true);
}

void frmVXMB::cmdShrink_Click() {
  // Shrink runs whatever the multiplayer state and puts the check box back.
  chkMP.setVisible(true);
  placeScript(kScriptWidth, kScriptHeight);
  cmdExpand.setVisible(true);
  cmdShrink.setVisible(false);
}

void frmVXMB::cmdFBD_Click() {
  Program& p = program_;
  Trapped(p, "Error: VXMB->cmdFBD_Click", [&] {
    ui::TextBox& script = txtBrief(4);
    // The sample needs an enabled script box and a mission file name; otherwise nothing happens.
    if (!script.Enabled() || TrimBlanks(txtFile.Text()).empty()) return;
    // Only a script that already holds text asks before it is overwritten.
    if (!script.Text().empty()) {
      const ui::Answer answer = ui::MsgBox(
          p,
          std::string("This action will place a sample FBDaemon (FBD) script in the FBDaemon Code window.  Using "
                      "FBDaemon code requires you to understand how to use FBDaemon.  For reference and support, "
                      "click on one of the help windows in the FBDaemon section where you selected this option.") +
              kCrLf + kCrLf + "This will overwrite your current code.  Do you wish to continue?",
          ui::Buttons::YesNo, ui::Icon::Question, "Overwrite FBDaemon Code?");
      if (answer != ui::Answer::Yes) return;
    }
    const std::string sample = dataFile("mb_FBDSample.ini");
    if (!FileExists(sample)) {
      ui::MsgBox(p, "FBDaemon Sample Script file not found.", ui::Buttons::OK, ui::Icon::Critical, "File Not Found");
      return;
    }
    // The sample file is one line with "\n" marks, which become CR LF line breaks in the box.
    script.setText(ReplaceAll(OneLineFile(sample, false), "\\n", kCrLf));
  });
}

void frmVXMB::cmdWeb_Click() {
  // The fixed FBDaemon address goes to the program's launcher, and a failure is reported under
  // this caption.
  Trapped(program_, "Error: VXMB->cmdWeb_Click", [&] { program_.launcher().open(kFBDaemonWebAddress); });
}

// ---- Editing tools

ui::TextBox* frmVXMB::field(int number) {
  // kBrief0 to kBrief4 select txtBrief(0) to txtBrief(4) and the other constants their own box;
  // any number not listed gives nullptr, which the callers test for.
  if (number >= kBrief0 && number <= kBrief4) return &txtBrief(number - kBrief0);
  switch (number) {
  case kShort: return &txtShort;
  case kAuthor: return &txtAuthor;
  case kTitle: return &txtTitle;
  case kName: return &txtName;
  default: return nullptr;
  }
}

void frmVXMB::insertAtCaret(ui::TextBox& box, const std::string& text) {
  const std::string old = box.Text();
  // SelStart is clamped to the text length, so a caret past the end appends, and the caret then
  // moves past the insert: text "abc" with caret 1 and insert "--" gives "a--bc" with caret 3.
  const std::size_t caret = std::min<std::size_t>(static_cast<std::size_t>(box.SelStart()), old.size());
  box.setText(old.substr(0, caret) + text + old.substr(caret));
  box.setSelStart(static_cast<int>(caret + text.size()));
}

bool frmVXMB::insertInBriefing(const std::string& text) {
  // Only the both-teams box and the three team boxes take inserted lines; the script box and the
  // other fields return false and stay as they are.
  if (activeField_ < kBrief0 || activeField_ > kBrief0 + 3) return false;
  insertAtCaret(txtBrief(activeField_ - kBrief0), text);
  return true;
}

void frmVXMB::cmdClear_Click() {
  // Only the field that had the focus last is cleared; with no active field nothing changes.
  if (ui::TextBox* box = field(activeField_)) box->setText("");
}

void frmVXMB::cmdClearAll_Click() {
  // Name, summary, title and all five briefing boxes are emptied, while the file name, author and
  // date are kept.
  for (ui::TextBox* box : {&txtName, &txtShort, &txtTitle}) box->setText("");
  for (int i = 0; i <= 4; ++i) txtBrief(i).setText("");
  // The mission type goes back to the first entry when the list has any.
  if (cmbType.ListCount() > 0) cmbType.setListIndex(0);
}

void frmVXMB::cmdLine1_Click() { insertInBriefing(std::string(64, '-')); }
void frmVXMB::cmdLine2_Click() { insertInBriefing(std::string(35, '=')); }

// ---- Exit

void frmVXMB::cmdExit_Click() {
  Program& p = program_;
  // Only a briefing with a file name offers to save; with an empty name the window closes without
  // asking.
  if (!TrimBlanks(txtFile.Text()).empty()) {
    const ui::Answer answer =
        ui::MsgBox(p, "You are about to Exit VXMB.  Do you wish to save the current briefing file?",
                   ui::Buttons::YesNoCancel, ui::Icon::Question, "Exiting VXMB");
    if (answer == ui::Answer::Cancel) return;
    if (answer == ui::Answer::Yes) {
      // exitSave_ is true only while the pressed Save runs and is reset right after it.
      exitSave_ = true;
      cmdSave.Press();
      exitSave_ = false;
      // A briefing that was not saved is not thrown away: its box has named the file and why.
      if (saveFailed_) return;
    }
  }
  // The author and the font are kept for the next opening; a failure to keep them does not
  // hold the window open.
  TrappedWith([&] { SaveBrieferSettings(); },
              [&](const std::exception& error) { FileErrorBox(p, kFileWrite, "VXMB->SaveBrieferSettings", error); });
  // The file name is emptied and Clear pressed before hiding; Clear acts only on the field that is
  // active at this point.
  txtFile.setText("");
  cmdClear.Press();
  Hide();
  frmMain& main = p.form<frmMain>();
  // main is looked up before Unload(*this), and only that local reference is used afterwards.
  p.Unload(*this);
  main.Show();
}

} // namespace app
