// Several programs in one process, each with its own file context, made in one order and
// destroyed in any other (as tests and benchmarks do): the file layer goes on through the
// context made last of those still alive, and never through one that is gone.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/files/context.h"
#include "platform/files/textfile.h"
#include "tests/support/program_fixture.h"
#include "tests/support/tempdir.h"

namespace {

using testing_support::TempDir;

// Every order in which three things made one after the other can go.
std::vector<std::array<int, 3>> everyOrder() {
  std::array<int, 3> order{0, 1, 2};
  std::vector<std::array<int, 3>> orders;
  do orders.push_back(order);
  while (std::next_permutation(order.begin(), order.end()));
  return orders;
}

std::string orderText(const std::array<int, 3>& order) {
  return std::to_string(order[0]) + std::to_string(order[1]) + std::to_string(order[2]);
}

// Three contexts, each mapping drive C: to a folder of its own, put in use one after the other
// with reads kept in each; as their uses end in any order, "C:\f.txt" is the file of the context
// made last of those still in use, read afresh when that context comes back into use, and with
// none left nothing is in use.
TEST(FileContextUse, EndsInAnyOrderAndTheLastMadeOfThoseLeftIsInUse) {
  for (const auto& order : everyOrder()) {
    SCOPED_TRACE("uses ended in the order " + orderText(order));
    TempDir dir;
    std::array<files::FileContext, 3> contexts;
    for (int i = 0; i < 3; ++i) {
      dir.write(std::to_string(i) + "/f.txt", std::to_string(i) + "\r\n");
      contexts[i].paths().setDriveMapping('c', dir.path() / std::to_string(i));
    }
    auto first = [] { return files::TextInput("C:\\f.txt").readLine(); };
    std::array<std::unique_ptr<files::KeptReads>, 3> kept;
    std::array<std::unique_ptr<files::FileContext::Use>, 3> uses;
    for (int i = 0; i < 3; ++i) {
      uses[i] = std::make_unique<files::FileContext::Use>(contexts[i]);
      kept[i] = std::make_unique<files::KeptReads>(contexts[i]);
      ASSERT_EQ(first(), std::to_string(i));
    }
    // Changed behind every context's back: a context that comes back into use reads it anew.
    for (int i = 0; i < 3; ++i) dir.write(std::to_string(i) + "/f.txt", "new " + std::to_string(i) + "\r\n");
    std::array<bool, 3> alive{true, true, true};
    int wasInUse = 2;
    for (int ended : order) {
      uses[ended].reset();
      alive[ended] = false;
      const auto last = std::find(alive.rbegin(), alive.rend(), true);
      if (last == alive.rend()) {
        EXPECT_EQ(files::detail::contextInUse(), nullptr);
        continue;
      }
      const int inUse = static_cast<int>(alive.rend() - last) - 1;
      EXPECT_EQ(files::detail::contextInUse(), &contexts[inUse]);
      if (inUse != wasInUse) {
        EXPECT_EQ(first(), "new " + std::to_string(inUse));
      }
      wasInUse = inUse;
    }
  }
}

// The same with whole programs, each on a program folder of its own: after each one goes, the
// file layer reads through the program made last of those left, and reads that program's files.
TEST(FileContextUse, ProgramsDestroyedInAnyOrder) {
  for (const auto& order : everyOrder()) {
    SCOPED_TRACE("programs destroyed in the order " + orderText(order));
    std::array<std::unique_ptr<testing_support::ProgramFixture>, 3> programs;
    for (auto& fx : programs) {
      fx = std::make_unique<testing_support::ProgramFixture>();
      fx->setFolders();
    }
    for (std::size_t k = 0; k < order.size(); ++k) {
      programs[order[k]].reset();
      const auto last = std::find_if(programs.rbegin(), programs.rend(), [](const auto& fx) { return fx != nullptr; });
      if (last == programs.rend()) {
        EXPECT_EQ(files::detail::contextInUse(), nullptr);
        continue;
      }
      testing_support::ProgramFixture& left = **last;
      EXPECT_EQ(files::detail::contextInUse(), &left.program().fileContext());
      // A catalogue of the program's own data folder, kept as a creation keeps it.
      files::KeptReads keptReads(left.program().fileContext());
      files::TextInput in(left.dataFolder + "trans_Map.ini");
      EXPECT_FALSE(in.atEnd());
      EXPECT_TRUE(in.kept());
    }
  }
}

} // namespace
