// The generator's pipeline: the working state of a run, the location
// overrides it consumes, the anchor and zone plan, the bank painter of the
// stream passes, and the order of the passes.
#include "terrain/map_generator.h"

#include <algorithm>
#include <cctype>
#include <cstring>

#include "core/presenter.h"
#include "flow/tables.h"
#include "core/scenario_record.h"
#include "terrain/victory_hexes.h"
#include "saves/campaign_state.h"
#include "screens/tables.h"
#include "core/hex_geometry.h"
#include "core/random.h"
#include "shell/tables.h"
#include "core/terrain_overlays.h"
#include "terrain/bridges.h"
#include "terrain/buildings.h"
#include "terrain/fixups.h"
#include "terrain/generator_passes.h"
#include "terrain/generator_state.h"
#include "core/hex_map.h"
#include "terrain/line_features.h"
#include "terrain/placement.h"
#include "terrain/streams_roads.h"
#include "terrain/terraces.h"


namespace {

constexpr int kVictoryHexes = 21;

// Runs before the overrides are applied or cleared, so LastGenOverrides keeps what the caller had
// set, not the zeros left at the end of the run.
void TakeOverridesCopy() {
  LastGenOverrides.LocFallowFields = LocFallowFields;
  LastGenOverrides.LocNoPaddies = LocNoPaddies;
  LastGenOverrides.GenArid = GenArid;
  LastGenOverrides.GenSavannah = GenSavannah;
  LastGenOverrides.LocFrozenRiver = LocFrozenRiver;
  LastGenOverrides.LocSeasonCode = LocSeasonCode;
  LastGenOverrides.LocRoadsideCode = LocRoadsideCode;
  LastGenOverrides.LocUrbanisation = LocUrbanisation;
  // The copy takes its byte count from the source, so a longer source would write past the
  // destination.
  static_assert(sizeof LastGenOverrides.LocationName == sizeof gScenario.LocationName);
  std::memcpy(LastGenOverrides.LocationName, gScenario.LocationName, sizeof gScenario.LocationName);
}

// Codes 1 to 3 replace the season and leave the climate; 97 to 99 set climate 1 to 3 and leave the
// season; 96 sets both. Other codes change nothing.
void ApplySeasonCode(int16_t code) {
  if (code >= 1 && code <= 3) gScenario.Season = static_cast<uint8_t>(code);
  else if (code == 96) gScenario.Season = 1, gScenario.Climate = 2;
  else if (code == 97) gScenario.Climate = 1;
  else if (code == 98) gScenario.Climate = 2;
  else if (code == 99) gScenario.Climate = 3;
}

// The width digit of a wide river: chosen in a campaign, preset, asked on a
// large map, or by the map's width.
int16_t ChooseRiverWidth() {
  if (gCampNum > 0) {
    int16_t w = 7;
    // The second draw is made only when the first misses, so 8 comes up about one time in three, 6
    // about two in nine, and 7 takes the rest.
    if (RandomFrom1(3) == 1) w = 8;
    else if (RandomFrom1(3) == 1) w = 6;
    return w;
  }
  // A negative preset means that none is given; one above 9 is cut to 9 so that the result stays a
  // single digit.
  if (RiverWidthPreset >= 0) return std::min<int16_t>(RiverWidthPreset, 9);
  if (gMaxX >= 50) {
    const int key =
        std::tolower(Present().AskKeyHere(MessageSpot::kAskRiverWidth, " How wide should the river be? (0-9 (x2)) ") & 0xFF);
    // A key that is not a digit counts as width 0, for which the caller still passes 1 to
    // WidenRivers.
    return key >= '0' && key <= '9' ? static_cast<int16_t>(key - '0') : 0;
  }
  if (gMaxX < 40) return 1;
  return RandomBelow(99) <= 33 ? 2 : 1;
}

// Urbanisation, tree level and the other working values by overrides and
// map size; u and t are the run's local copies.
void AdjustForMapSize(int16_t& u, int16_t& t) {
  const int W = gMaxX, H = gMaxY;
  // Raises the global level and the run's copy together. They can differ on entry, since an
  // override may lower GenUrbanLevel alone; the height tests read the global, the width tests u.
  // With both at 6 on a map 140 wide and 180 high, height adds 3 and width 1 + 1 + 3, which gives
  // 14.
  auto add = [&u](int n) {
    GenUrbanLevel = static_cast<int16_t>(GenUrbanLevel + n);
    u = static_cast<int16_t>(u + n);
  };
  if ((H >= 120 || W >= 120) && GenUrbanLevel > 0 && GenUrbanLevel < 3) add(1);
  if (H >= 120 && GenUrbanLevel > 5) {
    add(1);
    if (H >= 140) add(1);
    if (H >= 180) add(1);
  }
  if (W > 100 && u > 5) {
    add(1);
    if (W >= 120) add(1);
    if (W >= 140) add(3);
  }
  // Set after the additions, so a level that they lift to 5 also makes a city map.
  GenCityMap = GenUrbanLevel >= 5 ? 1 : 0;
  // A tree level of 0 stays 0 at every size. A map 101 wide and 120 high gets n = 1 + 1 + 1 = 3.
  if ((H >= 100 || W > 100) && t > 0) {
    int n = 1;
    if (H >= 120) ++n;
    if (H >= 140) ++n;
    if (H >= 160) ++n;
    if (W > 100) ++n;
    if (W > 130) ++n;
    if (W > 140) ++n;
    t = static_cast<int16_t>(t + n);
    GenTreeLevel = static_cast<int16_t>(GenTreeLevel + n);
  }
}

}  // namespace

