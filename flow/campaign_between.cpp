/*
 * Carries the forces of a campaign from one battle to the next and works out the points for it.
 * Two purses are kept apart: gAllowed and gSpent bound the purchase for the coming battle, while
 * gMoney is the pool that earned points fill and FixUnit draws on. The earnings read LastResult
 * and gSpecialBattle, so they must be reckoned while those still describe the finished battle; the
 * purchase points need the missions of the next one. Cleanup takes core units off the map and
 * drops lost crews, and refitting restores ammunition and clears battle counters.
 */
#include "flow/campaign_between.h"

#include <algorithm>
#include <cstring>

#include "ai/tables.h"
#include "combat/suppression.h"
#include "core/scenario_record.h"
#include "forces/cost_rules.h"
#include "forces/formation_table.h"
#include "forces/nation_tables.h"
#include "forces/purchase_engine.h"
#include "ai/computer_purchase.h"
#include "screens/purchase_screens.h"
#include "forces/type_caches.h"
#include "forces/unit_creation.h"
#include "forces/unit_slots.h"
#include "core/unit_classes.h"
#include "location/side_forces.h"
#include "movement/crews.h"
#include "saves/tables.h"
#include "saves/user_campaign_values.h"
#include "screens/tables.h"
#include "core/map_objects.h"
#include "shell/menus.h"
#include "shell/palette.h"
#include "core/random.h"
#include "shell/screen.h"
#include "shell/tables.h"
#include "terrain/tables.h"

namespace {

// The same force limits at which StrongPlayerRoll draws a new roll for a defending or delaying
// player 1.
constexpr int32_t kDefendForceCap = 26000, kDelayForceCap = 32500;
constexpr int32_t kPoolCap = 20000;
constexpr int kFirstMapObjectRow = 1000;

bool MeetingEngagement() {
  return gScenario.Mission[0] == kMissionAdvance && gScenario.Mission[1] == kMissionAdvance;
}

int32_t BasePointsOfDifficulty() {
  switch (gScenario.CampaignDifficulty) {
    case -3: return 2500;
    case -2: return 2000;
    case -1: return 1750;
    default: return 1500;
  }
}

// Each step below zero is worth 100 points, so -2 gives 200; values outside -3..-1 give nothing.
int32_t DifficultyBonus() {
  const int d = gScenario.CampaignDifficulty;
  return d < 0 && d >= -3 ? -100 * d : 0;
}

// The map kind's bonus to a side that attacks (mission below Delay).
int32_t MapKindBonus(int mission, int32_t beach, int32_t river) {
  if (mission >= kMissionDelay) return 0;
  if (gBeach == 1) return beach;
  if (gWideRiver == 1) return river;
  return 0;
}

const UnitTypeRec* TypeOf(int row) { return UnitTypeAt(CacheUnitType(row, -1, -1)); }

bool CoreUnitOfSide(const UnitRec& u, int side) { return u.inPlay && u.core && u.side == side; }

}  // namespace

// A percentage; an unknown mission gives 100, which leaves the points unchanged.
int32_t MissionPointsFactor(int mission) {
  static constexpr int32_t kFactor[kMissionCount] = {278, 200, 50, 36};
  return mission >= 0 && mission < kMissionCount ? kFactor[mission] : 100;
}

// A force of 10000 in an ordinary meeting engagement, at difficulty 0 with no victories or map
// bonus, starts from 1000 and ends between 1000 and 1149, above the floor of 750.
int32_t CampaignBattlePoints(int32_t force) {
  const int m1 = gScenario.Mission[0], m2 = gScenario.Mission[1];
  const int32_t base = BasePointsOfDifficulty();
  int32_t p = std::max<int32_t>(force / 10, 200);
  p += 2 * gScenario.DecisiveVictories[0] + gScenario.MarginalVictories[0];
  if (gSpecialBattle == 1 || gSpecialBattle == 2) p /= 2;
  if (!MeetingEngagement()) p = p * MissionPointsFactor(m1) / 100;
  p += MapKindBonus(m1, 3000, 1500);
  if (m1 == kMissionAssault) {
    p += RandomBelow(1000);
    p += 3000;
  }
  // Against a delaying or defending enemy player 1 gets at least the full base, before the
  // difficulty bonus and the random part.
  if (m2 > kMissionAdvance && p < base) p = base;
  p += DifficultyBonus();
  p += RandomBelow(150);
  if (m1 <= kMissionAdvance && p < base / 2) p = base / 2;
  if (m1 > kMissionAdvance && p < base / 3) p = base / 3;
  // The caps must follow the floors, which would otherwise lift the points again. Nothing is
  // trimmed to fit: a defender of 25800 passes 26000 even with the lowest floor of 500 and so gets
  // 0.
  if (m1 == kMissionDefend && (force > kDefendForceCap || force + p > kDefendForceCap)) p = 0;
  if (m1 == kMissionDelay && (force > kDelayForceCap || force + p > kDelayForceCap)) p = 0;
  if (gCampNum == kGameUserCampaign) p = ApplyNodeLimit(p, UserNodeSupportPoints());
  return p;
}

