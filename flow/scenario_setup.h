// The scenario editor's set-up screen: the two nations, the battle date and
// type, the terrain season, visibility, timed objectives and the map
// (generated, loaded or edited), both forces bought and deployed by hand or
// automatically, the location's name, fixed or swapped map sides, and the
// scenario saved as a scenario or a tournament scenario. EXIT always stores
// the state in scenario slot 999 ("AUTOSAVED SCENARIO").
#pragma once

#include <cstdint>

enum ScenarioSetupId : int16_t {
  kScenarioTypeFirst = 170,  // 170..174: the five battle types
  kScenarioTypeLast = 174,
  kScenarioPreferences = 197,
  kScenarioExit = 198,
  kScenarioName = 199,
  kScenarioPreviousMonth = 201,
  kScenarioNextMonth = 202,
  kScenarioMapSize = 209,
  kScenarioPreviousDecade = 237,
  kScenarioNextDecade = 238,
  kScenarioPreviousYear = 239,
  kScenarioNextYear = 240,
  kScenarioPlayer1Flag = 1000,
  kScenarioPlayer2Flag = 1001,
  kScenarioBuy1 = 1200,
  kScenarioBuy2 = 1201,
  kScenarioAuto1 = 1300,
  kScenarioAuto2 = 1301,
  kScenarioDeploy1 = 1302,
  kScenarioDeploy2 = 1303,
  kScenarioRandomMap = 1400,
  kScenarioCustomMap = 1401,
  kScenarioEditMap = 1402,
  kScenarioTimedObjectives = 1404,
  kScenarioLoad = 1500,
  kScenarioSave = 1501,
  kScenarioDesert = 1600,
  kScenarioSummer = 1601,
  kScenarioWinter = 1602,
  kScenarioVisibilityUp = 1900,
  kScenarioVisibilityDown = 1901,
  kScenarioSidesLock = 1902,
  kScenarioSwapSides = 1903,
  kScenarioTourney = 1906,
};

// What the screen keeps while it runs; all reset on every entry.
struct ScenarioSetupStateRec {
  int selectedPlayer = 0;  // whose Nation byte a flag sets
  int terrainShown = 1;    // the Season the terrain button shows
  bool rebuild = true;
  bool relocate = false;   // the next rebuild chooses the battle location again
  bool leave = false;
  int loadedSlot = -1;     // the scenario loaded on this screen, -1 none
};

// The scenario slot EXIT writes.
constexpr int kAutoSaveScenarioSlot = 999;

// The entry steps in their order (map size from the preferences held to
// 20..160 by 20..200, the settings' nations and date, a meeting engagement,
// both sides cleared, summer, 27 turns, a location for the nations and date,
// an empty map, the date fitted to the nations).
void EnterScenarioSetup(ScenarioSetupStateRec* state);
// One chosen id; ids the screen does not know (9999 among them) do nothing.
void ApplyScenarioSetupAction(ScenarioSetupStateRec* state, int id);
// The month and year steps: the month wraps 1..12, the year 46..120, then
// the date is fitted to the nations (towards later dates for the forward
// steps).
void StepScenarioMonth(int delta);
void StepScenarioYear(int delta);
// The battle set-up screen's options the entry resets as that screen does:
// a generated map, noon, no major water, no river crossing or beach landing.
void ResetEditorBattleOptions();
// The visibility byte of every unit row and entrenchment row (1: hidden).
void SetForceVisibility(uint8_t hidden);
// RANDOM's last step: the 21 objectives emptied (column and row 222, value
// 0, nobody's) and their flags put on hex 0,0.
void ClearScenarioObjectives();
// The preparation every save makes: units and entrenchments visible, turn
// 0, phase 3 (side 0's turn), a designed scenario.
void PrepareScenarioSave();
// EXIT's save into slot 999 with the comment "AUTOSAVED SCENARIO" (the
// comment only when the container was written) and the leaving values.
void AutoSaveAndLeaveScenarioSetup();

void ScenarioSetupScreen();
