// The map editor program's start and main menu: the season, the battle date
// and the two nations the map is made for, the preferences, loading a
// stored map and the way into the edit screen. Nothing is saved when the
// program ends; maps are stored only from the edit screen.
#pragma once

#include <cstdint>

// The menu's ids, with the numbers its description gives.
enum EditorMenuId : int {
  kEditorMenuEditMap = 1,
  kEditorMenuExit = 2,
  kEditorMenuPreferences = 3,
  kEditorMenuDesert = 10,
  kEditorMenuSummer = 11,
  kEditorMenuWinter = 12,
  kEditorMenuNation1 = 20,
  kEditorMenuNation2 = 21,
  kEditorMenuLoadMap = 22,
  kEditorMenuPreviousMonth = 201,
  kEditorMenuNextMonth = 202,
  kEditorMenuPreviousDecade = 237,
  kEditorMenuNextDecade = 238,
  kEditorMenuPreviousYear = 239,
  kEditorMenuNextYear = 240,
};

// The editor's own step at the end of the start-up: the undo ring emptied,
// no snapshot, no selection.
void StartMapEditor();
// Runs until EXIT; Esc leaves the menu where it is.
void EditorMainMenu();

// A date button applied to the battle date of gScenario: months wrap 1 <->
// 12, years stay in 1946..2020 and wrap at both ends (by one and by ten).
// False for any other id.
bool StepEditorDate(int id);
// The season a season button's press gives: summer goes to desert, desert
// to winter, winter to summer. -1 for any other id.
int NextEditorSeason(int id);
