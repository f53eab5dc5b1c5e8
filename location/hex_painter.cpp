/*
 * Applies a map editing tool to one hex, or to the hexes within a range of it. PaintHex checks the
 * bounds, then offers the tool to a table of plain placers, to the hill and special building
 * ranges, and last to a switch over the painters. These work on shared globals: gBlock holds flags
 * and heights, parallel grids hold the overlay tiles, and gLoc holds the objects, so a painter
 * that changes a flag must also see to the matching tile. Kinds that vary with season come from
 * SeasonKinds and OrchardTileSet, worked out afresh at each call. Map text is entered through a
 * replaceable hook.
 */
#include "location/hex_painter.h"

#include <cstring>

#include "combat/terrain_damage.h"
#include "core/presenter.h"
#include "flow/tables.h"
#include "core/hex_geometry.h"
#include "core/random.h"
#include "shell/tables.h"
#include "terrain/buildings.h"
#include "terrain/fixups.h"
#include "terrain/generator_passes.h"
#include "core/hex_map.h"
#include "terrain/line_features.h"
#include "terrain/placement.h"
#include "terrain/streams_roads.h"
#include "terrain/tables.h"

namespace {

// Map objects other than the units' own rows (wrecks, flags, markers).
constexpr int kFirstObjectRow = 1201;

// Roads, bridges, buildings, water and streams keep trees and orchards off.
constexpr uint32_t kTreeBlockingFlags = kHexPavedRoad | kHexSecondaryRoad | kHexWoodenBridge | kHexStoneBridge |
                                        kHexStoneBuilding | kHexWoodenBuilding | kHexWater | kHexStream;

constexpr int16_t kSwampType = 10, kWinterSwampType = 30, kJungleSwampType = 333;
constexpr int16_t kBeachType = 466, kWaterType = 40, kIceType = 431;
constexpr int16_t kDesertWheatKind = 26;

// Asked only for season 0, where a listed region code gets its own row of kinds in SeasonKinds.
bool IsTropicalRegion(int region) {
  switch (region) {
    case 20: case 34: case 72: case 145: case 148: case 153: case 155: case 159: case 161: case 171: case 174:
      return true;
    default:
      return false;
  }
}

// December to February as one span across the year's end, hence the "or": no single month range
// could express it.
bool MidWinter() { return gScenario.Month == 12 || gScenario.Month <= 2; }
bool DryOverride() { return GenArid == 1 || GenSavannah == 1; }

// The objects standing on the hex leave the map; their row value stays.
void TakeObjectsOff(int16_t column, int16_t row) {
  // Starting at the first object row keeps units standing on the hex where they are. A column of
  // -1 is enough to take a row off, since no hex that PaintHex accepts has a column below 1.
  for (int r = kFirstObjectRow; r < kLocRows; ++r)
    if (gLoc[r].column == column && gLoc[r].row == row) gLoc[r].column = -1;
}

// Leaves the flags alone, so the caller decides whether old flags are replaced before or after
// this.
void ResetLevels(HexRec& h) {
  h.height = 0;
  h.obstacleHeight = 0;
  h.density = 0;
  h.smokeLevel = 0;
}

// The river grid is left out on purpose of the callers: PaintBeach must keep the river tile of a
// stream hex, and painters that want it gone clear it themselves.
void ClearOverlays(int16_t column, int16_t row) {
  gSmoke[column][row] = kNoTile;
  gRoad[column][row] = kNoTile;
  gPaved[column][row] = kNoTile;
  gField[column][row] = kNoTile;
}

// Lays a field crop and flattens the hex to its height level.
void PaintFlatField(int16_t column, int16_t row, int16_t kind, bool lowDensity) {
  PlaceFieldCrop(kind, column, row);
  HexRec& h = gBlock[column][row];
  h.obstacleHeight = 0;
  if (lowDensity) h.density = 5;
  // Integer division drops the units: 27 becomes 20, and a swamp's -2 becomes 0 because C++ rounds
  // towards zero.
  h.height = static_cast<int16_t>(h.height / 10 * 10);
}

void PaintClear(int16_t column, int16_t row) {
  HexRec& h = gBlock[column][row];
  h.flags = 0;
  ResetLevels(h);
  ClearOverlays(column, row);
  gRiver[column][row] = kNoTile;
  gen::PutKind(column, row, GroundCover);
  TakeObjectsOff(column, row);
}

// The swamp flag is added to the flags already there, and overlays other than the river tile stay.
void PaintSwamp(int16_t column, int16_t row, int16_t type) {
  gen::PutKind(column, row, type);
  gRiver[column][row] = kNoTile;
  HexRec& h = gBlock[column][row];
  h.height = -2;
  h.obstacleHeight = 2;
  h.flags |= kHexSwamp;
}

// Hills 1..3 of the ground cover's own hill rows.
void PaintLowHill(int16_t column, int16_t row, int level) {
  // The hill kinds follow directly on the ground cover's number, so level 2 is GroundCover + 2 and
  // gets height 20 below. A new ground cover needs its three hill rows right after it.
  gen::PutKind(column, row, static_cast<int16_t>(GroundCover + level));
  HexRec& h = gBlock[column][row];
  h.flags = 0;
  h.obstacleHeight = 0;
  h.density = 0;
  h.smokeLevel = 0;
  ClearOverlays(column, row);
  gRiver[column][row] = kNoTile;
  h.height = static_cast<int16_t>(level * 10);
}

// The placer runs first and the fields are set afterwards, so the values written here win over
// whatever it left in them. Level 4 ends at height 40.
void PaintHighHill(int16_t column, int16_t row, int level) {
  PlaceHillLevel(column, row, static_cast<int16_t>(level));
  HexRec& h = gBlock[column][row];
  h.flags = 0;
  h.smokeLevel = 0;
  ClearOverlays(column, row);
  gRiver[column][row] = kNoTile;
  h.obstacleHeight = 0;
  h.density = 0;
  h.height = static_cast<int16_t>(level * 10);
}

void PaintRough(int16_t column, int16_t row, int16_t kind) {
  PlaceRough(column, row, kind);
  HexRec& h = gBlock[column][row];
  h.smokeLevel = 0;
  ClearOverlays(column, row);
  // The draw is shifted up by 2, so a draw of 1 gives obstacle height 3; the density below is
  // shifted by 17 in the same way.
  const int16_t obstacle = RandomBelow(3);
  h.obstacleHeight = static_cast<int16_t>(obstacle + 2);
  const int16_t density = RandomBelow(4);
  h.density = static_cast<int16_t>(density + 17);
  h.flags |= kHexRough;
}

void PaintWater(int16_t column, int16_t row) {
  gen::PutKind(column, row, kWaterType);
  HexRec& h = gBlock[column][row];
  h.smokeLevel = 0;
  gSmoke[column][row] = kNoTile;
  gRiver[column][row] = kNoTile;
  gRoad[column][row] = kNoTile;
  gPaved[column][row] = kNoTile;
  gField[column][row] = kNoTile;
  h.height = -3;
  // Assigned, not added: road, bridge, building and stream bits go together with the tiles cleared
  // above.
  h.flags = kHexWater;
  TakeObjectsOff(column, row);
}

void PaintThickIce(int16_t column, int16_t row) {
  TakeObjectsOff(column, row);
  // Ice needs season 2, no jungle and a month up to February. December is refused here although
  // MidWinter counts it.
  if (gScenario.Season != 2 || GenJungle == 1 || gScenario.Month > 2) return;
  gen::PutKind(column, row, kIceType);
  HexRec& h = gBlock[column][row];
  // Only the water bit is removed; other flags on the hex survive the freeze.
  h.flags &= ~static_cast<uint32_t>(kHexWater);
  h.height = -2;
  h.density = 0;
  h.obstacleHeight = 0;
  h.smokeLevel = 0;
  ClearOverlays(column, row);
}

void PaintTrees(int16_t column, int16_t row) {
  HexRec& h = gBlock[column][row];
  // Refused before anything is written or drawn, so a blocked hex keeps its field tile, heights
  // and flags.
  if (h.flags & kTreeBlockingFlags) return;
  gField[column][row] = gen::TreeTile(SeasonKinds().tree);
  const int16_t obstacle = RandomBelow(22);
  // The draw is raised by 8, so a draw of 5 gives an obstacle height of 13. Orchards add only 5 to
  // a smaller draw and so stay lower.
  h.obstacleHeight = static_cast<int16_t>(obstacle + 8);
  const int16_t density = RandomBelow(12);
  h.density = static_cast<int16_t>(density + 25);
  h.flags |= kHexTrees;
}

void PaintOrchard(int16_t column, int16_t row) {
  HexRec& h = gBlock[column][row];
  if (h.flags & kTreeBlockingFlags) return;
  // Multiplying the tile set by the frames per set gives the code of that set's first frame.
  gField[column][row] = static_cast<TileCode>(OrchardTileSet() * kFramesPerTileSet);
  const int16_t obstacle = RandomBelow(2);
  h.obstacleHeight = static_cast<int16_t>(obstacle + 5);
  const int16_t density = RandomBelow(4);
  h.density = static_cast<int16_t>(density + 27);
  // Orchards share the tree flag, so the flag alone cannot tell the two apart; the field tile and
  // the heights do.
  h.flags |= kHexTrees;
}

// A road, railway or tramline piece: its flag on land (where the cover goes),
// a bridge on water.
void PaintRoadPiece(int16_t column, int16_t row, TileCode tile, TileCode& cell, uint32_t landFlags,
                    uint32_t waterFlags, bool clearsCover) {
  // The caller has already worked out the joining tile when this runs, so that lookup saw the grid
  // before the new piece went in. The cell is a reference into gRoad or gPaved, which lets one
  // routine serve both grids.
  HexRec& h = gBlock[column][row];
  const bool wet = RoadWetHex(column, row);
  cell = tile;
  if (wet) {
    h.flags |= waterFlags;
    // Over water the cover values are left as they were, whatever clearsCover says.
    return;
  }
  h.flags |= landFlags;
  if (clearsCover) {
    h.obstacleHeight = 0;
    h.density = 0;
  }
}

void PaintTrench(int16_t column, int16_t row) {
  HexRec& h = gBlock[column][row];
  // The scenario editor digs without limit; elsewhere a trench is paid for from the active side's
  // points.
  if (!ScenarioEditorActive) {
    int16_t& points = gMineBuy2[ActiveSide == 1 ? 1 : 0];
    // A count below 0 (a damaged file) buys nothing either.
    if (points <= 0) return;
    // The old flags must be read here, before they are replaced below. Digging a new hex with 3
    // points leaves 2, and painting the same hex again still leaves 2. With 0 points even an
    // existing trench is not repainted, as the check above returns first.
    if (!(h.flags & kHexTrench)) --points;
  }
  int16_t side = 0;
  gRiver[column][row] = TrenchJoinTile(column, row, side);
  h.flags = kHexTrench;
}

void PaintPavement(int16_t column, int16_t row) {
  gen::PutKind(column, row, PavingType);
  HexRec& h = gBlock[column][row];
  // Replaces the old flags outright, so road, building or water bits do not outlive the tiles
  // cleared below.
  h.flags = kHexPavedClear;
  ResetLevels(h);
  ClearOverlays(column, row);
  gRiver[column][row] = kNoTile;
}

void PaintBeach(int16_t column, int16_t row) {
  gen::PutKind(column, row, kBeachType);
  HexRec& h = gBlock[column][row];
  ResetLevels(h);
  ClearOverlays(column, row);
  // A stream hex keeps its river tile and its flags and takes only the beach ground, so it does
  // not get the slope flag. The test has to come before the flags are overwritten.
  if (h.flags & kHexStream) return;
  gRiver[column][row] = kNoTile;
  h.flags = kHexSlope;
}

void PaintCrop(int16_t column, int16_t row, int16_t kind) {
  PlaceFieldCrop(kind, column, row);
  // The flag follows the kind, not the tool: kind 26 marks the hex as soft sand, while a kind such
  // as 55 marks it as a field.
  gBlock[column][row].flags = kind == kDesertWheatKind ? kHexSoftSand : kHexField;
}

void PaintStoneBuilding(int16_t column, int16_t row) {
  const bool multiple = BuildingMode == 2;
  const int16_t r = RandomBelow(99);
  // Draws of 0 to 8 give the mixed kind and higher ones stone, so about one building in eleven is
  // mixed. BuildingMode 2 swaps in the named building kinds for the fixed numbers.
  if (r > 8) PlaceBuilding(column, row, multiple ? kBuildingStone : 10);
  else PlaceBuilding(column, row, multiple ? kBuildingMixed : 8);
}

void PaintSpecialBuilding(int16_t column, int16_t row) {
  static constexpr int16_t kKinds[4] = {kBuildingGovernment, kBuildingFactory, kBuildingAirfield, kBuildingMisc};
  // The tool code does not reach this function: SpecialBuildingKind alone picks the building and
  // must be set before painting. The check keeps it inside the four entries of the table.
  if (SpecialBuildingKind < 0 || SpecialBuildingKind > 3) return;
  PlaceBuilding(column, row, kKinds[SpecialBuildingKind]);
}

void PaintMapText(int16_t column, int16_t row) {
  HexRec& h = gBlock[column][row];
  // A hex that already has a text reuses its slot, so editing it takes no second one. Slot 0 means
  // no text.
  int slot = h.mapTextSlot;
  // A slot byte from a damaged file that names no slot counts as none.
  if (slot < 1 || slot >= kMapTextSlots) slot = FindFreeMapText();
  // With no usable slot the tool ends before asking for input.
  if (slot < 1) return;
  // Starts zeroed, so the hook is handed an empty text and not the old one, and the characters
  // after a short entry are copied as zeros. The hook must stay within kMapTextEntrySize.
  char text[kMapTextEntrySize] = {};
  EnterMapText(text);
  std::memcpy(gMapText[slot], text, kMapTextChars);
  // An empty entry unlinks the text from the hex. The slot is stored in one byte, so slot numbers
  // have to stay below 256.
  h.mapTextSlot = static_cast<uint8_t>(text[0] != 0 ? slot : 0);
}

// The tools that only hand the hex to a placer of the terrain.
bool PaintWithPlacer(int16_t column, int16_t row, int16_t tool) {
  using Placer = void (*)(int16_t, int16_t);
  struct PlacerRec {
    int16_t tool;
    Placer place;
  };
  static constexpr PlacerRec kPlacers[] = {
      {kToolHighGrass, PlaceHighGrass},       {kToolSoftSand, PlaceHighGrass},
      {kToolImpassable, PlaceImpassable},     {kToolMud, PlaceMud},
      {kToolVolcanicSand, PlaceVolcanicSand}, {kToolRedSand, PlaceRedSand},
      {kToolGreySand, PlaceGreySand},         {kToolContourClear, PlaceClearTerrain},
      {kToolBareEarth, PlaceBareEarth},       {kToolBeachSand, PlaceBeachSand},
      {kToolBrickCobbles, PlaceBrickCobbles}, {kToolStoneCobbles, PlaceStoneCobbles},
      {kToolShortGrassA, PlaceShortGrassA},   {kToolShortGrassB, PlaceShortGrassB},
      {kToolForestGround, PlaceForestGround}, {kToolRedEarth, PlaceRedEarth},
  };
  // The result tells PaintHex whether the tool was dealt with. As this table is asked first, a
  // tool listed here never reaches the switch there.
  for (const PlacerRec& p : kPlacers) {
    if (p.tool != tool) continue;
    p.place(column, row);
    return true;
  }
  return false;
}

void PaintLine(int16_t column, int16_t row, int16_t tool) {
  int16_t side = 0;
  HexRec& h = gBlock[column][row];
  switch (tool) {
    case kToolSecondaryRoad:
      // Clears obstacle height and density on land, as railways and tramlines do; the paved road
      // below passes false and keeps them.
      PaintRoadPiece(column, row, SecondaryRoadJoinTile(column, row, side), gRoad[column][row], kHexSecondaryRoad,
                     kHexWoodenBridge, true);
      break;
    case kToolPavedRoad:
      PaintRoadPiece(column, row, PavedRoadJoinTile(column, row, side), gPaved[column][row], kHexPavedRoad,
                     kHexStoneBridge, false);
      break;
    case kToolRailway:
      PaintRoadPiece(column, row, RailwayJoinTile(column, row, side), gRoad[column][row], kHexRailway,
                     kHexStoneBridge | kHexRailway, true);
      break;
    case kToolTramline:
      // A tramline over water takes the railway bit with its bridge; stored
      // maps carry it so.
      PaintRoadPiece(column, row, TramlineJoinTile(column, row, side), gRoad[column][row], kHexTramline,
                     kHexWoodenBridge | kHexRailway, true);
      break;
    case kToolStream:
      // Streams, hedgerows and trenches share the river grid, so the last one painted replaces the
      // tile of the others. The stream adds its flag to the old ones, whereas the hedgerow
      // replaces them and so drops a stream bit along with its tile.
      gRiver[column][row] = StreamJoinTile(column, row, side);
      h.flags |= kHexStream;
      break;
    case kToolHedgerow:
      gRiver[column][row] = HedgerowJoinTile(column, row, side);
      h.flags = kHexHedgerow;
      break;
    case kToolTrench:
      PaintTrench(column, row);
      break;
    default:
      break;
  }
}

}  // namespace


