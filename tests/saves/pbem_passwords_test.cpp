// The password tokens of e-mail games: what a field holds, what matches it,
// and that no password text reaches a game file.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "../support/temp_folder.h"
#include "flow/tables.h"
#include "core/game_records.h"
#include "game/game_tables.h"
#include "saves/pbem_passwords.h"
#include "saves/run_packing.h"
#include "saves/save_container.h"
#include "saves/scrambler.h"
#include "saves/slow_hash.h"
#include "core/pool.h"
#include "core/turn_events.h"
#include "shell/tables.h"

namespace {

std::string Field(int side) { return std::string(PasswordField(side), kPasswordField); }

struct Passwords : ::testing::Test {
  void SetUp() override { ResetGameTables(); }
  void TearDown() override { std::memset(gEmail, 0, sizeof gEmail); }
};

TEST_F(Passwords, ATokenMatchesThePasswordInAnyLettersAndNothingElse) {
  ASSERT_TRUE(SetPlayerPassword(0, "Secret9"));
  ASSERT_TRUE(SetPlayerPassword(1, "Secret9"));
  for (int side = 0; side < 2; ++side) {
    SCOPED_TRACE(side);
    const std::string field = Field(side);
    EXPECT_EQ(static_cast<uint8_t>(field[0]), kPasswordTokenMarker);
    EXPECT_EQ(field.find('\0'), 9u) << "eight hash characters, then the zero";
    EXPECT_EQ(field.find("ecret"), std::string::npos);
    EXPECT_EQ(field.find("ECRET"), std::string::npos);
    EXPECT_TRUE(PlayerHasPassword(side));
  }
  EXPECT_NE(Field(0), Field(1)) << "each side has its own salt";
  struct Case {
    const char* typed;
    bool matches;
  } cases[] = {{"Secret9", true},  {"SECRET9", true}, {"secret9", true}, {"sEcReT9", true},
               {"Secret", false},  {"Secret99", false}, {"", false},     {"Secret8", false}};
  for (const Case& c : cases)
    for (int side = 0; side < 2; ++side) EXPECT_EQ(PasswordMatches(side, c.typed), c.matches) << c.typed;
  // Only the first nine characters are a password's, as only nine fit.
  ASSERT_TRUE(SetPlayerPassword(0, "abcdefghiXYZ"));
  EXPECT_TRUE(PasswordMatches(0, "ABCDEFGHI"));
  // An empty text clears the field: no password, no password game.
  ASSERT_TRUE(SetPlayerPassword(0, ""));
  ASSERT_TRUE(SetPlayerPassword(1, nullptr));
  EXPECT_FALSE(PasswordGame());
  EXPECT_FALSE(PasswordMatches(0, ""));
}

// Each game salts its tokens with its own salt, kept in the scenario record
// and carried in the hand-over file, so one table of guesses serves one game
// only; the second player's token keeps the salt the first one's was made
// with.
TEST_F(Passwords, EachGameSaltsItsTokensItself) {
  ASSERT_TRUE(SetPlayerPassword(0, "alpha"));
  const std::string salt(gScenario.PasswordSalt, sizeof gScenario.PasswordSalt);
  EXPECT_EQ(salt.find('\0'), std::string::npos) << "a salt of twelve characters";
  const std::string firstGame = Field(0);
  ASSERT_TRUE(SetPlayerPassword(1, "bravo"));
  EXPECT_EQ(std::string(gScenario.PasswordSalt, sizeof gScenario.PasswordSalt), salt);
  EXPECT_TRUE(PasswordMatches(0, "ALPHA"));
  EXPECT_TRUE(PasswordMatches(1, "Bravo"));

  // The next game, the same password: another salt, another token.
  ResetGameTables();
  ASSERT_TRUE(SetPlayerPassword(0, "alpha"));
  EXPECT_NE(std::string(gScenario.PasswordSalt, sizeof gScenario.PasswordSalt), salt);
  EXPECT_NE(Field(0), firstGame);
  EXPECT_TRUE(PasswordMatches(0, "Alpha"));

  // The salt travels with the game: read back into a fresh run, it matches.
  TempGameFolder folder;
  std::filesystem::create_directories(folder.path() / "PBEM Games");
  ASSERT_TRUE(PoolInit(40000000));
  RecorderEnabled = 1;
  ASSERT_TRUE(WriteSaveFile(kSaveKindPbem, 4, 0, &PbemBlockList));
  ResetGameTables();
  ASSERT_TRUE(ReadSaveFile(kSaveKindPbem, 4, 0, &PbemBlockList)) << SaveFileError();
  EXPECT_TRUE(PasswordMatches(0, "ALPHA"));
  EXPECT_FALSE(PasswordMatches(0, "bravo"));
  ReleaseRecorderStreams();
  FreePackBuffer();
  PoolRelease();
}

// A file from before games had their own salt has none in its scenario
// record: its tokens were made with the fixed salt of their side, and still
// match; the other player's new token takes the same salt.
TEST_F(Passwords, ATokenOfAFileWithoutItsOwnSaltStillMatches) {
  const std::string hash = SlowHash("ALPHA", "VarnPbemPlayer01");
  ASSERT_GE(hash.size(), 8u);
  char* field = PasswordField(0);
  field[0] = static_cast<char>(kPasswordTokenMarker);
  std::memcpy(field + 1, hash.data(), 8);
  ASSERT_EQ(gScenario.PasswordSalt[0], 0);
  EXPECT_TRUE(PasswordMatches(0, "alpha"));
  EXPECT_TRUE(PasswordMatches(0, "ALPHA"));
  EXPECT_FALSE(PasswordMatches(0, "alphb"));
  ASSERT_TRUE(SetPlayerPassword(1, "bravo"));
  EXPECT_EQ(gScenario.PasswordSalt[0], 0);
  EXPECT_TRUE(PasswordMatches(0, "Alpha"));
  EXPECT_TRUE(PasswordMatches(1, "BRAVO"));
}

// An older file's field holds the password as typed: it still matches, in
// any letters, and the next write of the game seals it into a token, so the
// file written holds no password text, scrambled or not.
TEST_F(Passwords, AnOlderPlainPasswordMatchesAndIsSealedAtTheNextWrite) {
  TempGameFolder folder;
  std::filesystem::create_directories(folder.path() / "PBEM Games");
  ASSERT_TRUE(PoolInit(40000000));
  RecorderEnabled = 1;
  std::strcpy(PasswordField(0), "Qz7wv");
  std::memcpy(PasswordField(1), "Mk4TjLpRxW", 10);  // no zero: the first nine count
  EXPECT_TRUE(PasswordMatches(0, "QZ7WV"));
  EXPECT_TRUE(PasswordMatches(1, "mk4tjlprx"));
  EXPECT_FALSE(PasswordMatches(0, "Qz7w"));

  ASSERT_TRUE(WriteSaveFile(kSaveKindPbem, 3, 0, &PbemBlockList));
  EXPECT_EQ(static_cast<uint8_t>(PasswordField(0)[0]), kPasswordTokenMarker);
  EXPECT_EQ(static_cast<uint8_t>(PasswordField(1)[0]), kPasswordTokenMarker);
  std::string file = folder.Read(SaveFileName(kSaveKindPbem, 3, 0));
  ASSERT_TRUE(IsSaveScrambled(SaveFileName(kSaveKindPbem, 3, 0)));
  ScrambleBytes(reinterpret_cast<uint8_t*>(file.data()), file.size(), 0, 3, CurrentScrambleKey());
  ASSERT_EQ(file.compare(0, 15, "QXVTS_SAVE_V100"), 0);
  for (const char* text : {"Qz7wv", "QZ7WV", "Mk4TjLpRx", "MK4TJLPRX"})
    EXPECT_EQ(file.find(text), std::string::npos) << text;

  std::memset(gEmail, 0, sizeof gEmail);
  ASSERT_TRUE(ReadSaveFile(kSaveKindPbem, 3, 0, &PbemBlockList));
  EXPECT_TRUE(PasswordMatches(0, "qz7wv"));
  EXPECT_TRUE(PasswordMatches(1, "MK4TJLPRX"));
  ReleaseRecorderStreams();
  FreePackBuffer();
  PoolRelease();
}

}  // namespace
