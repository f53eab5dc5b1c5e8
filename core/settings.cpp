#include "core/settings.h"

#include <algorithm>
#include <string>

#include "core/scenario_record.h"
#include "platform/profile.h"

char GameFolder[261];
ProgramKind gProgram = ProgramKind::Game;
GameSettingsRec gSettings;
SettingsReader gSettingsReader = SettingsReader::Game;
const char* const kSharedSettingsPath = "\\game data\\VARNGAME.INI";

namespace {

std::string SettingsPath() { return std::string(GameFolder) + kSharedSettingsPath; }

int ReadKey(const char* section, const char* key, int fallback) {
  return GetPrivateProfileInt(section, key, fallback, SettingsPath().c_str());
}

uint8_t Switch(const char* section, const char* key) { return ReadKey(section, key, 0) == 1 ? 1 : 0; }

// Settings that times, widths and sizes are computed from are held to their
// ranges as they are read, before any arithmetic: the launcher's ranges
// where it has one, else a range that keeps every pause, wait and size
// sane.
int ReadKeyWithin(const char* section, const char* key, int fallback, int lo, int hi) {
  return std::clamp(ReadKey(section, key, fallback), lo, hi);
}
constexpr int kMostMilliseconds = 32000;        // the launcher's range of its delays
constexpr int kMostScrollZone = 100;            // pixels, the launcher's range
constexpr int kLeastDelayAdjust = -1250;        // takes the longest battle pause to its floor
constexpr int kMostDelayAdjust = 5000;          // five seconds more for every pause
constexpr int kLeastWidth = 640, kDesktopWidth = 9001;  // above 9000: the desktop's size
// Hundredths of a decibel, far past silence (-10000) either way; the volume
// preference takes up to 1800 more off it.
constexpr int kMostSoundLevel = 1000000;

}  // namespace

void GameSettings() {
  if (gSettingsReader == SettingsReader::ScenarioUtility) {
    ReadGameSettings();
    return;
  }
  const std::string path = SettingsPath();
  const ProfileBatch file(path.c_str());  // read once for every key
  GameSettingsRec& s = gSettings;
  s.UnitMoveDelay = static_cast<uint16_t>(ReadKey("graphics", "UnitMoveDelay", 50));
  if (s.UnitMoveDelay < 5) s.UnitMoveDelay = 5;
  s.Graphdelay = ReadKeyWithin("graphics", "Graphdelay", 20, 0, kMostMilliseconds);
  s.ShellExpDelayMulti = static_cast<int16_t>(ReadKey("graphics", "ShellExpDelayMulti", 3));
  s.Defaultspeed = static_cast<int16_t>(ReadKey("graphics", "Defaultspeed", 30));
  s.DefaultshotDelay = static_cast<int16_t>(ReadKey("graphics", "DefaultshotDelay", 5));
  s.MissilesSpeed = static_cast<int16_t>(ReadKey("graphics", "MissilesSpeed", 7));
  s.MGspeed = static_cast<int16_t>(ReadKey("graphics", "MGspeed", 45));
  s.MGshotDelay = static_cast<int16_t>(ReadKey("graphics", "MGshotDelay", 2));
  s.BattleSoundsLevel = ReadKeyWithin("graphics", "BattleSoundsLevel", -600, -kMostSoundLevel, kMostSoundLevel);
  s.ScreenWidth = ReadKeyWithin("screen", "ScreenWidth", 640, kLeastWidth, kDesktopWidth);
  s.UseWindowsCrossHairIcon = Switch("graphics", "UseWindowsCrossHairIcon");
  s.UseDXInWindows = Switch("screen", "UseDXInWindows");
  s.LaunchInFullScreen = Switch("screen", "LaunchInFullScreen");
  s.ShowIntro = Switch("screen", "ShowIntro");
  s.FLAGBuildAllTer = Switch("debug", "FLAGBuildAllTer");
  s.FLAGDebugFileOn = Switch("debug", "FLAGDebugFileOn");
  s.FLAGCheatOn = Switch("debug", "FLAGCheatOn");
  s.DesktopMode = s.ScreenWidth > 9000 ? 2 : 0;
  s.PenetrationRuleOn = 1;
  ReadGameSettings();
}

void ReadGameSettings() {
  const std::string path = SettingsPath();
  const ProfileBatch file(path.c_str());  // read once for every key
  GameSettingsRec& s = gSettings;
  const bool editor = gSettingsReader == SettingsReader::MapEditor;
  if (!editor) {
    s.AIAdjustPercent = static_cast<int16_t>(ReadKey("game", "AIAdjustPercent", 0));
    if (s.AIAdjustPercent < 0) s.AIAdjustPercent = 0;
    s.ShowBlastCircles = Switch("game", "ShowBlastCircles");
    s.DelayAdjust = ReadKeyWithin("game", "DelayAdjust", 0, kLeastDelayAdjust, kMostDelayAdjust);
    s.ScrollSensitivity = ReadKeyWithin("game", "ScrollSensitivity", 12, 0, kMostScrollZone);
    s.ScrollSpeed = ReadKeyWithin("game", "ScrollSpeed", 500, 0, kMostMilliseconds);
  } else {
    s.ScrollSensitivity = ReadKeyWithin("game", "ScrollSensitivity", 10, 0, kMostScrollZone);
    s.ScrollSpeed = ReadKeyWithin("game", "gScrollSpeed", 100, 0, kMostMilliseconds);
    s.QXVVHexPercent = static_cast<int16_t>(ReadKey("game", "QXVVHexPercent", 50));
  }
  s.QXVShotgunpercent = static_cast<int16_t>(ReadKey("game", "QXVShotgunpercent", 50));
  s.QXVShowIDNos = ReadKey("game", "QXVShowIDNos", 0) == 1 ? 1 : 0;
  s.QXVInterfaceClick = static_cast<int16_t>(ReadKey("game", "QXVInterfaceClick", 1));
  s.QXVRangeCode = static_cast<int16_t>(ReadKey("game", "QXVRangeCode", 0));
  // Every nation table has 100 rows, so a nation outside 0..99 is brought
  // back inside rather than left to index past them.
  s.QXVPlayer0 = static_cast<uint8_t>(std::clamp(ReadKey("game", "QXVPlayer0", 7), 0, 99));
  s.QXVPlayer1 = static_cast<uint8_t>(std::clamp(ReadKey("game", "QXVPlayer1", 11), 0, 99));
  s.QXVScenarioMonth = static_cast<uint8_t>(std::clamp(ReadKey("game", "QXVScenarioMonth", 5), 1, 12));
  s.QXVScenarioYear = static_cast<uint8_t>(std::clamp(ReadKey("game", "QXVScenarioYear", 70), editor ? 49 : 46, 120));

  gScenario.Nation[0] = s.QXVPlayer0;
  gScenario.Nation[1] = s.QXVPlayer1;
  gScenario.Month = s.QXVScenarioMonth;
  gScenario.Year = s.QXVScenarioYear;
}
