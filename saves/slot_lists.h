// The slot list screens: 25 slots a page with each slot's comment, for
// saving a game, a PBEM game, a map, a scenario or a tournament scenario, for
// loading a map or a scenario, and the load lists the start menu draws.
//
// Layout (the centred 640 by 480 page): the title at the top, row r of 25 the
// slot number at 300, 70 + 14 r and a button with the slot's comment at 333
// (ids 2..26 in the save and map lists, 500..524 in the scenario list),
// PREVIOUS (100), NEXT (101) and EXIT (9999, also Esc) along the bottom and
// three photos down the left, a new random row of them on every page.
#pragma once

// pbem 0: "SAVE GAME LIST" (saved games 0..999), 1: "PBEM GAME LIST" (PBEM
// games 0..249). A chosen slot asks for a name (the slot's comment, or the
// description of the game when the program made the comment) and saves the
// game there, counting the save in a PBEM game. Returns after a save or EXIT.
void SaveGameList(int pbem);
// The same; true when the game was saved into a slot (CurrentPbemSlot then
// names it).
bool SaveGameListSaved(int pbem);
// "SAVE MAP LIST": the current map into a map slot 0..999.
void SaveMapList();
// "LOAD MAP LIST ": true when a map was loaded.
bool LoadMapList();
// "SCENARIO SAVE LIST": the battle as a scenario.
void ScenarioSaveList();
// "TOURNAMENT SCENARIO SAVE LIST": the battle as a tournament scenario, once
// player 2's initial password is set.
void TournamentSaveList();
// "SCENARIO LIST": a chosen row shows the scenario's briefing; LOAD reads the
// scenario. True, with the slot, when one was loaded.
bool ScenarioListScreen(int* slot);

// The load lists of the start menu, in a menu of their own that is made
// active beside the start menu's; the start menu polls the rows (500..524)
// and the paging (PREVIOUS 600, NEXT 601).
enum LoadListType : int {
  kLoadListSavedGames = 0,
  kLoadListScenarios = 1,
  kLoadListCampaigns = 2,
  kLoadListPbemGames = 3,
  kLoadListTournaments = 4,
};
enum LoadListId : int {
  kLoadListFirstRow = 500,
  kLoadListPrevious = 600,
  kLoadListNext = 601,
};
constexpr int kSlotsPerPage = 25;
void LoadListChooser(int type, int base);
// The last base a list of the type pages to (975; PBEM games 225).
int LastListBase(int type);
