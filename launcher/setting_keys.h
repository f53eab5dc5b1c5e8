// The seventeen keys of the shared settings file that the launcher loads,
// shows and writes, in the order it loads and resets them. The two Windows
// keys it only writes are kept apart (kWindowsKeys).
#pragma once

#include <cstdint>

enum SettingId {
  kShowIntro,
  kLaunchInFullScreen,
  kScreenWidth,
  kUseDXInWindows,
  kQXVPlayer0,
  kQXVPlayer1,
  kQXVScenarioMonth,
  kQXVScenarioYear,
  kScrollSensitivity,
  kScrollSpeed,
  kQXVShowIDNos,
  kQXVRangeCode,
  kQXVShotgunpercent,
  kQXVInterfaceClick,
  kGraphdelay,
  kUnitMoveDelay,
  kAIAdjustPercent,
  kSettingCount
};

// Booleans are written "1" or "0" and read as on when not 0; integers are
// written as decimal text.
enum class SettingForm { Boolean, Integer };

struct SettingKeyRec {
  const char* section;
  const char* key;
  SettingForm form;
  int32_t launcherDefault;  // taken when the key is missing or not a number
  int32_t reset;            // written by "Reset Default Settings"
  // The range an edit box keeps its value in, and the value it takes when
  // the typed number does not fit 32 bits. Unused (0, 0, 0) for the keys
  // set by buttons and pickers.
  int32_t low, high, afterError;
};

// Indexed by SettingId.
extern const SettingKeyRec kSettingKeys[kSettingCount];

// Section "Screen", written at every start and never read by any program.
extern const char* const kWindowsKeys[2];  // "WindowsVistaOrHigher", "Windows8"
