#pragma once
// "Create Mission Now" reads the windows once into a mission request (app/writer/request.h), and
// the main window answers what the writer asks of the windows while it writes.
#include "app/common/program.h"
#include "app/writer/creation.h"
#include "app/writer/request.h"
#include "app/writer/writerhost.h"

namespace app {

// Every value the mission writer takes from the windows, read as they stand.
MissionRequest ReadMissionRequest(Program& program);
// The main window's values alone, for a delivery without a creation.
MainWindowValues ReadMainWindow(Program& program);
// The ground objects editor's choices as they stand.
GroundEditorValues ReadGroundEditor(Program& program);
// The current rule set's aircraft of a side (1 red, 2 blue), as the aircraft database lists them
// for the side's random clone aircraft.
std::vector<std::string> RuleSetAircraft(Program& program, int side);

// The windows' side of a creation or a delivery, for the program the windows belong to.
class MainWindowHost : public WriterHost {
public:
  explicit MainWindowHost(Program& program) : program_(program) {}

  void ShowBusy(bool on) override;
  void ShowHelp(int topic) override;
  void PlayerDelayCleared(int gridRow) override;
  void EndProgram() override;

private:
  Program& program_;
};

// What a delivery left its command to do, done once it has returned: the played-mission cache's
// delete command in the main window, then the delivery's notes.
void FollowUpDelivery(Program& program, const DeliveryFollowUp& followUp);

} // namespace app
