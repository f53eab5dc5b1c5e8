/*
 * Lays ground on single hexes: a type and tile in gTerId and gTerrain, and flags, height, obstacle
 * height and density in the hex record. A typical function fetches the record, reduces its height
 * to a level, picks a kind from season, climate, month or region, stores the type for that level
 * and writes a new height of ten per level plus a small draw. DryHex makes many of them pass over
 * hexes below height 0, which is how water and marsh survive later passes. The two cover pickers
 * at the end set GroundCover, which the hill functions read, so they must run before any hill is
 * laid.
 */
#include "terrain/placement.h"

#include <algorithm>

#include "core/scenario_record.h"
#include "core/random.h"
#include "terrain/fixups.h"
#include "terrain/generator_state.h"
#include "core/hex_map.h"

namespace {

// Kinds and types laid here (the water, sand and rough types shared with the
// water-and-shore pass come from its header).
constexpr int16_t kSummerClear = 1;
// A kind is the type number of its level 0, and the next levels follow it directly: kRough at
// level 3 is type 8. The cobbles and the swamp are laid as single types without levels.
constexpr int16_t kRough = 5;
constexpr int16_t kTallGrass = 12;
constexpr int16_t kWinterClear = 18;
constexpr int16_t kSnowRough = 22;
constexpr int16_t kSoftSand = 26;
constexpr int16_t kDesertRough = 32;
constexpr int16_t kDesertClear = 36;
constexpr int16_t kWinterGrass = 153;
constexpr int16_t kSnowdrifts = 214;
constexpr int16_t kMud = 246;
constexpr int16_t kImpassable = 264;
constexpr int16_t kSwamp = 333;
constexpr int16_t kRedSand = 334;
constexpr int16_t kOffSeasonClear = 383;
constexpr int16_t kSeasonalGrass = 399;
constexpr int16_t kBrickCobbles = 482;
constexpr int16_t kStoneCobbles = 483;
constexpr int16_t kGrassA = 484;
constexpr int16_t kGrassB = 500;
constexpr int16_t kLeaves = 518;
constexpr int16_t kRedEarth = 534;

constexpr int kDesert = 0, kSummer = 1, kWinter = 2;
constexpr int kJungle = 3;

bool IsDesert() { return gScenario.Season == kDesert; }
bool IsSummer() { return gScenario.Season == kSummer; }
bool IsWinter() { return gScenario.Season == kWinter; }
// Climate codes below kJungle count as temperate, so the month rules below do not reach the
// jungle.
bool Temperate() { return gScenario.Climate < kJungle; }
int Month() { return gScenario.Month; }
int Region() { return gScenario.MapRegionCode; }
// The cold months of a summer map outside the jungle.
bool OffSeasonSummer() { return IsSummer() && Temperate() && (Month() < 4 || Month() > 10); }

// Desert regions of grey ground.
bool IsGreyRegion(int region) {
  switch (region) {
    case 140: case 143: case 146: case 150: case 151: case 154: case 162:
      return true;
    default:
      return false;
  }
}

// Desert regions whose low hills are the rough of the dry regions.
bool IsDryHillRegion(int region) {
  switch (region) {
    case 20: case 145: case 148: case 153: case 155: case 159: case 161: case 171:
      return true;
    default:
      return false;
  }
}

// The record of (x, y) when it is dry land, else nullptr.
HexRec* DryHex(int16_t x, int16_t y) {
  // Lake water, ice and marsh laid in this file get heights of -3, -2 and -1, so a caller that
  // returns on nullptr leaves them as they are, just as it does a hex off the map.
  HexRec* h = HexAt(x, y);
  return h && h->height >= 0 ? h : nullptr;
}

int16_t Level10(int level) { return static_cast<int16_t>(10 * level); }

// Type and tile must change together, as rules work from the type while the tile is one random
// variant of it.
void PutType(int16_t x, int16_t y, int type) {
  gTerId[x][y] = static_cast<int16_t>(type);
  gTerrain[x][y] = RandomVariantTile(type);
}

// For kinds whose upper levels lie in a separate range. Kinds numbered without a break may also be
// passed to PutType as kind + level.
void PutLevelRow(int16_t x, int16_t y, int16_t kind, int level) {
  PutType(x, y, KindLevelType(kind, level));
}

// Empties the piece layers and the smoke but not the flags, which the caller has to reset itself
// to keep record and layers in step.
void ClearOverlays(int16_t x, int16_t y, HexRec& h) {
  gSmoke[x][y] = gRiver[x][y] = gRoad[x][y] = gPaved[x][y] = gField[x][y] = kNoTile;
  h.smokeLevel = 0;
}

// A random value R(range) + offset; range 0 draws nothing.
struct Roll {
  // For example {4, 6} gives 6 to 9, {3, 13} gives 13 to 15 and {0, 1} is a fixed 1.
  int16_t range, offset;
  int16_t operator()() const { return static_cast<int16_t>(RandomBelow(range) + offset); }
};

// One plain ground of the simple members.
struct PlainGround {
  int16_t kind;
  uint32_t flags;
  Roll obstacle;
  Roll density;
};

// The new height keeps the level and drops the old remainder: level 3 becomes 30 or 31, and red
// sand there is type 334 + 3 = 337. The flags are replaced, not added to, so features of the old
// ground go together with their pieces.
void PlacePlain(int16_t x, int16_t y, const PlainGround& g) {
  HexRec* h = DryHex(x, y);
  if (!h) return;
  const int level = HeightLevel(h->height);
  PutType(x, y, g.kind + level);
  h->flags = g.flags;
  ClearOverlays(x, y, *h);
  h->height = static_cast<int16_t>(Level10(level) + RandomBelow(2));
  h->obstacleHeight = g.obstacle();
  h->density = g.density();
}

constexpr Roll kNone{0, 0};

// Cobbles have no level types, so the hex is flattened to height 0 whatever it was. The type laid
// last also becomes the map's PavingType.
void PlaceCobbles(int16_t x, int16_t y, int16_t type) {
  HexRec* h = DryHex(x, y);
  if (!h) return;
  PutType(x, y, type);
  ClearOverlays(x, y, *h);
  h->height = h->obstacleHeight = h->density = 0;
  PavingType = type;
}

// Replaces the flags, so a hill hex that was just given the volcanic sand flag loses it when it
// turns rough. PlaceRough draws the same ranges but adds its flag to those present.
void MakeRough(HexRec& h) {
  h.flags = kHexRough;
  h.obstacleHeight = RandomBelow(3);
  h.density = static_cast<int16_t>(RandomBelow(4) + 17);
}

}  // namespace

