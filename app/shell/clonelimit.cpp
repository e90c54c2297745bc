#include "app/shell/clonelimit.h"

#include "app/common/boxes.h"
#include "app/common/catalogues.h"
#include "app/common/traps.h"
#include "platform/error.h"
#include "platform/files/textfile.h"

namespace app {

namespace {

// num / den rounded to a whole number, halves to the even neighbour (den > 0).
long long roundHalfEven(long long num, long long den) {
  long long q = num / den;
  long long rem = num % den;
  if (rem < 0) {
    --q;
    rem += den;
  }
  if (2 * rem > den || (2 * rem == den && q % 2 != 0)) ++q;
  return q;
}

} // namespace

std::int16_t getCloneVar(Program& program) {
  const std::string path = CatalogueFile<RegimentRecord>(program);
  std::int16_t read = kDefaultCloneLimit;
  // A file that is not there gives the default without a box. One that stands but cannot be read
  // (a folder, a link that leads nowhere or to itself) or is damaged gets the box that names it
  // and what is wrong, which the flight editor's unit lists would give next; a limit beyond 16
  // bits gets this procedure's own.
  auto failed = [&](const std::exception& error) {
    if (files::FileNotThere(error)) return;
    if (ConcernsAFile(error)) {
      ReportDataFailure(program, path, error);
      return;
    }
    ui::MsgBox(program, "Error:  Module1->getCloneVar\r\n\r\nClone settings not found or corrupt.  Using defaults.",
               ui::Buttons::OK);
  };
  TrappedWith(
      [&] {
        // The records up to the end record of either side's list, the end record counted.
        RegimentReader in(program);
        long long n = 0;
        while (in.more()) {
          in.step();
          ++n;
          if (in.field(&RegimentRecord::redName) == kEndOfUnits || in.field(&RegimentRecord::blueName) == kEndOfUnits)
            break;
        }
        // An empty file lists no unit: its box, and the default limit, rather than no clone list
        // at all, which set-ups naming clone counts would be blamed for.
        if (n == 0) throw NoUnitListed(path);
        // 10 x round(0.8 x round(n / 4 - 1)), worked out wide; the limit itself is 16-bit.
        const long long limit = 10 * roundHalfEven(8 * roundHalfEven(n - 4, 4), 10);
        if (limit < INT16_MIN || limit > INT16_MAX)
          throw platform::RuntimeError(platform::errOverflow, "the clone limit " + std::to_string(limit));
        read = static_cast<std::int16_t>(limit);
      },
      failed);
  // A failed reading leaves the default limit.
  return read;
}

} // namespace app
