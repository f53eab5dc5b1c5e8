/*
 * Turns a row of the unit table into a working unit of an order-of-battle type, and can apply the
 * type again to a unit that already exists. CreateUnit sets the owner and slot, caches the type,
 * rolls experience and morale and calls ApplyUnitType, which fills weapons, ratings, icons and
 * class flags from the cached record. The order matters, since later steps read what earlier ones
 * wrote: the class gives the kind, the cached weapons decide the smoke, and the armour decides
 * whether some classes carry passengers inside. Leaders are linked by CreateUnit for a new unit,
 * and by RelinkLeadersAndFormations for the whole table, together with formation letters and
 * reference units.
 */
#include "forces/unit_creation.h"

#include <algorithm>
#include <cstring>
#include <initializer_list>

#include "ai/tables.h"
#include "forces/unit_rules.h"
#include "core/scenario_record.h"
#include "forces/captured_purchase.h"
#include "forces/formation_table.h"
#include "forces/leaders.h"
#include "forces/nation_quality.h"
#include "forces/oob_loading.h"
#include "forces/type_caches.h"
#include "forces/unit_slots.h"
#include "forces/unit_status.h"
#include "core/unit_classes.h"
#include "oobfiles/weapon_class_codes.h"
#include "core/game_records.h"
#include "core/random.h"
#include "core/hex_map.h"

