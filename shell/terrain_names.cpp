/*
 * Turns the state of one hex into the words of an info line. ForEachWord reads the hex's flags,
 * the obstacle tables and the scenario's victory list, and hands each word that applies to a
 * callback in a fixed order. TerrainName's callbacks print at the text cursor while there is room,
 * and TerrainNameText's append to a string, so both share one set of rules. GroundWord picks the
 * single ground word and can also be called alone. The map is only read here.
 */
#include "shell/terrain_names.h"

#include <climits>
#include <cstdio>

#include "core/scenario_record.h"
#include "shell/screen.h"
#include "shell/text.h"
#include "core/hex_map.h"

namespace {

// 0 no regional-style single building, 1 its stone building, 2 its wooden one:
// the regional style's tile set holds stone buildings in frames 0..29.
int RegionalBuildingKind(int x, int y) {
  const int p = gPaved[x][y];
  // Only frames of tile set 25 count: the first is 25 * kFramesPerTileSet, the last one short of
  // where set 26 begins.
  if (p < 25 * kFramesPerTileSet || p > 26 * kFramesPerTileSet - 1) return 0;
  // The remainder is the frame within the set: 29 is still stone, 30 is the first wooden one.
  return p % kFramesPerTileSet < 30 ? 1 : 2;
}

// Both ends belong to the range, so 230 to 245 covers 16 types.
bool InRange(int t, int lo, int hi) { return t >= lo && t <= hi; }

const char* FieldWord(int t) {
  if (InRange(t, 230, 245)) return "Rice Paddies ";
  if (t == 55 || InRange(t, 184, 198)) return "Wheat Field ";
  if (t == 31 || InRange(t, 199, 213)) return "Light snow ";
  if (InRange(t, 301, 316)) return "Tilled Field ";
  if (InRange(t, 317, 332)) return "Snow-covered  ";
  if (InRange(t, 415, 430)) return "Crop Stubble  ";
  return "Field  ";
}

// A bridge flag outranks the track's own word, so a tramline on a wooden bridge also reads "W.
// Rail Bridge ".
const char* RailWord(uint32_t f, const char* plain) {
  if (f & kHexWoodenBridge) return "W. Rail Bridge ";
  if (f & kHexStoneBridge) return "S. Rail Bridge ";
  return plain;
}

// Walks the words of a hex in their fixed order; the victory value comes last
// and is handed over as a number because it is formatted.
template <class Word, class Value>
void ForEachWord(int x, int y, Word word, Value value) {
  // Must come first: the tables below are indexed with x and y unchecked.
  if (!InMapArray(x, y)) return;
  const uint32_t f = gBlock[x][y].flags;
  if (f & kHexTrees) word("Trees  ");
  if (f & kHexStoneBuilding)
    word(RegionalBuildingKind(x, y) == 1 ? "A.Building " : "S. Building  ");
  if (f & kHexWoodenBuilding) word("W.Building  ");
  if (const char* g = GroundWord(x, y); *g) word(g);
  if (f & kHexTrench) word("Trench ");
  if (gWire[x][y] == 1) word("Barbed Wire ");
  if (gDragon[x][y] == 1) word("Dragons Teeth ");
  if (gMineDetect[x][y] == 1) word("Mines ");
  if (f & kHexHole) word("Hole  ");
  if (f & kHexSlope) word("Slope  ");
  // Values of repeated entries add up: a hex listed with 50 and 25 shows 75. The separate flag
  // lets a hex whose sum is 0 still report its value.
  int sum = 0;
  bool matched = false;
  for (int i = 0; i < 21; ++i) {
    if (gScenario.VictoryHexColumn[i] == x && gScenario.VictoryHexRow[i] == y) {
      sum += gScenario.VictoryHexValue[i];
      matched = true;
    }
  }
  if (matched) value(sum);
}

}  // namespace