void TypeMapText(char* text) {
  Present().AskText(PresenterPane::kMessage, "Text> ", text, kMapTextChars);
}

// The tests run from special to general and the first match wins, so their order matters. In
// season 1 without jungle or arid ground, month 10 gives 516, month 11 gives 382, and month 6
// falls through to the last row with 17.
SeasonKindsRec SeasonKinds() {
  const int season = gScenario.Season, month = gScenario.Month;
  const bool arid = GenArid == 1, savannah = GenSavannah == 1, jungle = GenJungle == 1;
  if (season == 0) {
    if (IsTropicalRegion(gScenario.MapRegionCode)) return {434, 53, 12, 12};
    return {32, 53, 26, static_cast<int16_t>(gScenario.Climate > 2 ? 55 : 26)};
  }
  // Arid maps skip this row: in month 5 of season 2 they fall through to the savannah and arid
  // row, but in month 1 they still take the midwinter row below.
  if (season == 2 && !arid && month >= 3 && month <= 11) return {22, 382, 31, 31};
  if (season == 2 && MidWinter()) return {22, 52, 317, 317};
  if (season == 1 && !jungle && !arid) {
    if (month >= 1 && month <= 3) return {5, 382, 55, 9};
    if (month == 10) return {5, 516, 55, 9};
    if (month == 11 || month == 12) return {5, 382, 55, 9};
  }
  // Returns the same row as the final default, yet it must stand before the jungle test: with
  // savannah and jungle both set, savannah wins.
  if (savannah || arid) return {5, 17, 55, 9};
  if (jungle) return {5, 53, 55, 9};
  return {5, 17, 55, 9};
}

