// The clearing tools: a selection wiped back to level ground ("ZAP"), and
// battle damage taken off a hex, a selection or the whole map ("-DAMAGE").
// Damage is the crater bit of a hex and the placed objects standing on it
// (gLoc rows from 1201 on). Unlike the hex painter these accept the border
// hexes: every hex of the current map size counts.
#pragma once

#include <cstdint>

// The first gLoc row the hex damage removal takes away.
constexpr int kFirstDamageLocRow = 1201;
// The picture codes of the objects that bring the rough bit with them.
constexpr int16_t kRoughObjectFirstPicture = 1448, kRoughObjectLastPicture = 1464;

// Clears the crater bit and takes every object of rows 1201..31999 off the
// hex (and its smoke with them); 1 when an object was removed. 0 and nothing
// for a hex off the current map.
uint8_t RemoveHexDamage(int16_t column, int16_t row);
// The same for every hex of the rectangle (corners included, in either
// order; hexes off the map are skipped), in one pass over the places; true
// when an object was removed.
bool RemoveRectDamage(int x0, int y0, int x1, int y1);
// Makes the hex level ground of GroundCover with nothing on it.
void ClearHexToGround(int16_t column, int16_t row);
// Clears the rough bit of a hex with any flag set when the place row's first
// picture is one of the objects that bring it.
void ClearRoughUnderObject(int16_t column, int16_t row, int locRow);
// The three commands; the selection ones do nothing unless the zone is
// complete, and order its corners first.
void RemoveSelectionDamage();
void RemoveAllDamage();
void ClearSelectionTerrain();

// Ground without what stands on it: tiles, terrain type and hex record as
// ClearHexToGround leaves them, the objects left where they are. The cut
// runs it on every hex and then one damage removal over the zone.
void LevelHexGround(int16_t column, int16_t row);
// Orders the zone's corners: the anchor takes the smaller column and row.
void OrderSelectionCorners();
