// The map painter: one map edit tool applied to one hex (PaintHex) or to
// every hex within a distance of a centre (PaintHexRange). The game's map
// edit screen, the map editor program and the engineering build screen call
// it. It rewrites the hex record, its tile cells and gTerId, and sometimes
// takes map objects off the hex; it never redraws and never re-chooses the
// neighbours' joining pieces (the screens run the whole-map passes after it).
#pragma once

#include <cstdint>

#include "location/tables.h"

// The tool codes the edit screens pass (a MapEditTool). 6 is the screens'
// "no tool"; it and every code this list leaves out change nothing.
enum MapEditTool : int16_t {
  kToolNone = 6,
  kToolClear = 7,
  kToolSwamp = 8,
  kToolHill1 = 9,
  kToolHill2 = 10,
  kToolRough = 11,
  kToolWater = 12,
  kToolTrees = 13,
  kToolSecondaryRoad = 14,
  kToolPavedRoad = 15,
  kToolStream = 16,
  kToolWoodenHouse = 17,
  kToolStoneBuilding = 18,
  kToolHighGrass = 19,
  kToolBeach = 21,
  kToolWheat = 22,
  kToolLightDamage = 23,
  kToolHeavyDamage = 24,
  kToolCrops = 28,
  kToolHill3 = 29,
  kToolPavement = 30,
  kToolSpecialFirst = 31,  // 31..34: the special building SpecialBuildingKind names
  kToolSpecialLast = 34,
  kToolHill4 = 36,  // 36..47: hill levels 4..15 (code - 32)
  kToolHill15 = 47,
  kToolOrchard = 48,
  kToolWinterGrass = 49,
  kToolSnowDrifts = 50,
  kToolPaddy = 51,
  kToolImpassable = 52,
  kToolMud = 53,
  kToolMapText = 54,
  kToolHedgerow = 55,
  kToolTrench = 56,
  kToolVolcanicSand = 57,
  kToolSoftSand = 58,
  kToolRailway = 59,
  kToolTramline = 61,
  kToolTilledField = 62,
  kToolMidWinterFields = 63,
  kToolLightSnowFields = 64,
  kToolWinterSwamp = 65,
  kToolJungleSwamp = 66,
  kToolRedSand = 67,
  kToolGreySand = 68,
  kToolGreyRough = 69,
  kToolStubble = 73,
  kToolThickIce = 74,
  kToolRedSandRough = 76,
  kToolContourClear = 77,
  kToolBareEarth = 78,
  kToolBeachSand = 79,
  kToolBrickCobbles = 80,
  kToolStoneCobbles = 81,
  kToolShortGrassA = 82,
  kToolShortGrassB = 83,
  kToolForestGround = 84,
  kToolRedEarth = 85,
};
// The build screen's name for the trench tool.
constexpr int16_t kPaintFireTrench = kToolTrench;

// The terrain kinds the season-dependent tools lay (terrain types).
struct SeasonKindsRec {
  int16_t rough, tree, wheat, crop;
};
// The kinds for the map's Season, Month, Climate and region and the arid,
// savannah and jungle switches (the first matching situation).
SeasonKindsRec SeasonKinds();
// The tile set whose frame 0 the orchard tool lays.
int16_t OrchardTileSet();

// Applies the tool to the hex; nothing outside columns 1..gMaxX-2 and rows
// 1..gMaxY-2. The trench outside the scenario editor spends one of
// ActiveSide's build points on a hex without a trench and needs one left.
// The map text tool asks for the text on the message pane.
void PaintHex(int16_t column, int16_t row, int16_t tool);
// PaintHex on every playable hex (column by column) whose distance from the
// centre is below range, both taken as unsigned 16-bit values: a range of 0
// paints nothing, a negative one every playable hex.
void PaintHexRange(int16_t column, int16_t row, int16_t tool, int16_t range);

// The map text tool's entry: fills the message pane with colour 12, prints
// "Text> " and lets the user type at most 63 characters (so a 64-byte text
// slot always ends in a zero) into text, which holds kMapTextEntrySize bytes;
// Esc leaves it empty. Tests put their own entry in the hook EnterMapText
// (location/tables.h).
void TypeMapText(char* text);

// The name the edit screens show for a tool: codes 6..85 from the table of
// 80 names, an empty text for every other code.
const char* MapEditToolName(int tool);