int32_t PlayerTwoCampaignPoints(uint32_t force) {
  const int m2 = gScenario.Mission[1];
  // The force passed in is player 1's, so the opponent grows with him. Outside a meeting
  // engagement a force of 0 gives 100, which the next line raises to 150.
  uint32_t q = MeetingEngagement() ? force : force * static_cast<uint32_t>(MissionPointsFactor(m2)) / 100 + 100;
  q = std::max<uint32_t>(q, 150);
  if (m2 == kMissionDefend) q += 50;
  q += static_cast<uint32_t>(MapKindBonus(m2, 100, 50));
  return static_cast<int32_t>(std::min<uint32_t>(q, INT32_MAX));
}

bool SetCampaignBattlePoints(bool playerOnly) { return SetCampaignBattlePoints(playerOnly, PurchaseScreen); }

bool SetCampaignBattlePoints(bool playerOnly, int (*purchase)(int side)) {
  const bool email = gCampNum == kGamePbemCampaign;
  // By mail side 1 belongs to another player, so its units and formations are kept and the
  // computer buys nothing for it.
  if (!email) {
    ClearSideFormations(1);
    ClearSideUnits(1);
  }
  StopPaletteCycling();
  const int32_t force = SideForceCost(0);
  PurchaseSide = 0;
  UnitListPanel(1, FirstUnitOfSide(0), 0, 0, -1);
  gSpent = 0;
  gCamp = 2;
  gAllowed = CampaignBattlePoints(force);
  gMineBuy = 0;
  const bool bought = purchase(0) != 0;
  gMineBuy2[0] = gMineBuy;
  if (!bought || playerOnly) return bought;
  // The force is costed again after player 1's purchase, so his new units count towards player 2's
  // points. A positive preference then replaces the result altogether.
  gAllowed = PlayerTwoCampaignPoints(static_cast<uint32_t>(SideForceCost(0)));
  gSpent = 0;
  if (gPref[kPrefPoint1] > 0) gAllowed = gPref[kPrefPoint1];
  gMineBuy = 0;
  if (!email) BuyComputerForce(1);
  return true;
}

void RefitUnit(int row) {
  if (row < 0 || row >= kUnitRows) return;
  UnitRec& u = gUnit[row];
  u.smokeRounds = 0;
  u.casualties = 0;
  u.retreatMark = 0;
  const int bonus = MissionSmokeBonus();
  const UnitTypeRec* type = TypeOf(row);
  // Without a type record the ammunition and equipment stay as they are, but the battle counters
  // below are still cleared.
  if (type) {
    u.fireControl = type->fireControl;
    u.electronicWarfare = type->electronicWarfare;
    for (int slot = 0; slot < 4; ++slot) {
      if (u.weapons[slot] < 0) continue;
      u.shotsThisTurn[slot] = 0;
      // The type lists its rounds in pairs, HE then AP, so slot 1 reads entries 2 and 3. Sabot and
      // HEAT go to slot 0 alone.
      u.rounds[slot][kAmmoHe] = type->rounds[2 * slot];
      u.rounds[slot][kAmmoAp] = type->rounds[2 * slot + 1];
      u.rounds[slot][kAmmoSabot] = 0;
      u.rounds[slot][kAmmoHeat] = 0;
      if (slot == 0 && type->sabotRounds > 0) u.rounds[0][kAmmoSabot] = type->sabotRounds;
      if (slot == 0 && type->heatRounds > 0) u.rounds[0][kAmmoHeat] = type->heatRounds;
    }
    DrawSmokeRounds(row, bonus);
    // A radio once fitted stays.
    if (RandomBelow(100) < type->radio) u.radio = 1;
    const int kind = ClassKindTable[u.unitClass];
    const bool noDischargers = kind == kKindInfantry || kind == kKindSupportWeapon || kind == kKindOffMapOrVessel;
    u.dischargers = noDischargers ? 0 : type->dischargers;
  }
  AddSuppression(row, -999);
  u.orderWord = -1;
  std::memset(u.slotKnockedOut, 0, sizeof u.slotKnockedOut);
  u.hexesMoved = 0;
  u.movementUsed = 0;
  u.hasFired = 0;
  u.fireCount = 0;
  u.bombardCount = 0;
  u.nextPassenger = -1;
  u.carrier = -1;
}

