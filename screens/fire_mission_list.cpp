/*
 * Builds a page of buttons for ordering support units to bombard, smoke or cluster a target hex.
 * FireMissionList empties the three capability tables, lets FindCapabilities fill them for the
 * caller's side, then walks the unit rows and hands the capable ones on this page to ListLine.
 * ListLine draws a unit's buttons from the tables and clears its entries again when the unit
 * already has a mission or cannot reach the hex. The tables are shared state, so the order clear,
 * find, draw must hold. A button's id is a base plus the unit row.
 */
#include "screens/fire_mission_list.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "combat/line_of_sight.h"
#include "flow/tables.h"
#include "forces/formation_table.h"
#include "forces/tables.h"
#include "forces/unit_slots.h"
#include "core/unit_classes.h"
#include "movement/support_fire.h"
#include "oobfiles/weapon_class_codes.h"
#include "platform/gfx.h"
#include "core/data_files.h"
#include "screens/tables.h"
#include "shell/info_line.h"
#include "shell/menus.h"
#include "shell/screen_resources.h"
#include "shell/tables.h"
#include "shell/text.h"

namespace {

bool IsIn(int v, std::initializer_list<int> set) { return std::find(set.begin(), set.end(), v) != set.end(); }
bool ValidWeaponRow(int w) { return w > 0 && w < kWeaponRows; }
bool EditorOn() { return ScenarioEditorActive == 1; }
// The frame size packs the width in the high 16 bits and the height in the low 16: 0x00780010 is
// 120 wide and 16 high.
int FrameWidth(const void* shapes, int frame) { return static_cast<int>(ShapeFrameSize(shapes, frame) >> 16); }
int FrameHeight(const void* shapes, int frame) { return static_cast<int>(ShapeFrameSize(shapes, frame) & 0xffff); }

void ClearCapabilities(int u) { BombardCapable[u] = SmokeCapable[u] = ClusterBombardCapable[u] = 0; }
bool Capable(int u) { return BombardCapable[u] || SmokeCapable[u] || ClusterBombardCapable[u]; }

// The class list names what may not bombard, so a weapon class missing from it counts as able. The
// row is tested before WeaponTable is indexed with it; row 0 is refused like a negative one.
bool BombardWeapon(const UnitRec& u, int slot) {
  const int w = u.weapons[slot];
  return u.rounds[slot][kAmmoHe] > 0 && ValidWeaponRow(w) &&
         !IsIn(WeaponTable[w].weaponClass,
               {kWeaponSmallArms, kWeaponSecondaryInf, kWeaponFlak, kWeaponLightGun, kWeaponSam, kWeaponAtgm,
                kWeaponMinelet, kWeaponAutoCannon, kWeaponTopAttackAtgm, kWeaponMultiChargeAtgm});
}

// The last slot with AP rounds of a weapon other than small arms decides;
// minelets (class 15) come only from turn 3 on, and only from the classes
// 210 and 211.
uint8_t ClusterCapable(const UnitRec& u) {
  uint8_t capable = 0;
  for (int slot = 0; slot < 4; ++slot) {
    const int w = u.weapons[slot];
    if (u.rounds[slot][kAmmoAp] == 0 || !ValidWeaponRow(w) || WeaponTable[w].weaponClass == kWeaponSmallArms) continue;
    capable = 1;
    if (WeaponTable[w].weaponClass == kWeaponMinelet) {
      const bool early = gScenario.CurrentTurn < 3 && !EditorOn();
      // This assigns and does not OR: a gun with AP rounds in slot 0 gives 1, then a minelet
      // weapon in slot 2 on turn 2 puts it back to 0. The editor lifts the turn limit but not the
      // class test.
      capable = !early && (u.unitClass == kClassOffMapMineletMrl || u.unitClass == kClassOffMapMineletArty);
    }
  }
  return capable;
}

// Works in two passes: the first grants capabilities to support units that are fit to fire, the
// second withdraws them for reasons of command, position or mission. Rows the first pass skips are
// not written, and BombardCapable is ORed over the slots, so the tables must be zero on entry.
void FindCapabilities(int side) {
  const int rows = UnitRowLimit();
  for (int r = 0; r < rows; ++r) {
    const UnitRec& u = gUnit[r];
    if (!u.inPlay || !u.supportFire || u.side != side || u.hexesMoved != 0 || u.carrier >= 0 ||
        u.status >= kStatusRetreating || u.reinforcementTurn != 0)
      continue;
    SmokeCapable[r] = u.smokeRounds > 0 && !u.airborne;
    // An airborne unit bombards only while undamaged, and gets neither smoke nor cluster; a unit
    // on the ground may bombard at any damage.
    if (!u.airborne || u.damage == 0)
      for (int slot = 0; slot < 4; ++slot) BombardCapable[r] = BombardCapable[r] || BombardWeapon(u, slot);
    if (!u.airborne) ClusterBombardCapable[r] = ClusterCapable(u);
  }
  const bool sameMission = gScenario.Mission[0] == gScenario.Mission[1];
  // Up to turn 1 a side gets no support fire if both missions are equal or its own mission value
  // is above 1. With missions 1 and 2, side 0 may fire on turn 1 and side 1 may not; from turn 2
  // both may.
  const bool holdsBack = !EditorOn() && gScenario.CurrentTurn <= 1 && (sameMission || gScenario.Mission[side] > 1);
  for (int r = 0; r < kUnitRows; ++r) {
    const UnitRec& u = gUnit[r];
    const bool support = u.inPlay && u.supportFire && u.side == side;
    // From turn 1 on, a unit with no command link loses its capabilities; turn 0 and the editor
    // ignore the link.
    if (!EditorOn() && gScenario.CurrentTurn > 0 && u.side == side && u.commandLink == 0) ClearCapabilities(r);
    if (support && gLoc[r].column < 0 && gLoc[r].row < 0 && u.offMapType == 0) ClearCapabilities(r);
    if (support && holdsBack) ClearCapabilities(r);
  }
}

// ReachesTarget waives the greatest range for such a unit, and the least range too, except for the
// 2 hexes that the mortar classes keep.
bool HeldOffMap(const UnitRec& u) { return u.offMapType == 1 && u.offMap == 1 && u.reinforcementTurn == 0; }

// Whether the unit's first weapon reaches the caller's target hex. An empty
// first slot sets no limit.
bool ReachesTarget(int r, const UnitRec& caller) {
  const UnitRec& u = gUnit[r];
  const int w = u.weapons[0];
  if (w < 0 || w >= kWeaponRows) return true;
  const WeaponRec& weapon = WeaponTable[w];
  const bool held = HeldOffMap(u);
  const int distance = RangeInHexes(gLoc[r].column, gLoc[r].row, caller.missionColumn, caller.missionRow);
  // A range of 199 is taken as it stands, while 200 or more becomes 1000 hexes.
  const int most = weapon.range > 199 ? 1000 : weapon.range;
  int least;
  // The listed classes take their least range from the sabotRange column, but not under 2. The
  // others use a fifth of the range held between 5 and 20: range 40 gives 8, range 15 gives 5 and
  // range 150 gives 20.
  if (IsIn(u.unitClass, {kClassMortar, kClassSpMortar, kClassLightSpMortar, kClassHeavyMortar, kClassLightMortar,
                         kClassMortar200, kClassMortar201, kClassMortar202, kClassMortar255}))
    least = std::max(2, held ? 0 : static_cast<int>(weapon.sabotRange));
  else
    least = held ? 0 : std::clamp(weapon.range / 5, 5, 20);
  return (held || distance <= most) && distance >= least;
}

void Mark(int id) {
  SetItemState(&ScreenMenu, id, kItemPressed);
  SetItemLatched(&ScreenMenu, id, 1);
  RedrawItem(&ScreenMenu, id, 1);
}

void Inert(int id, bool inert) {
  if (inert) SetItemState(&ScreenMenu, id, kItemInert);
}

// Lays one unit's buttons from left to right, x growing by the width of the picture just placed,
// then decides whether the line is already spoken for. The arrival delay is printed after the last
// button.
void ListLine(int r, int line, int caller, int shiftingUnit) {
  const UnitRec& u = gUnit[r];
  const UnitRec& c = gUnit[caller];
  const int height = FrameHeight(MenuButtonShapes, 40);
  const int y = line * height + 30;
  const char* letters = FormationLetterName(u.formation);
  char label[64];
  const char* prefix = u.supportType == 1 ? "D/S: " : u.supportType == 2 ? "G/S: " : "";
  std::snprintf(label, sizeof label, "%s%s%d> %.15s", prefix, letters, u.place, u.name);
  char padded[20];
  // Cut or padded to exactly 19 characters, which with the terminator fills the 20 bytes, so
  // captions are equally long whatever the unit's name.
  std::snprintf(padded, sizeof padded, "%-19.19s", label);

  const void* own = CurrentShapeSet();
  int x = 14;
  auto next = [&x](const void* shapes, int frame) { x += FrameWidth(shapes, frame); };
  AddPictureButton(&ScreenMenu, kMissionGoto + r, x, y, MenuButtonShapes, 40, "%s", padded);
  AddHelpText(kMissionGoto + r, "Goto target hex of %.15s", u.name);
  if (u.missionColumn == CursorHex.col && u.missionRow == CursorHex.row) SetItemState(&ScreenMenu, kMissionGoto + r, kItemPressed);
  next(MenuButtonShapes, 40);
  struct Picture {
    int base;
    const void* shapes;
    int frame;
    const char* help;
    bool inert;
  };
  // The order here is the order on the screen. Info, cancel and shift are not greyed; the other
  // three follow the capability tables.
  const Picture pictures[] = {
      {kMissionInfo, own, 505, nullptr, false},
      {kMissionBombard, own, 525, "%s%d> %.15s bombard the target hex", !BombardCapable[r]},
      {kMissionSmoke, own, 530, "%s%d> %.15s fire smoke at the target hex", !SmokeCapable[r]},
      {kMissionCancel, own, 535, "%s%d> %.15s Cancel bombard or smoke mission", false},
      {kMissionShift, MenuButton3Shapes, 10,
       r == shiftingUnit ? "%s%d> %.15s press to cancel shift fire mission" : "%s%d> %.15s press to shift the fire mission",
       false},
      {kMissionCluster, MenuButton3Shapes, 15, "%s%d> %.15s Bombard target hex with Cluster munitions",
       !ClusterBombardCapable[r]},
  };
  for (const Picture& p : pictures) {
    AddPictureItem(&ScreenMenu, p.base + r, x, y, p.shapes, p.frame, 0);
    // The help formats take letters, place and name; a null one picks the text that takes the name
    // alone.
    if (p.help)
      AddHelpText(p.base + r, p.help, letters, u.place, u.name);
    else
      AddHelpText(p.base + r, "Show data for %.15s", u.name);
    Inert(p.base + r, p.inert);
    next(p.shapes, p.frame);
  }

  int marked = -1;
  int delay;
  // A unit with one of these three order words shows its stored delay and has the matching button
  // marked. Otherwise the delay is worked out as for a new mission.
  if (u.orderWord == 1001 || u.orderWord == 1002 || u.orderWord == 1006) {
    marked = u.orderWord == 1001 ? kMissionBombard : u.orderWord == 1002 ? kMissionSmoke : kMissionCluster;
    delay = u.missionDelay;
  } else {
    delay = MissionArrivalDelay(r, caller, 0);
    // The five aircraft classes skip the range test. Another unit out of reach gets its cancel
    // button marked, with help text that says why.
    if (!IsIn(u.unitClass,
              {kClassFighterBomber, kClassLevelBomber, kClassGunshipAircraft, kClassCoinFighter, kClassCoinBomber}) &&
        !ReachesTarget(r, c)) {
      marked = kMissionCancel;
      AddHelpText(kMissionCancel + r, "%.15s Can not target this hex", u.name);
    }
  }
  // The delay is shown as whole sixes and a remainder, not as a decimal: 15 prints as 2.3.
  PrintAt(x + 8, y + 3, "%d.%d", delay / 6, delay % 6);
  // A unit with a mission, or one that cannot reach the hex, takes no new
  // order from the list.
  if (marked >= 0) {
    Mark(marked + r);
    ClearCapabilities(r);
  }
  if (r == shiftingUnit) Mark(kMissionShift + r);
}

}  // namespace

