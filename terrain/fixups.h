// Whole-map passes that bring the hex records into line with what is drawn
// after water, lines or buildings were laid (by the generator or by hand):
// water and shore, building flags, paving one hex, and a free map-text slot.
#pragma once

#include <cstdint>

#include "core/hex_map.h"

// Terrain types the passes use.
constexpr int16_t kLakeWaterType = 40;
constexpr int16_t kThickIceType = 431;
constexpr int16_t kSandShoreType = 56;
constexpr int16_t kIceShoreType = 433;
constexpr int16_t kSandType = 466;
constexpr int16_t kVolcanicSandType = 285;
constexpr int16_t kGreyRoughType = 366;
constexpr int16_t kDryRoughType = 434;
constexpr int16_t kGreySandType = 350;
constexpr int16_t kBareEarthType = 450;

// The shore piece of the same frame as a stream (or hedgerow or trench) piece:
// ice shore in a frozen season of a plain winter map, else sand shore.
TileCode ShoreTileCode(TileCode stream);

// Turns lake and deep-water hexes into open water (or ice in a frozen season)
// and rings them with shore; stream hexes go below ground level; building
// hexes get fresh obstacle heights.
void FixWaterAndShores();

// Derives the building flags, obstacle heights, density and height of every
// hex from the building pictures in gPaved. Does nothing when the memory pool
// cannot supply its work grid.
void SyncBuildingHexes();

// Turns one hex into paved clear ground, unless a line piece, road or railway
// lies on it. Hexes outside the tables are ignored.
void PaveHex(int x, int y);

// The first map text slot 1..99 whose text is empty; -1 when all are used.
int FindFreeMapText();