void RefitCoreUnits() {
  for (int row = 0; row < kUnitRows; ++row) {
    if (!CoreUnitOfSide(gUnit[row], 0)) continue;
    RefitUnit(row);
    // Cleared here and not in RefitUnit, so refitting a single unit leaves it dug in.
    gUnit[row].dugIn = 0;
  }
}

// A force of 10000 earns 2020; a result of 1 makes it 2424, and a special battle 3030 plus 1000,
// so 4030. The order of the steps affects the truncation.
int32_t EarnedBattlePoints(int side) {
  const int s = side == 1 ? 1 : 0;
  const int r = gScenario.LastResult[s];
  // Worked in double and truncated at each step, as the points were always
  // reckoned.
  int32_t p = static_cast<int32_t>((SideForceCost(s) + 100) * 0.2);
  switch (r) {
    case -2: p = static_cast<int32_t>(p * 0.66); break;
    case -1: p = static_cast<int32_t>(p * 0.8); break;
    case 1: p = static_cast<int32_t>(p * 1.2); break;
    case 2: p = static_cast<int32_t>(p * 1.33); break;
    default: break;
  }
  if (gSpecialBattle > 0) {
    p = static_cast<int32_t>(p * 1.25);
    if (r > 0) p += 1000;
  }
  return p;
}

int32_t RebuildPointsFor(int side) {
  int32_t p = EarnedBattlePoints(side);
  // A user campaign leaves here, so its node limit replaces both the floor of 150 and the result
  // bonus.
  if (gCampNum == kGameUserCampaign) return ApplyNodeLimit(p, UserNodeBuyPoints());
  static constexpr int32_t kResultBonus[5] = {66, 75, 100, 150, 200};
  const int r = gScenario.LastResult[side == 1 ? 1 : 0];
  p = std::max<int32_t>(p, 150);
  // Adding 2 turns results -2..2 into table indexes 0..4: a result of 1 adds 150, making 2424 into
  // 2574.
  p += r >= -2 && r <= 2 ? kResultBonus[r + 2] : 100;
  return p;
}

void AddBattlePointsToPool(int side) {
  const int s = side == 1 ? 1 : 0;
  gScenario.SideScore[0] = gScenario.SideScore[1] = 0;
  // By mail each side has its own pool, so the right one is loaded before the points are added.
  // The new total stays in gMoney; gMoney2 is not written here.
  if (gCampNum == kGamePbemCampaign) gMoney = gMoney2[s];
  const int32_t earned = RebuildPointsFor(s);
  if (gCampNum == kGameUserCampaign)
    gMoney += earned;
  else
    gMoney = std::min<int32_t>(gMoney + earned, kPoolCap);
}

// Half the damage rounded down, at most half the unit's cost, but never free for a damaged unit:
// damage 7 on a cost of 100 gives 3, damage 1 gives 1.
int FixCost(int row) {
  const UnitRec& u = gUnit[row];
  const UnitTypeRec* type = TypeOf(row);
  const int cost = type ? type->cost : u.cost;
  const int damage = std::min<int>(u.damage, std::max(cost, 0));
  const int fix = std::min(damage / 2, cost / 2);
  return fix == 0 && damage > 0 ? 1 : fix;
}

// Rounds up where FixCost rounds down, so damage 7 on a cost of 100 shows as 4.
int FixCostShown(int row) {
  const UnitRec& u = gUnit[row];
  const UnitTypeRec* type = TypeOf(row);
  const int cost = type ? type->cost : u.cost;
  const int shown = std::min((u.damage + 1) / 2, (cost + 1) / 2);
  return shown == 0 && u.damage > 0 ? 1 : shown;
}