void AddAirZoneButtons() {
  constexpr int kEntryFrames[8] = {0, 35, 30, 40, 0, 45, 20, 25};
  // A zone's exit picture is the entry picture of the zone opposite, four further round: exit 1
  // uses 45 as entry 5 does. Zones 0 and 4 have no buttons, so their zeros are not used.
  constexpr int kExitFrames[8] = {0, 45, 20, 25, 0, 35, 30, 40};
  constexpr int kPanelLeft = 534;
  const int entryShift = FrameWidth(MenuButton3Shapes, 0), exitShift = FrameWidth(MenuButton3Shapes, 5);
  for (int zone : {1, 2, 3, 5, 6, 7}) {
    const int x = zone <= 3 ? 638 : 538;
    const int y = zone == 7 || zone == 1 ? 399 : zone == 2 || zone == 6 ? 432 : 464;
    const int entryX = x - (x == 638 ? entryShift : 0) - kPanelLeft;
    // The entry button takes the outer side of both columns and the exit button the inner one.
    // With frames 12 wide, the right column has entry at 92 and exit at 80 in the panel, the left
    // one entry at 4 and exit at 16.
    const int exitX = x + (x == 538 ? exitShift : -2 * exitShift) - kPanelLeft;
    AddPictureItem(&ScreenMenu, kMissionEntryZone + zone, entryX, y, MenuButton3Shapes, kEntryFrames[zone], 0);
    AddHelpText(kMissionEntryZone + zone, zone == AirEntryDir ? "Current air entry zone" : "Choose this to be the air entry zone");
    if (zone == AirEntryDir) SetItemState(&ScreenMenu, kMissionEntryZone + zone, kItemPressed);
    AddPictureItem(&ScreenMenu, kMissionExitZone + zone, exitX, y, MenuButton3Shapes, kExitFrames[zone], 0);
    AddHelpText(kMissionExitZone + zone, zone == AirExitDir ? "Current air exit zone" : "Choose this to be the air exit zone");
    if (zone == AirExitDir) SetItemState(&ScreenMenu, kMissionExitZone + zone, kItemPressed);
  }
}