namespace {

// Limits the rolled morale only. The 30 that fortifications get is added afterwards, so theirs can
// reach 125.
constexpr int kMoraleCap = 95;

// Both ends belong to the run, so a single class is written with equal ends, as {5, 5}.
struct Run {
  int first, last;
};

// Class sets written as runs of classes, first..last inclusive.
bool In(int unitClass, std::initializer_list<Run> runs) {
  for (const Run& r : runs)
    if (unitClass >= r.first && unitClass <= r.last) return true;
  return false;
}

// Clamps before the cast, so that -3 becomes 0 and not 253.
uint8_t ByteRating(int value) { return static_cast<uint8_t>(std::clamp(value, 0, 255)); }

// The armour and reactive armour a hit location takes from the type's
// values: steel 0..6 and HEAT 7..13 (hull front, hull side, hull rear, turret
// front, turret side, turret rear, top), reactive armour 0..6 in that order.
struct LocationSource {
  int steel, heat, era;
};
// Nine locations share seven type values: locations 1 and 2 both take the hull side (steel 1, HEAT
// 8), 5 and 6 both the turret side (steel 4, HEAT 11).
constexpr LocationSource ArmourLocationMap[9] = {
    {0, 7, 0}, {1, 8, 1}, {1, 8, 1}, {2, 9, 2}, {3, 10, 3},
    {4, 11, 4}, {4, 11, 4}, {5, 12, 5}, {6, 13, 6},
};

// The class and the weapon row of slot 0 must be set before this call. A missing weapon counts as
// warhead 0, which shuts out the gunArmour classes.
int SmokeRounds(const UnitRec& unit, int kind, int bonus) {
  const int c = unit.unitClass;
  const WeaponRec* w = WeaponAt(unit.weapons[0]);
  const int warhead = w ? w->warhead : 0;
  const bool support = In(c, {{5, 5}, {9, 10}, {21, 21}, {31, 31}, {38, 38}, {130, 130}, {133, 133},
                              {137, 137}, {151, 155}, {184, 184}, {196, 196}, {200, 202},
                              {236, 236}, {245, 245}, {252, 252}, {255, 255}});
  const bool gunArmour =
      In(c, {{11, 15}, {18, 18}, {32, 32}, {35, 37}, {39, 39}, {46, 46}, {52, 52}, {57, 57},
             {59, 59}, {102, 106}, {108, 108}, {125, 127}, {131, 132}, {135, 135}, {139, 139},
             {159, 159}}) &&
      warhead > 3;
  if (!support && c != kClassOffMapHeavyArty && kind != kKindInfantry && !gunArmour) return 0;
  // Tested before the infantry kind, so a class in this list gets the support amount whatever its
  // kind. Draws of 2, 3 and 1 with a bonus of 6 give 2 + 3 + 1 + 6 + 3 = 15.
  if (support) {
    const int a = RandomFrom1(3);
    const int b = RandomFrom1(3);
    const int d = RandomBelow(3);
    return a + b + d + bonus + 3;
  }
  if (kind == kKindInfantry) {
    // A unit whose place is not 0 draws from the smaller range. Infantry do not get the mission
    // bonus in full: any bonus above 0 adds just 1.
    int smoke = unit.place != 0 ? RandomFrom1(2) + 1 : RandomFrom1(3) + 2;
    if (bonus > 0) smoke += 1;
    if (In(c, {{83, 88}, {96, 101}, {111, 111}, {141, 141}, {145, 145}, {229, 229}, {246, 247}, {250, 250}}))
      smoke += RandomBelow(3) + 1;
    // Classes 141, 145 and 250 stand in both lists and so get both extras.
    if (In(c, {{20, 20}, {140, 141}, {145, 145}, {170, 171}, {173, 174}, {195, 195}, {250, 250}}))
      smoke += RandomBelow(3) + 1;
    return smoke;
  }
  // Left for off-map heavy artillery and the gunArmour classes: two draws and the full bonus,
  // without the support classes' fixed 3.
  const int a = RandomFrom1(3);
  const int b = RandomFrom1(3);
  return a + b + bonus;
}

void ApplyWeapons(UnitRec& unit, const UnitTypeRec& type, int kind, int bonus) {
  for (int i = 0; i < 4; ++i) {
    unit.slotActive[i] = 1;
    // The type keeps its rounds as HE and AP pairs, so weapon 2 takes entries 4 and 5.
    unit.rounds[i][kAmmoHe] = type.rounds[2 * i];
    unit.rounds[i][kAmmoAp] = type.rounds[2 * i + 1];
    unit.rounds[i][kAmmoSabot] = 0;
    unit.rounds[i][kAmmoHeat] = 0;
  }
  // Sabot and HEAT counts exist once per type and go to slot 0; the loop above has set the other
  // slots to 0.
  if (type.heatRounds > 0) unit.rounds[0][kAmmoHeat] = type.heatRounds;
  if (type.sabotRounds > 0) unit.rounds[0][kAmmoSabot] = type.sabotRounds;
  // In these classes each further slot gets slot 0's HE load in place of its own.
  if (In(unit.unitClass, {{10, 10}, {31, 31}, {155, 156}, {210, 211}}))
    for (int i = 1; i < 4; ++i) unit.rounds[i][kAmmoHe] = unit.rounds[0][kAmmoHe];
  unit.smokeRounds = static_cast<uint8_t>(SmokeRounds(unit, kind, bonus));
}

// Classes that never carry smoke, or carry a fixed little, whatever their
// weapons; and a missile launcher in slot 0 never does.
void OverrideSmoke(UnitRec& unit) {
  // Runs after any draw and replaces its result; classes not named here keep what they have.
  // ApplyUnitType calls it even when weapons are not applied, so the classes with a small random
  // amount are drawn again then.
  const int c = unit.unitClass;
  if (In(c, {{3, 3}, {49, 49}, {75, 80}, {150, 150}, {178, 178}, {187, 188}, {230, 233}}))
    unit.smokeRounds = 0;
  else if (In(c, {{160, 161}, {189, 192}}))
    unit.smokeRounds = static_cast<uint8_t>(RandomFrom1(2));
  else if (c == kClassCrew)
    unit.smokeRounds = 1;
  // Comes last so that a missile in slot 0 also overrules the amounts set above.
  const WeaponRec* w = WeaponAt(unit.weapons[0]);
  if (w && unit.inPlay &&
      (w->weaponClass == kWeaponAtgm || w->weaponClass == kWeaponTopAttackAtgm ||
       w->weaponClass == kWeaponMultiChargeAtgm))
    unit.smokeRounds = 0;
}

// Clears the unit's running state, such as damage, suppression and shots, as well as copying
// ratings, so it must not run on a unit that has to keep its condition.
void ApplyFull(UnitRec& unit, int row, const UnitTypeRec& type, int kind) {
  // Only a first value: ApplyClassBytes runs later and may set the kit for a river assault.
  unit.riverKit = unit.unitClass == kClassBargeCarrier ? 1 : 0;
  unit.casualties = 0;
  unit.dischargerMode = 0;
  const WeaponRec* first = WeaponAt(unit.weapons[0]);
  unit.fireRange = first ? first->range : 0;
  const int radioRoll = RandomBelow(90);
  // The rating is a chance out of 90: with 45, rolls of 0 to 44 give a radio. Place 0 gets one
  // whatever the roll, but the roll is still made.
  unit.radio = (radioRoll < type.radio || unit.place == 0) ? 1 : 0;
  unit.unitSound = type.unitSound;
  unit.vision = type.vision;
  unit.rateOfFire = type.rateOfFire;
  unit.stabiliser = type.stabiliser;
  unit.rangeFinder = type.rangeFinder;
  unit.electronicWarfare = type.electronicWarfare;
  unit.fireControl = type.fireControl;
  unit.liftCapacity = type.liftCapacity;
  unit.loadCost = type.loadCost;
  unit.reserved188 = 0;
  unit.suppression = 0;
  unit.orderWord = -1;
  unit.retreatMark = 0;
  for (int i = 0; i < 4; ++i) {
    unit.shotsThisTurn[i] = 0;
    unit.weaponSounds[i] = type.weaponSounds[i];
  }
  unit.fireCount = 0;
  unit.hasFired = 0;
  unit.rangingCount = 0;
  unit.damage = 0;
  std::memset(unit.name, 0, sizeof unit.name);
  std::memcpy(unit.name, type.name, 15);
  // Finds the type through the unit's typeRow, which CacheUnitType has set by now.
  BuildUnitArmour(row);
  unit.speed = type.speed;
  unit.men = type.crew;
  unit.swimSpeed = type.swimSpeed;
  const bool noDischargers = kind == kKindInfantry || kind == kKindSupportWeapon || kind == kKindOffMapOrVessel;
  unit.dischargers = noDischargers ? 0 : type.dischargers;
}

void ApplyIcons(UnitRec& unit, const UnitTypeRec& type, bool editedScenarioUnit) {
  if (editedScenarioUnit) {
    // Must be filled first, because the desert and winter icons below fall back on it: with unit
    // icon 120 and no desert icon in the type, the desert icon becomes 120. Icons that are not 0
    // are kept.
    if (unit.icon == 0) unit.icon = type.icon;
    if (unit.desertIcon == 0) unit.desertIcon = static_cast<uint16_t>(type.desertIcon ? int{type.desertIcon} : int{unit.icon});
    if (unit.winterIcon == 0) unit.winterIcon = static_cast<uint16_t>(type.winterIcon ? int{type.winterIcon} : int{unit.icon});
  } else {
    unit.icon = type.icon;
    unit.desertIcon = static_cast<uint16_t>(type.desertIcon);
    unit.winterIcon = static_cast<uint16_t>(type.winterIcon);
    // Replaces the size ApplyUnitType has just chosen, so only an edited scenario unit holds on to
    // a size of its own.
    unit.size = type.size;
  }
  unit.picture = static_cast<uint16_t>(type.picture);
  unit.survivability = type.survivability;
}

void ApplyClassBytes(UnitRec& unit, int kind, int locomotion) {
  const int c = unit.unitClass;
  // Set before the river kit test below, which reads it.
  unit.airborne = In(c, {{44, 44}, {47, 47}, {50, 50}, {53, 53}, {60, 62}, {203, 205}, {214, 215}, {221, 223}, {253, 253}});
  bool inside = In(c, {{0, 0}, {11, 11}, {23, 25}, {32, 32}, {34, 34}, {38, 38}, {41, 42}, {53, 53}, {57, 57},
                       {59, 59}, {108, 108}, {120, 127}, {133, 133}, {136, 136}, {138, 138}, {167, 167},
                       {197, 199}, {203, 205}, {217, 217}, {219, 222}, {237, 239}, {245, 245}, {251, 251}});
  // Open-topped versions of these carry their passengers on top.
  if (c == kClassScoutVehicle) inside = unit.armour[4][1] > 0;
  if (c == kClassFoVehicle) inside = unit.armour[0][1] > 0;
  // Overrules the class list: a lift capacity of 0, or of 5 and more, means passengers are not
  // carried inside.
  if (c == kClassMainBattleTank) inside = unit.liftCapacity >= 1 && unit.liftCapacity <= 4;
  if (c == kClassUtilityVehicle && unit.armour[4][1] >= 1) inside = true;
  unit.carriesInside = inside;
  unit.offMapType = In(c, {{10, 10}, {31, 31}, {44, 44}, {50, 50}, {62, 62}, {155, 156}, {210, 211}, {214, 215}, {223, 223}, {253, 253}});
  unit.supportFire = In(c, {{5, 5}, {9, 10}, {21, 21}, {31, 31}, {38, 38}, {43, 44}, {62, 62}, {130, 130}, {133, 133},
                            {137, 137}, {151, 156}, {184, 184}, {196, 196}, {200, 202}, {210, 211}, {214, 215},
                            {223, 223}, {236, 236}, {245, 245}, {252, 253}, {255, 255}});
  // Uses the locomotion after the type's moveClass has had its say, not the plain class value.
  unit.vehicle = locomotion != 0;
  unit.offMap = unit.offMapType;
  const bool uncrewed =
      kind == kKindInfantry || kind == kKindSupportWeapon ||
      In(c, {{1, 4}, {7, 7}, {20, 20}, {29, 29}, {44, 45}, {49, 50}, {53, 55}, {60, 63}, {142, 142}, {146, 146},
             {149, 150}, {176, 177}, {187, 188}, {193, 194}, {203, 209}, {212, 215}, {221, 223}, {229, 229},
             {235, 235}, {242, 244}, {249, 249}, {253, 254}});
  unit.crewed = !uncrewed;
  if (uncrewed) {
    const int mission = gScenario.Mission[unit.side == 1 ? 1 : 0];
    // The kit goes to uncrewed units of a side that assaults or advances over a wide river, except
    // airborne units and the listed classes. Otherwise riverKit is left as it was.
    if ((mission == kMissionAssault || mission == kMissionAdvance) && gWideRiver == 1 &&
        !In(c, {{3, 3}, {49, 49}, {150, 150}, {187, 188}}) && !unit.airborne)
      unit.riverKit = 1;
  }
  // Has to follow ApplyFull, which copies the type's speeds and vision.
  if (c == kClassDemolition) unit.speed = unit.swimSpeed = unit.vision = 0;
}

// Why a type could not be had, for the message of a refused unit.
void ReportUncachedType(int row, int nation, int slot) {
  // Tests the causes one by one, loading the file again to see whether it can be read; what is
  // left is a full table.
  if (slot < 0 || slot >= kObatUnitSlots)
    ShowUnitMessage(row, "Unit type %d is not in the order of battle: unit not created", slot);
  else if (!LoadOobFile(nation))
    ShowUnitMessage(row, "Unable to read order of battle %d: unit not created", nation);
  else
    ShowUnitMessage(row, "No room for more unit types: unit not created");
}

}  // namespace