// From level 4 eight kinds continue in a separate range, because the numbers after their first
// four types belong to others: kSummerClear + 4 would be 5, which is kRough. Level 4 of
// kSummerClear is therefore 57 and level 4 of kRough 69. The remaining kinds run on without a
// break, and a level out of range is clamped first.
int16_t KindLevelType(int16_t kind, int level) {
  level = std::clamp(level, 0, kMaxHeightLevel);
  if (level >= 4) {
    switch (kind) {
      case kSummerClear: return static_cast<int16_t>(53 + level);
      case kRough: return static_cast<int16_t>(65 + level);
      case kTallGrass: return static_cast<int16_t>(77 + level);
      case kWinterClear: return static_cast<int16_t>(89 + level);
      case kSnowRough: return static_cast<int16_t>(101 + level);
      case kSoftSand: return static_cast<int16_t>(113 + level);
      case kDesertClear: return static_cast<int16_t>(125 + level);
      case kDesertRough: return static_cast<int16_t>(137 + level);
      default: break;
    }
  }
  return static_cast<int16_t>(kind + level);
}

// ---------------------------------------------------------------------------
// Plain ground.

void PlaceRedSand(int16_t x, int16_t y) { PlacePlain(x, y, {kRedSand, 0, kNone, kNone}); }
void PlaceGreySand(int16_t x, int16_t y) { PlacePlain(x, y, {kGreySandType, 0, kNone, kNone}); }
void PlaceRedEarth(int16_t x, int16_t y) { PlacePlain(x, y, {kRedEarth, 0, kNone, kNone}); }
void PlaceBareEarth(int16_t x, int16_t y) { PlacePlain(x, y, {kBareEarthType, 0, kNone, kNone}); }
void PlaceBeachSand(int16_t x, int16_t y) { PlacePlain(x, y, {kSandType, 0, kNone, kNone}); }
void PlaceMud(int16_t x, int16_t y) { PlacePlain(x, y, {kMud, kHexMud, kNone, kNone}); }
// Leaves get an obstacle height of 0 or 1 and a density of 6 to 9; the two short grasses have a
// fixed obstacle height of 1 and a density of 13 to 15.
void PlaceForestGround(int16_t x, int16_t y) { PlacePlain(x, y, {kLeaves, 0, {2, 0}, {4, 6}}); }
void PlaceShortGrassA(int16_t x, int16_t y) { PlacePlain(x, y, {kGrassA, 0, {0, 1}, {3, 13}}); }
void PlaceShortGrassB(int16_t x, int16_t y) { PlacePlain(x, y, {kGrassB, 0, {0, 1}, {3, 13}}); }
void PlaceImpassable(int16_t x, int16_t y) {
  PlacePlain(x, y, {kImpassable, kHexImpassable, {3, 0}, {3, 9}});
}
void PlaceVolcanicSand(int16_t x, int16_t y) {
  PlacePlain(x, y, {kVolcanicSandType, kHexVolcanicSand, kNone, kNone});
}
void PlaceBrickCobbles(int16_t x, int16_t y) { PlaceCobbles(x, y, kBrickCobbles); }
void PlaceStoneCobbles(int16_t x, int16_t y) { PlaceCobbles(x, y, kStoneCobbles); }

