// The preferences screen: the words of gPref in three groups (general, player
// and realism preferences), each shown and changed by its row of the item
// table, and with the two-player lock that keeps the realism rules fixed in a
// game between two human players.
#pragma once

#include <cstdint>

struct PreferenceItemRec {
  int16_t kind;       // a row of PreferenceKinds; 0 not shown
  int16_t x, y;       // on the whole-screen pane
  char label[20];
  int16_t twoPlayer;  // 1: may change in a game between two human players
};
struct PreferenceKindRec {
  int16_t step;
  int32_t maximum, minimum;
};
constexpr int kPreferenceItemCount = 100;  // rows 0..41 are used
extern const PreferenceItemRec PreferenceItems[kPreferenceItemCount];
extern const PreferenceKindRec PreferenceKinds[20];

// The gPref word an item edits: its own row, but the two battle-points items
// keep their unsigned words 80 and 81.
int PreferenceWord(int item);
// True while the two-player lock holds (setupMode 0 in a game of two human
// players outside the scenario editor) and the id belongs to an item that may
// not change then.
bool PreferenceIdLocked(int id, int setupMode);
// One step of an item's value down (-1) or up (+1), held to its kind.
void StepPreference(int item, int direction);
// A typed value (-9999 for Esc, AskNumber's answer) held to the item's kind.
void StoreTypedPreference(int item, int32_t value);
// The battle points typed (AskCount's answer, 0 for Esc).
void StoreTypedPoints(int item, uint32_t value);
// The value text of an item: "XXX" while it stands for a default or is
// governed by TRAINING.
void PreferenceValueText(int item, char* text, int size);

// Shows and edits the preferences until EXIT or Esc. setupMode 1 is a set-up
// context (everything may change); applyMapSize 1 shows the map size items
// and makes them the current map size on exit.
void PreferencesScreen(int setupMode, int applyMapSize);