void GenerateRandomMap(const GeneratorArgsRec& a) {
  GenerateRandomMap(a.streams, a.hills, a.urbanisation, a.trees, a.maxHill, a.hillBase, a.grass, a.rough);
}

// The passes hand their results on through globals and the map arrays, so their order is part of
// the logic. Roads, the railway and the choice between cities and a town follow u, while the
// villages follow GenUrbanLevel, which may be raised in between.
void GenerateRandomMap(int16_t a1, int16_t a2, int16_t a3, int16_t a4, int16_t a5, int16_t a6, int16_t a7,
                       int16_t a8) {
  int16_t u = a3, t = a4;
  // 1. The minimap is painted afresh from the map at its next redraw.
  Present().WaitCursor(true);
  // 2.-4.
  GenTreeLevel = a4;
  GenStreamsLevel = a1;
  GenUrbanLevel = a3;
  // Must stay ahead of the editor branch, which zeroes some of the values copied here.
  TakeOverridesCopy();
  GenJungle = gScenario.Climate == gen::kJungleClimate ? 1 : 0;
  if (ScenarioEditorActive == 1) {
    LocUrbanisation = 0;
    LocRiverCrossing = 0;
    LocSeasonCode = 0;
    LocBeachLanding = 0;
  }
  // 5. Urbanisation override.
  if (LocUrbanisation > 0 || LocUrbanisationKept >= 0) {
    if (gCamp == 0 && LocUrbanisationKept >= 0) LocUrbanisation = u = LocUrbanisationKept;
    GenUrbanLevel = LocUrbanisation;
    // An override can raise u but not lower it: argument 6 with override 2 gives GenUrbanLevel 2
    // and u 6. A kept level taken above has already replaced u, so it can lower both.
    u = std::max(u, LocUrbanisation);
    LocUrbanisation = 0;
    // Reset to -1 and not 0, because a kept level of 0 counts as given.
    LocUrbanisationKept = -1;
  }
  // 6.-8.
  AdjustForMapSize(u, t);
  // 9.-10.
  if (LocRiverCrossing == 1) {
    gWideRiver = 1;
    LocRiverCrossing = 0;
  }
  GenHillDensity = a2;
  BuildingMode = 0;
  GenRoughLevel = a8;
  GenBigCity = GenUrbanLevel > 7 ? 1 : 0;
  // 11. Paving stone.
  const int16_t r = RandomFrom1(100);
  PavingType = r < 40 ? 47 : (r < 80 ? 483 : 482);
  // 12.-13. Season and ground cover.
  if (LocSeasonCode != 0) {
    // Has to precede the season tests below: the code may change the season and climate that the
    // ground cover and the placement functions depend on.
    ApplySeasonCode(LocSeasonCode);
    LocSeasonCode = 0;
  }
  if (gScenario.Season == gen::kSummer) {
    // The base value must be in place before the call, which applies its month and arid rules only
    // to a cover of 1. The desert branch does the same with 36.
    GroundCover = 1;
    PickSummerGroundCover();
  } else if (gScenario.Season == gen::kWinter) {
    GroundCover = 18;
  } else {
    GroundCover = 36;
    PavingType = 47;
    PickDesertGroundCover();
  }
  // 14.
  ClearMap();
  PlanMapZones();
  // 15.-17. Water, relief, walks.
  gBankPainter = PaintBankHexes;
  if (gWideRiver == 1 && RiverFromStreams == 0) LayTwoStreams();
  else GenerateStreams(a1);
  GenerateHills(a2, a5, a6);
  RaiseLowRidges(a2);
  WalkHighGrass(a7);
  WalkOpenGround(a7);
  WalkLakes(GenLakes);
  WalkMarsh(GenMarsh);
  ScatterRough(a2);
  WalkMud(GenMudLevel);
  TerraceHills(a2);
  // 18.-19. Wide river and banks.
  int16_t w = -1;
  // Without a chosen width w stays -1, and the bridge step below reads it.
  if (ScenarioEditorActive == 0 && gWideRiver == 1) {
    w = ChooseRiverWidth();
    WidenRivers(static_cast<int16_t>(w + 1));
  }
  LastRiverWidthDigit = w;
  ShapeRiverBanks();
  // 20.-22. Roads, railway, towns, fields and woods.
  LayPavedRoads(u);
  LaySecondaryRoads(u);
  LayRailway(u);
  // The extra levels are for the villages: a level of 4 in both values becomes 6 or 7, and a level
  // of 5 gets a town and becomes 8 to 10. Below 4 nothing is added.
  if (u > 5) {
    PlaceCities(GenUrbanLevel);
  } else if (u == 4) {
    GenUrbanLevel = static_cast<int16_t>(GenUrbanLevel + RandomBelow(2) + 2);
  } else if (u == 5) {
    PlaceTown();
    GenUrbanLevel = static_cast<int16_t>(GenUrbanLevel + RandomBelow(3) + 3);
  }
  ScatterVillages(GenUrbanLevel);
  PlantFields(a7);
  PlantWoods(t);
  PlantOrchards(GenOrchardLevel);
  DryUpRivers();
  RelinkRoads();
  // 23.-25. Beach, terrain modifier, bridges.
  if (LocBeachLanding == 1) {
    gBeach = 1;
    gScenario.ReservedWord473 = gScenario.BattlesFought;
    LocBeachLanding = 0;
  }
  if (gBeach == 1) AddBeachStrip(-1);
  ApplyTerrainModifier();
  if (gWideRiver == 1) {
    bool removed = false;
    if (gCampNum > 0 && RandomFrom1(5) > 1) {
      RemoveBridges();
      removed = true;
    }
    if (!removed) {
      // Width digits 0 to 2 lose their bridges one time in three; wider rivers, and a w of -1,
      // lose them without a draw.
      if (w >= 0 && w <= 2) {
        if (RandomBelow(99) < 33) RemoveBridges();
      } else {
        RemoveBridges();
      }
    }
  }
  // 26. Closing fix-ups.
  Present().WaitCursor(false);
  PlaceVictoryHexes();
  FixWaterAndShores();
  FinishStreamsAndBuildings();
  BuildTerrainTransitions();
  ResetMapBorder();
  SyncBuildingHexes();
  // 27. The overrides served this run only.
  LocNoPaddies = 0;
  // The ground passes read GenSavannah and GenArid throughout the run, so they can be cleared only
  // here; left set, they would change the next map's ground too.
  GenSavannah = 0;
  GenArid = 0;
  LocFrozenRiver = 0;
  LocFallowFields = 0;
  LocSeasonCode = 0;
  LocRoadsideCode = -1;
}