// ---------------------------------------------------------------------------
// Ground of the season.

void PlaceClearTerrain(int16_t x, int16_t y) {
  HexRec* h = DryHex(x, y);
  if (!h) return;
  // The level has to be read before the height is overwritten below, since both the type and the
  // new height come from it.
  const int level = HeightLevel(h->height);
  int16_t kind = kSummerClear;
  if (IsDesert()) kind = kDesertClear;
  else if (IsWinter()) kind = kWinterClear;
  else if (OffSeasonSummer()) kind = kOffSeasonClear;
  PutLevelRow(x, y, kind, level);
  h->flags = 0;
  h->height = static_cast<int16_t>(Level10(level) + RandomFrom1(3));
  h->obstacleHeight = RandomBelow(2);
  h->density = 1;
  ClearOverlays(x, y, *h);
}

// Works in layers: common values first, then the season's ground, then climate and region rules
// that lay another ground over it. The last ground laid decides type, flags and height, while
// obstacle height and density stay as the season's step left them.
void PlaceHighGrass(int16_t x, int16_t y) {
  HexRec* h = DryHex(x, y);
  if (!h) return;
  const int level = HeightLevel(h->height);
  h->flags = 0;
  h->obstacleHeight = 2;
  h->density = static_cast<int16_t>(RandomBelow(2) + 9);
  ClearOverlays(x, y, *h);
  // Draws a new height on each call, starting from the saved level, so repeated calls do not add
  // up.
  auto grass = [&](int16_t kind, uint32_t flags) {
    PutLevelRow(x, y, kind, level);
    h->flags = flags;
    h->height = static_cast<int16_t>(Level10(level) + RandomFrom1(3));
  };

  if (IsDesert()) {
    PutLevelRow(x, y, kSoftSand, level);
    h->flags = kHexSoftSand;
    h->height = static_cast<int16_t>(Level10(level) + RandomBelow(5));
    h->obstacleHeight = 0;
    h->density = 0;
  } else if (IsWinter()) {
    switch (Month()) {
      case 1: case 2: grass(kSnowdrifts, kHexSnowdrifts); break;
      case 3: case 11: case 12: grass(kWinterGrass, kHexWinterClear); break;
      default: grass(kSeasonalGrass, kHexGrass); break;
    }
  } else if (IsSummer()) {
    grass(kTallGrass, kHexTallGrass);
    // Jungle grass is taller and denser: obstacle height 3 or 4 in place of 2, and density 10 or
    // 11 in place of 9 or 10.
    if (gScenario.Climate == kJungle) {
      h->height = static_cast<int16_t>(h->height + 1);
      h->obstacleHeight = static_cast<int16_t>(RandomBelow(2) + 3);
      h->density = static_cast<int16_t>(RandomBelow(2) + 10);
    }
  }

  // Replaces the tall grass laid just above in the cold months. The jungle values cannot be
  // affected, because this test requires a temperate climate.
  if (OffSeasonSummer()) {
    grass(kSeasonalGrass, kHexTallGrass);
    return;
  }
  if (Region() == 100 && !Temperate()) grass(kVolcanicSandType, kHexVolcanicSand);
  // Grey regions are tested before red ones and return, so a region in both sets would be laid as
  // grey. Both keep the zero obstacle height and density of the soft sand.
  if (IsDesert() && IsGreyRegion(Region())) {
    grass(kGrassA, 0);
    return;
  }
  if (IsDesert() && IsRedSandRegion(Region())) grass(kBareEarthType, 0);
}

