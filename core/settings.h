// The values the game programs read from the shared settings file
// "\game data\VARNGAME.INI" at start, with their defaults and reading rules.
// Values that widths and waits are computed from are held to a range as they
// are read: ScreenWidth 640..9001 (above 9000 the desktop's size),
// Graphdelay, ScrollSpeed and the editor's gScrollSpeed 0..32000 ms and
// ScrollSensitivity 0..100 pixels (the launcher's ranges), DelayAdjust
// -1250..5000 ms.
#pragma once

#include <cstdint>

// The current folder at start; every data path is this folder followed by a
// path that begins with a backslash, or a path relative to the current folder.
extern char GameFolder[261];

// Which program runs: the settings reader and a few screens decide by it.
enum class ProgramKind { Game, MapEditor };
extern ProgramKind gProgram;

struct GameSettingsRec {
  // graphics
  uint16_t UnitMoveDelay = 50;
  int32_t Graphdelay = 20;
  int16_t ShellExpDelayMulti = 3;
  int16_t Defaultspeed = 30;
  int16_t DefaultshotDelay = 5;
  int16_t MissilesSpeed = 7;
  int16_t MGspeed = 45;
  int16_t MGshotDelay = 2;
  int32_t BattleSoundsLevel = -600;
  uint8_t UseWindowsCrossHairIcon = 0;
  // screen
  int32_t ScreenWidth = 640;
  uint8_t UseDXInWindows = 0;
  uint8_t LaunchInFullScreen = 0;
  uint8_t ShowIntro = 0;
  // debug
  uint8_t FLAGBuildAllTer = 0;
  uint8_t FLAGDebugFileOn = 0;
  uint8_t FLAGCheatOn = 0;
  // game
  int16_t AIAdjustPercent = 0;
  uint8_t ShowBlastCircles = 0;
  int32_t ScrollSensitivity = 12;
  int32_t ScrollSpeed = 500;
  int16_t QXVShotgunpercent = 50;
  int16_t QXVShowIDNos = 0;
  int16_t QXVInterfaceClick = 1;
  int32_t DelayAdjust = 0;
  int16_t QXVRangeCode = 0;
  uint8_t QXVPlayer0 = 7;
  uint8_t QXVPlayer1 = 11;
  uint8_t QXVScenarioMonth = 5;
  uint8_t QXVScenarioYear = 70;
  int16_t QXVVHexPercent = 50;  // read by the map editor only
  // derived
  int16_t DesktopMode = 0;        // 2 when ScreenWidth asked for the desktop size
  uint8_t PenetrationRuleOn = 0;  // switched on at every read; no key
};

extern GameSettingsRec gSettings;

// Which program reads: the map editor takes other defaults and keys in the
// game section; the scenario utility reads the game section only, as the
// game does.
enum class SettingsReader { Game, MapEditor, ScenarioUtility };
extern SettingsReader gSettingsReader;

void GameSettings();
void ReadGameSettings();
// The path every reader opens, after the game folder.
extern const char* const kSharedSettingsPath;
