#include "movement/counter_battery.h"

#include <algorithm>
#include <cstdio>

#include "combat/combat_pacing.h"
#include "combat/combat_messages.h"
#include "combat/fire_classes.h"
#include "core/hex_geometry.h"
#include "combat/rate_of_fire.h"
#include "combat/destruction.h"
#include "combat/line_of_sight.h"
#include "combat/spotting.h"
#include "combat/suppression.h"
#include "combat/weapon_rules.h"
#include "core/scenario_record.h"
#include "flow/tables.h"
#include "forces/unit_slots.h"
#include "shell/menus.h"
#include "shell/screen_resources.h"
#include "shell/text.h"
#include "shell/waits.h"

// How well each nation's artillery finds and silences enemy batteries, by
// era band (before 1939, 1939-40, 1941, 1942-43, 1944-69, the 1970s, the
// 1980s, from 1990). The rows of Germany, Egypt, Israel, the U.S. Army and
// South Korea, and the common row (1, 1, 2, 2, 2, 2, 2, 2), are the game's
// own; the others are our estimates from each army's artillery, its
// locating radars and its training in that era, the common row serving
// where nothing sets a force apart.
const uint8_t CounterBatteryRatings[100][kCounterBatteryBands] = {
    {2, 3, 4, 4, 5, 5, 5, 5},  // 0 Germany
    {1, 1, 1, 1, 2, 2, 3, 4},  // 1 Egypt
    {1, 1, 1, 1, 3, 3, 4, 4},  // 2 Poland
    {1, 1, 1, 1, 2, 2, 3, 3},  // 3 Syria
    {1, 2, 3, 5, 3, 5, 6, 6},  // 4 Israel
    {1, 2, 2, 2, 2, 3, 4, 5},  // 5 Japan
    {2, 2, 2, 2, 3, 4, 5, 5},  // 6 France
    {2, 3, 4, 4, 4, 5, 6, 6},  // 7 GB
    {0, 0, 0, 0, 1, 1, 1, 1},  // 8 PLO
    {1, 1, 1, 1, 2, 2, 3, 3},  // 9 Jordan
    {1, 1, 1, 1, 2, 3, 3, 3},  // 10 Iran
    {1, 2, 3, 4, 4, 5, 5, 5},  // 11 Russia
    {2, 3, 3, 4, 4, 5, 6, 6},  // 12 U.S.Army
    {2, 3, 3, 4, 4, 5, 6, 6},  // 13 U.S.M.C.
    {1, 1, 1, 1, 2, 3, 3, 4},  // 14 China
    {1, 2, 2, 3, 3, 4, 5, 5},  // 15 Australia
    {1, 1, 1, 1, 1, 2, 3, 4},  // 16 Gulf States
    {1, 1, 1, 1, 2, 2, 3, 3},  // 17 Iraq
    {1, 1, 2, 2, 2, 3, 4, 4},  // 18 India
    {1, 1, 1, 1, 2, 3, 3, 3},  // 19 N.Korea
    {0, 1, 2, 3, 3, 4, 5, 5},  // 20 S.Korea
    {1, 1, 2, 2, 2, 3, 4, 4},  // 21 Taiwan
    {0, 0, 0, 0, 0, 1, 1, 1},  // 22 Mujahideen
    {1, 1, 1, 1, 2, 3, 3, 3},  // 23 N.Vietnam
    {1, 1, 1, 1, 2, 2, 2, 2},  // 24 S.Vietnam
    {1, 1, 2, 2, 2, 3, 3, 4},  // 25 Pakistan
    {0, 0, 1, 1, 1, 1, 2, 2},  // 26 Afghanistan
    {1, 2, 2, 2, 3, 4, 4, 5},  // 27 Belgium
    {1, 2, 2, 2, 3, 4, 5, 5},  // 28 Netherlands
    {1, 1, 2, 2, 3, 4, 4, 5},  // 29 Norway
    {2, 2, 3, 3, 4, 4, 5, 5},  // 30 Canada
    {1, 1, 2, 2, 2, 3, 3, 4},  // 31 Greece
    {1, 1, 2, 2, 2, 3, 3, 4},  // 32 Turkey
    {1, 1, 2, 2, 2, 3, 4, 4},  // 33 Spain
    {1, 2, 2, 2, 3, 3, 4, 5},  // 34 Italy
    {1, 1, 2, 2, 3, 3, 4, 5},  // 35 Denmark
    {1, 2, 3, 3, 4, 4, 5, 5},  // 36 DDR
    {1, 2, 2, 2, 3, 4, 4, 4},  // 37 Czechoslovakia
    {1, 1, 2, 2, 3, 3, 4, 4},  // 38 Hungary
    {1, 1, 2, 2, 2, 3, 3, 3},  // 39 Romania
    {1, 1, 1, 1, 1, 2, 2, 3},  // 40 Libya
    {1, 1, 2, 2, 2, 3, 3, 3},  // 41 Yugoslavia
    {1, 1, 2, 2, 2, 2, 2, 2},  // 42 Green
    {1, 1, 2, 2, 2, 2, 2, 2},  // 43 Red
    {2, 3, 4, 4, 4, 5, 6, 6},  // 44 Germany
    {1, 1, 2, 2, 2, 2, 3, 3},  // 45 Argentina
    {1, 1, 2, 2, 2, 3, 3, 4},  // 46 Austria
    {1, 1, 1, 1, 1, 2, 2, 2},  // 47 Cyprus
    {1, 1, 2, 2, 2, 2, 3, 3},  // 48 Brazil
    {1, 1, 1, 1, 2, 3, 3, 3},  // 49 Cuba
    {1, 1, 1, 1, 2, 2, 2, 3},  // 50 Algeria
    {1, 1, 2, 2, 2, 3, 3, 4},  // 51 Slovakia
    {1, 1, 2, 2, 3, 4, 5, 5},  // 52 South Africa
    {1, 1, 2, 2, 3, 4, 4, 5},  // 53 Switzerland
    {1, 1, 2, 2, 2, 2, 2, 2},  // 54 Thailand
    {1, 1, 1, 1, 1, 2, 2, 2},  // 55 Albania
    {1, 1, 1, 1, 1, 1, 2, 2},  // 56 Angola
    {1, 1, 1, 1, 1, 1, 1, 2},  // 57 Bosnia-Herzegovina
    {0, 0, 1, 1, 1, 1, 1, 1},  // 58 Cambodia
    {1, 1, 2, 2, 2, 2, 2, 2},  // 59 Chile
    {1, 1, 1, 1, 2, 2, 2, 3},  // 60 Croatia
    {1, 1, 2, 2, 2, 2, 2, 2},  // 61 Nigeria
    {0, 0, 1, 1, 1, 1, 1, 1},  // 62 Chad
    {1, 1, 1, 1, 1, 2, 2, 2},  // 63 Ethiopia
    {1, 1, 1, 1, 2, 2, 3, 4},  // 64 Saudi Arabia
    {1, 2, 3, 3, 3, 4, 4, 5},  // 65 Finland
    {1, 2, 2, 2, 3, 4, 5, 5},  // 66 Sweden
    {1, 1, 1, 1, 1, 1, 2, 2},  // 67 Sudan
    {1, 1, 1, 1, 1, 1, 2, 2},  // 68 Lebanon
    {1, 1, 2, 2, 2, 2, 2, 2},  // 69 Kenya
    {0, 0, 0, 0, 1, 1, 1, 1},  // 70 Chechnya
    {1, 1, 2, 2, 2, 2, 2, 2},  // 71 Indonesia
    {0, 0, 0, 0, 1, 1, 1, 1},  // 72 Viet Cong
    {1, 1, 2, 2, 2, 2, 2, 2},  // 73 Portugal
    {1, 1, 2, 2, 2, 2, 2, 2},  // 74 Malaysia
    {1, 1, 1, 1, 1, 2, 2, 2},  // 75 Zimbabwe
    {1, 1, 1, 1, 1, 2, 2, 2},  // 76 South Yemen
    {1, 1, 1, 1, 1, 1, 2, 2},  // 77 Yemen
    {0, 0, 1, 1, 1, 1, 1, 2},  // 78 Eritrea
    {1, 2, 3, 3, 4, 4, 4, 5},  // 79 Ukraine
    {1, 2, 2, 2, 3, 3, 4, 4},  // 80 United Nations
    {1, 1, 1, 1, 1, 1, 2, 2},  // 81 Mozambique
    {1, 1, 2, 2, 2, 2, 2, 2},  // 82 Ecuador
    {1, 1, 2, 2, 2, 2, 2, 2},  // 83 El Salvador
    {1, 1, 2, 2, 2, 2, 2, 2},  // 84 Nicaragua
    {1, 1, 2, 2, 2, 2, 2, 2},  // 85 Peru
    {1, 1, 2, 2, 2, 3, 3, 3},  // 86 Rhodesia
    {1, 1, 2, 2, 2, 3, 3, 4},  // 87 Bulgaria
    {1, 1, 1, 1, 1, 1, 1, 2},  // 88 Somalia
    {1, 1, 1, 1, 1, 1, 2, 2},  // 89 Tanzania
    {1, 1, 1, 1, 1, 1, 1, 2},  // 90 Uganda
    {1, 1, 2, 2, 2, 2, 2, 2},  // 91 Uruguay
    {1, 1, 2, 2, 2, 2, 2, 2},  // 92 Paraguay
    {1, 1, 2, 2, 2, 2, 2, 2},  // 93 93
    {1, 1, 2, 2, 2, 2, 2, 2},  // 94 94
    {1, 1, 2, 2, 2, 2, 2, 2},  // 95 95
    {1, 1, 2, 2, 2, 2, 2, 2},  // 96 96
    {1, 1, 2, 2, 2, 2, 2, 2},  // 97 97
    {1, 1, 2, 2, 2, 2, 2, 2},  // 98 98
    {1, 1, 2, 2, 2, 2, 2, 2},  // 99 99
};