void PlaceGrassCover(int16_t x, int16_t y) {
  HexRec* h = DryHex(x, y);
  if (!h) return;
  const int level = HeightLevel(h->height);
  h->flags = kHexTallGrass;
  h->obstacleHeight = 2;
  h->density = static_cast<int16_t>(RandomBelow(2) + 9);
  ClearOverlays(x, y, *h);

  // The first rule that holds decides; the conditions are tested in the order
  // written, so the draw of the fourth rule happens only when its season,
  // climate and arid tests pass.
  const int m = Month();
  // Both tests exclude the jungle, and winter also excludes arid maps, which then fall to the last
  // rule.
  const bool summer = IsSummer() && Temperate();
  const bool winter = IsWinter() && Temperate() && !GenArid;
  int16_t kind = -1;
  uint32_t flags = 0;
  if (GenSavannah) {
    kind = kSeasonalGrass, flags = kHexTallGrass;
  } else if (summer && (m == 1 || m == 2)) {
    kind = kSeasonalGrass, flags = kHexTallGrass;
  } else if (summer && (m == 8 || m == 9 || m == 10)) {
    // The draw comes before the month test, so a June hex uses one as well, though it cannot take
    // this rule. In months 3, 11 and 12 a failed draw matches no later rule and the hex keeps its
    // type.
    kind = kSeasonalGrass, flags = kHexTallGrass;
  } else if (summer && !GenArid && RandomBelow(99) < 70 && (m == 3 || m == 11 || m == 12)) {
    kind = kWinterClear, flags = 0;
  } else if (summer && m == 4) {
    kind = kOffSeasonClear, flags = 0;
  } else if (Region() == 100 && !Temperate()) {
    kind = kVolcanicSandType, flags = kHexVolcanicSand;
  } else if (winter && m >= 3 && m <= 11) {
    kind = kOffSeasonClear, flags = kHexGrass;
  } else if (winter && (m == 1 || m == 2 || m == 12)) {
    kind = kWinterClear, flags = 0;
  } else if (Temperate() && GenArid) {
    // Reached by arid temperate maps in the months that no rule above has claimed, for instance a
    // summer June or an arid winter.
    kind = kSummerClear, flags = kHexGrass;
  }
  // With no rule matched, the old type and height stay, but the tall grass flag, the density and
  // the cleared overlays set above remain in force.
  if (kind < 0) return;
  PutLevelRow(x, y, kind, level);
  h->flags = flags;
  h->height = static_cast<int16_t>(Level10(level) + RandomFrom1(3));
}

void PlaceWinterGround(int16_t x, int16_t y, int16_t kind) {
  HexRec* h = DryHex(x, y);
  if (!h) return;
  const int level = HeightLevel(h->height);
  // Any kind other than kWinterGrass lays snowdrifts, so an unexpected value does not leave the
  // hex unchanged.
  if (kind == kWinterGrass) {
    PutType(x, y, kWinterGrass + level);
    h->flags = kHexWinterClear;
  } else {
    PutType(x, y, kSnowdrifts + level);
    h->flags = kHexSnowdrifts;
  }
  ClearOverlays(x, y, *h);
  h->height = static_cast<int16_t>(Level10(level) + 1);
  h->obstacleHeight = 2;
  h->density = static_cast<int16_t>(RandomBelow(2) + 10);
}

// Accepts hexes below height 0 too, and keeps overlays and existing flags, so roads and streams
// stay on the hex.
void PlaceRough(int16_t x, int16_t y, int16_t kind) {
  HexRec* h = HexAt(x, y);
  if (!h) return;
  const int level = HeightLevel(h->height);
  h->height = static_cast<int16_t>(Level10(level) + RandomBelow(3));
  h->obstacleHeight = RandomBelow(3);
  h->density = static_cast<int16_t>(RandomBelow(4) + 17);
  h->flags |= kHexRough;
  switch (kind) {
    case kRough: case kSnowRough: case kDesertRough: case kGreyRoughType: case kDryRoughType:
      PutLevelRow(x, y, kind, level);
      break;
    // An unlisted kind keeps the tile and type, yet the hex already counts as rough through its
    // flag, height and density.
    default:
      break;
  }
}