// Besides the returned arguments this fills globals such as GenLakes, GenMarsh and GenMudLevel,
// which the run reads directly, so it must be called before GenerateRandomMap.
GeneratorArgsRec LoadRegionVariables(int region) {
  static const RegionPresetRow kNoPresets{};
  static const RegionTerrainRow kNoTerrain{};
  const bool known = region >= 0 && region < kRegionCount;
  const RegionPresetRow& p = known ? RegionPresetTable[region] : kNoPresets;
  const RegionTerrainRow& b = known ? RegionTerrainTable[region] : kNoTerrain;
  GenRoadCode = b[kRegionRoadCode];
  GenTerrainModCode = b[kRegionTerrainMod];
  GenFieldLevel = p[kPresetFieldLevel];
  GenRiverTrees = b[kRegionRiverTrees];
  GenRiverMarsh = b[kRegionRiverMarsh];
  GenRiverMud = b[kRegionRiverMud];
  GenRiverRough = b[kRegionRiverRough];
  GenMudLevel = b[kRegionMudLevel];
  GenOrchardLevel = b[kRegionOrchardLevel];
  GenLakes = b[kRegionLakes];
  GenMarsh = b[kRegionMarsh];
  return {p[kPresetStreams],        p[kPresetHillDensity], p[kPresetUrbanisation], p[kPresetTreeLevel],
          p[kPresetMaxHillHeight], p[kPresetHillBase],    p[kPresetGrassLevel],   p[kPresetRoughLevel]};
}