int FireMissionList(int caller, int showZones, int shiftingUnit, int skip) {
  std::memset(BombardCapable, 0, sizeof BombardCapable);
  std::memset(SmokeCapable, 0, sizeof SmokeCapable);
  std::memset(ClusterBombardCapable, 0, sizeof ClusterBombardCapable);
  if (caller < 0 || caller >= kUnitRows) return 0;
  const int side = gLoc[caller].ownerSide;
  FindCapabilities(side);
  const int rows = UnitRowLimit();
  int counted = 0, lines = 0;
  bool nextPage = false;
  for (int r = 0; r < rows; ++r) {
    if (!Capable(r)) continue;
    UnitRec& u = gUnit[r];
    // This comes before ListLine so that the line shows the unit as free, and before the skip test
    // so that units on pages passed over are reset as well.
    if (u.rangingCount >= u.rateOfFire) {
      u.orderWord = -1;
      u.rangingCount = 0;
    }
    if (counted++ < skip) continue;
    // The page is known to be followed by another only when a further capable unit turns up, so
    // exactly 21 units give no "Next page" button.
    if (lines == kFireMissionLines) {
      nextPage = true;
      break;
    }
    ListLine(r, lines++, caller, shiftingUnit);
  }
  const int height = FrameHeight(MenuButtonShapes, 40);
  if (nextPage) {
    AddPictureButton(&ScreenMenu, kMissionNextPage, 14, (lines + 1) * height + 30, MenuButtonShapes, 40, "Next page");
    AddHelpText(kMissionNextPage, "Show the next page of units");
  }
  if (skip != 0) {
    AddPictureButton(&ScreenMenu, kMissionFirstPage, 14, lines * height + 30, MenuButtonShapes, 40, "First page");
    AddHelpText(kMissionFirstPage, "Show the first page of units");
  }
  if (showZones) AddAirZoneButtons();
  ButtonStyle.on = 0;
  return lines;
}
