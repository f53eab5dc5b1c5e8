/*
 * Checks what WriteSaveFile puts on disk for each kind of save, and what ReadSaveFile accepts,
 * refuses and changes in the game tables. A typical test fills the tables, writes a file, alters
 * its bytes or the tables, and reads it back; SaveStateBytes gives the snapshots that show whether
 * a refused read left the tables alone. Helpers build files as a header followed by blocks, each a
 * SaveBlockHeader with id, stored length and packed flag, then the stored bytes. The tables,
 * recorder streams and hooks are global, so the fixture sets them up for each test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "../support/save_state.h"
#include "../support/temp_folder.h"
#include "flow/tables.h"
#include "forces/leaders.h"
#include "forces/tables.h"
#include "game/game_tables.h"
#include "screens/tables.h"
#include "platform/gamepath.h"
#include "saves/run_packing.h"
#include "saves/scrambler.h"
#include "core/pool.h"
#include "core/turn_events.h"
#include "core/map_objects.h"
#include "shell/tables.h"

namespace {

using Bytes = std::vector<uint8_t>;

// The notice function keeps no state of its own, so the last message lands in this global. It must
// be emptied before a case that expects no refusal.
std::string gRefusal;
void NoteRefusal(const char* message) { gRefusal = message; }

struct SaveFiles : ::testing::Test {
  TempGameFolder folder;
  void SetUp() override {
    ResetGameTables();
    ASSERT_TRUE(PoolInit(40000000));
    RecorderEnabled = 1;
    for (const char* d : {"saved games", "scenarios", "maps", "campaigns", "PBEM Games", "Tournaments", "game data"})
      std::filesystem::create_directories(folder.path() / d);
    // Each entry gets its own value and none is -1, so the test of loaded preferences can tell an
    // entry taken from the file from one left at -1.
    for (int i = 0; i < 100; ++i) gPref[i] = static_cast<int16_t>(i * 3);
    gRefusal.clear();
    SaveRefusalNotice = NoteRefusal;
    // Comes last, once the tables are reset, the pool exists and the recorder is on. Tests rely on
    // the recording it leaves in stream 0.
    FillSaveState(1);
  }
  // A failed ASSERT leaves a test early, so the recorder flag and the write fault are put back
  // here too. The streams and the pack buffer are released before the pool goes.
  void TearDown() override {
    RecorderEnabled = 1;
    ReleaseRecorderStreams();
    FreePackBuffer();
    PoolRelease();
    GameWriteFault = nullptr;
  }
  Bytes File(const std::string& name) {
    Bytes b;
    EXPECT_TRUE(ReadGameFileBytes(name, &b)) << name;
    return b;
  }
  // The file's first `length` bytes of b (all of them by default).
  void Put(const std::string& name, const Bytes& b, size_t length = SIZE_MAX) {
    FILE* f = OpenGameFile(name, "wb");
    // ASSERT returns from this helper only; the calling test goes on after the failure is
    // recorded.
    ASSERT_NE(f, nullptr) << name;
    std::fwrite(b.data(), 1, std::min(length, b.size()), f);
    std::fclose(f);
  }
  // Lists whatever is in the folder, so that a temporary file left behind by a failed save shows
  // up as well.
  std::vector<std::string> FolderEntries(const char* sub) {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(folder.path() / sub))
      names.push_back(e.path().filename().string());
    return names;
  }
};

// The first offset at which two byte strings differ, -1 when equal.
long FirstDifference(const Bytes& a, const Bytes& b) {
  for (size_t i = 0; i < std::min(a.size(), b.size()); ++i)
    if (a[i] != b[i]) return static_cast<long>(i);
  // When one string is the beginning of the other, they differ where the shorter one ends: 10
  // bytes against the same 10 and 2 more gives 10.
  return a.size() == b.size() ? -1 : static_cast<long>(std::min(a.size(), b.size()));
}

// The block of SaveStateBytes(list) that holds offset `at`, to name a difference.
std::string BlockAt(long at, const SaveBlockList* list) {
  if (at < 0) return "none";
  long start = 0;
  // Adds up table sizes until the offset falls inside a row. The rows skipped must be the ones
  // SaveStateBytes leaves out, or each later block would be named wrongly.
  for (const SaveBlockRow& row : SaveBlockTable) {
    if (row.id <= 0 || row.size <= 0 || !row.data || (list && !BlockListHas(row.id, *list))) continue;
    // The streams come after the tables in the snapshot, so an offset beyond the last table is
    // reported as theirs.
    if (row.id == kRecorderStreamBlock0 || row.id == kRecorderStreamBlock1) continue;
    if (at < start + row.size) return std::string(row.name) + " byte " + std::to_string(at - start);
    start += row.size;
  }
  return "the recorded streams";
}

Bytes Header() { return Bytes(kSaveMagic, kSaveMagic + kSaveHeaderSize); }

// The length and the flag are written as given and need not agree with the stored bytes. The
// damage tests use this, for example to claim 0x7FFFFFFF bytes for a block that holds 4.
void AddBlock(Bytes* file, int32_t id, int32_t length, uint8_t packed, const Bytes& stored) {
  const SaveBlockHeader h{id, length, packed};
  const auto* p = reinterpret_cast<const uint8_t*>(&h);
  file->insert(file->end(), p, p + sizeof h);
  file->insert(file->end(), stored.begin(), stored.end());
}
// The plain form: unpacked, with the length taken from the data.
void AddBlock(Bytes* file, int32_t id, const Bytes& raw) {
  AddBlock(file, id, static_cast<int32_t>(raw.size()), 0, raw);
}

// Where each block of a plain file starts (its header) and where the last
// one ends: the places a file can be cut between two blocks.
std::vector<size_t> BlockBoundaries(const Bytes& f, size_t headerLength = kSaveHeaderSize) {
  // Entries i and i + 1 enclose one block, and the last entry is where the last block ends. The
  // step relies on the lengths in the headers, so the bytes must be a well-formed, unscrambled
  // file.
  std::vector<size_t> at;
  size_t p = headerLength;
  while (p + sizeof(SaveBlockHeader) <= f.size()) {
    at.push_back(p);
    SaveBlockHeader h;
    std::memcpy(&h, f.data() + p, sizeof h);
    p += sizeof h + static_cast<size_t>(h.length);
  }
  at.push_back(p);
  return at;
}

// The file with the stored bytes of one block replaced by raw ones (or by
// packed ones, when `packed`).
Bytes WithBlock(const Bytes& f, int32_t id, const Bytes& raw, uint8_t packed = 0) {
  // The result always starts with the current header, so the input must have one of that length
  // too. Blocks keep their order, and an id that is not in the file leaves it as it was.
  Bytes out = Header();
  const std::vector<size_t> at = BlockBoundaries(f);
  for (size_t i = 0; i + 1 < at.size(); ++i) {
    SaveBlockHeader h;
    std::memcpy(&h, f.data() + at[i], sizeof h);
    if (h.id == id)
      AddBlock(&out, id, static_cast<int32_t>(raw.size()), packed, raw);
    else
      out.insert(out.end(), f.begin() + static_cast<long>(at[i]), f.begin() + static_cast<long>(at[i + 1]));
  }
  return out;
}

// Each kind of file with the lists its writers and its readers use.
struct KindLists {
  int kind;
  const SaveBlockList* write;
  const SaveBlockList* read;
};
// The map row is the one whose lists differ: its reader also takes block 17, which its writer
// leaves out.
const KindLists kKindLists[] = {
    {kSaveKindGame, &SavedGameBlockList, &SavedGameBlockList},
    {kSaveKindScenario, &DefaultBlockList, &DefaultBlockList},
    {kSaveKindMap, &MapWriteBlockList, &MapReadBlockList},
    {kSaveKindCampaignBattle, &DefaultBlockList, &DefaultBlockList},
    {kSaveKindCampaignMap, &CampaignMapBlockList, &CampaignMapBlockList},
    {kSaveKindPbem, &PbemBlockList, &PbemBlockList},
    {kSaveKindTournament, &DefaultBlockList, &DefaultBlockList},
};

SaveBlockList ListOf(std::initializer_list<int32_t> ids) {
  SaveBlockList list{};
  for (int32_t id : ids) AddSaveBlockId(id, &list);
  return list;
}

// Compares a small file with bytes put together by hand, which fixes the format itself. The blocks
// are expected in the order of the list, 16, 38, 2, and not sorted by number.
TEST_F(SaveFiles, SmallStateIsWrittenByteForByte) {
  gBeach = 1;
  gMaxX = 100;
  for (auto& column : gTerrain)
    for (TileCode& t : column) t = kNoTile;
  const SaveBlockList list = ListOf({16, 38, 2});
  ASSERT_TRUE(WriteSaveFile(kSaveKindGame, 7, 0, &list));

  Bytes expected = Header();
  AddBlock(&expected, 16, {1});
  AddBlock(&expected, 38, {100, 0, 0, 0});
  Bytes runs;
  // The terrain is 64,000 bytes of 0xFF. A count byte of 128 + n means a run of n, at most 127:
  // 503 full runs cover 63,881 bytes, and the remaining 119 give the count byte 247. That makes
  // 504 pairs, or 1,008 stored bytes.
  for (int i = 0; i < 503; ++i) runs.insert(runs.end(), {255, 0xFF});
  runs.insert(runs.end(), {247, 0xFF});
  AddBlock(&expected, 2, 1008, 1, runs);
  EXPECT_EQ(File("saved games/QxSv007.dat"), expected);
}

// Numbers are padded but never cut: map 7 becomes 07 while 123 stays whole. The third argument
// shows only in the campaign names, and both campaign kinds give the same name for the same
// numbers. An unknown kind has no name, and a negative number is refused for writing and reading.
TEST_F(SaveFiles, FileNamesOfEveryKind) {
  EXPECT_EQ(SaveFileName(1, 3, 0), "saved games/QxSv003.dat");
  EXPECT_EQ(SaveFileName(2, 999, 0), "scenarios/qxscn999.dat");
  EXPECT_EQ(SaveFileName(3, 7, 0), "maps/qxmap07.dat");
  EXPECT_EQ(SaveFileName(3, 123, 0), "maps/qxmap123.dat");
  EXPECT_EQ(SaveFileName(4, 12, 5), "campaigns/C012s005.dat");
  EXPECT_EQ(SaveFileName(5, 12, 5), "campaigns/C012s005.dat");
  EXPECT_EQ(SaveFileName(6, 4, 0), "PBEM Games/QxEml004.dat");
  EXPECT_EQ(SaveFileName(7, 42, 0), "Tournaments/QxTScn042.dat");
  EXPECT_EQ(SaveFileName(8, 1, 0), "");
  EXPECT_FALSE(WriteSaveFile(kSaveKindGame, -1, 0, nullptr));
  EXPECT_FALSE(ReadSaveFile(kSaveKindGame, -1, 0, nullptr));
}

TEST_F(SaveFiles, BlockListsHoldTheirIds) {
  // Zero marks an empty slot, so the slots that hold zero are left out before comparing.
  auto ids = [](const SaveBlockList& list) {
    std::vector<int32_t> out;
    for (int32_t id : list)
      if (id) out.push_back(id);
    return out;
  };
  std::vector<int32_t> def;
  for (int id = 1; id <= 43; ++id) def.push_back(id);
  for (int id : {51, 52, 53, 54, 56, 57, 59, 60, 61, 62}) def.push_back(id);
  EXPECT_EQ(ids(DefaultBlockList), def);
  // The lists build on each other: a saved game adds 48 to 50 to the default list, and PBEM adds
  // 55 and 58 to that.
  std::vector<int32_t> saved = def;
  saved.insert(saved.end(), {48, 49, 50});
  EXPECT_EQ(ids(SavedGameBlockList), saved);
  saved.insert(saved.end(), {55, 58});
  EXPECT_EQ(ids(PbemBlockList), saved);
  EXPECT_EQ(ids(MapWriteBlockList), (std::vector<int32_t>{2, 3, 4, 5, 6, 7, 8, 16, 20, 28, 29, 38, 39, 48, 54}));
  EXPECT_EQ(ids(MapReadBlockList), (std::vector<int32_t>{2, 3, 4, 5, 6, 7, 8, 16, 17, 20, 28, 29, 38, 39, 48, 54}));
  EXPECT_EQ(ids(CampaignMapBlockList), (std::vector<int32_t>{2, 3, 4, 5, 6, 7, 8, 9, 16, 17, 20, 28, 29, 38, 39, 52}));

  SaveBlockList list{};
  EXPECT_TRUE(AddSaveBlockId(5, &list));
  EXPECT_TRUE(AddSaveBlockId(5, &list));
  EXPECT_EQ(ids(list), std::vector<int32_t>{5});
  // Id 5 and the sixty ids from 100 to 159 fill all 61 slots. A new id then fails, while an id
  // already in the list still succeeds because it needs no slot.
  for (int id = 100; id < 160; ++id) EXPECT_TRUE(AddSaveBlockId(id, &list));
  EXPECT_FALSE(AddSaveBlockId(7, &list));
  EXPECT_TRUE(AddSaveBlockId(5, &list));
  EXPECT_FALSE(BlockListHas(0, list));
  EXPECT_EQ(FindSaveBlock(47), -1);
  EXPECT_EQ(FindSaveBlock(0), -1);
  EXPECT_EQ(SaveBlockTable[FindSaveBlock(62)].size, 4);
}

// State 11 is written, state 12 takes its place, and the read has to bring 11 back. The two states
// must differ, or a block that was never read would go unnoticed. The second write then has to
// give the first file again.
TEST_F(SaveFiles, SaveLoadSaveGivesTheSameBytesForEveryKind) {
  for (const KindLists& c : kKindLists) {
    FillSaveState(11);
    // A map carries the stream records without the streams, which a load
    // then closes: maps come from editing, where nothing records.
    if (c.kind == kSaveKindMap)
      for (int s = 0; s < kRecorderStreams; ++s) FreeRecorderStream(s);
    if (c.kind == kSaveKindPbem) std::strcpy(reinterpret_cast<char*>(gEmail + 4), "secret");
    ASSERT_TRUE(WriteSaveFile(c.kind, 3, 2, c.write)) << c.kind;
    const Bytes first = File(SaveFileName(c.kind, 3, 2));
    const Bytes state = SaveStateBytes(c.write);

    FillSaveState(12);
    if (c.kind == kSaveKindPbem) std::strcpy(reinterpret_cast<char*>(gEmail + 4), "secret");
    ASSERT_TRUE(ReadSaveFile(c.kind, 3, 2, c.read)) << c.kind << " " << SaveFileError();
    EXPECT_EQ(FirstDifference(File(SaveFileName(c.kind, 3, 2)), first), -1) << "the read changed the file " << c.kind;
    // Both snapshots use the list of the writer, so tables the file does not carry, which rightly
    // keep state 12, are not compared.
    const long differs = FirstDifference(SaveStateBytes(c.write), state);
    EXPECT_EQ(differs, -1) << c.kind << ": " << BlockAt(differs, c.write);
    ASSERT_TRUE(WriteSaveFile(c.kind, 3, 2, c.write)) << c.kind;
    EXPECT_EQ(FirstDifference(File(SaveFileName(c.kind, 3, 2)), first), -1) << c.kind;
  }
}

// A file cut exactly between two blocks would load as a mix of two games:
// the blocks present would replace their tables and the rest keep the
// running game's. Every such cut that loses a block the reader takes, down
// to the header alone, is refused and changes nothing; the whole file loads.
TEST_F(SaveFiles, AFileCutAtABlockBoundaryIsRefusedForEveryKind) {
  for (const KindLists& c : kKindLists) {
    SCOPED_TRACE(testing::Message() << "kind " << c.kind);
    FillSaveState(21);
    ASSERT_TRUE(WriteSaveFile(c.kind, 4, 1, c.write));
    const std::string name = SaveFileName(c.kind, 4, 1);
    const Bytes whole = File(name);
    // Tournament files are scrambled on disk; the blocks are found in the
    // plain bytes, and a cut of the scrambled file is the same cut.
    Bytes plain = whole;
    // Running the scrambler again with the same key gives the plain bytes back.
    if (IsSaveScrambled(name)) ScrambleBytes(plain.data(), plain.size(), 0, 4, CurrentScrambleKey());
    const std::vector<size_t> cuts = BlockBoundaries(plain);
    ASSERT_GT(cuts.size(), 2u);
    // The walk ends exactly at the file's size only if the bytes were unscrambled correctly and
    // the block lengths add up.
    ASSERT_EQ(cuts.back(), whole.size());
    FillSaveState(22);
    const Bytes before = SaveStateBytes(c.read);
    int refused = 0;
    // A cut at entry i keeps the blocks before i. The first pass therefore leaves the header
    // alone, and the last one loses only the final block.
    for (size_t i = 0; i + 1 < cuts.size(); ++i) {
      bool losesTaken = false;
      // Looks through the blocks from the cut onward for one that the reader's list names. The id
      // is the first field of a block header.
      for (size_t j = i; j + 1 < cuts.size(); ++j) {
        int32_t id;
        std::memcpy(&id, plain.data() + cuts[j], sizeof id);
        losesTaken = losesTaken || BlockListHas(id, *c.read);
      }
      if (!losesTaken) continue;  // what the reader takes is all there
      ++refused;
      Put(name, whole, cuts[i]);
      ASSERT_FALSE(ReadSaveFile(c.kind, 4, 1, c.read)) << "cut at byte " << cuts[i];
      EXPECT_NE(SaveFileError().find("is cut short"), std::string::npos) << SaveFileError();
      ASSERT_TRUE(SaveStateBytes(c.read) == before) << "cut at byte " << cuts[i];
    }
    // Keeps the test from passing with hardly a cut tried, which could happen if the loop skipped
    // nearly all of them.
    EXPECT_GT(refused, 10);
    Put(name, whole);
    EXPECT_TRUE(ReadSaveFile(c.kind, 4, 1, c.read)) << SaveFileError();
  }
}

TEST_F(SaveFiles, PbemAndTournamentFilesAreScrambledOnDiskOnly) {
  std::strcpy(reinterpret_cast<char*>(gEmail + 4), "one");
  ASSERT_TRUE(WriteSaveFile(kSaveKindPbem, 9, 0, &PbemBlockList));
  EXPECT_TRUE(IsSaveScrambled("PBEM Games/QxEml009.dat"));
  // The scrambled bytes no longer begin with a known header, so no header length can be told from
  // the raw file.
  EXPECT_EQ(SaveHeaderLength("PBEM Games/QxEml009.dat"), -1);

  // With a computer side the PBEM file stays plain; a tournament file with
  // only player 2's password is allowed and scrambled.
  SideIsComputer[1] = 1;
  ASSERT_TRUE(WriteSaveFile(kSaveKindPbem, 10, 0, &PbemBlockList));
  EXPECT_FALSE(IsSaveScrambled("PBEM Games/QxEml010.dat"));
  SideIsComputer[1] = 0;
  // Player 1's password has to go first, because a tournament file is refused while it is set.
  std::memset(gEmail, 0, sizeof gEmail);
  std::strcpy(reinterpret_cast<char*>(gEmail + 14), "two");
  ASSERT_TRUE(WriteSaveFile(kSaveKindTournament, 1, 0, nullptr));
  EXPECT_TRUE(IsSaveScrambled("Tournaments/QxTScn001.dat"));
  EXPECT_TRUE(gRefusal.empty());
}

// The passwords start at byte 4 of gEmail for player 0 and at byte 14 for player 1. The kind of
// file and the player decide together: a tournament file is refused with the first password but
// written with the second alone.
TEST_F(SaveFiles, PasswordGamesWriteOnlyTheirOwnFiles) {
  struct Case {
    int player;  // whose password is set
    int kind;
    const char* refusal;  // nullptr: written
  } cases[] = {
      {0, kSaveKindGame, "Email Games may only be saved in first 5 slots.  Press any key to continue playing..."},
      {1, kSaveKindScenario, "Email Games may only be saved in first 5 slots.  Press any key to continue playing..."},
      {0, kSaveKindTournament, "File save failed!.  Press any key to continue ..."},
      {1, kSaveKindTournament, nullptr},
      {0, kSaveKindPbem, nullptr},
  };
  for (const Case& c : cases) {
    std::memset(gEmail, 0, sizeof gEmail);
    gEmail[c.player == 0 ? 4 : 14] = 'p';
    gRefusal.clear();
    // Both tournament cases use the same slot. Removing the file lets the check for its existence
    // speak for this case only.
    std::filesystem::remove(folder.path() / SaveFileName(c.kind, 2, 0));
    EXPECT_EQ(WriteSaveFile(c.kind, 2, 0, nullptr), c.refusal == nullptr) << c.kind;
    EXPECT_EQ(gRefusal, c.refusal ? c.refusal : "") << c.kind;
    EXPECT_EQ(GameFileExists(SaveFileName(c.kind, 2, 0)), c.refusal == nullptr) << c.kind;
  }
}

TEST_F(SaveFiles, DamagedFilesAreRefusedAndChangeNoTable) {
  const Bytes good16 = {1};
  struct Case {
    const char* what;
    Bytes file;
  };
  auto with = [&](auto&& add) {
    Bytes f = Header();
    AddBlock(&f, 16, good16);  // a good block first: it must not be taken either
    add(f);
    return f;
  };
  Bytes badMagic = Header();
  badMagic[0] = 'X';
  AddBlock(&badMagic, 16, good16);
  // Block 38 is a table of 4 bytes, so 5 are too many. The truncated packed block starts with a
  // count of 10 literal bytes and holds only 2, and a packed flag may be 0 or 1 but not 2.
  const Case cases[] = {
      {"short file", Bytes(kSaveMagic, kSaveMagic + 15)},
      {"bad magic", badMagic},
      {"negative length", with([](Bytes& f) { AddBlock(&f, 38, -4, 0, {1, 2, 3, 4}); })},
      {"huge length", with([](Bytes& f) { AddBlock(&f, 38, 0x7FFFFFFF, 0, {1, 2, 3, 4}); })},
      {"longer than its table", with([](Bytes& f) { AddBlock(&f, 38, {1, 2, 3, 4, 5}); })},
      {"longer than the file", with([](Bytes& f) { AddBlock(&f, 38, 4, 0, {1, 2}); })},
      {"truncated packed block", with([](Bytes& f) { AddBlock(&f, 2, 3, 1, {10, 1, 2}); })},
      {"cut header", with([](Bytes& f) { f.insert(f.end(), {38, 0, 0}); })},
      {"unknown block", with([](Bytes& f) { AddBlock(&f, 47, {1}); })},
      {"bad packed flag", with([](Bytes& f) { AddBlock(&f, 38, 4, 2, {1, 2, 3, 4}); })},
  };
  // The good block in front of the damage holds 1. A reader that stored blocks as it went would
  // turn this 0 into 1, and the snapshots would differ.
  gBeach = 0;
  for (const Case& c : cases) {
    Put("saved games/QxSv001.dat", c.file);
    const Bytes before = SaveStateBytes();
    EXPECT_FALSE(ReadSaveFile(kSaveKindGame, 1, 0, &SavedGameBlockList)) << c.what;
    EXPECT_FALSE(SaveFileError().empty()) << c.what;
    EXPECT_TRUE(SaveStateBytes() == before) << c.what;
    EXPECT_EQ(RecorderBuffers[0] != nullptr, true) << "the recording survives: " << c.what;
  }
  EXPECT_FALSE(ReadSaveFile(kSaveKindGame, 55, 0, nullptr)) << "missing file";
}

// A table's block that holds fewer bytes than the table, and is not the
// smaller block of an earlier version, was cut or spoilt: taking it would
// leave the rest of the table as the running game had it. Raw or packed, the
// file is refused with the block named and nothing changes.
TEST_F(SaveFiles, ABlockThatDoesNotFillItsTableIsRefused) {
  ASSERT_TRUE(WriteSaveFile(kSaveKindGame, 1, 0, &SavedGameBlockList));
  const Bytes good = File("saved games/QxSv001.dat");
  const Bytes terrain(reinterpret_cast<const uint8_t*>(gTerrain),
                      reinterpret_cast<const uint8_t*>(gTerrain) + sizeof gTerrain);
  // A packed block of runs that gives 1,020 bytes of the 64,000.
  Bytes packedShort;
  for (int i = 0; i < 8; ++i) packedShort.insert(packedShort.end(), {255, 7});  // 8 runs of 127
  packedShort.insert(packedShort.end(), {132, 7});                              // and 4
  struct Case {
    const char* what;
    Bytes file;
    const char* error;
  };
  // Block 25 takes 2,000 bytes now and 1,000 in older files, so 1,500 matches neither and cannot
  // be explained by age.
  const Case cases[] = {
      {"raw terrain cut to 100 bytes", WithBlock(good, 2, Bytes(terrain.begin(), terrain.begin() + 100)),
       "block 2 holds 100 bytes, its table 64000"},
      {"raw terrain one byte short", WithBlock(good, 2, Bytes(terrain.begin(), terrain.end() - 1)),
       "block 2 holds 63999 bytes"},
      {"raw unit experience of neither size", WithBlock(good, 25, Bytes(1500, 3)), "block 25 holds 1500 bytes"},
      {"packed terrain that fills 1,020 bytes", WithBlock(good, 2, packedShort, 1), "block 2 holds 1020 bytes"},
  };
  // The tables now differ from the file, so a block taken before the refusal would show in the
  // snapshot.
  FillSaveState(7);
  const Bytes before = SaveStateBytes(&SavedGameBlockList);
  for (const Case& c : cases) {
    Put("saved games/QxSv002.dat", c.file);
    EXPECT_FALSE(ReadSaveFile(kSaveKindGame, 2, 0, &SavedGameBlockList)) << c.what;
    EXPECT_NE(SaveFileError().find(c.error), std::string::npos) << c.what << ": " << SaveFileError();
    EXPECT_TRUE(SaveStateBytes(&SavedGameBlockList) == before) << c.what;
  }
  // The whole file still loads.
  Put("saved games/QxSv002.dat", good);
  EXPECT_TRUE(ReadSaveFile(kSaveKindGame, 2, 0, &SavedGameBlockList)) << SaveFileError();
}

// A unit in play whose links point outside the tables (a formation past
// 399, a negative leader, a carrier past 999...) marks a damaged file: it is
// refused with its reason before any table is taken.
TEST_F(SaveFiles, AUnitLinkingOutsideTheTablesIsRefused) {
  ASSERT_TRUE(WriteSaveFile(kSaveKindGame, 1, 0, &SavedGameBlockList));
  const Bytes good = File("saved games/QxSv001.dat");
  struct Case {
    const char* what;
    // A spoiler changes one field of a copied unit, so each file has a single bad link and the
    // reason given must name it.
    void (*spoil)(UnitRec&);
  };
  // The values built from the row constants are the first index past the end of their table, which
  // tests the upper limit exactly.
  const Case cases[] = {
      {"formation", [](UnitRec& u) { u.formation = kFormationRows; }},
      {"leader", [](UnitRec& u) { u.leader = -2; }},
      {"carrier", [](UnitRec& u) { u.carrier = kUnitRows; }},
      {"next passenger", [](UnitRec& u) { u.nextPassenger = 4000; }},
      {"crew", [](UnitRec& u) { u.crewLink = -7; }},
      {"spotter", [](UnitRec& u) { u.spotter = 1000; }},
      {"type row", [](UnitRec& u) { u.typeRow = kUnitTypeRows; }},
      {"weapon row", [](UnitRec& u) { u.weapons[3] = kWeaponRows; }},
  };
  for (const Case& c : cases) {
    // Copied afresh for each case. gUnit itself stays as it was because each of these files is
    // refused, so the damage of one case does not carry over to the next.
    Bytes units(reinterpret_cast<const uint8_t*>(gUnit), reinterpret_cast<const uint8_t*>(gUnit) + sizeof gUnit);
    UnitRec u;
    std::memcpy(&u, units.data() + 300 * sizeof u, sizeof u);
    ASSERT_TRUE(u.inPlay);
    c.spoil(u);
    std::memcpy(units.data() + 300 * sizeof u, &u, sizeof u);
    Put("saved games/QxSv002.dat", WithBlock(good, 1, units));
    const Bytes before = SaveStateBytes();
    EXPECT_FALSE(ReadSaveFile(kSaveKindGame, 2, 0, &SavedGameBlockList)) << c.what;
    EXPECT_NE(SaveFileError().find(std::string("unit 300 has a link out of range (") + c.what + ")"), std::string::npos)
        << SaveFileError();
    EXPECT_TRUE(SaveStateBytes() == before) << c.what;
  }
  // A row not in play holds nothing to check.
  Bytes units(reinterpret_cast<const uint8_t*>(gUnit), reinterpret_cast<const uint8_t*>(gUnit) + sizeof gUnit);
  UnitRec u;
  std::memcpy(&u, units.data() + 301 * sizeof u, sizeof u);
  ASSERT_FALSE(u.inPlay);
  // The same kind of damage in row 300 would have the file refused; here it loads, because this
  // row is not in play.
  u.carrier = 5000;
  std::memcpy(units.data() + 301 * sizeof u, &u, sizeof u);
  Put("saved games/QxSv002.dat", WithBlock(good, 1, units));
  EXPECT_TRUE(ReadSaveFile(kSaveKindGame, 2, 0, &SavedGameBlockList)) << SaveFileError();
}

// A game in progress comes back with the identification tags it was saved
// with: the tag of an enemy the other side has seen stays shown.
TEST_F(SaveFiles, AGameLoadsWithTheTagsItWasSavedWith) {
  LocRec& tag = gLoc[kLocIdTagFirst + 300];
  tag.hidden = 0;
  tag.picture1 = 1234;
  ASSERT_TRUE(WriteSaveFile(kSaveKindGame, 1, 0, &SavedGameBlockList));
  const Bytes first = File("saved games/QxSv001.dat");
  // Changed after saving, so the tag can be visible again only if the read restores it from the
  // file.
  tag.hidden = 1;
  ASSERT_TRUE(ReadSaveFile(kSaveKindGame, 1, 0, &SavedGameBlockList)) << SaveFileError();
  EXPECT_EQ(int{gLoc[kLocIdTagFirst + 300].hidden}, 0);
  EXPECT_EQ(int{gLoc[kLocIdTagFirst + 300].picture1}, 1234);
  ASSERT_TRUE(WriteSaveFile(kSaveKindGame, 1, 0, &SavedGameBlockList));
  EXPECT_EQ(FirstDifference(File("saved games/QxSv001.dat"), first), -1);
}

TEST_F(SaveFiles, ReadingTakesListedBlocksOnly) {
  Bytes f = Header();
  AddBlock(&f, 16, {1});
  AddBlock(&f, 20, {1});
  gBeach = gWideRiver = 0;
  // The file also carries block 20. A block that is valid but not listed is skipped without an
  // error, so gWideRiver stays 0.
  const SaveBlockList onlyBeach = ListOf({16});
  Put("maps/qxmap02.dat", f);
  ASSERT_TRUE(ReadSaveFile(kSaveKindMap, 2, 0, &onlyBeach));
  EXPECT_EQ(gBeach, 1);
  EXPECT_EQ(gWideRiver, 0);

  // Only the first 61 blocks count: a damaged 62nd is never looked at.
  Bytes many = Header();
  // All 61 blocks have the same id and hold 0 to 60, each replacing the one before, so a result of
  // 60 shows that the last of them was taken. Block 47 is unknown and would have the file refused
  // if it were reached.
  for (int i = 0; i < 61; ++i) AddBlock(&many, 20, {static_cast<uint8_t>(i)});
  AddBlock(&many, 47, {1});
  Put("maps/qxmap03.dat", many);
  const SaveBlockList onlyRiver = ListOf({20});
  ASSERT_TRUE(ReadSaveFile(kSaveKindMap, 3, 0, &onlyRiver)) << SaveFileError();
  EXPECT_EQ(gWideRiver, 60);
}

TEST_F(SaveFiles, OlderHeaderAndSixteenBitPoints) {
  // The older header is 12 bytes: the first 11 of the current one, then a zero.
  Bytes f(kSaveMagic, kSaveMagic + 11);
  f.push_back(0);
  // Low byte first: 0x01F4 is 500.
  AddBlock(&f, 13, {0xF4, 0x01});  // 500
  AddBlock(&f, 14, {0, 0});
  gAllowed = 7;
  gSpent = 9;
  Put("saved games/QxSv004.dat", f);
  EXPECT_EQ(SaveHeaderLength("saved games/QxSv004.dat"), 12);
  ASSERT_TRUE(ReadSaveFile(kSaveKindGame, 4, 0, nullptr)) << SaveFileError();
  // The 16-bit value ends up in gAllowed, and the old field is 0 again. The zero stored in block
  // 14 does not replace the 9 already in gSpent.
  EXPECT_EQ(gAllowed, 500);
  EXPECT_EQ(gSpent, 9);
  EXPECT_EQ(OldgAllowed, 0);
}

TEST_F(SaveFiles, OlderHalfSizeExperienceAndNameBlocks) {
  // Earlier files kept experience for rows 0..499 and names for nations 0..98.
  ASSERT_TRUE(WriteSaveFile(kSaveKindGame, 5, 0, nullptr));
  Bytes f = File("saved games/QxSv005.dat");
  // 1,000 bytes are 500 experience values of 16 bits, each 0x0303. The 4,000 bytes of block 24 are
  // 500 rows of four such values, and the 9,900 of block 23 are 99 nations with 100 names each.
  f = WithBlock(f, 25, Bytes(1000, 3));
  f = WithBlock(f, 24, Bytes(4000, 5));
  f = WithBlock(f, 23, Bytes(9900, 1));
  // These rows lie beyond what the shorter blocks cover. They start non-zero so that the test can
  // see the read clear them.
  gUnitExp[999] = 77;
  gLeadExp[999][3] = 77;
  gNameUsed[9999] = 1;
  Put("saved games/QxSv005.dat", f);
  ASSERT_TRUE(ReadSaveFile(kSaveKindGame, 5, 0, nullptr)) << SaveFileError();
  EXPECT_EQ(gUnitExp[499], 0x0303);
  EXPECT_EQ(gUnitExp[500], 0) << "rows the file knew nothing of start empty";
  EXPECT_EQ(gUnitExp[999], 0);
  EXPECT_EQ(gLeadExp[499][3], 0x0505);
  EXPECT_EQ(gLeadExp[999][3], 0);
  EXPECT_EQ(gNameUsed[9899], 1);
  EXPECT_EQ(gNameUsed[9999], 0);
  // Written again, every row is kept.
  gUnitExp[999] = 12;
  ASSERT_TRUE(WriteSaveFile(kSaveKindGame, 6, 0, nullptr));
  gUnitExp[999] = 0;
  ASSERT_TRUE(ReadSaveFile(kSaveKindGame, 6, 0, nullptr)) << SaveFileError();
  EXPECT_EQ(gUnitExp[999], 12);
}

TEST_F(SaveFiles, LoadedPreferencesFollowTheKindAndTheSides) {
  ASSERT_TRUE(WriteSaveFile(kSaveKindGame, 5, 0, nullptr));  // gPref[i] = 3 i
  // With -1 in the table and 3 i in the file, each entry shows where it came from: entry 20 is a
  // rule of the game and becomes 60, while entry 0 is the player's own and stays -1.
  for (int16_t& p : gPref) p = -1;
  ASSERT_TRUE(ReadSaveFile(kSaveKindGame, 5, 0, nullptr));
  for (int i = 0; i < 100; ++i) {
    const bool rule = (i >= 9 && i <= 16) || (i >= 20 && i <= 33) || i == 35 || i == 38 || i == 39 || i == 41 ||
                      i == 80 || i == 81;
    EXPECT_EQ(gPref[i], rule ? 3 * i : -1) << i;
  }
  // A game with a computer side keeps all of the player's own preferences.
  gEmail[3] = 1;
  ASSERT_TRUE(WriteSaveFile(kSaveKindGame, 5, 0, nullptr));
  for (int16_t& p : gPref) p = -1;
  ASSERT_TRUE(ReadSaveFile(kSaveKindGame, 5, 0, nullptr));
  for (int i = 0; i < 100; ++i) EXPECT_EQ(gPref[i], -1) << i;
}

TEST_F(SaveFiles, MapReadTakesUnusedUnitsOffTheMap) {
  gUnit[4].inPlay = 0;
  gLoc[4].column = 10;
  gLoc[4].row = 12;
  gUnit[5].inPlay = 1;
  gLoc[5].column = 11;
  // MapWriteBlockList leaves out block 17 although the map reader takes it, so it is added here to
  // have the places come from the file.
  SaveBlockList list = MapWriteBlockList;
  AddSaveBlockId(17, &list);
  ASSERT_TRUE(WriteSaveFile(kSaveKindMap, 1, 0, &list));
  ASSERT_TRUE(ReadSaveFile(kSaveKindMap, 1, 0, &MapReadBlockList));
  // Unit 4 is not in play and loses its place, while unit 5 is in play and keeps column 11.
  EXPECT_EQ(+gLoc[4].column, -1);
  EXPECT_EQ(+gLoc[4].row, -1);
  EXPECT_EQ(+gLoc[5].column, 11);
}

TEST_F(SaveFiles, ScenarioIsRefusedInAPasswordGameBeforeAnyBlockIsTaken) {
  // The file's own passwords decide.
  std::strcpy(reinterpret_cast<char*>(gEmail + 14), "two");
  // A scenario cannot be written while a password is set, so the file is made as a PBEM save and
  // copied under a scenario's name.
  ASSERT_TRUE(WriteSaveFile(kSaveKindPbem, 0, 0, nullptr));
  std::filesystem::copy_file(folder.path() / "PBEM Games/QxEml000.dat", folder.path() / "scenarios/qxscn000.dat");
  // The running game has no password now, so the refusal cannot be due to its own.
  std::memset(gEmail, 0, sizeof gEmail);
  FillSaveState(5);
  const Bytes before = SaveStateBytes();
  EXPECT_FALSE(ReadSaveFile(kSaveKindScenario, 0, 0, nullptr));
  EXPECT_TRUE(SaveStateBytes() == before);

  // A scenario without passwords loads into a game without them.
  ASSERT_TRUE(WriteSaveFile(kSaveKindScenario, 1, 0, nullptr));
  EXPECT_TRUE(ReadSaveFile(kSaveKindScenario, 1, 0, nullptr));
}

TEST_F(SaveFiles, RecordingsNeedTheRecorderAndComeBackWithinTheirBuffers) {
  ASSERT_TRUE(WriteSaveFile(kSaveKindGame, 6, 0, &SavedGameBlockList));
  const int32_t recorded = gRecChannel[0].writePos;
  ASSERT_GT(recorded, 0);

  // A file that holds recordings is refused as a whole when the recorder is off, rather than
  // loaded without them.
  RecorderEnabled = 0;
  const Bytes before = SaveStateBytes();
  EXPECT_FALSE(ReadSaveFile(kSaveKindGame, 6, 0, &SavedGameBlockList));
  EXPECT_TRUE(SaveStateBytes() == before);
  RecorderEnabled = 1;

  // Stream records that claim more than was stored.
  gRecChannel[0].writePos = kRecorderStreamSize - 10;
  gRecChannel[0].capacity = 77;
  gRecChannel[0].readPos = kRecorderStreamSize - 20;
  gRecChannel[2] = RecorderStreamRec{500, 400, 0, 0, 1, 1};
  Bytes f = WithBlock(File("saved games/QxSv006.dat"), 48,
                      Bytes(reinterpret_cast<const uint8_t*>(gRecChannel),
                            reinterpret_cast<const uint8_t*>(gRecChannel) + sizeof gRecChannel));
  f = WithBlock(f, 49, Bytes(RecorderBuffers[0], RecorderBuffers[0] + recorded));
  Put("saved games/QxSv008.dat", f);
  ASSERT_TRUE(ReadSaveFile(kSaveKindGame, 8, 0, &SavedGameBlockList)) << SaveFileError();
  EXPECT_EQ(+gRecChannel[0].capacity, kRecorderStreamSize);
  EXPECT_EQ(+gRecChannel[0].writePos, recorded);
  EXPECT_LE(+gRecChannel[0].readPos, recorded);
  EXPECT_EQ(+gRecChannel[2].open, 0);
  EXPECT_EQ(+gRecChannel[2].writePos, 0);
  EXPECT_EQ(RecorderBuffers[2], nullptr);
}

TEST_F(SaveFiles, AFailedSaveKeepsThePreviousFile) {
  ASSERT_TRUE(WriteSaveFile(kSaveKindGame, 3, 0, &SavedGameBlockList));
  const Bytes good = File("saved games/QxSv003.dat");
  const Bytes goodState = SaveStateBytes(&SavedGameBlockList);

  // The fault function captures nothing, so what it needs to know has to be static.
  static int failAt;
  static int calls;
  static GameWriteStep failStep;
  // The write calls chosen lie at the start, in the middle and late in the file. Flush and rename
  // come after the data, when it would be easiest to lose the old file.
  struct Point {
    GameWriteStep step;
    int call;  // the write call that fails
  } points[] = {{GameWriteStep::Write, 0}, {GameWriteStep::Write, 1}, {GameWriteStep::Write, 40},
                {GameWriteStep::Write, 105}, {GameWriteStep::Flush, 0}, {GameWriteStep::Rename, 0}};
  for (const Point& p : points) {
    // The tables differ from the good file, so both a file overwritten in part and a read that
    // restores too little would be noticed.
    FillSaveState(99);
    failAt = p.call;
    failStep = p.step;
    calls = 0;
    GameWriteFault = [](GameWriteStep step, uint64_t, size_t) {
      // The step is compared first, so only calls of that step are counted. Counting starts at 0:
      // with 40, the first 40 writes succeed and the next one fails.
      return step == failStep && calls++ == failAt;
    };
    EXPECT_FALSE(WriteSaveFile(kSaveKindGame, 3, 0, &SavedGameBlockList));
    GameWriteFault = nullptr;
    EXPECT_EQ(File("saved games/QxSv003.dat"), good);
    // The folder must hold the old save and nothing else, so a failed attempt has to remove its
    // unfinished file.
    EXPECT_EQ(FolderEntries("saved games"), std::vector<std::string>{"QxSv003.dat"});
    ASSERT_TRUE(ReadSaveFile(kSaveKindGame, 3, 0, &SavedGameBlockList));
    EXPECT_TRUE(SaveStateBytes(&SavedGameBlockList) == goodState);
  }
}

}  // namespace
