// The region tables' data: for every map region code the generator levels of
// its country and the location bytes that go with it.
//
// Rows are authored as landscapes (north European farmland, steppe, desert,
// jungle, mountains, cities...) and each region code that the location rules
// pick is given the landscape of the place it stands for; a few rows then get
// values of their own. Unnamed rows of 0..250 are mixed farmland, rows
// 251..349 stay zero.
#include <array>
#include <cstdint>
#include <initializer_list>

#include "terrain/generator_state.h"

namespace {

// One landscape. Levels follow the generator screen's labels:
//  urb      urbanisation: 0 none, 1..2 scattered houses, 3 hamlets, 4 villages,
//           5 a town, 6 and more a city (the higher, the denser)
//  hills    hill density: ridges per run grow with 3 x hills
//  trees    tree level: woods per run grow with 2 x trees
//  streams  streams/marsh level: stream budget, forks and bank painting
//  maxHill  highest hill level (0..15), hillBase hexes per level of a ridge's fall
//  grass    high-grass and open-ground walk length, share of grass patches
//  rough    per cent chance of rough under the rough walks and on hills
//  fields   field patch count (0: a small default)
//  road     roadside dressing: 0 none, 1 hedgerows along roads, 2 trees only,
//           3..5 rough and trees, 255 never
//  terMod   0 none, 1 bocage (banks, rough, trees and hedgerows round fields),
//           2 field banks, 3 light field borders, 4 heavier borders,
//           5 embanked paved roads, 6 occasional borders, 7 war damage
//  rTrees, rMarsh, rMud, rRough: per cent chances by a stream or water hex
//           (river rough above 100 may dry the water up)
//  mud      mud walk length; orchard: orchard patches; lakes, marsh: walks
//  climate  location byte 5: 0 desert, 1 jungle, 2 temperate without snow,
//           3 and more the winter chance base in per cent
//  klass    column 9, the broad kind: 0 open, 1 wooded, 2 hills, 3 dry, 4 tropical
struct Landscape {
  int16_t urb, hills, trees, streams, maxHill, hillBase, grass, rough, fields;
  uint8_t road, terMod, rTrees, rMarsh, rMud, rRough, mud, orchard, lakes, marsh, climate, klass;
};

enum LandscapeId : uint8_t {
  kMixedFarmland,
  kNorthFarmland,
  kBocage,
  kRollingHills,
  kWoodedHills,
  kForest,
  kMountains,
  kSteppe,
  kGrassland,
  kForestSteppe,
  kNordic,
  kNordicLakes,
  kPolder,
  kMediterranean,
  kMediterraneanHills,
  kDesertFlat,
  kDesertSand,
  kDesertHills,
  kDesertMountains,
  kDesertFarmland,
  kDesertMarsh,
  kSavannah,
  kBushland,
  kJungle,
  kJungleHills,
  kRicePaddies,
  kTropicalFarmland,
  kKorea,
  kChina,
  kTown,
  kCity,
  kDesertTown,
  kDesertCity,
  kFalklandsHills,
  kPrairie,
  kVolcanicIsland,
  kLandscapeCount
};

constexpr Landscape kLandscapes[kLandscapeCount] = {
    //            urb hil tre str mxH bas grs rgh fld  rd tm rT rM rMu rR mud orc lak msh clim k
    /* mixed */ {3, 2, 3, 2, 3, 4, 60, 40, 80, 3, 3, 30, 10, 5, 5, 10, 4, 0, 1, 15, 0},
    /* north */ {4, 2, 3, 3, 3, 4, 50, 50, 100, 3, 4, 30, 10, 5, 5, 10, 3, 0, 2, 20, 0},
    /* bocage */ {3, 2, 3, 2, 3, 5, 40, 30, 120, 1, 1, 40, 10, 5, 5, 10, 6, 0, 1, 10, 0},
    /* rolling */ {3, 4, 4, 2, 6, 5, 40, 40, 80, 2, 3, 30, 5, 5, 10, 8, 4, 0, 1, 25, 2},
    /* woodhill */ {2, 5, 7, 2, 7, 4, 30, 60, 40, 2, 6, 50, 5, 5, 15, 6, 2, 0, 1, 30, 1},
    /* forest */ {1, 2, 9, 3, 3, 4, 30, 30, 20, 0, 0, 60, 20, 10, 5, 10, 0, 0, 3, 35, 1},
    /* mountain */ {1, 10, 4, 2, 15, 3, 30, 120, 10, 3, 0, 30, 5, 5, 30, 4, 0, 0, 0, 45, 2},
    /* steppe */ {2, 1, 1, 2, 2, 6, 300, 20, 150, 0, 0, 20, 15, 15, 5, 30, 0, 0, 2, 40, 0},
    /* grassland */ {1, 1, 1, 1, 2, 6, 400, 30, 40, 0, 0, 20, 10, 10, 10, 20, 0, 0, 1, 10, 0},
    /* fsteppe */ {2, 2, 5, 3, 3, 5, 150, 30, 100, 0, 6, 40, 15, 10, 5, 20, 2, 0, 2, 40, 1},
    /* nordic */ {1, 4, 6, 3, 6, 4, 30, 80, 20, 0, 0, 50, 15, 5, 20, 4, 0, 1, 3, 50, 1},
    /* lakes */ {1, 3, 7, 4, 4, 4, 30, 60, 20, 0, 0, 60, 25, 5, 10, 4, 0, 3, 5, 55, 1},
    /* polder */ {4, 0, 2, 8, 1, 6, 80, 5, 150, 1, 2, 40, 30, 10, 0, 20, 8, 0, 4, 10, 0},
    /* medit */ {2, 4, 2, 1, 5, 4, 150, 100, 60, 2, 6, 20, 5, 5, 40, 0, 20, 0, 0, 2, 3},
    /* medhill */ {2, 6, 3, 1, 8, 4, 120, 150, 30, 2, 0, 20, 5, 5, 60, 0, 15, 0, 0, 5, 2},
    /* dflat */ {0, 3, 1, 0, 1, 6, 100, 100, 1, 0, 0, 0, 0, 0, 20, 0, 0, 0, 0, 0, 3},
    /* dsand */ {0, 2, 0, 0, 3, 8, 150, 60, 1, 0, 0, 0, 0, 0, 30, 10, 0, 0, 0, 0, 3},
    /* dhills */ {1, 6, 0, 1, 8, 4, 80, 200, 20, 0, 0, 5, 0, 5, 150, 20, 0, 0, 0, 0, 3},
    /* dmount */ {1, 9, 0, 1, 13, 3, 60, 250, 10, 0, 0, 5, 0, 5, 150, 10, 2, 0, 0, 10, 2},
    /* dfarm */ {2, 2, 1, 1, 3, 5, 100, 80, 60, 0, 0, 20, 5, 10, 120, 30, 8, 0, 0, 0, 3},
    /* dmarsh */ {1, 0, 0, 6, 1, 6, 60, 20, 30, 0, 0, 5, 40, 30, 0, 40, 2, 0, 6, 0, 3},
    /* savannah */ {1, 2, 2, 1, 4, 6, 400, 40, 30, 0, 0, 40, 10, 15, 20, 20, 0, 0, 1, 2, 4},
    /* bush */ {1, 3, 4, 1, 5, 5, 250, 80, 20, 0, 0, 40, 5, 10, 50, 10, 0, 0, 0, 2, 4},
    /* jungle */ {1, 3, 12, 4, 4, 4, 200, 30, 30, 0, 0, 80, 30, 20, 5, 20, 0, 0, 5, 1, 4},
    /* junghill */ {1, 8, 10, 3, 10, 3, 150, 80, 10, 0, 0, 70, 10, 10, 30, 10, 0, 0, 2, 1, 4},
    /* paddies */ {2, 1, 4, 5, 2, 5, 50, 10, 300, 0, 2, 60, 30, 20, 0, 40, 0, 0, 4, 1, 4},
    /* tropfarm */ {2, 2, 5, 3, 3, 5, 150, 30, 120, 2, 3, 60, 20, 10, 5, 20, 12, 0, 2, 1, 4},
    /* korea */ {2, 6, 4, 3, 9, 3, 60, 80, 150, 0, 2, 40, 10, 10, 20, 20, 2, 0, 2, 30, 2},
    /* china */ {3, 2, 2, 3, 3, 5, 60, 20, 200, 0, 2, 30, 10, 15, 5, 30, 5, 0, 2, 30, 0},
    /* town */ {5, 2, 2, 2, 3, 5, 40, 20, 60, 3, 3, 30, 5, 5, 5, 5, 5, 0, 0, 20, 0},
    /* city */ {12, 1, 1, 1, 2, 6, 20, 10, 20, 2, 0, 20, 0, 5, 5, 5, 2, 0, 0, 20, 0},
    /* dtown */ {5, 2, 0, 1, 2, 6, 80, 60, 40, 0, 0, 10, 0, 5, 120, 10, 5, 0, 0, 0, 3},
    /* dcity */ {10, 1, 0, 1, 2, 6, 50, 40, 10, 0, 0, 10, 0, 5, 120, 5, 2, 0, 0, 0, 3},
    /* falkhill */ {0, 6, 0, 5, 8, 3, 200, 150, 50, 0, 0, 0, 20, 10, 30, 20, 0, 0, 3, 30, 2},
    /* prairie */ {0, 1, 1, 1, 2, 8, 350, 40, 20, 0, 0, 20, 10, 10, 10, 20, 0, 0, 1, 40, 0},
    /* volcanic */ {0, 8, 0, 0, 2, 4, 400, 280, 50, 0, 0, 0, 0, 0, 30, 0, 0, 0, 0, 1, 3},
};

struct RegionLandscape {
  int16_t region;
  LandscapeId landscape;
};

// The landscapes of the region codes the location rules pick, by what the
// place is: the German and French sectors, the Warsaw Pact countries, Russia
// and Ukraine, Scandinavia, the Mediterranean, the Middle East, Afghanistan
// and Iran, Africa, South and East Asia, Latin America and the Falklands.
constexpr RegionLandscape kRegionLandscapes[] = {
    {0, kNorthFarmland},      {1, kMixedFarmland},     {2, kMediterranean},     {3, kDesertFlat},
    {4, kJungleHills},        {5, kRicePaddies},       {6, kBocage},            {7, kNordic},
    {8, kForestSteppe},       {9, kNorthFarmland},     {10, kRollingHills},     {12, kDesertFarmland},
    {13, kChina},             {14, kBocage},           {15, kNordicLakes},      {16, kWoodedHills},
    {17, kNordic},            {18, kMediterraneanHills}, {19, kCity},           {20, kDesertSand},
    {22, kNordicLakes},       {23, kForest},           {24, kNordic},           {25, kNordicLakes},
    {32, kDesertSand},        {33, kDesertFlat},       {34, kDesertSand},       {35, kTown},
    {36, kSteppe},            {37, kSteppe},           {38, kMixedFarmland},    {39, kGrassland},
    {40, kForestSteppe},      {41, kForest},           {43, kCity},             {44, kWoodedHills},
    {45, kForestSteppe},      {46, kBushland},         {47, kSteppe},           {49, kNorthFarmland},
    {50, kRollingHills},      {51, kRollingHills},     {52, kSteppe},           {53, kPolder},
    {54, kNorthFarmland},     {56, kCity},             {57, kTown},             {59, kDesertMountains},
    {63, kRollingHills},      {64, kPolder},           {65, kTropicalFarmland}, {66, kWoodedHills},
    {67, kMediterraneanHills}, {70, kDesertHills},     {71, kDesertCity},       {72, kDesertMountains},
    {73, kJungle},            {74, kTropicalFarmland}, {76, kJungle},           {77, kSavannah},
    {78, kSavannah},          {80, kJungle},           {81, kRicePaddies},      {83, kJungle},
    {84, kPrairie},           {85, kJungle},           {86, kJungle},           {87, kJungleHills},
    {88, kTropicalFarmland},  {89, kJungle},           {91, kJungle},           {93, kBushland},
    {94, kJungleHills},       {96, kJungle},           {100, kVolcanicIsland},  {101, kJungle},
    {104, kMediterranean},    {106, kChina},           {107, kMediterranean},   {113, kRollingHills},
    {116, kTropicalFarmland}, {123, kForest},          {124, kNordic},          {125, kNordicLakes},
    {126, kMixedFarmland},    {127, kForest},          {128, kMountains},       {129, kJungle},
    {130, kDesertSand},       {131, kTown},            {132, kTown},            {133, kTown},
    {134, kTown},             {135, kDesertTown},      {136, kMixedFarmland},   {137, kForest},
    {138, kRollingHills},     {139, kJungle},          {140, kDesertFarmland},  {141, kTown},
    {142, kDesertFlat},       {143, kDesertFlat},      {145, kDesertSand},      {146, kDesertFlat},
    {148, kDesertHills},      {150, kDesertFlat},      {151, kDesertSand},      {152, kMediterraneanHills},
    {153, kDesertSand},       {154, kDesertFlat},      {155, kDesertSand},      {156, kWoodedHills},
    {157, kDesertFlat},       {159, kDesertSand},      {161, kDesertHills},     {162, kDesertFlat},
    {163, kJungleHills},      {167, kForestSteppe},    {168, kRicePaddies},     {170, kForest},
    {171, kDesertSand},       {174, kDesertHills},     {176, kGrassland},       {177, kDesertFarmland},
    {182, kForestSteppe},     {183, kGrassland},       {186, kMixedFarmland},   {187, kForest},
    {190, kDesertFarmland},   {192, kDesertTown},      {193, kSteppe},          {195, kDesertHills},
    {196, kBushland},         {197, kDesertFlat},      {198, kDesertMountains}, {199, kTown},
    {200, kRicePaddies},      {201, kMountains},       {205, kKorea},           {207, kKorea},
    {208, kKorea},            {209, kKorea},           {217, kTown},            {219, kJungleHills},
    {220, kMixedFarmland},    {221, kMediterranean},   {223, kForestSteppe},    {224, kMediterraneanHills},
    {225, kMediterraneanHills}, {227, kWoodedHills},   {230, kNorthFarmland},   {231, kRollingHills},
    {235, kWoodedHills},      {236, kWoodedHills},     {237, kForest},          {238, kBushland},
    {239, kMountains},        {240, kFalklandsHills},  {241, kFalklandsHills},  {242, kFalklandsHills},
    {250, kDesertMarsh},
};

// Rows whose values differ from their landscape: the preset columns 0..8.
struct PresetRow {
  int16_t region;
  int16_t values[9];
};
constexpr PresetRow kPresetRows[] = {
    {0, {4, 2, 3, 3, 3, 4, 50, 50, 100}},     // north German farmland
    {3, {0, 3, 1, 0, 1, 6, 100, 100, 1}},     // open desert: no towns, no streams
    {19, {14, 1, 1, 1, 2, 6, 20, 10, 20}},    // the city preset
    {35, {6, 3, 3, 2, 4, 5, 40, 30, 60}},     // a Russian or Balkan town in the hills
    {43, {12, 3, 2, 2, 4, 5, 40, 40, 20}},    // Grozny
    {56, {18, 1, 1, 1, 2, 6, 10, 10, 10}},    // the densest city
    {71, {12, 1, 0, 1, 2, 6, 50, 40, 10}},    // a Gulf or Iranian city
    {100, {0, 8, 0, 0, 2, 4, 400, 280, 50}},  // heavy grass and rough, no trees
    {131, {8, 2, 3, 2, 3, 4, 40, 30, 60}},    // campaign cities of the five landscapes
    {132, {8, 2, 6, 2, 3, 4, 30, 30, 30}},
    {133, {7, 8, 3, 2, 12, 3, 30, 100, 10}},
    {134, {6, 3, 10, 4, 4, 4, 150, 30, 30}},
    {135, {8, 2, 0, 1, 2, 6, 80, 60, 20}},
    {141, {6, 3, 5, 3, 5, 4, 30, 60, 20}},    // a Nordic town
    {217, {7, 4, 2, 1, 5, 4, 100, 80, 40}},   // a Mediterranean town
    {240, {0, 2, 0, 30, 2, 3, 190, 75, 200}}, // peat and streams
    {242, {1, 1, 0, 10, 2, 5, 250, 40, 100}}, // a settlement on the coast
};

// Rows whose location bytes differ: map kind (river rows of the campaigns).
constexpr int16_t kRiverRows[] = {136, 137, 138, 139, 140};

constexpr const Landscape& LandscapeOf(int region) {
  for (const RegionLandscape& r : kRegionLandscapes)
    if (r.region == region) return kLandscapes[r.landscape];
  return kLandscapes[kMixedFarmland];
}

constexpr std::array<RegionPresetRow, kRegionCount> BuildPresets() {
  std::array<RegionPresetRow, kRegionCount> t{};
  for (int region = 0; region < kFilledRegions; ++region) {
    const Landscape& l = LandscapeOf(region);
    t[region] = {l.urb, l.hills, l.trees, l.streams, l.maxHill, l.hillBase, l.grass, l.rough, l.fields, l.klass, 0};
    for (const PresetRow& p : kPresetRows)
      if (p.region == region)
        for (int c = 0; c < 9; ++c) t[region][c] = p.values[c];
  }
  return t;
}

constexpr std::array<RegionTerrainRow, kRegionCount> BuildTerrain() {
  std::array<RegionTerrainRow, kRegionCount> t{};
  for (int region = 0; region < kFilledRegions; ++region) {
    const Landscape& l = LandscapeOf(region);
    RegionTerrainRow& row = t[region];
    // No row is tied to a pair of nations or a date: 99 is no nation.
    row[kRegionNationA] = 99;
    row[kRegionNationB] = 99;
    for (int16_t r : kRiverRows)
      if (r == region) row[kRegionMapKind] = 1;
    row[kRegionClimate] = l.climate;
    row[kRegionRoadCode] = l.road;
    row[kRegionTerrainMod] = l.terMod;
    row[kRegionRiverTrees] = l.rTrees;
    row[kRegionRiverMarsh] = l.rMarsh;
    row[kRegionRiverMud] = l.rMud;
    row[kRegionRiverRough] = l.rRough;
    row[kRegionMudLevel] = l.mud;
    row[kRegionOrchardLevel] = l.orchard;
    row[kRegionLakes] = l.lakes;
    row[kRegionMarsh] = l.marsh;
  }
  return t;
}

}  // namespace

