// The slot comments: the description file beside each slot of a saved game,
// PBEM game, map, scenario and tournament scenario, which the slot lists show
// and the save prompts edit.
//
// A comment file is exactly 200 bytes: the text, zero-padded. It is written
// whole (replaced, never left half written) after its container was saved,
// and read up to 200 bytes, so a shorter file (the automatic save writes 120)
// reads as its text followed by zeros. Each family has one buffer
// (SaveComment, MapComment, ScenarioComment, TournamentComment in
// saves/tables.h); a read replaces it and a write stores it. The buffers have
// a 201st byte that is always zero, so a file of 200 non-zero bytes is still
// a text of at most 200 characters.
#pragma once

#include <string>

#include "saves/tables.h"

// pbem 0: saved game (kind 1), 1: PBEM game (kind 6).
void ReadSaveComment(int slot, int pbem);
void WriteSaveComment(int slot, int pbem);
void ReadMapComment(int slot);
void WriteMapComment(int slot);
void ReadScenarioComment(int slot);
void WriteScenarioComment(int slot);
// An empty tournament comment reads as "Tournament-%d (empty)".
void ReadTournamentComment(int slot);
void WriteTournamentComment(int slot);

// The comment file of a kind (1, 2, 3, 6, 7) and slot; empty for others.
std::string SlotCommentFileName(int kind, int slot);

// The description the program offers when a saved or PBEM game is stored:
// "T%d%s, %3.3s vs %3.3s, %d/%d%c" with the turn, "(S)" before a special
// campaign battle, the first three letters of both nations, the battle's
// month and year, and the code 1 that marks a text the program made.
std::string SavedGameDescription();
// Whether the comment is empty or was made by the program (its last
// character is code 1): such a comment is replaced at the next save, one the
// player typed is kept.
bool CommentIsGenerated(const char* comment);