void BuildUnitArmour(int row) {
  if (row < 0 || row >= kUnitRows) return;
  // A unit without a cached type keeps the armour it has.
  const UnitTypeRec* type = UnitTypeAt(gUnit[row].typeRow);
  if (!type) return;
  UnitRec& unit = gUnit[row];
  for (int l = 0; l < 9; ++l) {
    const LocationSource& src = ArmourLocationMap[l];
    const uint8_t steel = type->armour[src.steel];
    const uint8_t heat = type->armour[src.heat];
    // Columns 0 to 2 hold steel and column 3 HEAT. Steel 20 with HEAT 0 gives 20 in all four;
    // steel 20 with HEAT 35 gives 20, 20, 20, 35.
    for (int k = 0; k < 3; ++k) unit.armour[l][k] = steel;
    // No HEAT value of its own: the steel stops HEAT as well as it stops shot.
    unit.armour[l][3] = heat == 0 && steel > 0 ? steel : heat;
    unit.era[l] = type->era[src.era];
  }
}

// Looks at both sides' missions, so the bonus does not depend on whose unit is being filled.
// Defend is tested first: with one side defending and the other delaying the result is 6.
int MissionSmokeBonus() {
  const auto either = [](int m) { return gScenario.Mission[0] == m || gScenario.Mission[1] == m; };
  if (either(kMissionDefend)) return 6;
  if (either(kMissionDelay)) return 3;
  return 0;
}