// Starts from type 262 and changes it only when neither arid nor savannah is set. Season 2 gives
// 263 in any month; season 1 without jungle gives 263 from November to March and 517 in October.
// The result is the tile set looked up for that type, not the type itself.
int16_t OrchardTileSet() {
  int16_t type = 262;
  if (!DryOverride()) {
    const int season = gScenario.Season, month = gScenario.Month;
    const bool summerNoJungle = season == 1 && GenJungle != 1;
    if (season == 2 || (summerNoJungle && ((month >= 1 && month <= 3) || month == 11 || month == 12))) type = 263;
    else if (summerNoJungle && month == 10) type = 517;
  }
  return TerrainValue(type, kTtTileSet);
}

void PaintHex(int16_t column, int16_t row, int16_t tool) {
  // Keeps a border free on each side: with gMaxX at 100, columns 1 to 98 are accepted. The
  // painters index the grids without checks of their own, so they rely on this line.
  if (column < 1 || row < 1 || column > gMaxX - 2 || row > gMaxY - 2 || !InPlayArea(column, row)) return;
  if (PaintWithPlacer(column, row, tool)) return;
  if (tool >= kToolHill4 && tool <= kToolHill15) {
    // The hill tools have consecutive codes, so subtracting 32 gives the level: code 36 is level 4
    // and 47 is level 15. Renumbering the tools would break this.
    PaintHighHill(column, row, tool - 32);
    return;
  }
  if (tool >= kToolSpecialFirst && tool <= kToolSpecialLast) {
    PaintSpecialBuilding(column, row);
    return;
  }
  switch (tool) {
    case kToolClear: PaintClear(column, row); break;
    case kToolSwamp: PaintSwamp(column, row, kSwampType); break;
    case kToolWinterSwamp: PaintSwamp(column, row, kWinterSwampType); break;
    case kToolJungleSwamp: PaintSwamp(column, row, kJungleSwampType); break;
    case kToolHill1: PaintLowHill(column, row, 1); break;
    case kToolHill2: PaintLowHill(column, row, 2); break;
    case kToolHill3: PaintLowHill(column, row, 3); break;
    case kToolRough: PaintRough(column, row, SeasonKinds().rough); break;
    case kToolGreyRough: PaintRough(column, row, 366); break;
    case kToolRedSandRough: PaintRough(column, row, 434); break;
    case kToolWater: PaintWater(column, row); break;
    case kToolThickIce: PaintThickIce(column, row); break;
    case kToolTrees: PaintTrees(column, row); break;
    case kToolOrchard: PaintOrchard(column, row); break;
    case kToolSecondaryRoad:
    case kToolPavedRoad:
    case kToolRailway:
    case kToolTramline:
    case kToolStream:
    case kToolHedgerow:
    case kToolTrench: PaintLine(column, row, tool); break;
    case kToolWoodenHouse: PlaceBuilding(column, row, BuildingMode == 2 ? kBuildingWooden : 9); break;
    case kToolStoneBuilding: PaintStoneBuilding(column, row); break;
    case kToolPavement: PaintPavement(column, row); break;
    case kToolBeach: PaintBeach(column, row); break;
    case kToolWheat: PaintCrop(column, row, SeasonKinds().wheat); break;
    case kToolCrops: PaintCrop(column, row, SeasonKinds().crop); break;
    case kToolTilledField: PaintFlatField(column, row, 301, false); break;
    case kToolMidWinterFields: PaintFlatField(column, row, 317, false); break;
    case kToolLightSnowFields: PaintFlatField(column, row, 31, true); break;
    case kToolStubble: PaintFlatField(column, row, 415, true); break;
    case kToolPaddy: PaintFlatField(column, row, 230, true); break;
    case kToolWinterGrass: PlaceWinterGround(column, row, 153); break;
    case kToolSnowDrifts: PlaceWinterGround(column, row, 214); break;
    case kToolLightDamage: DamageHexTerrain(column, row, 6); break;
    case kToolHeavyDamage: ImpactEffectOnHex(column, row, kEditDamageWeapon, 1); break;
    case kToolMapText: PaintMapText(column, row); break;
    default: break;
  }
}

