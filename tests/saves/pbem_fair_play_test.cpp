// The fair play of PBEM games: the record store, the counting of loads and
// quits, and the check of a loaded game, code by code, over small game
// folders that each stand for one player's machine.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "../support/temp_folder.h"
#include "flow/tables.h"
#include "core/scenario_record.h"
#include "game/game_tables.h"
#include "platform/gamepath.h"
#include "core/game_records.h"
#include "saves/pbem_fair_play.h"
#include "saves/pbem_passwords.h"
#include "saves/pbem_store.h"
#include "saves/run_packing.h"
#include "saves/save_container.h"
#include "saves/scrambler.h"
#include "core/pool.h"
#include "core/random.h"
#include "core/turn_events.h"
#include "shell/tables.h"

namespace {

namespace fs = std::filesystem;

constexpr int kSlot = 7;
constexpr int kPhasePlayer2Deploys = 1, kPhaseSide0 = 3, kPhaseSide1 = 4, kPhasePlayer2Buys = 6;

// One player's machine: a game folder with the two nations' order-of-battle
// files; the store is made as the game's start-up makes it.
struct Machine {
  TempGameFolder folder;
  Machine() {
    Use();
    fs::create_directories(folder.path() / "PBEM Games");
    folder.Write("game data/OObs/obat012.obf", std::string(3000, '\x21'));
    folder.Write("game data/OObs/obat011.obf", std::string(2000, '\x42'));
    EXPECT_TRUE(CreatePbemStore());
  }
  void Use() const { SetGameFolderRoot(folder.path().string()); }
  std::string GameFile() const { return folder.Read(SaveFileName(kSaveKindPbem, kSlot, 0)); }
  void Receive(const std::string& file) const { folder.Write(SaveFileName(kSaveKindPbem, kSlot, 0), file); }
  // Saves the game here and hands the file to the other machine.
  void SendTo(const Machine& other) const {
    ASSERT_TRUE(WriteSaveFile(kSaveKindPbem, kSlot, 0, &PbemBlockList));
    other.Receive(GameFile());
  }
  // Loads the game received here, as the start menu does, and checks it; -1
  // when it does not read.
  int Load() const {
    Use();
    return ReadSaveFile(kSaveKindPbem, kSlot, 0, &PbemBlockList) ? CheckPbemLoad(kSlot) : -1;
  }
};

int32_t StoreCounterOf(int slot, StoreCounter c) {
  EXPECT_TRUE(ReadStoreRecord(slot));
  return StoreRecord.words[kStoreCounterWords[c]];
}

struct FairPlay : ::testing::Test {
  void SetUp() override {
    ResetGameTables();
    ASSERT_TRUE(PoolInit(40000000));
    RecorderEnabled = 1;
    ClockSeedingOn = 0;
    gScenario.Nation[0] = 12;
    gScenario.Nation[1] = 11;
    SetPlayerPassword(0, "alpha");
    SetPlayerPassword(1, "bravo");
  }
  void TearDown() override {
    ReleaseRecorderStreams();
    FreePackBuffer();
    PoolRelease();
    std::memset(gEmail, 0, sizeof gEmail);
    ClockSeedingOn = 1;
  }
  // A game between the two players as it stands when player 1 is to move on
  // the machine: player 1 bought there, player 2 deployed there, and the
  // store agrees with the game.
  void GameAtPlayer1sTurn() {
    gScenario.Phase = kPhasePlayer2Buys;
    CountPbemEvent(kSlot, 0, 0, 0);
    gScenario.Phase = kPhasePlayer2Deploys;
    CountPbemEvent(kSlot, 1, 0, 0);
    gScenario.Phase = kPhaseSide0;
    CountPbemEvent(kSlot, 0, 2, 1);
    CountPbemEvent(kSlot, 1, 1, 1);
  }
};

TEST_F(FairPlay, NewStoreHoldsEveryRecordAndIsNeverOverwritten) {
  Machine m;
  EXPECT_EQ(fs::file_size(m.folder.path() / kPbemStoreName), 394000u);
  for (int slot : {0, 7, 249})
    for (int c = 0; c < kStoreCounters; ++c)
      EXPECT_EQ(StoreCounterOf(slot, static_cast<StoreCounter>(c)), StoreCounterStart(slot, c)) << slot << " " << c;
  const std::string before = m.folder.Read(kPbemStoreName);
  EXPECT_TRUE(CreatePbemStore());
  EXPECT_EQ(m.folder.Read(kPbemStoreName), before);
}

// A write replaces the store whole: the slot's counters change, the other
// slots keep theirs, the filler is drawn anew. A store that cannot be read
// whole is left alone, so a damaged store never costs the other slots their
// counters.
TEST_F(FairPlay, StoreWritesKeepOtherSlotsAndRefuseAStoreTheyCannotRead) {
  Machine m;
  ASSERT_TRUE(ReadStoreRecord(4));
  StoreRecord.words[kStoreCounterWords[kStoreFails2]] = 55;
  ASSERT_TRUE(WriteStoreRecord(4));
  ASSERT_TRUE(ReadStoreRecord(3));
  const PbemSecurityRec before = StoreRecord;
  StoreRecord.words[kStoreCounterWords[kStoreLoads1]] = 9;
  ASSERT_TRUE(WriteStoreRecord(3));
  EXPECT_EQ(StoreCounterOf(3, kStoreLoads1), 9);
  EXPECT_EQ(StoreCounterOf(4, kStoreFails2), 55);
  ASSERT_TRUE(ReadStoreRecord(3));
  int filler = 0;
  for (int w = 0; w < kStoreRecordWords; ++w) filler += StoreRecord.words[w] != before.words[w];
  EXPECT_GT(filler, 100) << "the filler was drawn anew";

  struct Case {
    const char* why;
    size_t size;
  } cases[] = {{"cut short", 394000 - 10}, {"too long", 394000 + 1576}, {"empty", 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    const std::string damaged = m.folder.Read(kPbemStoreName).substr(0, std::min<size_t>(c.size, 394000)) +
                                std::string(c.size > 394000 ? c.size - 394000 : 0, '\0');
    m.folder.Write(kPbemStoreName, damaged);
    EXPECT_FALSE(WriteStoreRecord(3));
    EXPECT_NE(std::string(PbemStoreError()).find(kPbemStoreName), std::string::npos);
    EXPECT_EQ(m.folder.Read(kPbemStoreName), damaged);
  }
  // A record the store does not hold whole does not read.
  m.folder.Write(kPbemStoreName, std::string(3 * 1576 + 10, '\x01'));
  EXPECT_TRUE(ReadStoreRecord(2));
  EXPECT_FALSE(ReadStoreRecord(3));
  EXPECT_FALSE(ReadStoreRecord(250));
  EXPECT_FALSE(ReadStoreRecord(-1));
  // A store that is gone is made anew around the record written.
  fs::remove(m.folder.path() / kPbemStoreName);
  StoreRecord = PbemSecurityRec{};
  StoreRecord.words[kStoreCounterWords[kStoreQuits2]] = 4;
  ASSERT_TRUE(WriteStoreRecord(5));
  EXPECT_EQ(StoreCounterOf(5, kStoreQuits2), 4);
  EXPECT_EQ(StoreCounterOf(6, kStoreQuits2), StoreCounterStart(6, kStoreQuits2));
}

// The filler of a write as the store's format has it: record by record, word
// by word from the first, the counter words skipped, words 0..99 below 30,000
// and 100..196 below 1,000, then the generator reseeded from the clock,
// 197..299 below 32,000 and 300..393 below 100.
void DrawStoreFiller(std::vector<PbemSecurityRec>& image) {
  for (PbemSecurityRec& r : image) {
    for (int w = 0; w < kStoreRecordWords; ++w) {
      if (w == kStoreReseedWord) SeedRandomFromClock();
      if (std::find(std::begin(kStoreCounterWords), std::end(kStoreCounterWords), w) != std::end(kStoreCounterWords))
        continue;
      r.words[w] = RandomBelow(w < 100 ? 30000 : w < kStoreReseedWord ? 1000 : w < 300 ? 32000 : 100);
    }
  }
}

// The writer keeps the draws that follow a reseed, since records reseeded
// alike draw alike: the store it writes, and the generator it leaves, must be
// what drawing every word gives, whether the generator runs on, every record
// is reseeded to one seed, or queued values run out in the middle of a write.
TEST_F(FairPlay, StoreWritesDrawTheFillerWordByWord) {
  Machine m;
  std::vector<int32_t> queued(600);
  for (size_t i = 0; i < queued.size(); ++i) queued[i] = static_cast<int32_t>(i * 2654435761u);
  struct Case {
    const char* why;
    const char* seed;  // VARN_RANDOM_SEED; none: the generator is never reseeded
    bool queue;
  } cases[] = {{"the generator runs on", nullptr, false},
               {"every record reseeded alike", "4711", false},
               {"queued values, then one seed", "4711", true},
               {"queued values, no reseeding", nullptr, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    ClockSeedingOn = c.seed != nullptr;
    if (c.seed) setenv("VARN_RANDOM_SEED", c.seed, 1);
    SeedRandom(99);
    if (c.queue) QueueRandomValues(queued.data(), static_cast<int>(queued.size()));
    for (int write = 0; write < 2; ++write) {
      const std::string before = m.folder.Read(kPbemStoreName);
      ASSERT_EQ(before.size(), 394000u);
      std::vector<PbemSecurityRec> expected(kStoreSlots);
      std::memcpy(expected.data(), before.data(), before.size());
      StoreRecord = expected[kSlot];
      StoreRecord.words[kStoreCounterWords[kStoreLoads2]] = write + 30;
      expected[kSlot] = StoreRecord;
      const RandomStateRec start = RandomState;
      DrawStoreFiller(expected);
      const RandomStateRec drawn = RandomState;
      RandomState = start;
      ASSERT_TRUE(WriteStoreRecord(kSlot));
      EXPECT_EQ(RandomState.state, drawn.state);
      EXPECT_EQ(QueuedRandomValues(), drawn.queueCount - drawn.queueNext);
      EXPECT_EQ(m.folder.Read(kPbemStoreName),
                std::string(reinterpret_cast<const char*>(expected.data()), before.size()));
    }
    unsetenv("VARN_RANDOM_SEED");
    QueueRandomValues(nullptr, 0);
  }
}

TEST_F(FairPlay, CountingRecordsTheGameAndStoresBothPlayersCounters) {
  Machine m;
  GameAtPlayer1sTurn();
  EXPECT_EQ(PbemBlock.slot, kSlot);
  EXPECT_EQ(PbemBlock.loads[0], 2);
  EXPECT_EQ(PbemBlock.quits1, 1);
  EXPECT_EQ(PbemBlock.loads[1], 1);
  EXPECT_EQ(PbemBlock.quits2, 1);
  EXPECT_EQ(PbemBlock.oobSum[0], 3000 * 0x21);
  EXPECT_EQ(PbemBlock.oobSum[1], 2000 * 0x42);
  // The folders travel as fingerprints, never as the folder's name.
  EXPECT_EQ(PbemBlock.folder1[0], '#');
  EXPECT_EQ(std::strlen(PbemBlock.folder1), 33u);
  EXPECT_STREQ(PbemBlock.folder1, PbemBlock.folder2);
  EXPECT_EQ(std::string(PbemBlock.folder1).find(m.folder.path().filename().string()), std::string::npos);
  EXPECT_EQ(StoreCounterOf(kSlot, kStoreLoads1), 2);
  EXPECT_EQ(StoreCounterOf(kSlot, kStoreQuits2), 1);
  // Outside a password game, and for slots that are no PBEM slots, nothing
  // is counted.
  const std::string store = m.folder.Read(kPbemStoreName);
  CountPbemEvent(250, 0, 1, 0);
  CountPbemEvent(-1, 0, 1, 0);
  std::memset(gEmail, 0, sizeof gEmail);
  CountPbemEvent(kSlot, 0, 1, 0);
  EXPECT_EQ(PbemCounters.loads[0], 2);
  EXPECT_EQ(m.folder.Read(kPbemStoreName), store);
}

// One row per result of the check, each from a game that passes, changed in
// one way. (Code 2, a store that reads at the first look and not at the
// second, needs the file to change between two reads and has no row.)
TEST_F(FairPlay, EachCheckGivesItsCode) {
  Machine m;
  const std::string otherFolder = "#" + std::string(32, '0');
  struct Case {
    const char* why;
    std::function<void()> change;
    int slot;
    int code;
  } cases[] = {
      {"a game that passes", [] {}, kSlot, kPbemCheckPassed},
      {"a slot past the PBEM slots", [] {}, 250, kPbemCheckUnknown},
      {"a negative slot", [] {}, -1, kPbemCheckUnknown},
      {"basic security, both files right", [] { gPBEMMode = kBasicPbemSecurity; }, kSlot, kPbemCheckBasicPassed},
      {"basic security, player 1's file changed",
       [&] {
         gPBEMMode = kBasicPbemSecurity;
         m.folder.Write("game data/OObs/obat012.obf", std::string(3000, '\x22'));
         fs::remove(m.folder.path() / kPbemStoreName);
       },
       kSlot, kPbemCheckOob1Changed},
      {"no store", [&] { fs::remove(m.folder.path() / kPbemStoreName); }, kSlot, kPbemCheckUnknown},
      {"the file of another slot", [] { PbemBlock.slot = kSlot + 1; }, kSlot, kPbemCheckWrongSlot},
      {"player 1 loaded more often than the file says", [] { PbemBlock.loads[0] = 1; }, kSlot,
       kPbemCheckRecounted},
      {"player 1's file missing", [&] { fs::remove(m.folder.path() / "game data/OObs/obat012.obf"); }, kSlot,
       kPbemCheckOob1Missing},
      {"player 1's file changed", [&] { m.folder.Write("game data/OObs/obat012.obf", std::string(2999, '\x21')); },
       kSlot, kPbemCheckOob1Changed},
      {"player 2's file changed", [&] { m.folder.Write("game data/OObs/obat011.obf", std::string(2000, '\x43')); },
       kSlot, kPbemCheckOob2Changed},
      {"player 2's file missing", [&] { fs::remove(m.folder.path() / "game data/OObs/obat011.obf"); }, kSlot,
       kPbemCheckOob2Missing},
      {"player 1 plays from another folder", [&] { std::strcpy(PbemBlock.folder1, otherFolder.c_str()); }, kSlot,
       kPbemCheckFolder1Changed},
      {"player 2 plays from another folder",
       [&] {
         gScenario.Phase = kPhaseSide1;
         std::strcpy(PbemBlock.folder2, otherFolder.c_str());
       },
       kSlot, kPbemCheckFolder2Changed},
      {"an older file's folder text, in other letters",
       [&] {
         std::string upper = GameFolderRoot();
         for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
         std::strcpy(PbemBlock.folder1, upper.c_str());
       },
       kSlot, kPbemCheckPassed},
      {"a folder field without its zero", [] { std::memset(PbemBlock.folder1, 'A', sizeof PbemBlock.folder1); },
       kSlot, kPbemCheckFolder1Changed},
      {"the opponent's fails differ", [] { PbemBlock.fails2 = 1; }, kSlot, kPbemCheckOpponentReloaded},
      // Counters that disagree are counted, and the files and the folder are
      // still checked: a recount never lets a changed file or a foreign
      // folder through.
      {"counters disagree and player 1's file changed",
       [&] {
         PbemBlock.loads[0] = 1;
         m.folder.Write("game data/OObs/obat012.obf", std::string(2999, '\x21'));
       },
       kSlot, kPbemCheckOob1Changed},
      {"counters disagree and player 2's file is missing",
       [&] {
         PbemBlock.quits1 = 5;
         fs::remove(m.folder.path() / "game data/OObs/obat011.obf");
       },
       kSlot, kPbemCheckOob2Missing},
      {"counters disagree and player 1 plays from another folder",
       [&] {
         PbemBlock.loads[0] = 1;
         std::strcpy(PbemBlock.folder1, otherFolder.c_str());
       },
       kSlot, kPbemCheckFolder1Changed},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    m.folder.Write("game data/OObs/obat012.obf", std::string(3000, '\x21'));
    m.folder.Write("game data/OObs/obat011.obf", std::string(2000, '\x42'));
    fs::remove(m.folder.path() / kPbemStoreName);
    ASSERT_TRUE(CreatePbemStore());
    gPBEMMode = 0;
    ClearPbemCounters();
    std::memset(&PbemBlock, 0, sizeof PbemBlock);
    GameAtPlayer1sTurn();
    c.change();
    EXPECT_EQ(CheckPbemLoad(c.slot), c.code);
  }
  // The log of the last full check names no folder.
  const std::string log = m.folder.Read("PBEMPaths.txt");
  EXPECT_NE(log.find("Game         save slot : 7\n"), std::string::npos) << log;
  EXPECT_NE(log.find("Player 1 nation        : 12 U.S.Army\n"), std::string::npos) << log;
  EXPECT_EQ(log.find(m.folder.path().string()), std::string::npos) << log;
}

// The store and the other player's file may hold any counter: one at its
// largest is counted on without overflowing.
TEST_F(FairPlay, CountersAtTheirLargestStayThere) {
  Machine m;
  GameAtPlayer1sTurn();
  ASSERT_TRUE(ReadStoreRecord(kSlot));
  StoreRecord.words[kStoreCounterWords[kStoreFails1]] = INT32_MAX;
  ASSERT_TRUE(WriteStoreRecord(kSlot));
  PbemBlock.loads[0] = 1;  // the store disagrees: a fail is counted
  EXPECT_EQ(CheckPbemLoad(kSlot), kPbemCheckRecounted);
  EXPECT_EQ(PbemCounters.fails[0], INT32_MAX);
  EXPECT_EQ(StoreCounterOf(kSlot, kStoreFails1), INT32_MAX);
  PbemCounters.loads[1] = INT32_MAX;
  PbemCounters.quits[1] = INT32_MAX;
  CountPbemEvent(kSlot, 1, 1, 1);
  EXPECT_EQ(PbemCounters.loads[1], INT32_MAX);
  EXPECT_EQ(PbemCounters.quits[1], INT32_MAX);
}

// Player 2 loads the game he received, starts his turn, then loads the same
// file again: his store is ahead of the file, so a fail is counted for him
// and the game saved again (1). When player 1 loads the next hand-over file
// his own store knows of no such fail (10).
TEST_F(FairPlay, ALoadTakenBackIsCountedAndTheOpponentSeesIt) {
  Machine a, b;
  // Player 1 buys on machine A and sends the game.
  a.Use();
  gScenario.Phase = kPhasePlayer2Buys;
  CountPbemEvent(kSlot, 0, 0, 0);
  a.SendTo(b);
  // Player 2 buys and deploys on B.
  ClearPbemCounters();
  EXPECT_EQ(b.Load(), kPbemCheckPassed);
  gScenario.Phase = kPhasePlayer2Deploys;
  CountPbemEvent(kSlot, 1, 0, 0);
  b.SendTo(a);
  // Player 1 deploys and plays his first turn on A.
  EXPECT_EQ(a.Load(), kPbemCheckPassed);
  gScenario.Phase = kPhaseSide0;
  CountPbemEvent(kSlot, 0, 1, 0);
  gScenario.Phase = kPhaseSide1;
  CountPbemEvent(kSlot, 0, 0, 1);
  a.SendTo(b);
  const std::string turn1 = b.GameFile();
  // Player 2 starts his turn on B, then loads the same file again.
  EXPECT_EQ(b.Load(), kPbemCheckPassed);
  CountPbemEvent(kSlot, 1, 1, 0);
  b.Receive(turn1);
  EXPECT_EQ(b.Load(), kPbemCheckRecounted);
  EXPECT_EQ(PbemCounters.fails[1], 1);
  EXPECT_NE(b.GameFile(), turn1) << "the game was saved again";
  // He plays his turn from the file saved again, which carries the fail, and
  // sends it.
  ASSERT_TRUE(ReadSaveFile(kSaveKindPbem, kSlot, 0, &PbemBlockList));
  EXPECT_EQ(PbemCounters.fails[1], 1);
  gScenario.Phase = kPhaseSide0;
  CountPbemEvent(kSlot, 1, 0, 1);
  b.SendTo(a);
  EXPECT_EQ(a.Load(), kPbemCheckOpponentReloaded);
}

// The counters come from a PBEM game that was read whole, in a password game
// only; a file that is refused leaves them as they were.
TEST_F(FairPlay, CountersAreRestoredAfterAGoodPbemReadOnly) {
  Machine m;
  GameAtPlayer1sTurn();
  ASSERT_TRUE(WriteSaveFile(kSaveKindPbem, kSlot, 0, &PbemBlockList));
  const std::string good = m.GameFile();
  const PbemCountersRec saved = PbemCounters;

  PbemCounters.loads[0] = 40;
  ASSERT_TRUE(ReadSaveFile(kSaveKindPbem, kSlot, 0, &PbemBlockList));
  EXPECT_EQ(PbemCounters.loads[0], saved.loads[0]);
  EXPECT_STREQ(PbemCounters.folder[0], saved.folder[0]);

  PbemCounters.loads[0] = 40;
  m.Receive(good.substr(0, good.size() / 2));
  EXPECT_FALSE(ReadSaveFile(kSaveKindPbem, kSlot, 0, &PbemBlockList));
  EXPECT_EQ(PbemCounters.loads[0], 40);

  // A saved game (kind 1) brings no PBEM block to restore from.
  fs::create_directories(m.folder.path() / "saved games");
  ASSERT_TRUE(SetPlayerPassword(0, ""));
  ASSERT_TRUE(SetPlayerPassword(1, ""));
  ASSERT_TRUE(WriteSaveFile(kSaveKindGame, kSlot, 0, &SavedGameBlockList));
  ASSERT_TRUE(ReadSaveFile(kSaveKindGame, kSlot, 0, &SavedGameBlockList));
  EXPECT_EQ(PbemCounters.loads[0], 40);
}

}  // namespace