// Draws smoke alone, leaving other ammunition as it is. The class and cached weapons must be in
// place, and OverrideSmoke has to follow to put the exceptions back.
void DrawSmokeRounds(int row, int missionBonus) {
  if (row < 0 || row >= kUnitRows) return;
  UnitRec& unit = gUnit[row];
  unit.smokeRounds = static_cast<uint8_t>(SmokeRounds(unit, ClassKindTable[unit.unitClass], missionBonus));
  OverrideSmoke(unit);
}

bool ApplyUnitType(int row, bool weapons, bool full) {
  if (row < 0 || row >= kUnitRows) return false;
  UnitRec& unit = gUnit[row];
  // Saved because CacheUnitType fills the unit's weapon rows again from its weapon fields or its
  // type.
  int16_t before[4];
  std::memcpy(before, unit.weapons, sizeof before);
  const UnitTypeRec* type = UnitTypeAt(CacheUnitType(row, -1, -1));
  if (!type) return false;
  // Such a unit keeps its changes: the empty weapon slots here, its size below and its icons in
  // ApplyIcons.
  const bool editedScenarioUnit = unit.edited && gScenario.IsScenario == 1;
  if (editedScenarioUnit)
    for (int i = 0; i < 4; ++i)
      if (before[i] == -1) {
        // The slot was empty before caching, so it is emptied again and its rounds cleared.
        unit.weapons[i] = -1;
        std::memset(unit.rounds[i], 0, sizeof unit.rounds[i]);
      }
  unit.unitClass = type->unitClass;
  const int kind = ClassKindTable[unit.unitClass];
  int locomotion = ClassLocomotionTable[unit.unitClass];
  const int bonus = MissionSmokeBonus();
  // 0 keeps the class's locomotion, 8 is taken as it stands, and other values are stored one too
  // high: 3 gives 2.
  const int m = type->moveClass;
  if (m == 8) locomotion = 8;
  else if (m != 0) locomotion = m - 1;
  unit.moveClass = static_cast<uint8_t>(locomotion);
  const uint16_t keptCost = unit.cost;
  const uint8_t keptSize = unit.size;
  if (weapons) ApplyWeapons(unit, *type, kind, bonus);
  OverrideSmoke(unit);
  if (full) ApplyFull(unit, row, *type, kind);
  // The type's cost replaces the unit's only in a full application outside a scenario. Otherwise a
  // cost of 40 stays 40, and a cost of 0 is filled from the type.
  if (gScenario.IsScenario != 1 && full) {
    unit.cost = static_cast<uint16_t>(type->cost);
    unit.size = type->size;
  } else {
    unit.cost = keptCost ? keptCost : static_cast<uint16_t>(type->cost);
    unit.size = keptSize ? keptSize : type->size;
  }
  ApplyIcons(unit, *type, editedScenarioUnit);
  // Last, because it reads the armour and lift capacity filled by ApplyFull and may change the
  // speeds and river kit set there.
  ApplyClassBytes(unit, kind, locomotion);
  return true;
}

