// The passes of the map generator, in the groups they run in, and the small
// helpers they share. Each works on the current map size (W = gMaxX columns,
// H = gMaxY rows); a playable hex lies in columns 1..W-2 and rows 1..H-2.
#pragma once

#include <cstdint>

#include "core/hex_map.h"

// --- Water, relief and walks.
void GenerateStreams(int16_t level);
void GenerateHills(int16_t density, int16_t maxHeight, int16_t baseSize);
// Twenty random walks of `level` steps each.
void WalkHighGrass(int16_t level);
void WalkOpenGround(int16_t level);
void WalkLakes(int16_t level);
void WalkMarsh(int16_t level);
void WalkMud(int16_t level);
void ScatterRough(int16_t hillDensity);

// --- Wide rivers, banks, beaches and finishing.
void WidenRivers(int16_t width);
void ShapeRiverBanks();
void PlaceRiverMarsh(int16_t x, int16_t y);
void PlaceRiverTree(int16_t x, int16_t y);
void MarkCliffs();
void DryUpRivers();
// side -1: the landing side from the missions; 0 sea on the left, 1 on the right.
void AddBeachStrip(int16_t side);
void FinishStreamsAndBuildings();

// --- Land use.
void LayRailway(int16_t urbanisation);
void ScatterVillages(int16_t urbanisation);
void PlantFields(int16_t grassLevel);
bool IsPatchSiteFree(int16_t x, int16_t y, int16_t size);
void PlantOrchards(int16_t level);
void PlantWoods(int16_t treeLevel);
void PlaceForestFloor(int16_t x, int16_t y);
void ApplyTerrainModifier();
void DressFieldBorders(int16_t style);
void DressRoadsides();
void EmbankPavedRoads(int16_t mode);
void ScatterWarDamage(int16_t passes, int16_t firstColumn, int16_t lastColumn);

// --- Shared helpers.
namespace gen {

constexpr int kDesert = 0, kSummer = 1, kWinter = 2;
constexpr int kJungleClimate = 3;

int Season();
int Month();
bool Jungle();  // Climate 3
bool IsSummer();
bool IsWinter();
// Every season value other than summer and winter counts as desert.
bool IsDesert();

// Puts a random variant of a kind's plain tile and the kind's type on a hex.
void PutKind(int x, int y, int16_t kind);
// A tree picture of a kind (its frames from 0, as gField holds them).
TileCode TreeTile(int16_t kind);
// True for hexes of columns 1..W-2 and rows 1..H-2.
inline bool Playable(int x, int y) { return x >= 1 && x <= gMaxX - 2 && y >= 1 && y <= gMaxY - 2; }
// Bank kinds by season and month: marsh p, bank q, rough r.
void BankKinds(int16_t* p, int16_t* q, int16_t* r);
// Sets a hex to plain ground at level k of the ground cover.
void FlattenHex(int x, int y, int level);
// The random start of a walk: a hex four or more hexes inside the map and a
// heading.
void WalkStart(int16_t* x, int16_t* y, int16_t* heading);
// One wandering step: heading within d0 +- 1.
void WanderStep(int16_t d0, int16_t* x, int16_t* y);
// A step in a direction.
void Step(int direction, int16_t* x, int16_t* y);

}  // namespace gen