// Changes type and tile only; height and flags are left to the caller. A GroundCover that is not
// listed is laid as desert clear.
void PlaceHillLevel(int16_t x, int16_t y, int16_t level) {
  if (!HexAt(x, y)) return;
  const int l = std::clamp<int>(level, 0, kMaxHeightLevel);
  int16_t kind = kDesertClear;
  switch (GroundCover) {
    case kSummerClear: case kWinterClear: case kVolcanicSandType: case kRedSand:
    case kGreySandType: case kOffSeasonClear: case kBareEarthType: case kGrassA:
    case kGrassB: case kRedEarth:
      kind = GroundCover;
      break;
    default:
      break;
  }
  PutLevelRow(x, y, kind, l);
}

// The parameter h counts from 0, so it lays level h + 1. The hex height is not written here.
void PlaceHillHex(int16_t h, int16_t x, int16_t y, int16_t hillDensity) {
  HexRec* hex = HexAt(x, y);
  if (!hex) return;
  // Levels 1..15 are laid; an h outside 0..14 is brought into that range.
  h = std::clamp<int16_t>(h, 0, kMaxHeightLevel - 1);
  const int d = hillDensity;
  const int16_t cover = GroundCover;
  PutType(x, y, cover);
  hex->flags = 0;

  // The rough kind of the low levels.
  int16_t rough;
  if (IsSummer()) {
    rough = RandomBelow(99) < 50 ? kRough : kGreyRoughType;
  } else if (IsWinter()) {
    rough = kSnowRough;
  } else if (IsDesert()) {
    if (IsDryHillRegion(Region())) rough = kDryRoughType;
    else rough = RandomBelow(99) < 50 ? kDesertRough : kGreyRoughType;
  } else {
    // The season byte holds no season: the hills keep the plain rough.
    rough = kRough;
  }

  // The rough chance in per cent.
  const bool sandy = cover == kDesertClear || cover == kVolcanicSandType || cover == kRedSand ||
                     cover == kGreySandType;
  // The rough chance grows with height, hill density and the rough level. With h = 13, d = 8 and
  // GenRoughLevel 20, 31 * 20 / 100 gives 6; the two height steps add 5 and 8, which makes 19 per
  // cent. On sandy cover d and 1 are added as well, for 28. Low or sparse hills are halved, and 70
  // is the ceiling.
  int c = (h + d + 10) * GenRoughLevel / 100;
  if (sandy) c += d;
  if (h < 4 || d < 6) c /= 2;
  if (h > 8) c += 5;
  if (h > 12) c += d;
  if (sandy) c += 1;
  c = std::min(c, 70);

  // Levels 1 to 3 still follow their kind directly, so the offset h + 1 is enough and the rough
  // kind chosen above applies.
  if (h < 3) {
    PutType(x, y, cover + h + 1);
    if (RandomBelow(100) < c) {
      PutType(x, y, rough + h + 1);
      MakeRough(*hex);
    }
    return;
  }

  // From h = 3 the types come from the upper rows, already shifted by one for level h + 1: summer
  // clear at h = 3 is 57, as in KindLevelType. The rough row now depends on the cover, not on the
  // rough kind drawn above.
  int plain, roughRow = 66 + h;
  uint32_t plainFlags = 0;
  switch (cover) {
    case kSummerClear: plain = 54 + h; break;
    case kWinterClear: plain = 90 + h, roughRow = 102 + h; break;
    case kOffSeasonClear: plain = 384 + h; break;
    case kBareEarthType: plain = 451 + h; break;
    case kGrassA: plain = 485 + h; break;
    case kGrassB: plain = 501 + h; break;
    case kRedEarth: plain = 535 + h; break;
    case kVolcanicSandType: plain = 286 + h, plainFlags = kHexVolcanicSand; break;
    case kRedSand: plain = 335 + h, roughRow = 435 + h; break;
    case kGreySandType: plain = 351 + h, roughRow = 367 + h; break;
    default: plain = 126 + h, roughRow = 138 + h; break;
  }
  PutType(x, y, plain);
  hex->flags = plainFlags;
  if (RandomBelow(100) < c) {
    PutType(x, y, roughRow);
    MakeRough(*hex);
  }
}