void PaintHexRange(int16_t column, int16_t row, int16_t tool, int16_t range) {
  // The range is exclusive: 1 paints just the centre hex, 2 adds its neighbours, and 0 paints
  // nothing. As unsigned, -1 turns into 65535 and so takes in every hex nearer than that.
  const uint16_t reach = static_cast<uint16_t>(range);
  // Goes column by column and leaves the play area check to PaintHex. Outside the editor, trench
  // points are therefore spent in scan order, from the lowest column, until they run out.
  for (int16_t x = 1; x <= gMaxX - 2; ++x)
    for (int16_t y = 1; y <= gMaxY - 2; ++y)
      if (static_cast<uint16_t>(HexDistance(x, y, column, row)) < reach) PaintHex(x, y, tool);
}

const char* MapEditToolName(int tool) {
  // Indexed by tool code - 6; the codes that are no tools have no name.
  static const char* const kNames[] = {
      "..........", "Clear", "Swamp", "Level 1 Hill", "Level 2 Hill", "Rough", "Water", "Trees",
      "Secondary Road", "Paved Road", "Stream", "Wooden House", "Stone Building", "Grass Field", "", "Beach",
      "Wheat Field", "Light Damage", "Heavy Damage", "", "", "", "Crops", "Level 3 Hill",
      "Pavement", "Government Building", "Factory", "Airfield Building", "Misc. Building", "", "Level 4 Hill",
      "Level 5 Hill", "Level 6 Hill", "Level 7 Hill", "Level 8 Hill ", "Level 9 Hill", "Level 10 Hill",
      "Level 11 Hill", "Level 12 Hill", "Level 13 Hill", "Level 14 Hill", "Level 15 Hill", "Orchard",
      "Winter Grass", "Snow Drifts", "Paddy Field", "Impassable", "Mud", "Map Text", "Bocage Hedgerow", "Trench",
      "Volcanic Sand", "Soft Sand", "Railway", "", "Tramlines", "Tilled Field", "Mid winter fields",
      "Light snow winter fields", "Winter Swamp", "Swamp", "Red Sand", "Grey Sand", " Grey Rough Terrain", "", "",
      "", "Crop Stubble", "Thick Ice", "", "Rough", "Clear", "Bare Earth/Arid Soil", "Sand", "Cobblestones",
      "Cobblestones", "Grass", "Grass", "Leaves", "Earth",
  };
  // Ties the table to the bound of 80 used below, so adding or dropping a name without adjusting
  // it fails to compile.
  static_assert(sizeof kNames / sizeof kNames[0] == 80);
  // A code outside the table gives the same empty string as a gap within it, so callers get a
  // valid pointer for any number. The names are static and must not be freed.
  if (tool < kToolNone || tool >= kToolNone + 80) return "";
  return kNames[tool - kToolNone];
}

// The map text tool's hook lives beside its default.
void (*EnterMapText)(char* text) = TypeMapText;

// Undoes any replacement of the hook, so map text is asked for through the presenter again.
void ResetLocationHooks() { EnterMapText = TypeMapText; }
