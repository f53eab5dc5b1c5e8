// The start menu: the title screen and the root of every game. It lists
// saved games, scenarios, user campaigns, PBEM games and tournament
// scenarios, starts or resumes the chosen one, starts new battles, the
// scenario editor and campaigns, opens the encyclopaedia, preferences and
// help, deletes saved and PBEM games and shows the closing screen on EXIT.
// Every game it starts runs inside the called function; when that returns,
// the game state is reset and the menu drawn again, so a game is resumed only
// from its file.
#pragma once

#include <cstdint>

enum StartMenuId {
  kStartBattle = 4,
  kStartEditorOld = 5,  // the editor's old id, still taken
  kStartEditor = 6,
  kStartPbemGames = 8,
  kStartTournaments = 9,
  kStartPreferences = 100,
  kStartStart = 101,
  kStartSavedGames = 200,
  kStartScenarios = 201,
  kStartCampaigns = 202,
  kStartEditCampaign = 203,
  kStartEncyclopaedia = 204,
  kStartCancelCampaigns = 205,
  kStartFirstRow = 500,  // 500..549: the rows of the list
  kStartLastRow = 549,
  kStartPreviousPage = 600,
  kStartNextPage = 601,
  kStartTextBeginning = 700,
  kStartTextMore = 701,
  kStartGenerate = 801,
  kStartPbemCampaign = 802,
  kStartDeletePbem = 995,
  kStartDeleteSaved = 997,
  kStartHelp = 998,
  kStartExit = 999,
};

// The list modes of the menu.
enum StartListMode { kListSavedGames = 0, kListScenarios = 1, kListCampaigns = 2, kListPbemGames = 3, kListTournaments = 4 };

// What the menu keeps between its drawings.
struct StartMenuStateRec {
  int listMode = kListScenarios;
  bool campaignMode = false;
  int cycle = 0;          // the left button: 0 SAVED GAMES, 1 PBEM GAMES, 2 TOURNAMENTS
  int selectedRow = -1;   // 500..549, -1 none
  int pageOffset = 0;     // first slot of the page shown
  int32_t textPosition = 0;
  int32_t nextText = 0;   // where MORE goes on
};

// DLLTarn, our own copy of the outside support library's export, is a flow
// table (flow/tables.h).

void StartMenu();
// kind 1 saved game, 2 PBEM game; slot 0 (the auto-save) and below are never
// deleted. Asks first.
void DeleteSaveSlot(int slot, int kind);
// Both files of the slot, its description and its game, without asking.
void DeleteSlotFiles(int slot, int kind);
// Five frames of a random closing quote with "Closing Down " and a growing
// row of dots, then a pause.
void ClosingScreen();
void ShowClosingFrame(int quote, int dots);

// The list switches and paging of the menu's buttons (ids 8, 9, 200, 201,
// 202, 205, 600, 601, 700, 701 and the rows); false for any other id.
bool ApplyStartListAction(StartMenuStateRec* state, int id);
// Which buttons the menu shows in its state: the left button by the cycle,
// DELETE only beside its list.
bool StartMenuShows(const StartMenuStateRec& state, int id);
// The game state a drawing of the menu starts from.
void ResetForStartMenu();
// A loaded saved or PBEM game of a slot, resumed: a single battle or scenario
// through the phase controller at its stored phase, a campaign through its
// own loop.
void ResumeLoadedGame(int slot, bool pbem);
// The fair-play check of a loaded PBEM game with its messages; true when the
// game may go on.
bool PbemLoadMayGoOn(int slot);
// The message of a finding 2..10 of the check ("Security - Cause unknown\n"
// for any other).
const char* PbemCheckMessage(int result);
