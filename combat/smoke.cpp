/*
 * Makes, thins and drifts smoke, and fires it from dischargers and weapons. Smoke changes end in
 * AddSmoke, which keeps levels within 0..100, leaves burning hexes alone and picks the tile; the
 * wind pass writes smokeLevel itself and then calls AddSmoke with 0 so that tile and level agree.
 * SmokeFire handles one weapon slot a call: with RoundFired clear it picks and remembers a landing
 * hex, and while the flag stays set further calls land around that hex.
 */
#include "combat/smoke.h"

#include <algorithm>

#include "combat/class_groups.h"
#include "combat/combat_messages.h"
#include "combat/tables.h"
#include "combat/rate_of_fire.h"
#include "combat/line_of_sight.h"
#include "combat/terrain_damage.h"
#include "core/presenter.h"
#include "core/scenario_record.h"
#include "forces/type_caches.h"
#include "core/unit_classes.h"
#include "saves/tables.h"
#include "core/hex_geometry.h"
#include "core/map_objects.h"
#include "core/hex_map.h"

namespace {

constexpr int kMaxSmoke = 100;
constexpr int kSmokeBurst = 1500;
constexpr int kSmokeScreenOrder = 1003;

// The hex an off-map battery fires from: halfway from the target to its
// side's home edge.
void HomeEdgeOrigin(int unit, int16_t column, int16_t row, int16_t* outColumn, int16_t* outRow) {
  const int side = gUnit[unit].side == 1 ? 1 : 0;
  *outColumn = static_cast<int16_t>(gScenario.HomeEdge[side] == 0 ? column / 2 : (column + gMaxX) / 2);
  *outRow = row;
}

// The scatter of a smoke round, 0 exact .. 9 wide.
int SmokeScatter(int unit, int spotter) {
  const UnitRec& u = gUnit[unit];
  // Unless the unit spots for itself, a fireCount of 0, a listed class or no spotter gives the
  // widest scatter. Leaving here also keeps a spotter of -1 from indexing the unit table below.
  if (spotter != unit && (u.fireCount == 0 || Among(u.unitClass, {31, 151, 236, 137, 245, 43}) || spotter < 0))
    return 9;
  const int experience = gUnit[spotter].experience;
  const int first = RandomBelow(100);
  const int second = RandomBelow(100);
  // Both rolls must be within experience, so at 70 only about half the rounds get scatter 2.
  return first <= experience && second <= experience ? 2 : 4;
}

void ShowSmokeShot(int slot, int16_t fromColumn, int16_t fromRow, int16_t column, int16_t row) {
  const int level = gPref[kPrefAnimLevel];
  if (slot != 0 && level <= 0) return;
  const int16_t animation = gPref[kPrefAnimation];
  if (gPref[kPrefFastArt]) gPref[kPrefAnimation] = 0;
  if (level < 2)
    Present().Shot({column, row, column, row, 1, kSmokeBurst, -1});
  else
    Present().Shot({fromColumn, fromRow, column, row, 1, kSmokeBurst, -1});
  gPref[kPrefAnimation] = animation;
}

}  // namespace

void AddSmoke(int16_t column, int16_t row, int amount) {
  if (column < 1 || column > gMaxX - 2 || row < 0 || row > gMaxY - 1 || !InMapArray(column, row)) return;
  HexRec& hex = gBlock[column][row];
  if (hex.smokeLevel > kMaxSmoke) return;
  const int level = std::clamp(hex.smokeLevel + amount, 0, kMaxSmoke);
  hex.smokeLevel = static_cast<uint8_t>(level);
  int frame;
  // More than 48 at once takes frames 0..4 whatever the level. Otherwise the new level decides: 30
  // and up takes 5..14, 15 to 29 takes 15..19, and less shows no tile though the level still
  // counts.
  if (amount > 48) {
    frame = RandomBelow(5);
  } else if (level > 29) {
    frame = 5 + RandomBelow(10);
  } else if (level > 14) {
    frame = 15 + RandomBelow(5);
  } else {
    gSmoke[column][row] = kNoTile;
    return;
  }
  gSmoke[column][row] = static_cast<TileCode>(SmokeTileSet * kFramesPerTileSet + frame);
  if (amount > 10) SmokeShown = 1;
}

void ThinAndDriftSmoke() {
  const int16_t wind = WrapIndex(static_cast<int16_t>(gScenario.WindDirection % 6), 6);
  const int16_t drift[3] = {wind, WrapDirection(static_cast<int16_t>(wind - 1)), WrapDirection(static_cast<int16_t>(wind + 1))};
  const int shares[3] = {10, 5, 5};
  for (int16_t column = 1; column <= gMaxX - 2; ++column) {
    for (int16_t row = 0; row <= gMaxY - 1; ++row) {
      if (!InMapArray(column, row)) continue;
      HexRec& hex = gBlock[column][row];
      int a = hex.smokeLevel;
      if (a > 0 && a <= kMaxSmoke) {
        if (gScenario.CurrentTurn > 2) {
          // Only the stored level thins, 80 becoming 56; a keeps the old 80 for the drift below.
          hex.smokeLevel = static_cast<uint8_t>(a * 0.7);
          AddSmoke(column, row, 0);
        }
        if (RandomBelow(100) > 25) a = 0;
      }
      // Burning levels skip the block above, so they reach the drift on every pass and send out
      // 10, 5 and 5.
      if (a <= 7) continue;
      for (int k = 0; k < 3; ++k) {
        // A drifting 80 gives 8 downwind and 5 to either side; the remaining 62 then replaces the
        // thinned 56.
        const int part = std::min(a / 10, shares[k]);
        a -= part;
        int16_t c = column, r = row;
        HexStep(drift[k], 1, column, row, &c, &r);
        if (!HexOffMap(c, r)) AddSmoke(c, r, part);
      }
      if (hex.smokeLevel <= kMaxSmoke) {
        hex.smokeLevel = static_cast<uint8_t>(a);
        AddSmoke(column, row, 0);
      }
    }
  }
}

