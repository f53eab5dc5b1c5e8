// The text panels about the battle and its units: the battle header and the
// selected unit's status in the message pane, the summary and record boxes
// over the map view, the technical data sheets of order-of-battle unit types
// and the mission panel of the right-hand panel.
#pragma once

extern const char* const CommandLinkTexts[3];
extern const char* const AltitudeTexts[3];
extern const char* const LocomotionNames[8];
extern const char* const MissionNames[4];
extern const char* const MonthNames[13];  // 1..12

void DrawBattleHeader();
// Clears the message pane and prints the unit's status (with update the
// screen is brought up to date). Drops a target the unit can no longer
// engage.
void DrawUnitStatusPanel(int unit, int update);
// The summary box over the map view; waits for a key or a click, and "I"
// opens the unit type's data sheet.
void DrawUnitSummary(int unit);
// The data sheet of a unit slot of the loaded order of battle at the
// data-sheet position, in the sheet layout of the info line; a side of 0 or
// 1 prices it for that side.
void DrawTypeDataSheet(int slot, int side, int headerSwitch);
void DrawAircraftSheet(int slot);
// The unit's battle record over the map view; waits for a key.
void DrawUnitRecordPanel(int unit);
void DrawMissionPanel(int side, int mission);
// The PaneTable index 0..9 holding the pane handle, -1 for any other.
int PaneIndexOf(const void* pane);
void ShowUnitPhotoAt(int picture, int x, int y);