void GenerateMapForRegion(uint8_t centreView) {
  GenJungle = gScenario.Climate == gen::kJungleClimate ? 1 : 0;
  const GeneratorArgsRec args = LoadRegionVariables(gScenario.MapRegionCode);
  GenerateRandomMap(args);
  if (centreView) Present().CentreOn(CursorHex.col, CursorHex.row, true, ActiveSide);
  if (!ScenarioEditorActive) PlaceVictoryHexes();
}

void PlanMapZones() {
  std::memset(ObjectiveZones, 0, sizeof ObjectiveZones);
  std::memset(ZoneGrid, 0, sizeof ZoneGrid);
  for (int i = 0; i < kVictoryHexes; ++i) {
    gScenario.VictoryHexColumn[i] = 222;
    gScenario.VictoryHexRow[i] = 222;
    gScenario.VictoryHexValue[i] = 50;
    gScenario.VictoryHexOwner[i] = 2;
  }
  for (auto& side : gPri)
    for (PriorityTargetRec& p : side) p = {0, 0, 222, 222};
  const int a = gMaxX / 10, b = gMaxY / 10;
  // m is the anchor's band of ten rows, kept around the middle: with gMaxY 80, b is 8 and m is 2
  // to 5, so the row falls in 20 to 59. The floor of 2 keeps a real draw on low maps.
  int m = RandomBelow(static_cast<int16_t>(std::max(2, b / 2)));
  m += b / 4;
  int L = static_cast<int>(RandomBelow(2) + a * 0.4);
  for (int side = 0; side < 2; ++side) {
    if (gScenario.Mission[side] <= 1) continue;
    // With gMaxX 80, a is 8: edge 0 gives L = 1 and columns 10 to 19, edge 1 gives L = 5 and
    // columns 50 to 59. Another edge keeps the drawn L. If both sides have a mission above 1, side
    // 1 decides.
    if (gScenario.HomeEdge[side] == 0) L = static_cast<int>(a * 0.2);
    else if (gScenario.HomeEdge[side] == 1) L = static_cast<int>(a * 0.7);
    gScenario.VictoryHexOwner[0] = static_cast<uint8_t>(side);
  }
  for (int i = 1; i <= 8; ++i) {
    for (int j = 1; j <= 6; ++j) {
      // The row band m is marked across the grid. L = 1 adds columns 2 and 7, L = 7 adds 2, 6 and
      // 8, and L from 4 to 6 adds none.
      const bool mark = (i == L + 1 && L < 4) || (i == L - 1 && L > 6) || (i == L - 1 && L < 4) ||
                        (i == L + 1 && L > 6) || j == m || (i == 2 && L > 6) || (i == 7 && L < 4);
      if (mark) ObjectiveZones[i][j] = 1;
    }
  }
  int col = RandomBelow(10);
  col += 10 * L;
  int row = RandomBelow(10);
  row += 10 * m;
  gScenario.VictoryHexColumn[0] = static_cast<uint8_t>(col);
  gScenario.VictoryHexRow[0] = static_cast<uint8_t>(row);
}

void PaintBankHexes(int16_t x, int16_t y, int16_t k, int16_t p, int16_t r) {
  for (int d = 0; d < 6; ++d) {
    int16_t nx, ny;
    HexStep(static_cast<int16_t>(d), 1, x, y, &nx, &ny);
    // The step may leave the map, so this test must come before the hex is indexed.
    if (nx < 1 || nx >= gMaxX || ny < 0 || ny >= gMaxY) continue;
    HexRec& n = gBlock[nx][ny];
    if (n.flags & kHexWater) continue;
    // The streams level is a chance in 20: level 5 paints about a quarter of the neighbours, level
    // 0 none.
    if (RandomBelow(20) >= GenStreamsLevel) continue;
    gen::PutKind(nx, ny, k);
    if (k == p) {
      // The negative height also makes DryHex reject the hex, so the later ground passes that use
      // it leave the marsh alone.
      n.height = -2;
      n.flags |= kHexSwamp;
    } else if (k == r) {
      n.flags |= kHexRough;
    }
    // A neighbour that is itself a stream keeps its piece; elsewhere the layer is emptied.
    if (!(n.flags & kHexStream)) gRiver[nx][ny] = kNoTile;
  }
}
