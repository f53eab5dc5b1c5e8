// The obstacles a side on the Defend mission lays from its bought stock
// (gMineBuy2) when it deploys automatically: wire lines behind the centre,
// mine belts the length of the map (dragon's teeth on beach maps), mines on
// bridges, roads and objectives, and a last zig-zag line of mines. The stock
// may end below 0.
#pragma once

#include <cstdint>

// True when the hex lies on the playable map, holds no wire, mine or unit
// counted in OccupancyGrid, no building, and is not water unless a bridge
// or road crosses it.
bool HexOkForPlacement(int16_t column, int16_t row);
// Wire on the hex from the stock of ActiveSide: false when a wire or mine
// marker stands there or no marker row is free.
bool PlaceWireOnHex(int16_t column, int16_t row);
bool TryPlaceWire(int16_t column, int16_t row);
// Three wire lines of n hexes in all near the centre, behind it as seen from
// the home edge.
void LayWireLines(int side, int count, int homeEdge);
// Spends the stock of ActiveSide (see above); nothing in the scenario
// editor or without stock.
void LayDefensiveObstacles();

// Marker rows (movement/obstacles.h ranges) shared with the build screen.
// A mine on the hex: strength + 10 on its mine marker (a new one when none
// stands there; at most strengthCap), gMine set. The marker row used, -1
// when none was free (the layer byte is still set).
int LayMineMarker(int16_t column, int16_t row, int side, int strengthCap);
// Dragon's teeth: strength + 10 on the hex's teeth marker, gDragon set.
int LayTeethMarker(int16_t column, int16_t row, int side);
// The pictures of a mine marker and a teeth marker of that strength (the
// teeth picture is drawn at random between two).
int16_t MinePicture(int strength);
int16_t TeethPicture(int strength);
// Puts a marker row on the hex: its picture (second picture none), drawn
// unmirrored, its strength, whether the other side sees it, its owner.
void PutObstacleMarker(int marker, int16_t column, int16_t row, int16_t picture, int strength, uint8_t hidden, int side);
// A marker row is free when its column and row are both below 1.
bool MarkerRowFree(int row);
constexpr int16_t kWirePicture = 1491;
constexpr int16_t kFirstMinePicture = 1426;
constexpr int16_t kLastMinePicture = 1429;
