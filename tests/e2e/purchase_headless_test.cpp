// Buys a force on the purchase screen of the real game, headless, for two
// nations and dates, and checks the snapshots of every buy page.
#include <gtest/gtest.h>

#include <filesystem>

#include <map>

#include "../support/page_awaits.h"
#include "../support/run_game.h"
#include "../support/starter_copy.h"
#include "../support/temp_folder.h"
#include "platform/image_file.h"
#include "platform/profile.h"

namespace {

// Points of the 640 by 480 page, which the 800 by 600 window shows centred.
// Each action waits for what it brings about (the game at rest, or the
// screen it opens), never for a time.
std::string Click(int x, int y) { return PageClick(x, y); }
// A snapshot with the mouse where the last click left it: a screen may come
// to rest once before it draws itself, so the mouse is moved there again and
// the game's rest awaited after it.
std::string ShotAt(int x, int y, const std::string& name) { return SnapshotAt(x + 80, y + 60, name); }

// BATTLE, CONTINUE on the set-up screen (the nations and date of the
// settings file, player 2 by the computer), the battle summary's three
// seconds and the map (ToThePurchase), then on each buy page the first
// formation bought twice and a snapshot; DONE, the computer buys for player 2
// and the deployment menu's EXIT GAME ends the battle. Then BATTLE again,
// whose first buy page shows the force of the new battle, and the game is
// closed.
std::string ToThePurchase() {
  return AwaitScreen("START MENU") + Click(118, 392) + AwaitScreen("BATTLE SET-UP") + Click(500, 431) +
         AwaitScreen("SELECT FORMATION");
}

std::string PurchaseScript() {
  std::string s = "key Esc\n" + ToThePurchase();
  const int pages[4][2] = {{262, 185}, {366, 185}, {262, 205}, {366, 205}};  // ARMOUR .. MISC
  for (int p = 0; p < 4; ++p) {
    s += Click(pages[p][0] + 40, pages[p][1] + 8);
    s += ShotAt(pages[p][0] + 40, pages[p][1] + 8, "page" + std::to_string(p + 1) + ".png");
    s += Click(70, 59);                    // the first formation of the page
    s += ShotAt(70, 59, "list" + std::to_string(p + 1) + ".png");
    s += Click(73, 44) + Click(73, 44);    // BUY twice
    s += Click(170, 44) + AwaitScreen("SELECT FORMATION");  // EXIT
  }
  s += ShotAt(170, 44, "bought.png") + Click(406, 173) + AwaitScreen("DEPLOYMENT MENU");
  s += Click(310, 347) + KeyAndSettle("y");  // EXIT GAME, and yes
  const int armourX = pages[0][0] + 40, armourY = pages[0][1] + 8;
  return s + ToThePurchase() + Click(armourX, armourY) + ShotAt(armourX, armourY, "again.png") + "quit\n";
}

// A captioned picture button: mostly its face, with the outline and the
// caption in other colours.
void ExpectButton(const std::vector<uint32_t>& px, int w, int x0, int y0, int bw, int bh) {
  std::map<uint32_t, int> colours;
  for (int y = y0 + 60; y < y0 + 60 + bh; ++y)
    for (int x = x0 + 80; x < x0 + 80 + bw; ++x) ++colours[px[y * w + x]];
  int most = 0;
  for (auto& [c, n] : colours) most = std::max(most, n);
  EXPECT_GT(most, bw * bh / 3) << "no button face at " << x0 << "," << y0;
  EXPECT_GE(colours.size(), 3u) << "no caption at " << x0 << "," << y0;
}

TEST(PurchaseHeadless, BuysAFullForceOnEveryPage) {
  struct Case {
    const char* nation;
    const char* year;
  } cases[] = {{"12", "85"}, {"11", "67"}, {"4", "73"}, {"6", "100"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("nation ") + c.nation + " in 19" + c.year);
    TempGameFolder folder;
    std::string error;
    ASSERT_TRUE(CopyStarterFolder(folder.path(), &error)) << error;
    const char* ini = "\\game data\\Varngame.ini";
    ASSERT_TRUE(WritePrivateProfileString("game", "QXVPlayer0", c.nation, ini));
    ASSERT_TRUE(WritePrivateProfileString("game", "QXVScenarioYear", c.year, ini));
    RunResult r = RunGameAwaiting(folder.path(), PurchaseScript());
    ASSERT_EQ(r.exitCode, 0) << RunFailure(r);
    int w = 0, h = 0;
    std::vector<uint32_t> first, bought;
    for (int p = 1; p <= 4; ++p) {
      std::vector<uint32_t> page;
      ASSERT_TRUE(ReadPngRgba((folder.path() / ("page" + std::to_string(p) + ".png")).string(), &w, &h, &page));
      ASSERT_EQ(w, 800);
      // EXIT, DONE, the four pages, ALLIES, View map, Arty, Encyclopaedia,
      // Mission (Max Points goes once points are spent).
      for (int i = 0; i < 11; ++i) ExpectButton(page, w, 232 + 112 * (i % 2), 165 + 20 * (i / 2), 110, 14);
      if (p == 1) first = page;
      std::vector<uint32_t> list;
      ASSERT_TRUE(ReadPngRgba((folder.path() / ("list" + std::to_string(p) + ".png")).string(), &w, &h, &list));
      ExpectButton(list, w, 33, 36, 94, 16);   // BUY
      ExpectButton(list, w, 130, 36, 94, 16);  // EXIT
    }
    ASSERT_TRUE(ReadPngRgba((folder.path() / "bought.png").string(), &w, &h, &bought));
    // The unit list on the right has grown from the headquarters alone; in
    // the second battle it holds the new headquarters alone again.
    std::vector<uint32_t> again;
    ASSERT_TRUE(ReadPngRgba((folder.path() / "again.png").string(), &w, &h, &again));
    int changed = 0, changedAgain = 0;
    for (int y = 110; y < 480; ++y) {
      for (int x = 554; x < 700; ++x) {
        changed += first[y * w + x] != bought[y * w + x];
        changedAgain += first[y * w + x] != again[y * w + x];
      }
    }
    EXPECT_GT(changed, 200);
    EXPECT_EQ(changedAgain, 0) << "the second battle's list shows only its own force";
    // Kept in the build folder for a person to look at.
    const std::filesystem::path keep =
        std::filesystem::path(VARN_BINARY_DIR) / "purchase-check" / (std::string("nation") + c.nation);
    std::filesystem::create_directories(keep);
    for (const auto& e : std::filesystem::directory_iterator(folder.path()))
      if (e.path().extension() == ".png")
        std::filesystem::copy_file(e.path(), keep / e.path().filename(),
                                   std::filesystem::copy_options::overwrite_existing);
  }
}

// A nation without a usable order of battle (no file in the game folder, or
// a damaged one) has nothing to buy: the purchase says so in the box of the
// "no units" notice instead of showing empty pages, and the game goes back
// to the start menu. Picked as an ally, the purchase goes back to the
// nation it showed before.
TEST(PurchaseHeadless, ANationWithoutAUsableOrderOfBattleIsNotOffered) {
  struct Case {
    const char* what;
    const char* player0;
    bool damage12;  // nation 12's file cut short
    bool viaAllies;
  } cases[] = {
      {"no file for nation 13", "13", false, false},
      {"nation 12's file damaged", "12", true, false},
      {"nation 13 picked as an ally", "12", false, true},
  };
  const uint32_t kNotice = 0xFF4B4B97u;  // palette colour 12, the notice's fill
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempGameFolder folder;
    std::string error;
    ASSERT_TRUE(CopyStarterFolder(folder.path(), &error)) << error;
    ASSERT_TRUE(WritePrivateProfileString("game", "QXVPlayer0", c.player0, "\\game data\\Varngame.ini"));
    ASSERT_FALSE(std::filesystem::exists(folder.path() / "game data/oobs/obat013.obf"));
    if (c.damage12) std::filesystem::resize_file(folder.path() / "game data/oobs/obat012.obf", 4096);
    // BATTLE, then CONTINUE on the set-up screen; the notice comes while the
    // map is being made or on the purchase screen. Its two seconds over, the
    // start menu comes back, or the purchase page draws its buttons again.
    std::string script = "key Esc\n" + AwaitScreen("START MENU") + Click(118, 392) + AwaitScreen("BATTLE SET-UP");
    if (c.viaAllies) {
      script += Click(500, 431) + AwaitScreen("SELECT FORMATION") + Click(280, 233) + Click(100, 45);  // ALLIES, USMC
      script += PageClickOnly(500, 401);  // CONTINUE
    } else {
      script += PageClickOnly(500, 431);
    }
    script += AwaitText("No order of battle can be loaded") + "snapshot notice.png\n";
    script += c.viaAllies ? AwaitText("ENCYCLOPAEDIA") + AwaitScreen("SELECT FORMATION") : AwaitScreen("START MENU");
    script += "snapshot after.png\n";
    // DONE; the computer buys for player 2.
    if (c.viaAllies) script += Click(400, 173) + AwaitScreen("DEPLOYMENT MENU");
    script += "quit\n";
    RunResult r = RunGameAwaiting(folder.path(), script);
    ASSERT_EQ(r.exitCode, 0) << RunFailure(r);
    int w = 0, h = 0;
    std::vector<uint32_t> notice, after;
    ASSERT_TRUE(ReadPngRgba((folder.path() / "notice.png").string(), &w, &h, &notice));
    ASSERT_TRUE(ReadPngRgba((folder.path() / "after.png").string(), &w, &h, &after));
    int filled = 0;
    for (int y = 205; y < 225; ++y)
      for (int x = 130; x < 510; ++x) filled += notice[(y + 60) * w + x + 80] == kNotice;
    EXPECT_GT(filled, 380 * 20 / 2) << "the notice box is shown";
    if (c.viaAllies) {
      // Back on nation 12's purchase page: its command buttons are there.
      ExpectButton(after, w, 232, 165, 110, 14);
    } else {
      // Back on the start menu: its EXIT button, no purchase commands.
      ExpectButton(after, w, 454, 413, 130, 22);
    }
  }
}

