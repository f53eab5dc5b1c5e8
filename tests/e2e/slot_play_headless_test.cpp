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

#include "../support/page_awaits.h"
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

// Each action waits for what it brings about (the game at rest, or the
// screen it opens), never for a time.

// BATTLE, player 2 made human on the set-up screen (who commands, buys and
// deploys), CONTINUE, the battle summary, and player 1 buys the first armour
// formation.
std::string BattleToPlayer1sPurchase() {
  std::string s = "key Esc\n" + AwaitScreen("START MENU") + PageClick(118, 392) + AwaitScreen("BATTLE SET-UP");
  for (int y : {363, 402, 439}) s += PageClick(367, y);
  s += PageClick(500, 431) + KeyAndSettle("Space") + AwaitScreen("SELECT FORMATION") + PageSnapshot("purchase1.png");
  s += PageClick(302, 193) + PageClick(70, 59) + PageClick(73, 44) + PageClick(170, 44);  // ARMOUR, a formation, BUY, EXIT
  return s + PageClick(406, 173) + AwaitScreen("SECURITY MENU");                         // DONE: the security menu
}
// From the start menu: the saved-game list (one press) or the PBEM list
// (two), row 3 and START, with nothing awaited after it: what START brings
// is awaited next.
std::string StartSlot3(int listPresses, const char* listShot) {
  std::string s = "key Esc\n" + AwaitScreen("START MENU");
  for (int i = 0; i < listPresses; ++i) s += PageClick(118, 359);
  return s + PageSnapshot(listShot) + PageClick(140, 100) + PageClickOnly(118, 424);
}
// START went on to player 2's purchase: its header with player 2's nation
// (player 1 commands the U.S. Army, player 2 Russia), and the screen.
std::string Player2sPurchase(const char* shot) {
  return AwaitText("Russia  POINTS") + AwaitScreen("SELECT FORMATION") + PageSnapshot(shot);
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

// The notice of a PBEM file whose player 1 order of battle is not the one
// it was played with.
constexpr char kRefusal[] = "Player 1 Obat file different or corrupt";

TEST(SlotPlayHeadless, AHotSeatGameSavedAfterThePurchaseResumesAtPlayer2s) {
  TempGameFolder folder;
  std::string error;
  ASSERT_TRUE(CopyStarterFolder(folder.path(), &error)) << error;
  // Continue on the security menu without a password: the saved-game list.
  RunResult r = RunGameAwaiting(folder.path(), BattleToPlayer1sPurchase() + PageClick(330, 299) +
                                                  AwaitScreen("SAVE GAME LIST") + PageSnapshot("list.png") +
                                                  SaveIntoRowAwaiting(3, "Hill 112") + "quit\n");
  ASSERT_EQ(r.exitCode, 0) << RunFailure(r);
  EXPECT_TRUE(fs::exists(folder.path() / "saved games/QxSv003.dat"));
  const std::string comment = ReadAll(folder.path() / "saved games/QxSv003.cmt");
  EXPECT_EQ(comment, "Hill 112" + std::string(192, '\0'));

  r = RunGameAwaiting(folder.path(), StartSlot3(1, "saved.png") + Player2sPurchase("resumed.png") + "quit\n");
  ASSERT_EQ(r.exitCode, 0) << RunFailure(r);
  Keep(folder.path(), "hotseat-", {"purchase1.png", "list.png", "saved.png", "resumed.png"});
  const Picture saved = Read(folder.path(), "saved.png");
  // The list shows the typed name in row 3, not the empty slot's text of row 2.
  int rowDifference = 0;
  for (int x = 125; x < 300; ++x)
    for (int y = 0; y < 10; ++y) rowDifference += saved.At(x + 80, 66 + 20 + y + 60) != saved.At(x + 80, 66 + 30 + y + 60);
  EXPECT_GT(rowDifference, 20);
}

TEST(SlotPlayHeadless, APbemGameTravelsToAnotherFolderAndIsRefusedWithAnotherOrderOfBattle) {
  TempGameFolder a;
  std::string error;
  ASSERT_TRUE(CopyStarterFolder(a.path(), &error)) << error;
  // Player 1 sets his password on the security menu: the PBEM list.
  RunResult r = RunGameAwaiting(a.path(), BattleToPlayer1sPurchase() + PageClick(330, 189) + TypedAndSettled("Tiger7") +
                                              KeyAndSettle("Enter") + PageSnapshot("security.png") + PageClick(330, 299) +
                                              SaveIntoRowAwaiting(3, "Our game", "PBEM GAME LIST") + "quit\n");
  ASSERT_EQ(r.exitCode, 0) << RunFailure(r);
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
  r = RunGameAwaiting(b.path(), StartSlot3(2, "pbem.png") + Player2sPurchase("loaded.png") + "quit\n");
  ASSERT_EQ(r.exitCode, 0) << RunFailure(r);

  // Player 1's order of battle in B is no longer the one he played with.
  const fs::path oob = b.path() / "game data/oobs/obat012.obf";
  std::string bytes = ReadAll(oob);
  bytes.back() = static_cast<char>(bytes.back() + 1);
  std::ofstream(oob, std::ios::binary) << bytes;
  fs::copy_file(game, b.path() / "PBEM Games/QxEml003.dat", fs::copy_options::overwrite_existing);
  // START: the notice that refuses the file, then the start menu again
  // instead of the purchase.
  r = RunGameAwaiting(b.path(), StartSlot3(2, "pbem.png") + AwaitMessage(kRefusal) + PageSnapshot("refused.png") +
                                    KeyAndSettle("Space") + AwaitScreen("START MENU") + PageSnapshot("after.png") +
                                    "quit\n");
  ASSERT_EQ(r.exitCode, 0) << RunFailure(r);
  Keep(a.path(), "pbem-a-", {"purchase1.png", "security.png"});
  Keep(b.path(), "pbem-b-", {"pbem.png", "loaded.png", "refused.png", "after.png"});
  const Picture list = Read(b.path(), "pbem.png"), after = Read(b.path(), "after.png");
  // The start menu is back with its list.
  EXPECT_EQ(PageDifference(list, after, 60, 106, 300, 210), 0) << "the list again, below the chosen row";
}

}  // namespace
