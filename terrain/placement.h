// Terrain placement by kind: each member turns one hex into a given kind of
// ground. It picks the terrain type of the hex's height level, draws a random
// plain-tile variant of it and sets the hex record's height, obstacle height,
// density and flags to what that ground means. The map editor's hex painter
// and the generator passes call them. Two further members choose the map's
// base ground cover before a map is generated.
//
// Every member touches only hex (x, y), except PlaceLakeWater, which ends with
// the whole-map water-and-shore and building passes. A hex outside the
// 160 x 200 tables is ignored. "Skips water" below means: a hex of negative
// height is left alone.
#pragma once

#include <cstdint>

// The terrain type of height level `level` (0..15) of a kind given by its
// head type. The early kinds (1, 5, 12, 18, 22, 26, 32, 36) keep levels 4..15
// in a run of rows of their own; every other kind is sixteen rows from head.
int16_t KindLevelType(int16_t kind, int level);

// --- Plain ground: skip water; type = kind + level; height = 10 * level + R(2).
void PlaceRedSand(int16_t x, int16_t y);       // kind 334
void PlaceGreySand(int16_t x, int16_t y);      // kind 350
void PlaceRedEarth(int16_t x, int16_t y);      // kind 534
void PlaceBareEarth(int16_t x, int16_t y);     // kind 450
void PlaceBeachSand(int16_t x, int16_t y);     // kind 466
void PlaceMud(int16_t x, int16_t y);           // kind 246, mud flag
void PlaceForestGround(int16_t x, int16_t y);  // kind 518 (leaves), some cover
void PlaceShortGrassA(int16_t x, int16_t y);   // kind 484
void PlaceShortGrassB(int16_t x, int16_t y);   // kind 500
void PlaceImpassable(int16_t x, int16_t y);    // kind 264, impassable flag
void PlaceVolcanicSand(int16_t x, int16_t y);  // kind 285, volcanic-sand flag
// Cobblestones (482, 483) whatever the level; flags stay; PavingType becomes
// the type laid, so later paving of the map uses the same stone.
void PlaceBrickCobbles(int16_t x, int16_t y);
void PlaceStoneCobbles(int16_t x, int16_t y);

// --- Ground of the season.
// Clear ground: desert clear, winter clear, off-season clear in the cold
// months of a temperate summer, else summer clear.
void PlaceClearTerrain(int16_t x, int16_t y);
// High grass of the season (soft sand in the desert), with the regional
// replacements of the dry and volcanic regions.
void PlaceHighGrass(int16_t x, int16_t y);
// The generator's grass pass: tall grass on grass of the season and date; the
// old picture stays when no rule applies.
void PlaceGrassCover(int16_t x, int16_t y);
// Winter grass when kind is 153, snowdrifts for any other value.
void PlaceWinterGround(int16_t x, int16_t y, int16_t kind);
// Makes the hex rough (also a water hex, which takes level 0) and, for kinds
// 5, 22, 32, 366 and 434, lays that rough; other kinds keep the old picture.
void PlaceRough(int16_t x, int16_t y, int16_t kind);
// The editor's hill tools: the picture and type of level `level` (15 above 15)
// of the ground cover's kind; desert clear for covers without hill rows. Only
// the type and picture change.
void PlaceHillLevel(int16_t x, int16_t y, int16_t level);
// The generator's hills pass: a hill hex at level h + 1 (h 0..14) of the
// ground cover, rough by a chance that grows with h, the hill density and the
// run's rough level. The pass sets the height afterwards.
void PlaceHillHex(int16_t h, int16_t x, int16_t y, int16_t hillDensity);
// True when the hex may be raised to a hill of height h: it is dry land no
// higher than h - 10 (or 5 when h - 10 is not above 0).
bool IsLowEnoughForHill(int16_t x, int16_t y, int16_t h);
// A field or crop of a field kind (9, 31, 55, 230, 301, 317, 415). Kinds 1, 26
// and 153 lay high grass instead. On ground below height 10 the kind itself is
// laid at level 0; on higher ground a kind without level rows changes nothing.
void PlaceFieldCrop(int16_t kind, int16_t x, int16_t y);
// Lake water, or thick ice in January and February of a winter map outside
// the jungle; then the whole-map water-and-shore and building passes run.
void PlaceLakeWater(int16_t x, int16_t y);
// Swamp in summer; in other seasons only the record changes.
void PlaceMarsh(int16_t x, int16_t y);
// The generator's mud pass: bare earth on arid maps, bare or red earth in the
// desert, mud otherwise.
void PlaceMudOrEarth(int16_t x, int16_t y);
// The generator's open-ground pass: bare earth in the desert, grass in winter
// from March to October (nothing laid in the other winter months), and in
// summer grass of either kind on about two hexes in three, bare earth on the
// rest.
void PlaceOpenGround(int16_t x, int16_t y);

// --- Base ground cover of a map, run after GroundCover is set by season.
// A desert map (GroundCover 36) of the dry regions takes red sand or earth,
// of the grey regions grey sand.
void PickDesertGroundCover();
// A summer map (GroundCover 1) takes off-season clear in the cold months of a
// temperate climate and bare or red earth when arid; the savannah switch makes
// any map off-season clear.
void PickSummerGroundCover();