bool IsLowEnoughForHill(int16_t x, int16_t y, int16_t h) {
  const HexRec* hex = HexAt(x, y);
  if (!hex) return false;
  // The hex may be at most ten below the height asked for: h = 30 accepts 0 to 20. For h of 10 or
  // less the limit would be 0 or negative, so 5 is used. Hexes below 0 are refused.
  int limit = h - 10;
  if (limit <= 0) limit = 5;
  return hex->height >= 0 && hex->height <= limit;
}

void PlaceFieldCrop(int16_t kind, int16_t x, int16_t y) {
  // These three kinds are not crops here; they hand the hex to PlaceHighGrass, which chooses the
  // ground by season.
  if (kind == kSummerClear || kind == kSoftSand || kind == kWinterGrass) {
    PlaceHighGrass(x, y);
    return;
  }
  HexRec* h = HexAt(x, y);
  if (!h) return;
  int level = 0;
  if (h->height < 10) {
    PutType(x, y, kind);
  } else {
    level = HeightLevel(h->height);
    // First type of the raised rows, meant for level 1: kind 55 on level 2 is laid as 184 + 2 - 1
    // = 185.
    int start;
    switch (kind) {
      case 9: start = 169; break;
      case 31: start = 199; break;
      case 55: start = 184; break;
      case 230: start = 231; break;
      case 301: start = 302; break;
      case 317: start = 318; break;
      case 415: start = 416; break;
      // Returns before overlays and flags are touched. Below height 10 the same kind would be
      // laid, since no level row is needed there.
      default: return;  // no level rows: nothing changes
    }
    PutType(x, y, start + level - 1);
  }
  ClearOverlays(x, y, *h);
  const int16_t base = Level10(level);
  h->height = static_cast<int16_t>(base + 1);
  h->obstacleHeight = 1;
  h->density = static_cast<int16_t>(RandomBelow(5) + 12);
  h->flags = kHexField;
  // The cases replace the common values set above; a kind without a case keeps obstacle height 1
  // and density 12 to 16.
  switch (kind) {
    case 55:  // wheat
      h->height = static_cast<int16_t>(base + 1);
      h->obstacleHeight = 2;
      h->density = static_cast<int16_t>(RandomBelow(2) + 14);
      break;
    case 301:  // tilled field
      h->height = base;
      h->obstacleHeight = 0;
      h->density = 5;
      break;
    case 317:  // snow-covered field
      h->height = base;
      h->obstacleHeight = 0;
      h->density = static_cast<int16_t>(RandomBelow(2) + 8);
      break;
    case 415:  // crop stubble
      h->height = base;
      h->obstacleHeight = 0;
      h->density = static_cast<int16_t>(RandomBelow(2) + 8);
      if (RandomFrom1(6) == 1) {
        h->height = static_cast<int16_t>(h->height - 1);
        h->obstacleHeight = static_cast<int16_t>(h->obstacleHeight - 1);
      }
      break;
    default:
      break;
  }
}

void PlaceLakeWater(int16_t x, int16_t y) {
  HexRec* h = HexAt(x, y);
  if (!h) return;
  h->flags = 0;
  h->obstacleHeight = 2;
  h->density = 10;
  ClearOverlays(x, y, *h);
  // Frozen lakes get no water flag, so tests on kHexWater do not see them, but their negative
  // height still keeps the dry-land functions off.
  if (IsWinter() && gScenario.Climate != kJungle && (Month() == 1 || Month() == 2)) {
    PutType(x, y, kThickIceType);
    h->flags = 0;
    h->height = -2;
  } else {
    PutType(x, y, kLakeWaterType);
    h->flags = kHexWater;
    h->height = -3;
  }
  h->obstacleHeight = 0;
  h->density = 0;
  // The hex must be complete before these two passes, which are given no position and so cannot be
  // told which hex has changed.
  FixWaterAndShores();
  SyncBuildingHexes();
}

void PlaceMarsh(int16_t x, int16_t y) {
  HexRec* h = DryHex(x, y);
  if (!h) return;
  h->flags = 0;
  h->obstacleHeight = -1;
  h->density = 10;
  ClearOverlays(x, y, *h);
  // Outside summer the hex loses its flags and overlays but keeps its type and height, so it stays
  // dry land for later passes.
  if (!IsSummer()) return;
  PutType(x, y, kSwamp);
  h->height = -1;
  h->flags |= kHexSwamp;
}

