#pragma once
// The settings that the briefing tests' headers show: title "Kuban Dawn", 06:00, clear
// weather, clouds at 1000 m, 12 June 1944.
#include "app/briefing/frmBrief.h"
#include "app/shell/frmMain.h"

namespace brief_test {

inline void kubanDawn(app::frmMain& main, app::frmBrief& brief) {
  main.lblMissionName.setCaption("Kuban Dawn");
  main.cmbHour.setListIndex(6);
  main.cmbMinute.setListIndex(0);
  main.cmbWeather.setListIndex(0);
  main.cmbClouds.setListIndex(5);
  brief.dtpDate.setValueText("6/12/1944");
}

} // namespace brief_test
