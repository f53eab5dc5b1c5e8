// The slot comment files and the names of the outcome and campaign texts.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "../support/temp_folder.h"
#include "flow/tables.h"
#include "core/scenario_record.h"
#include "game/game_tables.h"
#include "saves/outcome_texts.h"
#include "saves/save_container.h"
#include "saves/slot_comments.h"
#include "shell/tables.h"

namespace {

TEST(SlotComments, ReadUpTo200BytesAndAlwaysEndInAZero) {
  ResetGameTables();
  TempGameFolder folder;
  struct Case {
    const char* why;
    bool exists;
    std::string bytes;
    std::string text;
  } cases[] = {
      {"a whole file", true, "Hill 112" + std::string(192, '\0'), "Hill 112"},
      {"the automatic save's 120 bytes", true, ">> Auto-Saved Game" + std::string(102, '\0'), ">> Auto-Saved Game"},
      {"an empty file", true, "", ""},
      {"no file", false, "", ""},
      {"200 bytes and no zero", true, std::string(200, 'x'), std::string(200, 'x')},
      {"a longer file", true, std::string(300, 'y'), std::string(200, 'y')},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    const std::string name = SlotCommentFileName(kSaveKindGame, 8);
    // The cases share slot 8, so the file of the case before must go first, or "no file" would
    // find it.
    std::filesystem::remove(folder.path() / name);
    if (c.exists) folder.Write(name, c.bytes);
    // The buffer is filled with z so that stale text would show: a short, empty or missing file
    // has to leave no z in the string.
    std::memset(SaveComment, 'z', kSlotCommentSize);
    ReadSaveComment(8, 0);
    EXPECT_EQ(std::string(SaveComment), c.text);
    // A text of 200 bytes brings no zero of its own, so the buffer needs one byte more, at index
    // 200.
    EXPECT_EQ(SaveComment[kSlotCommentSize], 0);
  }
  // A write is the whole 200 bytes, zero-padded; without its folder it is
  // skipped.
  std::strcpy(MapComment, "Ridge");
  WriteMapComment(100);
  EXPECT_FALSE(std::filesystem::exists(folder.path() / "maps"));
  std::filesystem::create_directories(folder.path() / "maps");
  WriteMapComment(100);
  EXPECT_EQ(folder.Read("maps/qxmap100.cmt"), "Ridge" + std::string(195, '\0'));
}

TEST(SlotComments, EachFamilyHasItsFileAndAnEmptyTournamentSlotItsName) {
  EXPECT_EQ(SlotCommentFileName(kSaveKindGame, 3), "saved games/QxSv003.cmt");
  EXPECT_EQ(SlotCommentFileName(kSaveKindPbem, 249), "PBEM Games/QxEml249.cmt");
  // Map numbers are padded to two digits, so 7 gives 07 and 100 keeps its three, while saved games
  // and tournaments are padded to three.
  EXPECT_EQ(SlotCommentFileName(kSaveKindMap, 7), "maps/qxmap07.cmt");
  EXPECT_EQ(SlotCommentFileName(kSaveKindMap, 100), "maps/qxmap100.cmt");
  EXPECT_EQ(SlotCommentFileName(kSaveKindScenario, 999), "scenarios/qxscn999.cmt");
  EXPECT_EQ(SlotCommentFileName(kSaveKindTournament, 12), "Tournaments/QxTScn012.cmt");
  EXPECT_EQ(SlotCommentFileName(kSaveKindCampaignBattle, 1), "");
  ResetGameTables();
  TempGameFolder folder;
  // With no file in the new folder the slot's number makes the text, unlike a saved game's
  // comment, which comes out empty.
  ReadTournamentComment(12);
  EXPECT_STREQ(TournamentComment, "Tournament-12 (empty)");
  folder.Write("Tournaments/QxTScn012.cmt", "Final");
  ReadTournamentComment(12);
  EXPECT_STREQ(TournamentComment, "Final");
}

TEST(SlotComments, TheProgramsDescriptionIsMarkedAndReplaced) {
  ResetGameTables();
  gScenario.CurrentTurn = 12;
  gScenario.Nation[0] = 7;
  gScenario.Nation[1] = 150;  // a code no nation has gives no name
  gScenario.Month = 11;
  gScenario.Year = 73;
  gSpecialBattle = 0;
  // The name field is three wide: GB gets a leading blank and code 150 leaves three blanks. Year
  // 73 is printed as 1973, and the closing byte 1 marks the text as the program's own.
  EXPECT_EQ(SavedGameDescription(), "T12,  GB vs    , 11/1973\x01");
  gSpecialBattle = 1;
  gScenario.Nation[1] = 4;
  EXPECT_EQ(SavedGameDescription(), "T12(S),  GB vs Isr, 11/1973\x01");
  // An empty comment counts as generated too, so a slot without a text can be given one.
  EXPECT_TRUE(CommentIsGenerated(""));
  EXPECT_TRUE(CommentIsGenerated("T1, GB vs Isr, 1/1973\x01"));
  EXPECT_FALSE(CommentIsGenerated("Hill 112"));
  char full[kSlotCommentSize + 1] = {};
  std::memset(full, 'a', kSlotCommentSize);
  EXPECT_FALSE(CommentIsGenerated(full));
  // The mark still counts as the last of the 200 characters, at index 199; the zero behind it ends
  // the string.
  full[kSlotCommentSize - 1] = 1;
  EXPECT_TRUE(CommentIsGenerated(full));
}

// Campaign text names are made from saved values: only letters and digits
// and the four suffixes can name a file, so no value reaches another folder
// or a device.
TEST(OutcomeTexts, NamesComeFromTheirTablesOnly) {
  EXPECT_EQ(OutcomeTextFile(kOutcomeDecisiveDefeat), "scenarios/scendd.txt");
  EXPECT_EQ(OutcomeTextFile(kOutcomeDraw), "scenarios/scendrw.txt");
  EXPECT_EQ(OutcomeTextFile(kOutcomeDecisiveVictory), "scenarios/scendv.txt");
  EXPECT_EQ(OutcomeTextFile(1000), "");
  EXPECT_EQ(OutcomeTextFile(1006), "");
  // Each of a and b plus 64, cut to a byte, is a character of the name: 3 gives C, 44 gives l and
  // 257 gives A again. 200 makes 264, cut to 8, a control character, and is refused like the
  // slash, dot and backslash. The index picks the suffix, 0 to 3: in, lo, mv, dv.
  struct Case {
    int a, b, index;
    const char* name;
  } cases[] = {
      {3, 1, 1, "campaigns/campCAlo.txt"},        {5, 26, 3, "campaigns/campEZdv.txt"},
      {1, 256 + 1, 2, "campaigns/campAAmv.txt"},  {3, 44, 0, "campaigns/campClin.txt"},
      {3, '0' - 64, 1, "campaigns/campC0lo.txt"}, {3, 1, 4, ""},
      {3, 1, -1, ""},                             {3, '/' - 64, 1, ""},
      {'\\' - 64, 1, 1, ""},                      {3, -64, 1, ""},
      {3, 4 - 64, 1, ""},                         {3, '.' - 64, 1, ""},
      {3, 200, 1, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(CampaignBattleTextFile(c.a, c.b, c.index), c.name) << c.a << " " << c.b;
  // A text that is not there shows no screen: the report goes on, or the
  // caller learns that nothing was chosen.
  ResetGameTables();
  TempGameFolder folder;
  // The last argument picks the answer when there is no text: false returns true, and true returns
  // false.
  EXPECT_TRUE(CampaignBattleTextScreen(3, 1, 1, "Go on", false));
  EXPECT_FALSE(CampaignBattleTextScreen(3, 1, 1, "Go on", true));
  // A refused name is handled like a missing file.
  EXPECT_TRUE(CampaignBattleTextScreen(3, '/' - 64, 1, "Go on", false));
  EXPECT_TRUE(ScenarioTextScreen(kOutcomeDraw));
  EXPECT_TRUE(ScenarioTextScreen(999));
}

}  // namespace