void FireSmokeDischargers(int unit) {
  if (unit < 0 || unit >= kUnitRows || gUnit[unit].dischargers == 0) return;
  const LocRec& place = gLoc[unit];
  const int16_t facing = WrapIndex(static_cast<int16_t>((place.picture2 != -1 ? place.direction2 : place.direction1) % 6), 6);
  const int16_t directions[3] = {facing, WrapDirection(static_cast<int16_t>(facing + 1)),
                                 WrapDirection(static_cast<int16_t>(facing - 1))};
  for (int k = 0; k < 3; ++k) {
    int16_t c = place.column, r = place.row;
    HexStep(directions[k], 1, place.column, place.row, &c, &r);
    if (k == 0) {
      ShotSound = 21;
      Present().Shot({c, r, c, r, 1, kSmokeBurst, -1});
    }
    AddSmoke(c, r, 75);
  }
  Present().FollowCursor(FollowKind::kCursor);
  --gUnit[unit].dischargers;
}

void SmokeFire(int unit, int slot, int16_t column, int16_t row) {
  if (unit < 0 || unit >= kUnitRows || slot < 0 || slot > 3) return;
  UnitRec& u = gUnit[unit];
  // Once rangingCount reaches 4 the order is dropped and nothing is fired.
  if (u.smokeRounds == 0 || u.rangingCount > 3) {
    u.orderWord = -1;
    u.rangingCount = 0;
    return;
  }
  const WeaponRec* weapon = WeaponAt(u.weapons[slot]);
  if (!weapon) return;
  const int amount = std::clamp(20 * weapon->warhead, 60, 90);

  if (u.spotter >= 0 && u.spotter < kUnitRows && gUnit[u.spotter].status > kStatusPinned) u.spotter = -1;
  const int spotter = u.spotter >= 0 && u.spotter < kUnitRows ? u.spotter : -1;
  int s = SmokeScatter(unit, spotter);

  int16_t fromColumn = gLoc[unit].column, fromRow = gLoc[unit].row;
  if (u.offMap) HomeEdgeOrigin(unit, column, row, &fromColumn, &fromRow);
  const int distance = RangeInHexes(fromColumn, fromRow, column, row);
  if (!u.offMap) {
    // The hex is passed as negated coordinates, where the spotting code passes a target unit and a
    // range.
    const bool sight = spotter >= 0 && LineOfSight(spotter, -column, -row) < 999;
    if (sight) s /= 2;
    if (distance <= 29) s /= 2;
    // Scatter 4 with sight at 20 hexes goes to 2, then 1, and is raised to 2. Only the smoke
    // screen order below can reach 0 or 1; off-map fire keeps its full scatter.
    s = std::max(s, 2);
    const bool mortar = Among(u.unitClass, {5, 200, 201, 202, 255, 152, 153, 38, 133});
    if (u.orderWord == kSmokeScreenOrder && sight && !mortar && distance < weapon->accuracy) {
      const int roll = RandomBelow(static_cast<int16_t>(distance + 100));
      s = roll < u.experience || distance < 6 ? 0 : 1;
    }
    AddSmoke(fromColumn, fromRow, weapon->warhead);
  }

  int16_t landColumn = column, landRow = row;
  if (RoundFired) {
    constexpr int16_t kRowOffset[4] = {0, -1, 1, 2};
    landColumn = RememberedColumn;
    // Slots 1, 2 and 3 land at row offsets -1, +1 and +2 from the remembered impact, without a
    // scatter of their own.
    landRow = static_cast<int16_t>(RememberedRow + kRowOffset[slot]);
  } else {
    if (distance > 1 && s > 0) ScatterImpact(static_cast<int16_t>(s), column, row, &landColumn, &landRow);
    RememberedColumn = landColumn;
    RememberedRow = landRow;
  }

  const bool infantry = ClassKindTable[u.unitClass] == kKindInfantry;
  PresentMessage(MessageSpot::kMsgSecond, 14, infantry ? "%.15s making SMOKE\n" : "%.15s firing SMOKE\n", u.name);
  CountShotsFired(unit, slot, 1, 1);
  // Slots fired while RoundFired is set share one smoke round and one step of rangingCount.
  if (!RoundFired) {
    --u.smokeRounds;
    ++u.rangingCount;
    RoundFired = 1;
  }
  ShowSmokeShot(slot, fromColumn, fromRow, landColumn, landRow);
  AddSmoke(landColumn, landRow, amount);
  Present().FollowCursor(FollowKind::kCursor);
}
