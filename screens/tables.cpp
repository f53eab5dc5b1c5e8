/*
 * Defines the storage of the battle screens' shared tables and switches, together with the reset
 * that a fresh game depends on. The screens read and write these globals directly, so a value left
 * by one game would reach the next unless the reset puts it back. Each start value stands twice,
 * in its definition and in ResetScreensTables, and the two must be changed together.
 */
#include "screens/tables.h"

#include <cstring>

#include "saves/tables.h"
#include "screens/formation_roster.h"
#include "screens/map_edit_screen.h"

// A reference into the save block and no storage of its own: a write to a row changes the bytes of
// gExtraBlock at once.
OpFireFilterRec (&OpFireFilters)[kOpFireFilterRows] = gExtraBlock.opFireFilters;
WayPointRec gWay[400][kWayPointsPerFormation];
PriorityTargetRec gPri[2][kPriorityTargets];
uint16_t gUnitExp[1000];
uint16_t gLeadExp[1000][4];
UndoMoveRec UndoMoveRecord;
uint8_t FormationWideFlag = 0;
uint8_t MapChangesAllowed = 0;
uint8_t DeploymentActive = 0;
uint8_t HitChancePreview = 0;
namespace {
// The fill is needed because a value-initialised array holds zeros, and 0 is a valid unit row; -1
// marks an unused entry.
constexpr std::array<int16_t, 1000> EmptyTargetList() {
  std::array<int16_t, 1000> list{};
  list.fill(-1);
  return list;
}
}  // namespace
std::array<int16_t, 1000> TargetList = EmptyTargetList();
uint8_t OrdersTurnFinished = 0;
uint8_t OrdersScreenOpen = 0;
int16_t PbemTurnUnfinished = 0;
uint8_t CanFireNow = 0;
uint8_t AreaFireHexPick = 0;
int16_t LastSelectedUnit = -1;
int16_t CurrentFormation = -1;
uint8_t ClearDarkHexes = 0;

uint8_t BombardCapable[1000];
uint8_t SmokeCapable[1000];
uint8_t ClusterBombardCapable[1000];
int16_t AirEntryDir = 2;
int16_t AirExitDir = 6;
int16_t EntryTurn = 1;
int16_t BombardmentTurn = 0;
uint8_t NoTargetHex = 0;

int16_t EncyclopaediaSortMode = 0;
uint8_t EncyclopaediaDateFilter = 0;
FormationRosterRec FormationRoster;
const char* UnitListBackdrop = "BIGLCD2.SHP";

void ResetScreensTables() {
  std::memset(BombardCapable, 0, sizeof BombardCapable);
  std::memset(SmokeCapable, 0, sizeof SmokeCapable);
  std::memset(ClusterBombardCapable, 0, sizeof ClusterBombardCapable);
  AirEntryDir = 2;
  AirExitDir = 6;
  EntryTurn = 1;
  BombardmentTurn = 0;
  NoTargetHex = 0;
  // Assigned from a default record because the overwatch column and row start at -1, which
  // clearing the bytes to zero would turn into 0.
  for (OpFireFilterRec& f : OpFireFilters) f = OpFireFilterRec{};
  std::memset(gWay, 0, sizeof gWay);
  std::memset(gPri, 0, sizeof gPri);
  std::memset(gUnitExp, 0, sizeof gUnitExp);
  std::memset(gLeadExp, 0, sizeof gLeadExp);
  // Zero bytes would name unit row 0 as the one to take back; the default record holds -1.
  UndoMoveRecord = UndoMoveRec{};
  FormationWideFlag = 0;
  MapChangesAllowed = 0;
  DeploymentActive = 0;
  HitChancePreview = 0;
  TargetList = EmptyTargetList();
  OrdersTurnFinished = 0;
  OrdersScreenOpen = 0;
  PbemTurnUnfinished = 0;
  CanFireNow = 0;
  AreaFireHexPick = 0;
  LastSelectedUnit = -1;
  CurrentFormation = -1;
  ClearDarkHexes = 0;
  EncyclopaediaSortMode = 0;
  EncyclopaediaDateFilter = 0;
  std::memset(&FormationRoster, 0, sizeof FormationRoster);
  UnitListBackdrop = "BIGLCD2.SHP";
}
