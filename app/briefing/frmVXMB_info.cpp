// The mission briefer's languages (the mission types and the word table of each) and the
// mission information that it reads from a mission file and inserts as a header or a summary
// in the chosen language.
#include "app/briefing/frmVXMB.h"

#include "app/briefing/briefingtext.h"
#include "app/briefing/typicalheader.h"
#include "app/common/combinations.h"
#include "app/common/filehelpers.h"
#include "app/common/filenames.h"
#include "app/common/text.h"
#include "app/common/traps.h"
#include "app/common/wholenumber.h"
#include "app/manager/missionlookups.h"
#include "platform/error.h"

namespace app {

namespace {

// The word tables' English files: another language's file has its suffix.
constexpr const char* kWordsFile = "mb_translate.ini";
// The mission types' base file name; comparing languageFile's result to it tells whether the
// chosen language has its own file.
constexpr const char* kMissionTypesFile = "mb_mistype.ini";

constexpr const char* kCrLf = "\r\n";

// Entries that hold escapes are shown decoded, except bracketed ones, which are kept as the
// file writes them.
bool shownDecoded(const std::string& entry) {
  return entry.find("\\u") != std::string::npos && entry.rfind('[', 0) != 0 &&
         !(!entry.empty() && entry.back() == ']');
}

// The digit of a wing name's character as a number; other characters count 0.
int digit(char c) { return c >= '0' && c <= '9' ? c - '0' : 0; }

} // namespace

// ---- Languages

// A language's own file, "<stem><suffix>.ini", where the data folder has one; else the base
// "<stem>.ini", which holds the English texts.
std::string frmVXMB::languageFile(const std::string& stem, const std::string& suffix) const {
  // Only the file name comes back, without the folder, so callers compare it to the base names and
  // prepend dataFile themselves.
  const std::string own = stem + suffix + ".ini";
  return FileExists(dataFile(own)) ? own : stem + ".ini";
}

void frmVXMB::readTable(const std::string& file, Table& table, bool unescape) {
  // Clearing first makes every entry past the file's last line read as "", which Word relies on.
  table.fill("");
  files::TextInput in(file);
  for (int index = 0; !in.atEnd(); ++index) {
    // A file longer than the table's 101 entries stops here, leaving the lines read so far in the
    // table.
    if (index >= kTableSize) throw platform::RuntimeError(platform::errSubscript, "Subscript out of range");
    std::string word = in.readLine();
    table[index] = unescape && shownDecoded(word) ? DecodeUnicodeEscapes(word) : word;
  }
}

void frmVXMB::DefLanguage() {
  // The base table is read without unescaping: its entries are the English words that
  // MyTranslation1 searches for.
  Trapped(program_, "Error: VXMB->DefLanguage", [&] { readTable(dataFile(kWordsFile), baseTable_, false); });
}

std::string frmVXMB::MyTranslation1(std::string text, int first, int last) {
  std::string result;
  Trapped(program_, "Error: VXMB->MyTranslation1", [&] {
    // When the range check throws, result is never assigned and the caller gets "".
    if (first < 0 || last >= kTableSize)
      throw platform::RuntimeError(platform::errSubscript, "Subscript out of range");
    // Replacements run in index order over the same text, so a later entry also sees what earlier
    // ones put in; empty base entries are skipped.
    for (int i = first; i <= last; ++i)
      if (!baseTable_[i].empty()) text = ReplaceAll(text, baseTable_[i], languageTable_[i]);
    result = text;
  });
  return result;
}

void frmVXMB::cmbLanguage_Click() {
  const std::string chosen = cmbLanguage.Text();
  // Reselecting the same language does nothing, except while loading, when the tables still have
  // to be filled.
  if (chosen == previousLanguage_ && !loading_) return;
  const std::string suffix = GetLanguageSuffix(chosen);
  // A language with its own mission types file takes the slow path: a prompt first, then the
  // window is hidden.
  const bool own = languageFile("mb_mistype", suffix) != kMissionTypesFile;
  if (own && !loading_) {
    const ui::Answer answer = ui::MsgBox(
        program_,
        std::string("Please wait while Aldevrone Mission Briefer (VXMB) performs translation and") + kCrLf +
            "international character code conversion for IL-2 FB briefing compatibility." + kCrLf + kCrLf +
            "For the next few seconds VXMB will perform this operation; please wait" + kCrLf +
            "before editing your briefing.  Some languages will take less time than" + kCrLf +
            "others.  For example, German will take less time than Polish." + kCrLf + kCrLf +
            "Do you wish to proceed with the language change?  If you do, VXMB will" + kCrLf +
            "disappear momentarily until the operation is complete.",
        ui::Buttons::OKCancel, ui::Icon::Information, "VXMB Language Translation Message");
    if (answer == ui::Answer::Cancel) {
      // Choosing the previous entry again runs this handler, which finds nothing to do.
      cmbLanguage.setText(previousLanguage_);
      return;
    }
    Hide();
  }
  // Whatever happens below, the window and the pointer come back.
  struct Restore {
    frmVXMB& window;
    bool hidden;
    // The destructor restores the pointer and shows a hidden window even when changeLanguage
    // leaves early.
    ~Restore() {
      window.program_.setScreenMousePointer(ui::vbDefault);
      if (hidden) window.Show();
    }
  } restore{*this, own && !loading_};
  program_.setScreenMousePointer(ui::vbHourglass);

  // A failing step ends the change without a box of its own.
  SkipOnError([&] { changeLanguage(); });
}

void frmVXMB::changeLanguage() {
  Program& p = program_;
  const std::string chosen = cmbLanguage.Text();
  const std::string suffix = GetLanguageSuffix(chosen);
  const std::string typeFile = languageFile("mb_mistype", suffix);
  cmbType.Clear();
  LoadListFromFile(p, cmbType, typeFile);
  // Only a language's own file is decoded; the list is hidden while its entries are rewritten one
  // by one.
  if (typeFile != kMissionTypesFile) {
    cmbType.setVisible(false);
    for (int i = 0; i < cmbType.ListCount(); ++i)
      if (shownDecoded(cmbType.List(i))) cmbType.setList(i, DecodeUnicodeEscapes(cmbType.List(i)));
    cmbType.setVisible(true);
  }
  if (cmbType.ListCount() > 0) cmbType.setListIndex(0);

  const std::string wordFile = languageFile("mb_translate", suffix);
  // The words are unescaped only when read from the language's own file.
  readTable(dataFile(wordFile), languageTable_, wordFile != kWordsFile);

  // Reading the open mission again puts its information into the new language's words.
  if (!TrimBlanks(txtFile.Text()).empty()) GetMissionInfo(txtFile.Text());
  // This is set only after every step succeeded, so reselecting a language whose change failed
  // runs it again.
  previousLanguage_ = chosen;
}

// ---- Mission information

void frmVXMB::GetMissionInfo(const std::string& misFile) {
  Program& p = program_;
  Trapped(p, "Error: VXMB->GetMissionInfo", [&] {
    MissionInfo got;
    std::string section, playerWing, aircraftClass, loadoutCode;
    bool sideRead = false, positionRead = false;
    for (const std::string& line : MissionLines(misFile)) {
      const std::string trimmed = TrimBlanks(line);
      if (trimmed.rfind('[', 0) == 0) {
        section = trimmed;
        continue;
      }
      // This takes the trimmed line minus as many leading characters as the key has, e.g. "TIME
      // 12.5" gives "12.5".
      auto value = [&](const std::string& key) { return TrimBlanks(trimmed.substr(std::min(key.size(), trimmed.size()))); };
      if (section == "[MAIN]") {
        if (IsInString("MAP ", line))
          got.map = MyTranslation1(GetMapText(p, value("MAP "), dataFile(kMapTitles), dataFile(kMapList)), 30, 32);
        if (IsInString("TIME ", line)) got.time = DecimalTimeText(value("TIME "));
        if (IsInString("CloudType ", line)) got.weather = Word(41 + TableIndex(value("CloudType "), 0, 6));
        if (IsInString("CloudHeight ", line)) got.cloudHeight = MetersText(value("CloudHeight "));
        if (IsInString("player ", line)) playerWing = value("player ");
        if (IsInString("army ", line)) {
          got.side = value("army ") == "1" ? Word(24) : Word(23);
          sideRead = true;
        }
        if (IsInString("playerNum ", line)) {
          got.position = Word(48 + TableIndex(value("playerNum "), 0, 3));
          positionRead = true;
        }
      } else if (!playerWing.empty() && section == "[" + playerWing + "]") {
        if (IsInString("Planes ", line)) got.planes = value("Planes ");
        if (IsInString("Class air.", line)) aircraftClass = value("Class air.");
        if (IsInString("weapons ", line)) {
          loadoutCode = value("weapons ");
          // The loadout is looked up with whatever aircraft class the wing's section has given
          // before its weapons line.
          got.loadout = GetWeapon(p, aircraftClass, loadoutCode);
        }
      }
    }
    // Default "1" marks a side the file did not give; further down it is then taken from the
    // regiment.
    if (!positionRead) got.position = "0";
    if (!sideRead) got.side = "1";

    got.aircraft = AirText(p, aircraftClass);
    if (IsInString(kFlyableMark, got.aircraft))
      got.aircraft = TrimBlanks(got.aircraft.substr(std::string(kFlyableMark).size()));
    // An unknown aircraft makes its loadout unknown too.
    if (got.aircraft == kNothing) got.aircraft = got.loadout = "?";
    // A loadout or map that the catalogues do not know is shown as unknown, like the aircraft.
    if (got.loadout == kNothing) got.loadout = "?";
    if (got.map == kNothing) got.map = "?";

    if (!playerWing.empty()) {
      const std::string wing = TrimBlanks(playerWing);
      const std::size_t n = wing.size();
      // The last two characters of the wing give squadron and flight, counting from 1; e.g.
      // "abc12" gives squadron 2, flight 3, and regiment "abc". A non-digit counts as 0.
      got.squadron = std::to_string(digit(n >= 2 ? wing[n - 2] : '0') + 1);
      got.flight = std::to_string(digit(n >= 1 ? wing[n - 1] : '0') + 1);
      const Regiment regiment = GetReg(p, n >= 2 ? wing.substr(0, n - 2) : std::string());
      // Only the default "1" is replaced: a side read from the army key is a word, not "1".
      if (got.side == "1") got.side = regiment.army == "1" ? Word(24) : Word(23);
      if (regiment.name == kNothing) {
        got.unit = "?";
      } else {
        // Without the country prefix such as "[De] ".
        got.unit = regiment.name.size() > 5 ? regiment.name.substr(5) : std::string();
        ReplaceFromList(p, got.unit, "", settingsFile(kBriefExceptFile));
      }
    }
    // info_ changes only when the whole read succeeded; a failure keeps the previous mission's
    // information.
    info_ = got;
  });
}

std::string frmVXMB::author() const {
  return txtAuthor.Text().empty() ? std::string(kDefaultAuthor) : txtAuthor.Text();
}

std::string frmVXMB::longDate(bool weekday) {
  // The weekday is passed only for the header; the summary asks without it.
  std::string day = weekday ? std::to_string(dtpDate.DayOfWeek()) : std::string();
  std::string month = std::to_string(dtpDate.Month());
  return MyLongDate(program_, day, std::to_string(dtpDate.Day()), month, std::to_string(dtpDate.Year()));
}

void frmVXMB::cmdHead_Click() {
  const MissionInfo& m = info_;
  // Flight lines appear only when a unit was found, which needs a player wing in the mission.
  const bool flight = !m.unit.empty();
  std::vector<std::string> lines;
  if (flight) lines.push_back(m.side);
  if (!txtTitle.Text().empty()) lines.push_back(Word(25) + ": \"" + txtTitle.Text() + "\"");
  lines.push_back("");
  // Only the words of table entries 2 to 20 are translated in the date line.
  lines.push_back(MyTranslation1(Word(1) + ": " + longDate(true), 2, 20));
  lines.push_back(Word(26) + ": " + m.time);
  lines.push_back(Word(27) + ": " + m.weather);
  lines.push_back(Word(28) + ": " + m.cloudHeight);
  lines.push_back(Word(29) + ": " + m.map);
  lines.push_back("");
  if (flight) {
    lines.push_back(Word(33) + ": " + m.aircraft);
    lines.push_back(Word(34) + ": " + m.loadout);
    lines.push_back(Word(35) + ": " + m.unit + Word(54) + m.squadron + Word(55) + m.flight);
    lines.push_back(m.position + " " + Word(52) + " " + m.planes + Word(53));
    lines.push_back("");
  }
  // Headings 36 to 38 each get two empty lines under them to write in.
  for (int heading = 36; heading <= 38; ++heading) {
    lines.push_back(Word(heading) + ":");
    lines.push_back("");
    lines.push_back("");
  }
  lines.push_back(Word(39) + ":");
  lines.push_back(Word(40) + " " + author() + ".");

  std::string header;
  // The lines are joined with CRLF, with none after the last one.
  for (std::size_t i = 0; i < lines.size(); ++i) header += (i ? kCrLf : "") + lines[i];
  // With no mission open nothing is inserted; insertInBriefing also needs a briefing box 0 to 3 to
  // be active.
  if (!TrimBlanks(txtFile.Text()).empty()) insertInBriefing(header);
}

void frmVXMB::cmdSummary_Click() {
  const MissionInfo& m = info_;
  // The first mission type leaves the type line empty.
  const std::string type = cmbType.ListIndex() != 0 ? cmbType.Text() : std::string();
  const std::string titleLine = txtTitle.Text().empty() ? std::string() : "\"" + txtTitle.Text() + "\"" + kCrLf;
  // "12 June 1944": the long date without its weekday and comma.
  const std::string date = MyTranslation1(TrimBlanks(longDate(false).substr(1)), 9, 20);
  std::string summary = titleLine;
  if (!m.unit.empty())
    summary += Word(0) + ": " + m.aircraft + kCrLf + kCrLf;
  else
    summary += kCrLf;
  summary += Word(1) + ": " + date + kCrLf + Word(21) + ": " + type + kCrLf + kCrLf + Word(22) + ": " + author();
  // The summary always goes into the short text box at its caret, whatever field is active.
  if (!TrimBlanks(txtFile.Text()).empty()) insertAtCaret(txtShort, summary);
}

} // namespace app
