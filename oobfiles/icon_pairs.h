// The one list of unit icon pictures: for each icon number of the order of
// battle data its hull and turret picture codes (shape file x 100 + entry
// number - 1, -1 none). The game's `IconPictureTable` and the data editor's
// `IconShapeTable` are both made from it, and the datakit draws the art for
// every code either table names, so the two programs always show the same
// pictures for the icons the shipped files use.
//
// Where the two tables part, each keeps its own entries:
// - icon 4 has a turret picture (6976) in the game and none in the editor;
// - the game's icons from 8285 up are all (0, 0), the editor's icon 8383 is
//   (18897, -1).
// The starter order-of-battle files use none of these icons, so no unit
// looks different in the two programs.
//
// Besides the list, two blocks of icons give every vehicle, gun and team of
// the starter tables a picture of its own (datakit/oobs/pictures.csv says
// how each is drawn): icons 2000 on have a hull and a turret picture, icons
// 3000 on one picture. Icon first + k takes entry k % 99 of the block's
// k / 99-th file, so the block fills 99 entries of each file in turn.
//
// No code ends in 99: the art of code c is frame c mod 100 + 1 of file
// c div 100, and a code ending in 99 would name a frame of the next file.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>

struct IconPairRec {
  int16_t icon;
  int16_t hull;
  int16_t turret;  // -1 none
};

constexpr int kIconNumbers = 8384;  // icons 0..8383

inline constexpr IconPairRec kIconPairs[] = {
    // Turreted vehicles: hull, then turret.
    {0, 0, 1},      // modern main battle tank
    {1, 2, 3},      // cold-war main battle tank
    {2, 4, 5},      // early post-war tank
    {3, 6, 7},      // light tank
    {5, 10, 11},    // infantry fighting vehicle
    {6, 12, 13},    // armoured car
    {7, 14, 15},    // self-propelled anti-aircraft gun
    {8, 16, 17},    // self-propelled howitzer
    // One picture each.
    {10, 19, -1},   // tracked carrier
    {11, 20, -1},   // wheeled carrier
    {12, 21, -1},   // truck
    {13, 22, -1},   // light utility vehicle
    {14, 23, -1},   // towed howitzer
    {15, 24, -1},   // anti-tank gun
    {16, 25, -1},   // mortar
    {17, 26, -1},   // half-track
    {18, 27, -1},   // missile carrier
    {19, 28, -1},   // rocket launcher vehicle
    {20, 30, -1},   // engineer vehicle
    {23, 700, -1},  // attack helicopter
    {24, 701, -1},  // utility helicopter
    {25, 702, -1},  // jet strike aircraft
    {26, 703, -1},  // propeller aircraft
    {27, 704, -1},  // assault boat
    {28, 705, -1},  // landing barge
    {29, 706, -1},  // infantry group
    {30, 707, -1},  // towed anti-aircraft gun
    {31, 708, -1},  // artillery beyond the map
    {54, 1700, -1}, // heavy transport helicopter
    {1000, 7604, 7605},  // heavy tank
};

// The two blocks of type icons: icon first + k, k below count, has its hull
// in file hullFile + k / 99 and, in the turreted block, its turret in file
// turretFile + k / 99, both at entry k % 99.
struct TypeIconBlock {
  int16_t first, count, hullFile, turretFile;  // turretFile -1: no turret
};
inline constexpr TypeIconBlock kTurretedTypeIcons = {2000, 990, 100, 150};
inline constexpr TypeIconBlock kSingleTypeIcons = {3000, 990, 110, -1};

// The game's own entries over the shared list, and where its blank entries
// (0, 0) begin.
inline constexpr IconPairRec kGameIconPairs[] = {{4, 8, 6976}};
constexpr int kGameBlankIconsFrom = 8285;
// The editor's own entries over the shared list.
inline constexpr IconPairRec kEditorIconPairs[] = {{4, 8, -1}, {8383, 18897, -1}};

struct IconCodes {
  int16_t hull;
  int16_t turret;
};

// The full 8384-entry table of a program; icons no list names have no
// pictures (-1, -1).
constexpr std::array<IconCodes, kIconNumbers> MakeIconTable(bool game) {
  std::array<IconCodes, kIconNumbers> t{};
  for (IconCodes& e : t) e = {-1, -1};
  for (const IconPairRec& p : kIconPairs) t[p.icon] = {p.hull, p.turret};
  for (const TypeIconBlock& b : {kTurretedTypeIcons, kSingleTypeIcons})
    for (int k = 0; k < b.count; ++k) {
      const int entry = k % 99, file = k / 99;
      t[b.first + k] = {static_cast<int16_t>((b.hullFile + file) * 100 + entry),
                        static_cast<int16_t>(b.turretFile < 0 ? -1 : (b.turretFile + file) * 100 + entry)};
    }
  if (game) {
    for (const IconPairRec& p : kGameIconPairs) t[p.icon] = {p.hull, p.turret};
    for (int i = kGameBlankIconsFrom; i < kIconNumbers; ++i) t[i] = {0, 0};
  } else {
    for (const IconPairRec& p : kEditorIconPairs) t[p.icon] = {p.hull, p.turret};
  }
  return t;
}