namespace {

constexpr int kRocketBatteryClass = 31;

bool IsCounterBatteryClass(int c) { return Among(c, {10, 31, 155, 156}); }

int EraBand(int year) {
  if (year < 39) return 0;
  if (year <= 40) return 1;
  if (year == 41) return 2;
  if (year <= 43) return 3;
  if (year <= 69) return 4;
  if (year <= 79) return 5;
  if (year <= 89) return 6;
  return 7;
}

int SlotRange(const UnitRec& u, int slot) {
  const WeaponRec* w = SlotWeapon(u, slot);
  return w ? w->range : 0;
}

bool HuntsBatteries(int unit, int side) {
  const UnitRec& u = gUnit[unit];
  return gLoc[unit].ownerSide == side && u.offMap && u.inPlay && IsCounterBatteryClass(u.unitClass) &&
         u.rounds[0][kAmmoHe] > 3 && u.experience > 64 && u.orderWord == -1 && u.status == kStatusReady;
}

// The battery's skill at locating and hitting: its experience above 60 by
// the nation's rating, less early in the battle and for support bought from
// outside the force.
int Skill(const UnitRec& u, int side) {
  int s = (u.experience - 60) * CounterBatteryRating(gScenario.Nation[side], gScenario.Year);
  if (gScenario.CurrentTurn < 15) s = Scaled(s, 0.5);
  if (gScenario.CurrentTurn > 30) s = Scaled(s, 1.2);
  if (u.experience < 70) s = Scaled(s, 0.8);
  if (u.experience > 90) s += RandomFrom1(6);
  if (u.experience > 110) s += RandomFrom1(8);
  if (u.supportType == 1) s = Scaled(s, 0.75);
  if (u.supportType == 2) s = Scaled(s, 0.5);
  return s;
}

// The first enemy battery that fired this turn, is located and lies within
// reach of the battery's own gun; -1 none.
int LocateBattery(int unit, int side, int skill) {
  const int count = UnitRowLimit();
  for (int t = 0; t < count; ++t) {
    const UnitRec& e = gUnit[t];
    if (gLoc[t].ownerSide == side || !e.inPlay || !e.offMapType || e.airborne || e.status >= kStatusRetreating)
      continue;
    if (e.shotsThisTurn[0] <= 0) continue;
    if (RandomBelow(2000) >= skill + 10 * e.shotsThisTurn[0]) continue;
    if (SlotRange(gUnit[unit], 0) >= SlotRange(e, 0)) return t;
  }
  return -1;
}

void SpendRounds(int unit, int slot, int kind, int rounds) {
  for (int i = 0; i < rounds; ++i) SpendAmmo(unit, slot, kind);
}

// Every slot with rounds to spare fires four: armour-piercing rounds count
// their full kill value, high explosive a share of it for experienced crews.
int FireVolume(int unit) {
  UnitRec& u = gUnit[unit];
  int volume = 0;
  for (int slot = 0; slot < 4; ++slot) {
    const WeaponRec* w = SlotWeapon(u, slot);
    if (!w) continue;
    if (u.rounds[slot][kAmmoAp] > 3) {
      CountShotsFired(unit, slot, 1, 0);
      SpendRounds(unit, slot, kAmmoAp, 4);
      volume += w->kill[kAmmoHe];
    } else if (u.rounds[slot][kAmmoHe] > 3) {
      CountShotsFired(unit, slot, 1, 0);
      SpendRounds(unit, slot, kAmmoHe, 4);
      if (RandomBelow(120) <= u.experience) volume += RandomFrom1(static_cast<int16_t>(w->kill[kAmmoHe] / 3));
    }
  }
  return volume;
}

int CountHits(const UnitRec& u, int volume) {
  int hits = 0;
  for (int i = 0; i < volume; ++i) {
    if (RandomBelow(10) == 1) ++hits;
    if (RandomBelow(200) <= u.experience) ++hits;
  }
  if (u.unitClass == kRocketBatteryClass) hits += RandomFrom1(20);
  return hits;
}

void PrintPaneLine(int x, int y, int colour, const char* text) {
  SetTextInk(colour);
  PrintAt(x, y, "%s", text);
}

void AnnounceFire(int battery, int target, int side, int hits) {
  char line[80];
  ClearMessagePane();
  TextState.background = -1;
  SetTextInk(14);
  PrintAt(14, 4, "%s Counter Battery Fire", SideNationName(side));
  PrintAt(14, 14, "%.15s firing ", gUnit[battery].name);
  BattleSpeedPause();
  WaitMs(1000);
  UpdateScreen();
  if (hits == 1)
    std::snprintf(line, sizeof line, "%.15s takes 1 hit", gUnit[target].name);
  else
    std::snprintf(line, sizeof line, "%.15s takes %u hits", gUnit[target].name, static_cast<unsigned>(hits));
  PrintPaneLine(14, 24, 14, line);
  UpdateScreen();
  SetTextInk(10);
  WaitMs(2000);
  BattleSpeedPause();
}

void Suppress(int target, int amount) { AddSuppression(target, amount); }

void AddDamage(UnitRec& t, int amount) { t.damage = static_cast<uint16_t>(t.damage + amount); }

void LoseMen(UnitRec& t, int men) {
  men = std::min<int>(men, t.men);
  t.men = static_cast<uint8_t>(t.men - men);
  t.casualties = static_cast<uint8_t>(t.casualties + men);
}

// A heavy hit may knock out guns: slots 2 and then 0 are looked at, and each
// that still has rounds loses them, its crew and the battery's first slot.
void KnockOutGuns(UnitRec& t, int guns) {
  for (int slot : {2, 0}) {
    if (guns <= 0) break;
    if (t.rounds[slot][kAmmoHe] == 0 && t.rounds[slot][kAmmoAp] == 0) continue;
    for (uint8_t& r : t.rounds[slot]) r = 0;
    AddDamage(t, RandomBelow(12) + 30);
    t.slotKnockedOut[0] = 1;
    const int crew = RandomBelow(4) + 4;
    LoseMen(t, crew);
    --guns;
  }
}

// The most damage a unit of the target's type can take: its type's cost
// (the unit's own cost when the type row is unusable).
int DamageCapacity(const UnitRec& t) {
  const UnitTypeRec* type = UnitTypeAt(t.typeRow);
  return type ? static_cast<uint16_t>(type->cost) : t.cost;
}

void ResolveHit(int battery, int target) {
  UnitRec& t = gUnit[target];
  const UnitRec& u = gUnit[battery];
  bool heavy = false;
  if (RandomBelow(200) > 150) {
    if (t.men >= 10)
      LoseMen(t, 1);
    else if (RandomBelow(200) > 175)
      LoseMen(t, 1);
    AddDamage(t, RandomBelow(15) + 6);
    Suppress(target, RandomFrom1(8));
    if (RandomBelow(100) > 50 && RandomBelow(200) < u.experience && t.damage >= 50) {
      heavy = true;
      Suppress(target, RandomBelow(6));
    }
  }
  Suppress(target, RandomBelow(6));
  if (RandomBelow(6) == 4) {
    AddDamage(t, RandomBelow(15) + 5);
    Suppress(target, RandomBelow(16));
  }
  if (heavy) {
    Suppress(target, RandomBelow(16));
    if (RandomBelow(200) >= 100) {
      const int guns = RandomBelow(6) == 1 ? 2 : 1;
      KnockOutGuns(t, guns);
    } else {
      AddDamage(t, RandomBelow(15) + 2);
      Suppress(target, RandomBelow(6));
    }
  }
  const int capacity = DamageCapacity(t);
  if (t.damage >= capacity) {
    t.damage = static_cast<uint16_t>(capacity);
    LoseMen(t, t.men);
  }
}

void SilenceBattery(int target, int hits) {
  Suppress(target, 3 * hits);
  Suppress(target, 8);
  UnitRec& t = gUnit[target];
  t.orderWord = -1;
  t.fireCount = 0;
  for (int8_t& s : t.shotsThisTurn) s = 0;
  t.rangingCount = 0;
  t.hasFired = 0;
}

void BatteryDestroyed(int battery, int target) {
  DestroyUnit(target, 1, battery);
  ClearMessagePane();
  SetTextInk(14);
  PrintAt(14, 4, ">>>> BATTERY DESTROYED !!");
  UpdateScreen();
  SetTextInk(10);
  WaitMs(3000);
  BattleSpeedPause();
}

void Engage(int battery, int side, int skill) {
  const int target = LocateBattery(battery, side, skill);
  if (target < 0) return;
  const int volume = FireVolume(battery);
  if (volume == 0) return;
  int hits = CountHits(gUnit[battery], volume);
  AnnounceFire(battery, target, side, hits);
  if (hits <= 0) return;
  SilenceBattery(target, hits);
  while (hits > 0) {
    ResolveHit(battery, target);
    --hits;
    const UnitRec& t = gUnit[target];
    if (t.men == 0 && t.inPlay && t.status < kStatusDestroyed) {
      BatteryDestroyed(battery, target);
      break;
    }
  }
}

}  // namespace

int CounterBatteryRating(int nation, int year) {
  // Nation 42 ("Green") holds the common row, like every unused code.
  const int row = nation >= 0 && nation < 100 ? nation : 42;
  return CounterBatteryRatings[row][EraBand(year)];
}

void CounterBatteryFire(int side) {
  if (side != 0 && side != 1) return;
  const int count = UnitRowLimit();
  for (int i = 0; i < count; ++i) {
    if (!HuntsBatteries(i, side)) continue;
    const int skill = Skill(gUnit[i], side);
    if (!SlotWeapon(gUnit[i], 0)) continue;
    Engage(i, side, skill);
  }
}
