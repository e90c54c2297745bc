#include "app/shell/startup.h"

#include "app/common/datafiles.h"
#include "app/shell/frmMain.h"
#include "app/shell/frmSplash.h"

namespace app {

void Main(Program& program) {
  // The start-up runs as the program's first event: a window unloaded during it is kept until
  // it is over, and no error or end escapes it.
  ui::guardEvent(program, [&] {
    // A data file that fails in the start is told once, however many windows read it.
    StartWatch start(program);
    program.setScreenMousePointer(ui::vbHourglass);
    frmSplash& splash = program.form<frmSplash>();
    splash.Show();
    splash.Refresh();
    program.form<frmMain>();
    program.setScreenMousePointer(ui::vbDefault);
    if (frmSplash* still = program.loaded<frmSplash>()) {
      still->Hide();
      program.Unload(*still);
    }
    // A start-up that failed leaves no window to use: end rather than run on unseen.
    program.endIfNothingShown();
  });
  // A start-up that ended before it read the last state still tells what the start did.
  program.TellTheStart({});
}

} // namespace app
