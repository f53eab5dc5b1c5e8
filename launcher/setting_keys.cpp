/*
 * Holds one row of data for each setting, so that loading, writing, range checks and resetting can
 * share code that indexes by SettingId.
 */
#include "launcher/setting_keys.h"

// Rows must keep the order of SettingId. The last three numbers are low, high and afterError, and
// a high above 0 is what marks an edit-box key. Default and reset may differ: a missing
// ScreenWidth loads as 640, while a reset writes 800.
const SettingKeyRec kSettingKeys[kSettingCount] = {
    {"Screen", "ShowIntro", SettingForm::Boolean, 1, 1, 0, 0, 0},
    {"Screen", "LaunchInFullScreen", SettingForm::Boolean, 1, 1, 0, 0, 0},
    {"Screen", "ScreenWidth", SettingForm::Integer, 640, 800, 0, 0, 0},
    {"Screen", "UseDXInWindows", SettingForm::Boolean, 0, 1, 0, 0, 0},
    {"game", "QXVPlayer0", SettingForm::Integer, 12, 12, 0, 0, 0},
    {"game", "QXVPlayer1", SettingForm::Integer, 11, 11, 0, 0, 0},
    {"game", "QXVScenarioMonth", SettingForm::Integer, 6, 6, 0, 0, 0},
    {"game", "QXVScenarioYear", SettingForm::Integer, 67, 67, 0, 0, 0},
    {"game", "ScrollSensitivity", SettingForm::Integer, 12, 12, 0, 100, 0},
    {"game", "ScrollSpeed", SettingForm::Integer, 250, 250, 0, 32000, 0},
    {"game", "QXVShowIDNos", SettingForm::Boolean, 0, 0, 0, 0, 0},
    {"game", "QXVRangeCode", SettingForm::Integer, 1, 1, 0, 0, 0},
    {"game", "QXVShotgunpercent", SettingForm::Integer, 50, 50, 0, 100, 0},
    {"game", "QXVInterfaceClick", SettingForm::Boolean, 1, 1, 0, 0, 0},
    {"graphics", "Graphdelay", SettingForm::Integer, 40, 40, 0, 32000, 0},
    {"graphics", "UnitMoveDelay", SettingForm::Integer, 50, 50, 0, 32000, 0},
    {"game", "AIAdjustPercent", SettingForm::Integer, 100, 100, 1, 500, 100},
};

const char* const kWindowsKeys[2] = {"WindowsVistaOrHigher", "Windows8"};
