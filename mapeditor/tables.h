// The map editor program's editing state, alive for the whole run: the
// selection rectangle, the map paste buffer, the undo ring and the user
// snapshot. Only VarnMapEdit links this folder, so the game carries none of
// these tables. Each comment gives the value at start (a table without one is
// all zero); ResetMapEditorTables puts every one back.
//
// The big tables are plain zero-initialised arrays beside small state
// records, so they cost no memory until they are first written (the undo
// ring's twelve copies and the snapshot are 24.5 MB).
#pragma once

#include <cstdint>

#include "shell/tables.h"
#include "terrain/tables.h"

// --- The selection rectangle ---
// The anchor and the opposite corner, -1, -1 while unset (as at start);
// selecting 1 while the edit loop shows its selection panel; complete 1 when
// both corners are set and differ. 0 at start.
struct SelectionZoneRec {
  int16_t anchorCol = -1, anchorRow = -1;
  int16_t cornerCol = -1, cornerRow = -1;
  uint8_t selecting = 0;
  uint8_t complete = 0;
};
extern SelectionZoneRec SelectionZone;

// --- The map paste buffer ---
#pragma pack(push, 1)
// One hex as the buffer keeps it: its seven 16-bit layer cells, its hex
// record and its edge record (42 bytes).
struct PasteCellRec {
  TileCode terrain;
  int16_t terId;
  TileCode river, road, paved, field, smoke;
  HexRec hex;
  EdgeRec edge;
};
#pragma pack(pop)
static_assert(sizeof(PasteCellRec) == 42);

// Column by column like the map; the zone's top-left hex is cell 0, 0.
extern PasteCellRec MapPasteCells[kMapColumns][kMapRows];
// The columns and rows copied (-1 when empty, as at start), the parity of
// the zone's top row (1 odd), and filled 1 after a copy or a cut.
struct MapPasteStateRec {
  int16_t width = -1, height = -1;
  uint8_t rowParity = 0;
  uint8_t filled = 0;
};
extern MapPasteStateRec MapPasteBuffer;
// 1 once something was copied or cut in this run: the edit loop then offers
// "Paste". 0 at start.
extern uint8_t PasteAvailable;

// --- The undo ring and the user snapshot ---
// A whole map: the five tile layers, the edges, the terrain types, the hex
// records and the map-object places, with the map size (the smoke layer is
// not part of a copy).
struct MapCopyRec {
  TileCode terrain[kMapColumns][kMapRows];
  TileCode river[kMapColumns][kMapRows];
  TileCode road[kMapColumns][kMapRows];
  TileCode paved[kMapColumns][kMapRows];
  TileCode field[kMapColumns][kMapRows];
  EdgeRec edge[kMapColumns][kMapRows];
  int16_t terId[kMapColumns][kMapRows];
  HexRec block[kMapColumns][kMapRows];
  LocRec loc[kLocRows];
  int16_t maxX, maxY;
};
// The tables a copy holds: 1,888,000 bytes, and the size.
static_assert(sizeof(MapCopyRec) == 1888000 + 4);

constexpr int kUndoSlots = 12;
extern MapCopyRec UndoCopies[kUndoSlots];
// used: a slot was written (0 at start); pushIndex: the slot the next push
// writes (0 at start); cursor: the slot restored last, the push index after
// a push (0 at start); liveSlot: the slot the live map was last stored in or
// restored from, -1 (none) at start.
struct UndoRingRec {
  uint8_t used[kUndoSlots] = {};
  int16_t pushIndex = 0;
  int16_t cursor = 0;
  int16_t liveSlot = -1;
};
extern UndoRingRec UndoRing;

extern MapCopyRec UserSnapshotCopy;
// 1 once a snapshot was taken: the edit loop then offers "Restore". 0 at
// start.
extern uint8_t SnapshotTaken;

// Every table above back to its value at start. The bytes of the copies and
// of the paste cells mean something only in a used slot and a filled
// buffer, so the reset only marks them empty: writing 25 MB at every start
// would make all of it resident for nothing.
void ResetMapEditorTables();