void PlaceMudOrEarth(int16_t x, int16_t y) {
  HexRec* h = DryHex(x, y);
  if (!h) return;
  const int level = HeightLevel(h->height);
  uint32_t flags = 0;
  // The arid test comes first and so overrides the season. Mud is the only one of these grounds
  // that sets a flag; in a desert about three hexes in ten become bare earth and the others red
  // earth.
  if (GenArid) {
    PutType(x, y, kBareEarthType + level);
  } else if (IsDesert()) {
    PutType(x, y, (RandomBelow(99) < 30 ? kBareEarthType : kRedEarth) + level);
  } else {
    PutType(x, y, kMud + level);
    flags = kHexMud;
  }
  h->flags = flags;
  ClearOverlays(x, y, *h);
  h->height = static_cast<int16_t>(Level10(level) + RandomBelow(2));
  h->obstacleHeight = 0;
  h->density = 0;
}

void PlaceOpenGround(int16_t x, int16_t y) {
  HexRec* h = DryHex(x, y);
  if (!h) return;
  const int level = HeightLevel(h->height);
  h->flags = 0;
  h->obstacleHeight = 2;
  h->density = static_cast<int16_t>(RandomBelow(2) + 9);
  ClearOverlays(x, y, *h);
  // Every ground laid here is open, so this also undoes the obstacle height and density set above.
  auto put = [&](int16_t kind) {
    PutType(x, y, kind + level);
    h->flags = 0;
    h->height = static_cast<int16_t>(Level10(level) + RandomFrom1(3));
    h->obstacleHeight = 0;
    h->density = 0;
  };

  if (IsDesert()) {
    put(kBareEarthType);
  } else if (IsWinter()) {
    // In months 1, 2, 11 and 12 nothing is laid: the type stays, with the flags cleared and the
    // obstacle height at 2.
    if (Month() >= 3 && Month() <= 10) put(kGrassA);
  } else if (IsSummer()) {
    // Three draws in a fixed order decide one ground: the first gives grass
    // of the first kind (40 in 99), the other two grass of the second kind
    // (about 25 in 100), and bare earth takes the remaining third or so. Each
    // hex is laid once, so the grass is never covered by the earth.
    bool laid = false;
    if (RandomBelow(99) < 40) {
      put(kGrassA);
      laid = true;
    }
    // Both values are drawn even when the first grass is already laid, so the choice takes three
    // draws on each summer hex whatever its outcome.
    const int16_t second = RandomBelow(99);
    const int16_t third = RandomBelow(99);
    if (!laid && second > 39 && third < 70) {
      put(kGrassB);
      laid = true;
    }
    if (!laid) put(kBareEarthType);
  }
}

// ---------------------------------------------------------------------------
// Base ground cover.

void PickDesertGroundCover() {
  // Only the plain desert cover is refined, and regions in neither set keep it. A new cover added
  // here also needs an entry in PlaceHillLevel and PlaceHillHex, or hills would be laid as desert
  // clear.
  if (GroundCover != kDesertClear) return;
  if (IsRedSandRegion(Region())) {
    GroundCover = RandomBelow(99) < 50 ? kRedSand : kRedEarth;
  } else if (IsGreyRegion(Region())) {
    GroundCover = kGreySandType;
  }
}

void PickSummerGroundCover() {
  if (GroundCover == kSummerClear) {
    const bool temperateSummer = IsSummer() && Temperate();
    // Order matters on arid maps: months 1 to 3 take the off-season cover before the arid rule is
    // reached, while arid November and December pass the second test and get bare or red earth.
    if (temperateSummer && Month() < 4) {
      GroundCover = kOffSeasonClear;
    } else if (temperateSummer && !GenArid && Month() > 10) {
      GroundCover = kOffSeasonClear;
    } else if (GenArid && IsSummer()) {
      GroundCover = RandomBelow(99) < 70 ? kBareEarthType : kRedEarth;
    }
  }
  // Stands outside the test on the starting cover, so a savannah map gets this cover whatever was
  // chosen before.
  if (GenSavannah) GroundCover = kOffSeasonClear;
}
