// The catalogue readers on small catalogues: a reader that passes over records (step) sees the
// fields and meets the damage that one that builds every record (next) does.
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "app/common/catalogues.h"
#include "platform/files/textfile.h"
#include "tests/support/program_fixture.h"

namespace {

struct Read {
  std::vector<std::vector<std::string>> records;   // the red and blue names and codes of each
  std::optional<std::string> damage;               // the box's text of the damage met, if any
};

// Reads the catalogue to its end, building each record or passing over it.
Read readUnits(app::Program& program, bool build) {
  Read read;
  try {
    app::RegimentReader in(program);
    while (in.more()) {
      if (build) {
        const app::RegimentRecord r = in.next();
        read.records.push_back({r.redName, r.redCode, r.blueName, r.blueCode, r.redCountry, r.blueCountry});
        continue;
      }
      in.step();
      std::vector<std::string> fields;
      for (auto member : {&app::RegimentRecord::redName, &app::RegimentRecord::redCode, &app::RegimentRecord::blueName,
                          &app::RegimentRecord::blueCode, &app::RegimentRecord::redCountry,
                          &app::RegimentRecord::blueCountry})
        fields.emplace_back(in.field(member));
      read.records.push_back(fields);
    }
  } catch (const app::DamagedData& error) {
    read.damage = error.what();
  }
  return read;
}

TEST(CatalogueReader, PassingOverRecordsReadsAndChecksThemAsBuildingThemDoes) {
  const char* const cases[] = {
      "\"Red one\",\"AAA\",\"Blue one\",\"BBB\",\"ru\",\"de\"\r\n"
      " \"Red, two\" ,CCC  ,\"Blue two\",\"\",\"ru\",\"de\"\r\n"
      "\"0\",\"0\",\"0\",\"0\",\"0\",\"0\"\r\n\r\n",
      // short, long, and an unreadable byte in the second record
      "\"Red one\",\"AAA\",\"Blue one\",\"BBB\",\"ru\",\"de\"\r\n\"Red two\",\"CCC\",\"Blue two\",\"DDD\",\"ru\"\r\n",
      "\"Red one\",\"AAA\",\"Blue one\",\"BBB\",\"ru\",\"de\"\r\n\"R\",\"C\",\"B\",\"D\",\"ru\",\"de\",\"x\"\r\n",
      "\"Red one\",\"AAA\",\"Blue one\",\"BBB\",\"ru\",\"de\"\r\n\"R\",\"C\",\"B\x81\",\"D\",\"ru\",\"de\"\r\n",
      // names in Windows-1252 come out in UTF-8 either way
      "\"[Fr] Escadrille \xE9\",\"E\",\"[De] J\xE4ger\",\"J\",\"fr\",\"de\"\r\n",
  };
  testing_support::ProgramFixture fx;
  fx.setFolders();
  for (const char* bytes : cases) {
    SCOPED_TRACE(testing::PrintToString(std::string(bytes)));
    std::ofstream(testing_support::ProgramFixture::hostOf(fx.dataFolder + app::RegimentRecord::kFile),
                  std::ios::binary | std::ios::trunc)
        << bytes;
    const Read built = readUnits(fx.program(), true);
    const Read passed = readUnits(fx.program(), false);
    EXPECT_EQ(passed.records, built.records);
    EXPECT_EQ(passed.damage, built.damage);
  }
  // The cases show what they are meant to: fields as written, and the damage named.
  std::ofstream(testing_support::ProgramFixture::hostOf(fx.dataFolder + app::RegimentRecord::kFile),
                std::ios::binary | std::ios::trunc)
      << cases[0];
  EXPECT_EQ(readUnits(fx.program(), false).records.at(1),
            (std::vector<std::string>{"Red, two", "CCC", "Blue two", "", "ru", "de"}));
  std::ofstream(testing_support::ProgramFixture::hostOf(fx.dataFolder + app::RegimentRecord::kFile),
                std::ios::binary | std::ios::trunc)
      << cases[3];
  EXPECT_EQ(readUnits(fx.program(), false).damage,
            "The data file '" + fx.shown(fx.dataFolder + "fd_Regiments.ini") +
                "' is damaged: record 2, field 'field 3': it holds a control character or an "
                "undefined byte.");
  std::ofstream(testing_support::ProgramFixture::hostOf(fx.dataFolder + app::RegimentRecord::kFile),
                std::ios::binary | std::ios::trunc)
      << cases[4];
  EXPECT_EQ(readUnits(fx.program(), false).records.at(0).at(2), "[De] J\xC3\xA4ger");
}

// While reads are kept, the readers of a catalogue share one reading of its records: each reader,
// from the top, whether another is half way or done, meets what a reading of the file alone
// meets (the same records, the same damage at the same record); a file written meanwhile through
// the file layer is read anew.
TEST(CatalogueReader, ReadersOfAKeptCatalogueMeetWhatReadingItAloneMeets) {
  const std::string good = "\"Red one\",\"AAA\",\"Blue one\",\"BBB\",\"ru\",\"de\"\r\n";
  const std::string cases[] = {
      good + " \"Red, two\" ,CCC  ,\"Blue two\",\"\",\"ru\",\"de\"\r\n\"0\",\"0\",\"0\",\"0\",\"0\",\"0\"\r\n\r\n \r\n",
      good + good + "\"Red two\",\"CCC\",\"Blue two\",\"DDD\",\"ru\"\r\n" + good,   // short
      good + "\"R\",\"C\",\"B\",\"D\",\"ru\",\"de\",\"x\"\r\n",                     // long
      good + "\"R\",\"C\",\"B\x81\",\"D\",\"ru\",\"de\"\r\n",                         // undefined byte
      "\"R\",\"C\",\"B\",\"D\",\"ru\"",                                              // damaged first, no line end
      good,
      "",
      "\r\n\r\n",
  };
  testing_support::ProgramFixture fx;
  fx.setFolders();
  app::Program& program = fx.program();
  const std::string file = fx.dataFolder + app::RegimentRecord::kFile;
  auto place = [&](const std::string& bytes) {
    std::ofstream(testing_support::ProgramFixture::hostOf(file), std::ios::binary | std::ios::trunc) << bytes;
  };
  for (const std::string& bytes : cases) {
    SCOPED_TRACE(testing::PrintToString(bytes));
    place(bytes);
    const Read alone = readUnits(program, false);
    files::KeptReads kept{program.fileContext()};
    // One reader stops after a record; others read it all, building records or passing over them.
    std::optional<std::string> firstDamage;
    try {
      app::RegimentReader half(program);
      if (half.more()) half.step();
    } catch (const app::DamagedData& error) {
      firstDamage = error.what();
    }
    if (firstDamage) {
      EXPECT_EQ(firstDamage, alone.damage);
    }
    for (bool build : {false, true, false}) {
      const Read shared = readUnits(program, build);
      EXPECT_EQ(shared.records, alone.records);
      EXPECT_EQ(shared.damage, alone.damage);
    }
    // Two readers side by side, one ahead of the other.
    Read ahead, behind;
    try {
      app::RegimentReader a(program), b(program);
      while (a.more()) {
        a.step();
        ahead.records.push_back({std::string(a.field(&app::RegimentRecord::redCode))});
        if (b.more() && ahead.records.size() % 2 == 0) {
          b.step();
          behind.records.push_back({std::string(b.field(&app::RegimentRecord::redCode))});
        }
      }
      while (b.more()) {
        b.step();
        behind.records.push_back({std::string(b.field(&app::RegimentRecord::redCode))});
      }
    } catch (const app::DamagedData& error) {
      ahead.damage = error.what();
    }
    EXPECT_EQ(ahead.damage, alone.damage);
    if (!alone.damage) {
      EXPECT_EQ(behind.records, ahead.records);
    }
    EXPECT_EQ(ahead.records.size(), alone.records.size());
    // A write through the file layer: the next reader reads what it wrote.
    {
      files::TextOutput out(file);
      out.write(cases[5] + cases[5]);
      out.close();
    }
    EXPECT_EQ(readUnits(program, false).records.size(), 2u);
    EXPECT_FALSE(readUnits(program, true).damage);
  }
  // Behind the file layer's back, a kept catalogue stays as it was read, parsed or not.
  place(cases[0]);
  files::KeptReads kept{program.fileContext()};
  const Read before = readUnits(program, true);
  place(good);
  EXPECT_EQ(readUnits(program, false).records, before.records);
  EXPECT_EQ(before.records.size(), 3u);
}

// An aircraft's loadouts read with no span of lookups (records read on the way) are those read
// in a span (records kept): the same loadouts, and the same failure where the catalogue is
// damaged or ends too soon.
TEST(CatalogueReader, LoadoutsReadOnTheWayAreLoadoutsReadFromKeptRecords) {
  const std::string weapons = "\"Default\",\"default\"\r\n\"Bombs\",\"2xSC250\"\r\n\"Rockets\",\"8xRS82\"\r\n";
  struct Case {
    std::string file;
    int first, count, stopAfter;
  };
  const Case cases[] = {
      {weapons, 2, 2, 9},
      {weapons, 1, 3, 1},
      {weapons, 0, 1, 9},
      {weapons, 3, 5, 9},                                    // past the end
      {"\"Short\"\r\n" + weapons, 3, 1, 9},             // a damaged record before the aircraft's
      {weapons + "\"Long\",\"a\",\"b\"\r\n", 2, 3, 9},   // one among them
  };
  testing_support::ProgramFixture fx;
  fx.setFolders();
  app::Program& program = fx.program();
  auto read = [&](const Case& c) {
    app::AircraftRecord aircraft;
    aircraft.place = {fx.dataFolder + "fd_Aircraft.ini", 1};
    aircraft.firstLoadout = std::to_string(c.first);
    aircraft.loadouts = std::to_string(c.count);
    std::vector<std::string> got;
    try {
      app::ReadLoadouts(program, aircraft, [&](const app::LoadoutRecord& r) {
        got.push_back(r.name + "/" + r.code + "@" + std::to_string(r.place.record));
        return static_cast<int>(got.size()) < c.stopAfter;
      });
    } catch (const std::exception& error) {
      got.push_back(error.what());
    }
    return got;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file + " from " + std::to_string(c.first));
    std::ofstream(testing_support::ProgramFixture::hostOf(fx.dataFolder + app::LoadoutRecord::kFile),
                  std::ios::binary | std::ios::trunc)
        << c.file;
    const std::vector<std::string> onTheWay = read(c);
    app::CataloguesReadOnce span(program);
    EXPECT_EQ(onTheWay, read(c));
    EXPECT_FALSE(onTheWay.empty());
  }
}

// The check that a field holds no byte the game cannot read finds one wherever it stands in a
// field, and passes printable ASCII and the letters of Windows-1252 (in UTF-8).
TEST(CatalogueReader, UnreadableBytesAreFoundWhereverTheyStand) {
  const std::string bad[] = {"\x01", "\t", "\n", "\r", "\x1F", "\x7F", "\xC2\x81", "\xC2\x9F"};
  const std::string good[] = {" ", "~", "\xC2\xA0", "\xC3\xA4", "\xE2\x82\xAC"};
  const std::string printable = "[De] Jagdgeschwader 54 Gruenherz";
  for (std::size_t at = 0; at <= printable.size(); ++at) {
    for (const std::string& b : bad) {
      const std::string text = printable.substr(0, at) + b + printable.substr(at);
      EXPECT_TRUE(app::HoldsUnreadableBytes(text)) << testing::PrintToString(text);
    }
    for (const std::string& g : good) {
      const std::string text = printable.substr(0, at) + g + printable.substr(at);
      EXPECT_FALSE(app::HoldsUnreadableBytes(text)) << testing::PrintToString(text);
    }
  }
}

} // namespace
