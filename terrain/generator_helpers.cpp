// Helpers the generator passes share.
#include "core/scenario_record.h"
#include "core/hex_geometry.h"
#include "core/random.h"
#include "terrain/generator_passes.h"
#include "core/hex_map.h"

namespace gen {

int Season() { return gScenario.Season; }
int Month() { return gScenario.Month; }
bool Jungle() { return gScenario.Climate == kJungleClimate; }
bool IsSummer() { return gScenario.Season == kSummer; }
bool IsWinter() { return gScenario.Season == kWinter; }
// Any season other than summer and winter counts, whatever the climate; GenArid is a separate
// setting.
bool IsDesert() { return !IsSummer() && !IsWinter(); }

void PutKind(int x, int y, int16_t kind) {
  if (!InMapArray(x, y)) return;
  gTerrain[x][y] = RandomVariantTile(kind);
  gTerId[x][y] = kind;
}

TileCode TreeTile(int16_t kind) {
  const int16_t frame = RandomBelow(TerrainValue(kind, kTtVariants));
  return static_cast<TileCode>(frame + kFramesPerTileSet * TerrainValue(kind, kTtTileSet));
}

// Winter months 3 to 10 share the last set with the other seasons.
void BankKinds(int16_t* p, int16_t* q, int16_t* r) {
  if (IsWinter() && Month() < 3) {
    *p = 30, *q = 153, *r = 22;
  } else if (IsWinter() && Month() > 10) {
    *p = 10, *q = 383, *r = 22;
  } else {
    *p = 333, *q = 399, *r = 5;
  }
}

// Level 1 gives kind GroundCover + 1 and height 10. Flags and five picture layers are wiped, so
// rough or trees must be added after this call; density is left alone.
void FlattenHex(int x, int y, int level) {
  HexRec* h = HexAt(x, y);
  if (!h) return;
  const int16_t kind = static_cast<int16_t>(GroundCover + level);
  PutKind(x, y, kind);
  h->flags = 0;
  h->smokeLevel = 0;
  gSmoke[x][y] = gRoad[x][y] = gPaved[x][y] = gField[x][y] = gRiver[x][y] = kNoTile;
  h->obstacleHeight = 0;
  h->height = static_cast<int16_t>(10 * level);
}

// The map must be more than 8 hexes each way; a draw of 0 gives column 4.
void WalkStart(int16_t* x, int16_t* y, int16_t* heading) {
  *x = static_cast<int16_t>(RandomBelow(static_cast<int16_t>(gMaxX - 8)) + 4);
  *y = static_cast<int16_t>(RandomBelow(static_cast<int16_t>(gMaxY - 8)) + 4);
  *heading = RandomBelow(6);
}

// Draws of 0, 1 and 2 turn one direction down, keep d0 and turn one direction up; WrapDirection
// deals with the -1 or 6 this can give.
void WanderStep(int16_t d0, int16_t* x, int16_t* y) {
  const int16_t d = WrapDirection(static_cast<int16_t>(RandomBelow(3) + d0 - 1));
  Step(d, x, y);
}

void Step(int direction, int16_t* x, int16_t* y) {
  HexStep(static_cast<int16_t>(direction), 1, *x, *y, x, y);
}

}  // namespace gen
