/*
 * Runs WriteStarterFolder on a temporary folder and reads the result back: the folder tree, the
 * settings, the palette picture and the start of cycle.dat. Another test puts a settings file
 * there first and expects it to survive unchanged. The last test needs no folder and examines the
 * 768 bytes from BuildGamePalette, the same design the written palette picture is compared with.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "../support/temp_folder.h"
#include "datakit/palette_design.h"
#include "datakit/starter_folder.h"
#include "platform/gfx.h"
#include "platform/profile.h"

namespace {

std::vector<uint8_t> ReadAll(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

int Brightness(const uint8_t* pal, int i) { return pal[i * 3] + pal[i * 3 + 1] + pal[i * 3 + 2]; }

TEST(StarterFolder, WritesTheTreeTheSettingsAndThePalette) {
  TempGameFolder folder;
  std::string error;
  ASSERT_TRUE(WriteStarterFolder(folder.path().string(), &error)) << error;
  for (const char* const* f = kStarterFolders; *f; ++f)
    EXPECT_TRUE(std::filesystem::is_directory(folder.path() / *f)) << *f;

  const char* ini = "\\game data\\VARNGAME.INI";  // the spelling the game uses
  EXPECT_EQ(GetPrivateProfileInt("screen", "ScreenWidth", 0, ini), 800);
  EXPECT_EQ(GetPrivateProfileInt("game", "AIAdjustPercent", 0, ini), 100);
  EXPECT_EQ(GetPrivateProfileInt("graphics", "Graphdelay", 0, ini), 40);
  EXPECT_EQ(GetPrivateProfileInt("game", "QXVScenarioYear", 0, ini), 67);

  std::vector<uint8_t> lbm = ReadAll(folder.path() / "game data/pictures/interface/palette.lbm");
  // PaletteFromPicture works on the raw bytes, so an invalid picture must end the test here.
  ASSERT_TRUE(PictureValid(lbm.data(), lbm.size()));
  uint8_t shown[768];
  PaletteFromPicture(lbm.data(), shown);
  uint8_t designed[768];
  BuildGamePalette(designed);
  EXPECT_EQ(0, std::memcmp(shown, designed, sizeof shown));
  EXPECT_EQ(PictureWidth(lbm.data()), 16);

  EXPECT_EQ(folder.Read("game data/cycle.dat").substr(0, 12), "240 243 4 0\n");
}

TEST(StarterFolder, KeepsSettingsThePlayerChanged) {
  TempGameFolder folder;
  folder.Write("game data/Varngame.ini", "[Screen]\r\nScreenWidth=1024\r\n");
  std::string error;
  ASSERT_TRUE(WriteStarterFolder(folder.path().string(), &error)) << error;
  // The whole text is compared, so adding missing keys to the player's file would fail as well as
  // overwriting it.
  EXPECT_EQ(folder.Read("game data/Varngame.ini"), "[Screen]\r\nScreenWidth=1024\r\n");
}

TEST(GamePaletteDesign, GivesTheIndicesTheirRoles) {
  uint8_t p[768];
  BuildGamePalette(p);
  struct Fixed {
    int index, r, g, b;
  } fixed[] = {{0, 0, 0, 0},      {1, 23, 23, 23},  {11, 255, 255, 255}, {12, 75, 75, 151},  {13, 43, 207, 51},
               {14, 255, 220, 0}, {15, 210, 0, 0},  {16, 227, 203, 147}, {240, 239, 171, 35}, {245, 0, 0, 0},
               {255, 175, 167, 159}};
  for (const Fixed& f : fixed) {
    EXPECT_EQ(p[f.index * 3], f.r) << f.index;
    EXPECT_EQ(p[f.index * 3 + 1], f.g) << f.index;
    EXPECT_EQ(p[f.index * 3 + 2], f.b) << f.index;
  }
  for (int i = 2; i <= 11; ++i) EXPECT_GT(Brightness(p, i), Brightness(p, i - 1)) << i;
  EXPECT_LT(Brightness(p, 83), 90);  // the shadow must be dark
  // Colours 16 to 127 have their darker copies 112 places up, at 128 to 239: colour 16, with a sum
  // of 577, is matched with 128. The copy may not be brighter, but it must be strictly darker only
  // above a sum of 30, since near black there is little room left.
  for (int i = 16; i < 128; ++i) {
    ASSERT_LT(Brightness(p, i + 112), Brightness(p, i) + 1) << i;  // a darker copy
    if (Brightness(p, i) > 30) {
      ASSERT_LT(Brightness(p, i + 112), Brightness(p, i)) << i;
    }
  }
  // No art colour may be taken for the key colour.
  for (int i = 0; i < 255; ++i) {
    // The loop ends at 254 because index 255 holds this key colour itself.
    ASSERT_FALSE(p[i * 3] == 175 && p[i * 3 + 1] == 167 && p[i * 3 + 2] == 159) << i;
  }
}

}  // namespace