void FixUnit(int row) {
  if (row < 0 || row >= kUnitRows) return;
  UnitRec& u = gUnit[row];
  const UnitTypeRec* type = TypeOf(row);
  if (!type) return;
  if (u.damage > type->cost) u.damage = static_cast<uint16_t>(std::max<int>(type->cost, 0));
  const int fix = FixCost(row);
  // A unit the pool can't pay for keeps its damage. The price is fixed before the row is rebuilt
  // below.
  if (fix > gMoney) return;
  u.damage = 0;
  const int crew = u.crewLink;
  // The crew remounts only if both rows still link to each other. This comes before the test for
  // no men, which recreates the unit from its slot.
  if (crew >= 0 && crew < kUnitRows && gUnit[crew].crewLink == row && gUnit[crew].crewed) RemountCrew(row, crew, 999);
  if (u.men == 0) CreateUnit(row, u.oobSlot, u.side, true);
  // Looked up again because CreateUnit may just have rebuilt the row.
  type = TypeOf(row);
  if (type) {
    u.speed = type->speed;
    u.swimSpeed = type->swimSpeed;
    u.men = type->crew;
  }
  BuildUnitArmour(row);
  gMoney -= fix;
  gSpent += fix;
  u.status = kStatusReady;
  u.fireCount = 0;
  AddSuppression(row, -999);
}

// Goes by row number: when the pool runs low a dear unit is passed over, and cheaper ones after it
// are still repaired.
void FixAllUnits(int side) {
  for (int row = 0; row < kUnitRows; ++row)
    if (gUnit[row].inPlay && gUnit[row].side == side) FixUnit(row);
}

void CampaignBattleCleanup() {
  ForceBroken[0] = ForceBroken[1] = 0;
  std::memset(gPri, 0, sizeof gPri);
  for (int row = 0; row < kUnitRows; ++row) {
    UnitRec& u = gUnit[row];
    if (!u.inPlay || !u.core) continue;
    ClearObjectHex(row);
    u.nextPassenger = u.carrier = -1;
    if (u.unitClass == kClassCrew) u.offMap = 1;
    u.orderWord = -1;
    u.missionColumn = u.missionRow = 0;
    u.reinforcementTurn = 0;
    gLoc[row].column = gLoc[row].row = -1;
    u.suppression = 0;
    // Survivors become ready again. Of the units in a worse state only crews are removed; a
    // vehicle keeps its status, which FixUnit resets.
    if (u.status <= kStatusRouted) {
      u.status = kStatusReady;
    } else if (u.oobSlot == kCrewOobSlot) {
      // A crew out of action goes; its vehicle stays in the force, off the
      // map, until repaired.
      const int vehicle = u.crewLink;
      // The vehicle's link is cut before the crew's row is removed, so that it doesn't point at an
      // empty row.
      if (vehicle >= 0 && vehicle < kUnitRows && gUnit[vehicle].crewLink == row) gUnit[vehicle].crewLink = -1;
      RemoveUnit(row);
    }
  }
  const bool email = gCampNum == kGamePbemCampaign;
  for (int f = 0; f < kFormationRows; ++f) {
    const FormationRec& form = gForm[f];
    if (!form.inUse) continue;
    if (form.campaignFlag >= 2 || (!email && form.side == 1)) ClearFormation(f);
  }
  // Done after units and formations are removed, so the links are rebuilt from what remains.
  RelinkLeadersAndFormations();
  if (gCampNum != kGameUserCampaign)
    for (int row = kFirstMapObjectRow; row < kLocRows; ++row) ClearObjectHex(row);
}

namespace {

void ShowForceUpdate(void (*update)(int), int side) {
  LayoutScreen();
  CloseMenu(&ScreenMenu);
  update(side);
  DrawTiledBackground(0);
}

}  // namespace

void ShowUnitsUpdatedAfterBattle() {
  // The lambda only fits the function to the expected signature; the side passed is ignored.
  ShowForceUpdate([](int) { UpdateUnitsAfterBattle(); }, 0);
}

void ShowSideUpdatedAfterBattle(int side) { ShowForceUpdate(UpdateSideAfterBattle, side); }
