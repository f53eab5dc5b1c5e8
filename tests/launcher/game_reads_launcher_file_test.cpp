/*
 * Checks that the launcher and the game agree on the settings file they share. The first test
 * changes settings through the launcher's functions, has the game read the file again after each
 * stage and compares the two key by key. The other two look at the starter folder: its settings
 * must equal the launcher's reset values, and the documents, folders and pictures the launcher
 * uses must be there.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "../support/temp_folder.h"
#include "launcher/game_folder.h"
#include "launcher/nation_table.h"
#include "launcher/program_starts.h"
#include "launcher/setting_keys.h"
#include "launcher/settings_rules.h"
#include "platform/gamepath.h"
#include "platform/profile.h"
#include "core/settings.h"

namespace {

// What the game took from the file, key by key.
int32_t GameValue(SettingId id) {
  const GameSettingsRec& g = gSettings;
  switch (id) {
    case kShowIntro:
      return g.ShowIntro;
    case kLaunchInFullScreen:
      return g.LaunchInFullScreen;
    case kScreenWidth:
      return g.ScreenWidth;
    case kUseDXInWindows:
      return g.UseDXInWindows;
    case kQXVPlayer0:
      return g.QXVPlayer0;
    case kQXVPlayer1:
      return g.QXVPlayer1;
    case kQXVScenarioMonth:
      return g.QXVScenarioMonth;
    case kQXVScenarioYear:
      return g.QXVScenarioYear;
    case kScrollSensitivity:
      return g.ScrollSensitivity;
    case kScrollSpeed:
      return g.ScrollSpeed;
    case kQXVShowIDNos:
      return g.QXVShowIDNos;
    case kQXVRangeCode:
      return g.QXVRangeCode;
    case kQXVShotgunpercent:
      return g.QXVShotgunpercent;
    case kQXVInterfaceClick:
      return g.QXVInterfaceClick;
    case kGraphdelay:
      return g.Graphdelay;
    case kUnitMoveDelay:
      return g.UnitMoveDelay;
    case kAIAdjustPercent:
      return g.AIAdjustPercent;
    default:
      // A key without a case above gives -1, so a setting added to the table but not here fails
      // the comparison unless the launcher also holds -1.
      return -1;
  }
}

// Reads the game's settings anew before comparing, so each call tests what is in the file at that
// moment. The label and key in the message tell which stage and setting failed.
void ExpectGameReadsWhatTheLauncherHolds(const LauncherSettings& s, const char* when) {
  GameSettings();
  for (int i = 0; i < kSettingCount; ++i) {
    const SettingId id = static_cast<SettingId>(i);
    EXPECT_EQ(GameValue(id), s.Value[id]) << when << ": " << kSettingKeys[id].key;
  }
}

TEST(GameReadsTheLaunchersFile, EveryKeyGivesTheValueTheLauncherShowed) {
  TempGameFolder folder;
  std::filesystem::create_directories(folder.path() / "game data");
  SetLauncherGameFolder(folder.path().string());
  // Launcher and game each have their own folder setting; both must point to the same temporary
  // folder.
  std::strcpy(GameFolder, folder.path().c_str());
  gSettingsReader = SettingsReader::Game;
  ClearNationTable();

  // The section names in other letter case than the game spells them.
  folder.Write("game data/Varngame.ini", "[SCREEN]\r\nShowIntro=0\r\n[GAME]\r\nQXVPlayer0=44\r\n");
  LauncherSettings s;
  // Set before loading, and wider than the 1152 chosen later.
  s.DisplayWidth = 1920;
  LoadSettings(s);
  // The date is written once chosen; until then the game keeps its own.
  SaveBattleDate(s, 8, 39);
  ExpectGameReadsWhatTheLauncherHolds(s, "after the first start");

  for (SettingId id : {kShowIntro, kLaunchInFullScreen, kUseDXInWindows, kQXVShowIDNos, kQXVInterfaceClick})
    ToggleSetting(s, id);
  CycleRangeCode(s);
  ChooseScreenWidth(s, 1152);
  ChoosePlayerNation(s, kQXVPlayer1, 7);
  SaveBattleDate(s, 0, 74);
  const std::pair<SettingId, const char*> typed[] = {
      {kScrollSensitivity, "33"}, {kScrollSpeed, "31999"}, {kQXVShotgunpercent, "0"},
      {kGraphdelay, "7"},         {kUnitMoveDelay, "75"},  {kAIAdjustPercent, "250"},
  };
  // The comparison is with the value the launcher holds afterwards, not with the typed text, so an
  // entry it adjusts still has to match in the game.
  for (const auto& [id, text] : typed) ApplyEditText(s, id, text);
  ExpectGameReadsWhatTheLauncherHolds(s, "after every control changed");

  ResetSettings(s);
  ExpectGameReadsWhatTheLauncherHolds(s, "after a reset");
}

TEST(LauncherStarterFolder, HoldsTheLaunchersResetValues) {
  SetLauncherGameFolder(VARN_STARTER_TEMPLATE);
  for (const SettingKeyRec& k : kSettingKeys) {
    char value[40];
    // The default can never equal a number, so a key missing from the file fails here instead of
    // passing unnoticed.
    GetPrivateProfileString(k.section, k.key, "<absent>", value, sizeof value, "\\game data\\Varngame.ini");
    EXPECT_EQ(value, std::to_string(k.reset)) << k.key;
  }
}

// Every page and folder the launcher opens is in the starter folder.
TEST(LauncherStarterFolder, HoldsWhatTheLauncherOpens) {
  SetLauncherGameFolder(VARN_STARTER_TEMPLATE);
  // Entries of other kinds are passed over; only documents and folders are looked for.
  for (const ProgramStartRec& start : kProgramStarts)
    if (start.kind == StartKind::Document || start.kind == StartKind::Folder) {
      EXPECT_TRUE(GameFileExists(start.target)) << start.target;
    }
  for (const char* picture : {"ZCPPic.jpg", "ZCPPic1.jpg", "ZCPPic2.jpg", "ZCPPic3.jpg"})
    EXPECT_TRUE(GameFileExists(std::string("game data/pictures/interface/") + picture)) << picture;
}

}  // namespace
