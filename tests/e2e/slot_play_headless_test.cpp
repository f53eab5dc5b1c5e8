// Saved and PBEM games through the real game, headless: a hot-seat game
// saved after player 1's purchase and resumed after a restart at player 2's
// purchase, and a PBEM game saved with player 1's password in one game
// folder, loaded in another and refused there once player 1's order of
// battle changed. The snapshots are kept in slot-play-check/ of the build
// folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "../support/run_game.h"
#include "../support/snapshot_picture.h"
#include "../support/starter_copy.h"
#include "../support/temp_folder.h"
#include "platform/gamepath.h"
#include "saves/pbem_passwords.h"
#include "saves/run_packing.h"
#include "saves/save_container.h"
#include "saves/scrambler.h"

namespace {

namespace fs = std::filesystem;

// Points of the 640 by 480 page, which the 800 by 600 window shows centred.
std::string At(int x, int y) { return std::to_string(x + 80) + " " + std::to_string(y + 60); }
std::string Click(int x, int y, int after = 400) {
  return "move " + At(x, y) + "\nwait 60\nclick " + At(x, y) + "\nwait " + std::to_string(after) + "\n";
}
std::string Snapshot(const char* name) { return "move 5 595\nwait 200\nsnapshot " + std::string(name) + "\n"; }
// The line editor reads a key a pass of its loop: keys are paced.
std::string Typed(const std::string& text) {
  std::string s;
  for (char c : text) s += (c == ' ' ? std::string("key Space") : "text " + std::string(1, c)) + "\nwait 30\n";
  return s;
}
std::string Erased(int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += "key Backspace\nwait 30\n";
  return s;
}

// BATTLE, player 2 made human on the set-up screen (who commands, buys and
// deploys), CONTINUE, the battle summary, and player 1 buys the first armour
// formation.
std::string BattleToPlayer1sPurchase() {
  std::string s = "key Esc\nwait 400\n" + Click(118, 392, 800);
  for (int y : {363, 402, 439}) s += Click(367, y, 300);
  s += Click(500, 431, 1500) + "key Space\nwait 1500\n" + Snapshot("purchase1.png");
  s += Click(302, 193) + Click(70, 59) + Click(73, 44) + Click(170, 44);  // ARMOUR, a formation, BUY, EXIT
  return s + Click(406, 173, 1500);                                       // DONE: the security menu
}
// A slot row of the save lists, and the name typed over the offered one.
std::string SaveIntoSlot3(const std::string& name) {
  return Click(340, 70 + 14 * 3 + 6, 500) + Erased(35) + Typed(name) + "key Enter\nwait 1500\n";
}
// From the start menu: the saved-game list (one press) or the PBEM list
// (two), row 3 and START.
std::string StartSlot3(int listPresses, const char* listShot) {
  std::string s = "key Esc\nwait 400\n";
  for (int i = 0; i < listPresses; ++i) s += Click(118, 359, 600);
  return s + Snapshot(listShot) + Click(140, 100, 300) + Click(118, 424, 3000);
}

void Keep(const fs::path& folder, const char* prefix, std::initializer_list<const char*> names) {
  const fs::path keep = fs::path(VARN_BINARY_DIR) / "slot-play-check";
  fs::create_directories(keep);
  for (const char* n : names)
    if (fs::exists(folder / n))
      fs::copy_file(folder / n, keep / (std::string(prefix) + n), fs::copy_options::overwrite_existing);
}

std::string ReadAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The e-mail record (block 33) of a PBEM file, unscrambled and unpacked.
std::vector<uint8_t> EmailBlock(const fs::path& folder, int slot) {
  SetGameFolderRoot(folder.string());
  std::string file = ReadAll(folder / SaveFileName(kSaveKindPbem, slot, 0));
  std::vector<uint8_t> bytes(file.begin(), file.end());
  ScrambleBytes(bytes.data(), bytes.size(), 0, static_cast<int16_t>(slot), CurrentScrambleKey());
  for (size_t at = kSaveHeaderSize; at + sizeof(SaveBlockHeader) <= bytes.size();) {
    SaveBlockHeader h;
    std::memcpy(&h, bytes.data() + at, sizeof h);
    at += sizeof h;
    if (h.length < 0 || at + static_cast<size_t>(h.length) > bytes.size()) break;
    if (h.id == 33) {
      std::vector<uint8_t> email(27);
      if (h.packed)
        UnpackRuns(bytes.data() + at, static_cast<size_t>(h.length), email.data(), email.size());
      else
        std::memcpy(email.data(), bytes.data() + at, std::min<size_t>(email.size(), static_cast<size_t>(h.length)));
      return email;
    }
    at += static_cast<size_t>(h.length);
  }
  return {};
}

bool Holds(const std::string& haystack, const std::string& needle) { return haystack.find(needle) != std::string::npos; }

// The purchase screen's header (nation and points) differs between the two
// players; its buttons from EXIT down to the artillery command are the same.
constexpr int kHeaderX = 300, kHeaderY = 125, kHeaderW = 200, kHeaderH = 24;
constexpr int kButtonsX = 232, kButtonsY = 165, kButtonsW = 222, kButtonsH = 95;

TEST(SlotPlayHeadless, AHotSeatGameSavedAfterThePurchaseResumesAtPlayer2s) {
  TempGameFolder folder;
  std::string error;
  ASSERT_TRUE(CopyStarterFolder(folder.path(), &error)) << error;
  // Continue on the security menu without a password: the saved-game list.
  RunResult r = RunGame(folder.path(), BattleToPlayer1sPurchase() + Click(330, 299, 800) + Snapshot("list.png") +
                                           SaveIntoSlot3("Hill 112") + "quit\n");
  ASSERT_EQ(r.exitCode, 0) << r.stderrText;
  EXPECT_TRUE(fs::exists(folder.path() / "saved games/QxSv003.dat"));
  const std::string comment = ReadAll(folder.path() / "saved games/QxSv003.cmt");
  EXPECT_EQ(comment, "Hill 112" + std::string(192, '\0'));

  r = RunGame(folder.path(), StartSlot3(1, "saved.png") + Snapshot("resumed.png") + "quit\n");
  ASSERT_EQ(r.exitCode, 0) << r.stderrText;
  Keep(folder.path(), "hotseat-", {"purchase1.png", "list.png", "saved.png", "resumed.png"});
  const Picture purchase1 = Read(folder.path(), "purchase1.png"), saved = Read(folder.path(), "saved.png"),
                resumed = Read(folder.path(), "resumed.png");
  // The list shows the typed name in row 3, not the empty slot's text of row 2.
  int rowDifference = 0;
  for (int x = 125; x < 300; ++x)
    for (int y = 0; y < 10; ++y) rowDifference += saved.At(x + 80, 66 + 20 + y + 60) != saved.At(x + 80, 66 + 30 + y + 60);
  EXPECT_GT(rowDifference, 20);
  // START went to player 2's purchase screen.
  EXPECT_EQ(PageDifference(purchase1, resumed, kButtonsX, kButtonsY, kButtonsW, kButtonsH), 0);
  EXPECT_GT(PageDifference(purchase1, resumed, kHeaderX, kHeaderY, kHeaderW, kHeaderH), 50);
}

TEST(SlotPlayHeadless, APbemGameTravelsToAnotherFolderAndIsRefusedWithAnotherOrderOfBattle) {
  TempGameFolder a;
  std::string error;
  ASSERT_TRUE(CopyStarterFolder(a.path(), &error)) << error;
  // Player 1 sets his password on the security menu: the PBEM list.
  RunResult r = RunGame(a.path(), BattleToPlayer1sPurchase() + Click(330, 189, 500) + Typed("Tiger7") +
                                      "key Enter\nwait 300\n" + Snapshot("security.png") + Click(330, 299, 800) +
                                      SaveIntoSlot3("Our game") + "quit\n");
  ASSERT_EQ(r.exitCode, 0) << r.stderrText;
  const fs::path game = a.path() / "PBEM Games/QxEml003.dat";
  ASSERT_TRUE(fs::exists(game));
  const std::string file = ReadAll(game);
  const std::vector<uint8_t> email = EmailBlock(a.path(), 3);
  ASSERT_EQ(email.size(), 27u);
  const std::string record(email.begin(), email.end());
  for (const std::string& text : {file, record})
    for (const char* password : {"Tiger7", "TIGER7", "tiger7"}) EXPECT_FALSE(Holds(text, password)) << password;
  EXPECT_EQ(email[4], kPasswordTokenMarker) << "player 1's field holds the token";

  TempGameFolder b;
  ASSERT_TRUE(CopyStarterFolder(b.path(), &error)) << error;
  for (const char* name : {"QxEml003.dat", "QxEml003.cmt"})
    fs::copy_file(a.path() / "PBEM Games" / name, b.path() / "PBEM Games" / name);
  r = RunGame(b.path(), StartSlot3(2, "pbem.png") + Snapshot("loaded.png") + "quit\n");
  ASSERT_EQ(r.exitCode, 0) << r.stderrText;
  const Picture purchase1 = Read(a.path(), "purchase1.png"), loaded = Read(b.path(), "loaded.png");
  EXPECT_EQ(PageDifference(purchase1, loaded, kButtonsX, kButtonsY, kButtonsW, kButtonsH), 0) << "a purchase screen";
  EXPECT_GT(PageDifference(purchase1, loaded, kHeaderX, kHeaderY, kHeaderW, kHeaderH), 50) << "player 2's";

  // Player 1's order of battle in B is no longer the one he played with.
  const fs::path oob = b.path() / "game data/oobs/obat012.obf";
  std::string bytes = ReadAll(oob);
  bytes.back() = static_cast<char>(bytes.back() + 1);
  std::ofstream(oob, std::ios::binary) << bytes;
  fs::copy_file(game, b.path() / "PBEM Games/QxEml003.dat", fs::copy_options::overwrite_existing);
  r = RunGame(b.path(), StartSlot3(2, "pbem.png") + Snapshot("refused.png") + "key Space\nwait 1500\n" +
                            Snapshot("after.png") + "quit\n");
  ASSERT_EQ(r.exitCode, 0) << r.stderrText;
  Keep(a.path(), "pbem-a-", {"purchase1.png", "security.png"});
  Keep(b.path(), "pbem-b-", {"pbem.png", "loaded.png", "refused.png", "after.png"});
  const Picture list = Read(b.path(), "pbem.png"), refused = Read(b.path(), "refused.png"),
                after = Read(b.path(), "after.png");
  // The notice stands over the list's title, and afterwards the start menu
  // is back with its list, instead of the purchase.
  EXPECT_GT(PageDifference(list, refused, 100, 40, 440, 14), 500) << "the notice";
  EXPECT_EQ(PageDifference(list, after, 60, 106, 300, 210), 0) << "the list again, below the chosen row";
  EXPECT_GT(PageDifference(loaded, after, kButtonsX, kButtonsY, kButtonsW, kButtonsH), 500);
}

}  // namespace
