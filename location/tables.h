// The battle location's tables in play. Most overrides a location pick
// leaves for the next generated map are the generator's own (terrain/
// tables.h); the name, the river's course and the fixed map sides are these.
// Each comment gives the value at start; ResetLocationTables puts every one
// back to it.
#pragma once

#include <cstddef>
#include <cstdint>

// Characters of the longest place name, "Islam Qata City, Herat Province"
// (location/place_names.h holds them all and checks this).
constexpr size_t kLocationNameChars = 31;
// The chosen place; empty (as at start): the region's own name. Every pick
// clears it first and the battle location takes it into LocationName.
extern char LocationNameOverride[kLocationNameChars + 1];
// 1: the set-up's wide river runs a random course; 0 (at start) north to
// south.
extern uint8_t WideRiverRandomCourse;
// 1 while the scenario editor has fixed or swapped the map sides by hand:
// the home edges are then left as they are. 0 at start; the start menu
// clears it.
extern uint8_t MapSidesFixed;
// The map editor program's visibility setting 0..5 (its visibility draw); 0
// at start.
extern uint8_t EditorVisibilitySetting;

// 1 in the map editor program, whose pickers differ: no "Seesen" in the
// north German picker, its three Osnabrueck places in region 227, no United
// Nations rule, and its own visibility draw. 0 at start; the map editor's
// start-up sets it after the reset.
extern uint8_t MapEditorLocationRules;

// --- Hooks: tests put their own here; ResetLocationHooks puts back the default ---
// The map text tool's entry (location/hex_painter.h); it fills at most
// kMapTextEntrySize bytes. TypeMapText at start.
constexpr int kMapTextEntrySize = 120;
extern void (*EnterMapText)(char* text);
// Every hook above back to its default (location/hex_painter.cpp).
void ResetLocationHooks();

// Every table above back to its value at start.
void ResetLocationTables();