// Fills the row the caller chose. Returns -1 when nothing was created, else what RecountUnits
// gives for the side.
int CreateUnit(int row, int oobSlot, int side, bool withLeader) {
  if (row < 0 || row >= kUnitRows) return -1;
  UnitRec& unit = gUnit[row];
  const int nation = gScenario.Nation[side == 1 ? 1 : 0];
  // Must be set before the type is cached, since CacheUnitWeapons passes over rows not in play.
  unit.inPlay = 1;
  unit.nation = static_cast<uint8_t>(nation);
  unit.fireCount = 0;
  const int tableNation = NationRow(TableNationOfSide(side));
  unit.tagNation = static_cast<uint8_t>(CapturedPurchaseOn == 1 ? tableNation : nation);
  unit.oobSlot = static_cast<uint16_t>(oobSlot);
  // Cleared so that ApplyUnitType takes icons and size from the type and not from the row's former
  // user.
  unit.edited = 0;
  // The argument is tested besides the stored field, because the cast to 16 bits would turn 65541
  // into slot 5.
  if (oobSlot < 0 || oobSlot >= kObatUnitSlots || CacheUnitType(row, -1, -1) < 0) {
    // Nothing of the type can be filled in: the row goes back unused.
    unit.inPlay = 0;
    unit.typeRow = -1;
    ReportUncachedType(row, nation, oobSlot);
    RecountUnits(side);
    return -1;
  }
  const int band = YearBand();
  const int em = PurchaseExperienceModifier, mm = PurchaseMoraleModifier;
  int experience, morale;
  // Either the nation's own values for the year band, or one preference per side that serves for
  // both ratings.
  if (gPref[kPrefCountryExp] == 1) {
    experience = NationExperienceTable[tableNation][band];
    morale = NationMoraleTable[tableNation][band];
  } else {
    experience = morale = gPref[kPrefTroopQuality0 + (side == 1 ? 1 : 0)];
  }
  // Two draws, one taken off and one added, keep the result centred on the base and at most 9 away
  // before modifiers: base 70, down 3, up 8 gives 75.
  const int expDown = RandomBelow(10);
  const int expUp = RandomBelow(10);
  const int moraleDown = RandomBelow(10);
  const int moraleUp = RandomBelow(10);
  unit.experience = ByteRating(experience - expDown + expUp + em);
  unit.morale = ByteRating(std::min(morale - moraleDown + moraleUp + mm, kMoraleCap));
  unit.computerLink = -1;
  unit.status = kStatusReady;
  // Not null: caching succeeded above, so typeRow names a row in use.
  const UnitTypeRec* type = UnitTypeAt(unit.typeRow);
  unit.unitClass = type->unitClass;
  unit.dismountedMark = BuyDismounted;
  if (unit.unitClass == kClassFortifications) unit.morale = static_cast<uint8_t>(unit.morale + 30);
  // Caches the type once more, then fills rounds, smoke and all ratings. Experience and morale are
  // not touched by it.
  ApplyUnitType(row, true, true);
  BuildUnitArmour(row);
  std::memset(unit.slopes, 0, sizeof unit.slopes);

  const int c = unit.unitClass;
  const int kind = ClassKindTable[c];
  int leaderKind = kind == kKindInfantry || kind == kKindSupportWeapon ? 0
                   : kind == kKindGun || kind == kKindOffMapOrVessel  ? 1
                                                                      : 2;
  // These classes get leader kind 1, whatever their kind gave above.
  if (In(c, {{21, 21}, {38, 38}, {43, 43}, {46, 46}, {50, 50}, {57, 57}, {63, 63}, {130, 130}, {204, 204},
             {229, 229}, {243, 243}}))
    leaderKind = 1;
  if (withLeader) {
    const int leader = CreateLeader(side, leaderKind, 2, row);
    // Leader and unit name each other by row, so both links are set together.
    gLeader[leader].unit = static_cast<int16_t>(row);
    unit.leader = static_cast<int16_t>(leader);
    unit.battleCount = 0;
    // Rank 2 is the base. Aircraft, the listed classes and off-map units or vessels get 4, other
    // leaders of kind 1 get 3, and for kind 2 in a unit that is not a soft target a draw decides
    // between 3 and 2.
    int rank = 2;
    if (ClassLocomotionTable[c] == kLocomotionAircraft ||
        In(c, {{43, 43}, {46, 46}, {50, 50}, {57, 57}, {63, 63}, {204, 204}, {229, 229}, {243, 243}}) ||
        kind == kKindOffMapOrVessel) {
      rank = 4;
    } else if (leaderKind == 1) {
      rank = 3;
    } else if (leaderKind == 2 && !IsSoftTarget(row)) {
      rank = 3;
      if (RandomFrom1(2) == 1) rank = 2;
    }
    gLeader[leader].rank = static_cast<uint8_t>(rank);
  }
  // Only set, never cleared, here: outside a campaign, or for a listed class, the field keeps its
  // value.
  if (gCamp == 1 && !In(c, {{0, 0}, {41, 44}, {46, 47}, {50, 50}, {60, 62}, {214, 215}, {223, 223}, {253, 253}}))
    unit.core = 1;
  unit.dugIn = 0;
  unit.status = kStatusReady;
  return RecountUnits(side);
}

