/*
 * Clears spans of the scenario record, bounds mission and nation codes before they index a table,
 * and packs the control choice into gEmail, low byte first.
 */
#include "core/scenario_record.h"

#include <cstring>

#include "oobfiles/unit_names.h"
#include "saves/tables.h"

const int16_t ControlIndexToPlayerControl[4] = {kControlBothHuman, kControlSide0Computer, kControlSide1Computer,
                                                kControlBothComputer};

// A reversed range, or a last byte past the record's end, clears nothing rather than a clipped
// part; equal bounds clear one byte.
void ZeroScenarioBytes(size_t first, size_t last) {
  if (first > last || last >= sizeof(ScenarioRec)) return;
  std::memset(reinterpret_cast<unsigned char*>(&gScenario) + first, 0, last - first + 1);
}

int MissionIndex(int side) {
  const int m = gScenario.Mission[side == 1 ? 1 : 0];
  return m < kMissionCount ? m : kMissionAdvance;
}

const char* NationShortName(int code) { return NationShortNames[code >= 0 && code < 100 ? code : 0]; }

const char* SideNationName(int side) { return NationShortName(gScenario.Nation[side == 1 ? 1 : 0]); }

// PlayerControl is compared with the side number itself, so each one-computer value must equal its
// side's index.
bool SideIsComputerControlled(int side) { return PlayerControl == side || PlayerControl == kControlBothComputer; }

void KeepPlayerControl() {
  const uint16_t control = static_cast<uint16_t>(PlayerControl);
  gEmail[0] = static_cast<uint8_t>(control & 0xFF);
  gEmail[1] = static_cast<uint8_t>(control >> 8);
  gEmail[2] = SideIsComputer[0];
  gEmail[3] = SideIsComputer[1];
  gEmail[26] = 1;
}