// The "Unit Data" button of a formation's unit list opens the type's data
// sheet over the whole screen; a key closes it and the list comes back.
TEST(PurchaseHeadless, UnitDataButtonShowsTheSheet) {
  TempGameFolder folder;
  std::string error;
  ASSERT_TRUE(CopyStarterFolder(folder.path(), &error)) << error;
  // ARMOUR, its first formation.
  std::string s = "key Esc\n" + ToThePurchase() + Click(302, 193) + Click(70, 59) + ShotAt(70, 59, "list.png");
  s += Click(191, 72) + ShotAt(191, 72, "sheet.png") + KeyAndSettle("Space") + ShotAt(191, 72, "back.png") + "quit\n";
  RunResult r = RunGameAwaiting(folder.path(), s);
  ASSERT_EQ(r.exitCode, 0) << RunFailure(r);
  int w = 0, h = 0;
  std::vector<uint32_t> list, sheet, back;
  ASSERT_TRUE(ReadPngRgba((folder.path() / "list.png").string(), &w, &h, &list));
  ASSERT_TRUE(ReadPngRgba((folder.path() / "sheet.png").string(), &w, &h, &sheet));
  ASSERT_TRUE(ReadPngRgba((folder.path() / "back.png").string(), &w, &h, &back));
  int sheetChanged = 0, backChanged = 0;
  for (size_t i = 0; i < list.size(); ++i) {
    sheetChanged += list[i] != sheet[i];
    backChanged += list[i] != back[i];
  }
  EXPECT_GT(sheetChanged, 20000) << "the sheet covers the list";
  EXPECT_LT(backChanged, sheetChanged / 4) << "the list is back after the key";
  const std::filesystem::path keep = std::filesystem::path(VARN_BINARY_DIR) / "purchase-check" / "data-sheet";
  std::filesystem::create_directories(keep);
  for (const char* name : {"list.png", "sheet.png", "back.png"})
    std::filesystem::copy_file(folder.path() / name, keep / name, std::filesystem::copy_options::overwrite_existing);
}

}  // namespace