// Restores the links between units, leaders and formations in steps: leaders first, then formation
// letters, then reference units, and headquarters last.
void RelinkLeadersAndFormations() {
  RecountUnits(-1);
  const int bound = UnitRowLimit();
  for (int row = 0; row < bound; ++row) {
    UnitRec& unit = gUnit[row];
    // A leader number equal to the unit's own row counts as linked already. The others get a new
    // leader, and both links are set to that row.
    if (!unit.inPlay || unit.leader == row) continue;
    const int kind = ClassKindTable[unit.unitClass];
    int leaderKind = kind == kKindInfantry || kind == kKindSupportWeapon ? 0 : kind == kKindGun ? 1 : 2;
    if (In(unit.unitClass, {{57, 57}, {63, 63}, {204, 204}, {229, 229}, {243, 243}})) leaderKind = 1;
    CreateLeader(unit.side, leaderKind, 3, row);
    unit.leader = static_cast<int16_t>(row);
    gLeader[row].unit = static_cast<int16_t>(row);
  }
  // One letter per formation of a side: the first row holding a letter keeps
  // it, later holders of the same letter take the lowest letter still free.
  for (int side = 0; side < 2; ++side) {
    // Gives for each letter the formation row that holds it, -1 while it is free.
    int16_t holder[kFormationRows];
    std::fill(std::begin(holder), std::end(holder), static_cast<int16_t>(-1));
    for (int f = 0; f < kFormationRows; ++f) {
      const FormationRec& form = gForm[f];
      if (!form.inUse || form.side != side) continue;
      const int letter = form.letterNumber;
      // A letter out of range finds no holder here, so the second pass gives that formation a new
      // one.
      if (letter >= 0 && letter < kFormationRows && holder[letter] < 0) holder[letter] = static_cast<int16_t>(f);
    }
    // A second pass, so that letters kept by later rows are known before any is given out: rows 0,
    // 1 and 2 with letters 0, 0 and 1 end with 0, 2 and 1.
    for (int f = 0; f < kFormationRows; ++f) {
      FormationRec& form = gForm[f];
      if (!form.inUse || form.side != side) continue;
      const int letter = form.letterNumber;
      if (letter >= 0 && letter < kFormationRows && holder[letter] == f) continue;
      int free = 0;
      while (free < kFormationRows && holder[free] >= 0) ++free;
      // There are as many letters as rows, so one should be left; the test keeps the index within
      // the array.
      if (free == kFormationRows) break;
      form.letterNumber = static_cast<int16_t>(free);
      holder[free] = static_cast<int16_t>(f);
    }
  }
  RecountUnits(-1);
  for (int f = 0; f < kFormationRows; ++f) {
    FormationRec& form = gForm[f];
    if (!form.inUse) continue;
    const int ref = form.referenceUnit;
    // The range is tested first, so that gUnit is not read outside its rows. A unit that has left
    // play or changed side is replaced as well.
    if (ref < 0 || ref >= kUnitRows || !gUnit[ref].inPlay || gUnit[ref].side != form.side)
      form.referenceUnit = static_cast<int16_t>(FirstUnitOfSide(form.side));
  }
  RelinkFormationHqs();
}
