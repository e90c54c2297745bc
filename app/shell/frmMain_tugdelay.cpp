// Advanced > Change Tug Delay: the minutes a glider of a tug-and-glider flight that starts on the
// ground enters the mission after its tug, written into the combination catalogue.
#include "app/shell/frmMain.h"

#include "app/common/boxes.h"
#include "app/common/catalogues.h"
#include "app/common/filehelpers.h"
#include "app/common/traps.h"
#include "app/common/wholenumber.h"
#include "platform/error.h"
#include "platform/files/rewrite.h"
#include "platform/files/textfile.h"

namespace app {

namespace {

constexpr int kBuiltInDelay = 5;
constexpr int kLongestDelay = 30;

// The delay kept in the file; the built-in one when there is none or it holds no delay, so a
// damaged file never locks the command.
int currentDelay(const std::string& file) {
  if (!FileExists(file)) return kBuiltInDelay;
  int delay = kBuiltInDelay;
  SkipOnError([&] { delay = wholeNumber(OneLineFile(file, false)); });
  return delay >= 0 && delay <= kLongestDelay ? delay : kBuiltInDelay;
}

std::string trimBlanks(const std::string& text) {
  const std::size_t begin = text.find_first_not_of(' ');
  if (begin == std::string::npos) return "";
  return text.substr(begin, text.find_last_not_of(' ') - begin + 1);
}

// "0" to "30" exactly: decimal, no sign, no leading zero, no point.
bool isDelay(const std::string& text) {
  const std::optional<long> delay = WrittenWhole(text);
  return delay && *delay >= 0 && *delay <= kLongestDelay;
}

// First and last record numbers in the combination catalogue of the run of "special" aircraft.
struct Range {
  int first = 0;
  int last = 0;
};

Range specialRange(const Program& program) {
  AircraftReader in(program);
  Range range;
  bool found = false;
  while (in.more()) {
    const AircraftRecord aircraft = in.next();
    if (aircraft.specialWeapons()) {
      range.last = aircraft.combinationRecord();
      if (!found) range.first = range.last;
      found = true;
    } else if (found) {
      break;
    }
  }
  if (!found) throw platform::RuntimeError(platform::errPastEndOfFile, "Input past end of file");
  if (range.first < 1 || range.last < range.first)
    throw platform::RuntimeError(platform::errInvalidCall, "Invalid procedure call or argument");
  return range;
}

} // namespace

void frmMain::mnuAdvancedTugDelay_Click() {
  Program& p = program_;
  // Any failure, a damaged catalogue too, gets the command's own box, with the file and the
  // system's reason: nothing was changed.
  auto failed = [&](const std::exception& error) { FailureBox(p, "Main->mnuAdvancedTugDelay_Click", error); };
  TrappedWith(
      [&] {
        const std::string delayFile = dataFile("missionDefaults\\tugDelay.ini");
        const std::string prompt =
            "You can change how many minutes it takes a Glider from a Tug&Glider flight to spawn into the mission IF "
            "the team starts mission on the GROUND.  If you want the Glider to appear together with the Tug, then "
            "enter 0 (zero).\r\n\r\nYou can enter a number from 0 to 30.  5 minutes is the default and recommended "
            "value for most situations.\r\n\r\nCURRENT DELAY: " +
            std::to_string(currentDelay(delayFile)) +
            " minutes.\r\n\r\n(Note:  Affects all missions you make from now on.)";
        std::string answer;
        do {
          answer = trimBlanks(ui::InputBox(p, prompt, "Change Tug Delay When Taking Off", "5"));
          if (answer.empty()) return;
        } while (!isDelay(answer));
        const int delay = static_cast<int>(*WrittenWhole(answer));

        const Range range = specialRange(p);
        // The catalogue and tugDelay.ini change together, so that the two always agree.
        files::FileSet both;
        auto rewrite = [&](files::TextInput& copy, files::TextOutput& out) {
          for (int line = 1; line < range.first; ++line) out.writeLine(copy.readLine());
          CombinationReader combos(p, copy, range.first - 1);
          for (int record = range.first; record <= range.last; ++record) {
            if (!combos.more()) throw platform::RuntimeError(platform::errPastEndOfFile, "Input past end of file");
            CombinationRecord combo = combos.next();
            combo.secondDelay = std::to_string(delay);
            WriteCombination(out, combo);
          }
          while (!copy.atEnd()) out.writeLine(copy.readLine());
        };
        files::rewriteThroughCopy(both, CatalogueFile<CombinationRecord>(p), ".copy", rewrite);
        both.write(delayFile).writeLine(std::to_string(delay));
        both.commit();
      },
      failed);
}

} // namespace app