const std::array<RegionPresetRow, kRegionCount> RegionPresetTable = BuildPresets();
const RegionTerrainRows RegionTerrainStart = BuildTerrain();
RegionTerrainRows RegionTerrainTable = BuildTerrain();

// The default place name of each filled region, shown when no rule names the
// place: what the row's landscape stands for. 126..130 are the campaigns'
// open-country maps, 131..135 their cities and 136..140 their rivers.
const char* const RegionNames[kFilledRegions] = {
    "North German Plain",  // 0
    "Eastern European Farmland",  // 1
    "Mediterranean Coast",  // 2
    "Open Desert",  // 3
    "Jungle Hills",  // 4
    "Rice Paddy Country",  // 5
    "Bocage",  // 6
    "Scandinavian Hills",  // 7
    "Forest Steppe",  // 8
    "Lower Saxony",  // 9
    "Rolling Hills",  // 10
    "Mixed Farmland",  // 11
    "Middle East",  // 12
    "North China Plain",  // 13
    "Hedgerow Country",  // 14
    "Finnish Lakeland",  // 15
    "Wooded Hills",  // 16
    "Southern Sweden",  // 17
    "Balkan Hills",  // 18
    "City",  // 19
    "Sand Desert",  // 20
    "Mixed Farmland",  // 21
    "Karelian Lakes",  // 22
    "Karelian Forest",  // 23
    "Lapland",  // 24
    "Finnish Lakes",  // 25
    "Mixed Farmland",  // 26
    "Mixed Farmland",  // 27
    "Mixed Farmland",  // 28
    "Mixed Farmland",  // 29
    "Mixed Farmland",  // 30
    "Mixed Farmland",  // 31
    "Arabian Desert",  // 32
    "Syrian Desert",  // 33
    "Desert Dunes",  // 34
    "Market Town",  // 35
    "Russian Steppe",  // 36
    "Open Steppe",  // 37
    "Farmland",  // 38
    "Grassland",  // 39
    "Russian Woodland",  // 40
    "Birch Forest",  // 41
    "Mixed Farmland",  // 42
    "Caucasus City",  // 43
    "Forested Hills",  // 44
    "Wooded Steppe",  // 45
    "East African Bush",  // 46
    "Ukrainian Steppe",  // 47
    "Mixed Farmland",  // 48
    "Polish Plain",  // 49
    "Transylvanian Hills",  // 50
    "Bohemian Hills",  // 51
    "Hungarian Plain",  // 52
    "Coastal Polder",  // 53
    "East German Plain",  // 54
    "Mixed Farmland",  // 55
    "Metropolis",  // 56
    "Industrial Town",  // 57
    "Coastal Farmland",  // 58
    "Desert Mountains",  // 59
    "Mixed Farmland",  // 60
    "Mixed Farmland",  // 61
    "Mixed Farmland",  // 62
    "Rolling Farmland",  // 63
    "Dutch Polder",  // 64
    "Latin American Farmland",  // 65
    "Wooded Uplands",  // 66
    "Anatolian Hills",  // 67
    "Mixed Farmland",  // 68
    "Mixed Farmland",  // 69
    "Jordanian Hills",  // 70
    "Middle East City",  // 71
    "Arid Mountains",  // 72
    "Tropical Jungle",  // 73
    "Plantations",  // 74
    "Mixed Farmland",  // 75
    "Malayan Jungle",  // 76
    "African Savannah",  // 77
    "Dry Savannah",  // 78
    "Mixed Farmland",  // 79
    "Rain Forest",  // 80
    "Paddy Fields",  // 81
    "Mixed Farmland",  // 82
    "Dense Jungle",  // 83
    "Canadian Prairie",  // 84
    "Jungle",  // 85
    "Delta Jungle",  // 86
    "Jungle Ridges",  // 87
    "Tropical Farmland",  // 88
    "Swamp Jungle",  // 89
    "Mixed Farmland",  // 90
    "Jungle Valley",  // 91
    "Mixed Farmland",  // 92
    "Bush Country",  // 93
    "Jungle Highlands",  // 94
    "Mixed Farmland",  // 95
    "Jungle Lowlands",  // 96
    "Mixed Farmland",  // 97
    "Mixed Farmland",  // 98
    "Mixed Farmland",  // 99
    "Volcanic Island",  // 100
    "Mangrove Coast",  // 101
    "Mixed Farmland",  // 102
    "Mixed Farmland",  // 103
    "Island Farmland",  // 104
    "Mixed Farmland",  // 105
    "Yangtze Valley",  // 106
    "Aegean Coast",  // 107
    "Mixed Farmland",  // 108
    "Mixed Farmland",  // 109
    "Mixed Farmland",  // 110
    "Mixed Farmland",  // 111
    "Mixed Farmland",  // 112
    "Balkan Foothills",  // 113
    "Mixed Farmland",  // 114
    "Mixed Farmland",  // 115
    "Tropical Lowlands",  // 116
    "Mixed Farmland",  // 117
    "Mixed Farmland",  // 118
    "Mixed Farmland",  // 119
    "Mixed Farmland",  // 120
    "Mixed Farmland",  // 121
    "Mixed Farmland",  // 122
    "Northern Forest",  // 123
    "Arctic Hills",  // 124
    "Lake Country",  // 125
    "Plains",  // 126
    "Forest",  // 127
    "Mountains",  // 128
    "Jungle",  // 129
    "Desert",  // 130
    "Plains (City)",  // 131
    "Forest (City)",  // 132
    "Mountains (City)",  // 133
    "Jungle (City)",  // 134
    "Desert (City)",  // 135
    "Plains (River)",  // 136
    "Forest (River)",  // 137
    "Mountains (River)",  // 138
    "Jungle (River)",  // 139
    "Desert (River)",  // 140
    "Nordic Town",  // 141
    "Gravel Desert",  // 142
    "Stony Desert",  // 143
    "Mixed Farmland",  // 144
    "Dune Sea",  // 145
    "Salt Flats",  // 146
    "Mixed Farmland",  // 147
    "Desert Hills",  // 148
    "Mixed Farmland",  // 149
    "Desert Plain",  // 150
    "Sand Plain",  // 151
    "Coastal Hills",  // 152
    "Red Desert",  // 153
    "Desert Basin",  // 154
    "Sahara",  // 155
    "Caucasus Foothills",  // 156
    "Western Desert",  // 157
    "Mixed Farmland",  // 158
    "Coastal Desert",  // 159
    "Mixed Farmland",  // 160
    "Rocky Highlands",  // 161
    "Sahel Plain",  // 162
    "Jungle Mountains",  // 163
    "Mixed Farmland",  // 164
    "Mixed Farmland",  // 165
    "Mixed Farmland",  // 166
    "Forest Clearings",  // 167
    "Delta Paddies",  // 168
    "Mixed Farmland",  // 169
    "Taiga",  // 170
    "Sand Hills",  // 171
    "Mixed Farmland",  // 172
    "Mixed Farmland",  // 173
    "Barren Hills",  // 174
    "Mixed Farmland",  // 175
    "Open Grassland",  // 176
    "Dry Farmland",  // 177
    "Mixed Farmland",  // 178
    "Mixed Farmland",  // 179
    "Mixed Farmland",  // 180
    "Mixed Farmland",  // 181
    "Steppe Woods",  // 182
    "Highland Pasture",  // 183
    "Mixed Farmland",  // 184
    "Mixed Farmland",  // 185
    "Westphalian Farmland",  // 186
    "Mixed Forest",  // 187
    "Mixed Farmland",  // 188
    "Mixed Farmland",  // 189
    "Mesopotamian Farmland",  // 190
    "Mixed Farmland",  // 191
    "Desert Town",  // 192
    "Dry Steppe",  // 193
    "Mixed Farmland",  // 194
    "Zagros Foothills",  // 195
    "Thorn Scrub",  // 196
    "Horn of Africa",  // 197
    "Eritrean Highlands",  // 198
    "Country Town",  // 199
    "Rice Terraces",  // 200
    "Alps",  // 201
    "Mixed Farmland",  // 202
    "Mixed Farmland",  // 203
    "Mixed Farmland",  // 204
    "Korean Valleys",  // 205
    "Mixed Farmland",  // 206
    "Korean Ridges",  // 207
    "Korean Hills",  // 208
    "Korea",  // 209
    "Mixed Farmland",  // 210
    "Mixed Farmland",  // 211
    "Mixed Farmland",  // 212
    "Mixed Farmland",  // 213
    "Mixed Farmland",  // 214
    "Mixed Farmland",  // 215
    "Mixed Farmland",  // 216
    "Mediterranean Town",  // 217
    "Mixed Farmland",  // 218
    "Tropical Highlands",  // 219
    "River Farmland",  // 220
    "Italian Countryside",  // 221
    "Mixed Farmland",  // 222
    "Ukrainian Woods",  // 223
    "Apennine Hills",  // 224
    "Dalmatian Hills",  // 225
    "Mixed Farmland",  // 226
    "German Uplands",  // 227
    "Mixed Farmland",  // 228
    "Mixed Farmland",  // 229
    "Westphalian Plain",  // 230
    "Foothills",  // 231
    "Mixed Farmland",  // 232
    "Mixed Farmland",  // 233
    "Mixed Farmland",  // 234
    "Vosges",  // 235
    "Harz Foothills",  // 236
    "Harz Forest",  // 237
    "Scrubland",  // 238
    "High Mountains",  // 239
    "East Falkland",  // 240
    "Falklands Hills",  // 241
    "Falklands Coast",  // 242
    "Mixed Farmland",  // 243
    "Mixed Farmland",  // 244
    "Mixed Farmland",  // 245
    "Mixed Farmland",  // 246
    "Mixed Farmland",  // 247
    "Mixed Farmland",  // 248
    "Mixed Farmland",  // 249
    "Mesopotamian Marshes",  // 250
};
