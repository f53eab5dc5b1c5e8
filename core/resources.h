// The core's program resources: made or found at start-up and kept for the
// run of the program, not for a game. ResetGameTables leaves them alone (a
// new game must keep them); the program's start-up and shut-down own them.
// The memory pool's and the resource cache's own state stays private to them
// (core/pool.cpp, core/rescache.cpp), as do the settings the form tools share
// (core/settings.h).
#pragma once

#include <cstdint>

#include "saves/tables.h"

// The drive of a game disc, -1 for none. Start-up sets it to -1 and nothing
// sets it otherwise: every file lies in the game folder, and a path on some
// other drive is never opened.
extern int16_t GameCdDrive;

// The sounds folder as a game path ending in a backslash ("game data\sounds\"),
// empty until FindSoundFolder has found it.
extern char SoundFolder[32];

// Set once at start-up: from then on a held Shift key modifies map clicks.
extern bool ShiftModifierEnabled;

// The leaders' and ranks' names per nation, read from the game folder at
// start-up.
constexpr int kLeaderNations = 100, kLeaderNamesPerNation = 100;
constexpr int kRankNations = 99, kRanksPerNation = 11;
extern char LeaderNameTable[kLeaderNations][kLeaderNamesPerNation][16];
extern char RankNameTable[kRankNations][kRanksPerNation][9];

// Seeds the generator from the time of day, as the screens whose draws should
// differ from run to run do. Does nothing while ClockSeedingOn is 0, which
// tests and scripted runs set so that a run repeats itself.
extern uint8_t ClockSeedingOn;

// The game's shape files: the icons and the terrain art of six zoom levels,
// slots of the resource cache reserved at start-up.
extern void* IconShapes[300];
extern void* TerrainShapes[6][700];
extern int32_t IconShapesFirstSlot;         // -1 until reserved
extern int32_t TerrainShapesFirstSlot[6];   // -1 until reserved

// 0 when the memory pool is too small to keep the recorder's streams: then
// nothing is recorded and no turn can be replayed.
extern uint8_t RecorderEnabled;

// The recorder's buffers, from the game's memory pool; nullptr when a stream
// has none.
extern uint8_t* RecorderBuffers[kRecorderStreams];