// The order of the tests is the priority, as the first match returns: a paved road across a stream
// reads "Paved Road  ".
const char* GroundWord(int x, int y) {
  if (!InMapArray(x, y)) return "";
  const HexRec& h = gBlock[x][y];
  const uint32_t f = h.flags;
  const int height = h.height;
  // The raw type: a value beyond the table simply matches no type range.
  const int t = gTerId[x][y];
  // Tested before the plain bridges, or a railway bridge would be named "Wood Bridge  " or "Stone
  // Bridge  ".
  if (f & kHexTramline) return RailWord(f, "Tramlines ");
  if (f & kHexRailway) return RailWord(f, "Railway ");
  if (f & kHexWoodenBridge) return "Wood Bridge  ";
  if (f & kHexStoneBridge) return "Stone Bridge  ";
  if (f & kHexSecondaryRoad) return "Secondary Road  ";
  if (f & kHexPavedRoad) return "Paved Road  ";
  if (f & kHexImpassable) return "Impassable ";
  if (f & kHexField) return FieldWord(t);
  // Water returns here at any height, so at 0 or above the result is empty and no later test is
  // tried.
  if (f & kHexWater) return height == -1 ? "Shallow Water " : height < -1 ? "Deep Water " : "";
  if (f & kHexStream) {
    // Comes before the frost test, so a ford keeps its name in winter.
    if (height == -1) return "Ford ";
    const bool frozen = gScenario.Season == 2 && gScenario.Climate != 3 && gScenario.Month < 3;
    return frozen ? "Frozen Stream" : "Stream  ";
  }
  if (f & kHexSwamp) return "Swamp  ";
  if (f & kHexMud) return "Mud ";
  if (f & kHexSnowdrifts) return "Snowdrifts ";
  if (f & kHexSoftSand) return "Soft Sand ";
  if (f & kHexRough) return "Rough  ";
  if (f & kHexHedgerow) return "Hedgerow ";
  if (f & kHexVolcanicSand) return "Volcanic Sand ";
  if (f & kHexWinterClear) return "Clear ";
  if (f & kHexGrass) return "Grass ";
  if ((f & kHexTallGrass) && gScenario.Climate < 3) return "Tall grass ";
  if ((f & kHexTallGrass) && gScenario.Climate == 3) return "Jungle grass ";
  // The type number decides only when no flag above has named the hex.
  if (InRange(t, 450, 465) || InRange(t, 534, 549)) return "Earth  ";
  if (InRange(t, 484, 515)) return "Grass  ";
  if (InRange(t, 466, 481)) return "Sand  ";
  if (InRange(t, 518, 533)) return "Leaves  ";
  if (t == 482) return "Brick  ";
  if (t == 483) return "Cobblestones  ";
  if (f & kHexPavedClear) return "Paved Clear ";
  if (t == 431) return "Thick Ice  ";
  return "Clear  ";
}

void TerrainName(int x, int y) {
  // The line ends with the last word that fits the pane: one that would run
  // past its edge, and all after it, are left out rather than cut.
  const PaneSlotRec* p = TextState.pane >= 0 && TextState.pane < kPaneCount ? &PaneTable[TextState.pane] : nullptr;
  // Without a valid pane there is no edge, and no word is left out.
  const int room = p ? p->x1 - p->x0 : INT_MAX;
  bool full = false;
  auto fits = [&](const char* text) {
    // Once set, full stays set. With room 100 and the cursor at 80, a word 30 wide is refused, and
    // so is a later one 10 wide that would have fitted.
    full = full || TextState.cursorX + TextWidth(text) > room;
    return !full;
  };
  ForEachWord(
      x, y,
      [&](const char* w) {
        // Printing moves the cursor past the word, which is what the next call of fits measures
        // from.
        if (fits(w)) PrintAtCursor("%s", w);
      },
      [&](int sum) {
        char value[24];
        std::snprintf(value, sizeof value, "Value %d", sum);
        if (fits(value)) PrintAtCursor("%s", value);
      });
}

// No pane limits this text, so it can hold words that TerrainName leaves out.
std::string TerrainNameText(int x, int y) {
  std::string s;
  ForEachWord(
      x, y, [&](const char* w) { s += w; },
      [&](int sum) { s += "Value " + std::to_string(sum); });
  return s;
}
