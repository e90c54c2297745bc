#include "app/random/randomsets.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>

#include "app/random/frmRandom.h"
#include "app/shell/frmMain.h"
#include "app/shell/module1.h"
#include "app/shell/wholenumber.h"
#include "platform/error.h"
#include "platform/files/folders.h"
#include "platform/files/paths.h"
#include "platform/files/rewrite.h"
#include "platform/files/textfile.h"

namespace app {

namespace {

namespace fs = std::filesystem;

// The bytes of a few files as they were, put back when a change of several files fails midway,
// so that the catalogue's halves and merged files never disagree or lose a set.
class FileSnapshots {
public:
  void keep(const std::string& winPath) {
    Kept kept{files::hostPath(winPath), std::nullopt};
    std::ifstream in(kept.host, std::ios::binary);
    if (in) kept.bytes.emplace((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    kept_.push_back(std::move(kept));
  }
  void restore() noexcept {
    for (const Kept& kept : kept_) {
      std::error_code ec;
      if (!kept.bytes) {
        fs::remove(kept.host, ec);
        continue;
      }
      std::ofstream back(kept.host, std::ios::binary | std::ios::trunc);
      back.write(kept.bytes->data(), static_cast<std::streamsize>(kept.bytes->size()));
    }
  }

private:
  struct Kept {
    fs::path host;
    std::optional<std::string> bytes;
  };
  std::vector<Kept> kept_;
};

std::vector<std::string> readLines(const std::string& path) {
  files::TextInput in(path);
  std::vector<std::string> lines;
  while (!in.atEnd()) lines.push_back(in.readLine());
  return lines;
}

void appendLines(const std::string& path, const std::vector<std::string>& lines) {
  files::TextOutput out(path, files::TextOutput::Mode::Append);
  for (const std::string& line : lines) WriteLine(out, line);
  out.close();
}

// Characters of a UTF-8 text, each a whole sequence.
std::vector<std::string> characters(const std::string& text) {
  std::vector<std::string> out;
  for (std::size_t i = 0; i < text.size();) {
    std::size_t n = 1;
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (c >= 0xF0) n = 4;
    else if (c >= 0xE0) n = 3;
    else if (c >= 0xC0) n = 2;
    out.push_back(text.substr(i, n));
    i += n;
  }
  return out;
}

// The three catalogue files: the merged file and its shipped and user halves.
struct CataloguePair {
  const char* merged;
  const char* shipped;
  const char* custom;
};
constexpr CataloguePair kCatalogue[] = {
    {"rnd_titles.ini", "rnd_titles_sys.ini", "rnd_titles_cus.ini"},
    {"trans_Set.ini", "trans_Set_sys.ini", "trans_Set_cus.ini"},
    {"rnd_descriptions.ini", "rnd_descriptions_sys.ini", "rnd_descriptions_cus.ini"},
};

} // namespace

std::string RandomSetsFolder(const Program& program) { return program.gDataFolder + "RandomSets\\"; }

std::string RandomSetsFile(const Program& program, const std::string& name) { return RandomSetsFolder(program) + name; }

std::string RuleSetFile(const Program& program, int setNo) {
  return RandomSetsFile(program, "rnd_set" + std::to_string(setNo) + ".ini");
}

bool ServesTeam(const RuleSetRecord& record, const std::string& team) {
  return record.team == "a" || record.team == team;
}

void ReadRuleSet(const Program& program, int setNo, const std::function<void(const RuleSetRecord&)>& take) {
  files::TextInput in(RuleSetFile(program, setNo));
  while (!in.atEnd()) {
    RuleSetRecord record;
    record.aircraft = in.readText();
    record.notused = in.readText();
    record.unit = in.readText();
    record.team = in.readText();
    take(record);
  }
}

int RuleSetNumberAt(Program& program, int position) {
  return wholeNumber(LoadTranslation(program, RandomSetsFile(program, "trans_Set.ini"), position));
}

// ---- Catalogue

void AddRandomSet(Program& program, const std::string& title, const std::string& description, int setNo, bool add) {
  FileSnapshots before;
  for (const CataloguePair& pair : kCatalogue) {
    before.keep(RandomSetsFile(program, pair.merged));
    if (add) before.keep(RandomSetsFile(program, pair.custom));
  }
  try {
    if (add) {
      appendLines(RandomSetsFile(program, "rnd_titles_cus.ini"), {"[Custom] " + title});
      appendLines(RandomSetsFile(program, "trans_Set_cus.ini"), {std::to_string(setNo)});
      // The description as typed may run over several lines; each becomes a line of the block.
      std::vector<std::string> block{"VXMG" + std::to_string(setNo), "Title:  '" + title + "'", std::string(96, '-')};
      std::string rest = description;
      for (std::size_t at; (at = rest.find("\r\n")) != std::string::npos; rest.erase(0, at + 2))
        block.push_back(rest.substr(0, at));
      block.push_back(rest);
      appendLines(RandomSetsFile(program, "rnd_descriptions_cus.ini"), block);
    }
    for (const CataloguePair& pair : kCatalogue) {
      // Both halves are read before the merged file is touched.
      std::vector<std::string> lines = readLines(RandomSetsFile(program, pair.shipped));
      const std::string custom = RandomSetsFile(program, pair.custom);
      if (FileExists(custom)) {
        const std::vector<std::string> more = readLines(custom);
        lines.insert(lines.end(), more.begin(), more.end());
      }
      files::rewriteWhole(RandomSetsFile(program, pair.merged), [&](files::TextOutput& out) {
        for (const std::string& line : lines) WriteLine(out, line);
      });
    }
  } catch (...) {
    before.restore();
    throw;
  }
  LoadRandomSetTitles(program);
  frmRandom& window = program.form<frmRandom>();
  const int at = window.cmbPickSet.FindExact(program.form<frmMain>().lblRndSet.Caption());
  if (at >= 0) window.cmbPickSet.setListIndex(at);
}

void LoadRandomSetTitles(Program& program) {
  ui::ComboBox& list = program.form<frmRandom>().cmbPickSet;
  list.Clear();
  files::TextInput in(RandomSetsFile(program, "rnd_titles.ini"));
  while (!in.atEnd()) list.AddItem(in.readLine());
}

void RemoveLineFromFile(const std::string& text, const std::string& path) {
  files::rewriteThroughCopy(path, ".cpy", [&](files::TextInput& copy, files::TextOutput& out) {
    while (!copy.atEnd()) {
      const std::string line = copy.readLine();
      if (line != text) WriteLine(out, line);
    }
  });
}

void RemoveLineAt(int position, const std::string& path) {
  files::rewriteThroughCopy(path, ".cpy", [&](files::TextInput& copy, files::TextOutput& out) {
    int at = 0;
    bool removed = false;
    for (; !copy.atEnd(); ++at) {
      const std::string line = copy.readLine();
      if (at == position) removed = true;
      else WriteLine(out, line);
    }
    if (!removed) throw platform::RuntimeError(platform::errInvalidCall, "No line " + std::to_string(position));
  });
}

void RemoveVXBlock(const std::string& setNo, const std::string& path) {
  const std::string marker = "VXMG" + setNo;
  files::rewriteThroughCopy(path, ".cpy", [&](files::TextInput& copy, files::TextOutput& out) {
    bool dropping = false;
    while (!copy.atEnd()) {
      const std::string line = copy.readLine();
      if (line == marker) dropping = true;
      else if (line.rfind("VXMG", 0) == 0) dropping = false;
      if (!dropping) WriteLine(out, line);
    }
  });
}

std::string StripAffixes(const std::string& text, const std::string& prefix, const std::string& suffix) {
  const std::vector<std::string> chars = characters(text);
  const std::size_t p = characters(prefix).size();
  const std::size_t s = characters(suffix).size();
  if (p + s >= chars.size()) return "";
  std::string out;
  for (std::size_t i = p; i < chars.size() - s; ++i) out += chars[i];
  return out;
}

// ---- The rule-set wizard's record writer

std::pair<std::string, std::string> SetRecordFields(int side, const std::string& country, const std::string& countryTeam) {
  // A country of the other team, or of either, cannot restrict a set to one side.
  const bool foreign = (side == 1 && (countryTeam == "2" || countryTeam == "a")) ||
                       (side == 2 && (countryTeam == "1" || countryTeam == "a"));
  if (side == 999 || foreign) return {"temp", "a"};
  return {country, countryTeam};
}

void WriteSet(Program& program, int side, int countryPosition, const std::vector<std::string>& aircraft,
              files::TextOutput& setFile) {
  const std::string countries = RandomSetsFile(program, "countries.ini");
  if (!FileExists(countries)) {
    ui::MsgBox(program, "''countries.ini'' not found.", ui::Buttons::OK);
    return;
  }
  std::string country, team;
  {
    files::TextInput in(countries);
    for (int k = 0; k <= countryPosition; ++k) {
      country = in.readText();
      team = in.readText();
    }
  }
  const auto [unit, written] = SetRecordFields(side, country, team);
  for (const std::string& name : aircraft) setFile.writeLine(name + ",notused," + unit + "," + written);
}

} // namespace app
