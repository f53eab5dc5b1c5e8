// The slot lists, the password prompts and the text pages, driven headless
// by an input script over a copy of the starter folder (640 by 480, so
// script points are the screens' own).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "../support/file_size_limit.h"
#include "../support/headless_game.h"
#include "flow/tables.h"
#include "core/scenario_record.h"
#include "platform/gfx.h"
#include "platform/window.h"
#include "saves/campaign_state.h"
#include "core/data_files.h"
#include "saves/game_loading.h"
#include "core/game_records.h"
#include "saves/outcome_texts.h"
#include "saves/pbem_passwords.h"
#include "saves/run_packing.h"
#include "saves/save_container.h"
#include "saves/slot_comments.h"
#include "saves/slot_lists.h"
#include "shell/menus.h"
#include "core/random.h"
#include "shell/screen.h"
#include "shell/input_state.h"
#include "shell/screen_resources.h"
#include "shell/text.h"
#include "shell/text_viewer.h"

namespace {

namespace fs = std::filesystem;

// The pictures the checks leave behind, to look at.
std::string Snapshot(const char* name) {
  const fs::path out = fs::path(VARN_BINARY_DIR) / "slot-screens-check";
  fs::create_directories(out);
  return "snapshot " + (out / name).string() + "\n";
}

std::string Click(int x, int y) { return "click " + std::to_string(x) + " " + std::to_string(y) + "\nawait idle\n"; }
// The comment button of row r of a save list.
std::string ClickRow(int r) { return Click(340, 70 + 14 * r + 6); }
// The line editor reads one key a pass of its loop: each key waits for the
// editor at rest again, so that the keys are read one by one.
std::string Backspaces(int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += "key Backspace\nawait idle\n";
  return s;
}
std::string Typed(const std::string& text) {
  std::string s;
  for (char c : text) s += (c == ' ' ? std::string("key Space") : "text " + std::string(1, c)) + "\nawait idle\n";
  return s;
}

// Starts the game headless with the script, on the virtual clock; the
// screens it drives are called by the test. The script's first command waits
// for the first screen at rest; an await it ends with is dropped, as no
// screen follows it.
class SlotScreens : public ::testing::Test {
 protected:
  void Start(std::string script) {
    const std::string last = "await idle\n";
    if (script.size() >= last.size() && script.compare(script.size() - last.size(), last.size(), last) == 0)
      script.resize(script.size() - last.size());
    const fs::path path = game_.folder() / "script.txt";
    std::ofstream(path) << (script.empty() ? "" : "await idle\n") << script;
    setenv("VARN_SCRIPT", path.c_str(), 1);
    ASSERT_NO_FATAL_FAILURE(game_.Start("slot screens", true));
    UseVirtualClock(true);
    // Nothing an earlier test typed is still waiting.
    InputState = InputStateRec{};
    ResetInput();
    ClockSeedingOn = 0;
    std::memset(gEmail, 0, sizeof gEmail);
    gScenario.Nation[0] = 12;
    gScenario.Nation[1] = 11;
    gScenario.Month = 6;
    gScenario.Year = 85;
    gScenario.CurrentTurn = 4;
    gSpecialBattle = 0;
  }
  void TearDown() override {
    UseVirtualClock(false);
    TextState.hook = nullptr;
    UsePresenter(ScreenPresenter());
    unsetenv("VARN_SCRIPT");
    ClockSeedingOn = 1;
    std::memset(gEmail, 0, sizeof gEmail);
    FreePackBuffer();
  }
  std::string Comment(int kind, int slot) { return ReadAll(game_.folder() / SlotCommentFileName(kind, slot)); }
  static std::string ReadAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  HeadlessGame game_;
};

std::string Padded(const std::string& text) { return text + std::string(kSlotCommentSize - text.size(), '\0'); }

// A name typed into slot 3 is its comment and is kept at the next save; a
// comment the program made is made afresh; Esc at the prompt saves nothing.
TEST_F(SlotScreens, SavingIntoASlotWritesTheGameAndItsComment) {
  ASSERT_NO_FATAL_FAILURE(Start(Snapshot("save-list.png") + ClickRow(3) + Snapshot("name-prompt.png") +
                                "key Esc\nawait idle\n" +                                       // Esc: nothing saved
                                ClickRow(3) + Backspaces(30) + Typed("Hill 112") + "key Enter\nawait idle\n" +  // typed
                                ClickRow(3) + "key Enter\nawait idle\n" +                       // kept
                                ClickRow(4) + "key Enter\nawait idle\n" +                       // made afresh
                                ClickRow(5) + "key Enter\nawait idle\n"));
  const fs::path saved = game_.folder() / SaveFileName(kSaveKindGame, 3, 0);
  SaveGameList(0);
  EXPECT_TRUE(fs::exists(saved));
  EXPECT_EQ(Comment(kSaveKindGame, 3), Padded("Hill 112"));
  EXPECT_EQ(CurrentPbemSlot, 3);

  gScenario.CurrentTurn = 5;
  SaveGameList(0);
  EXPECT_EQ(Comment(kSaveKindGame, 3), Padded("Hill 112"));

  // Slot 4's comment was made by the program at turn 1.
  std::string made = "T1, U.S vs Rus, 6/1985\x01";
  std::ofstream(game_.folder() / SlotCommentFileName(kSaveKindGame, 4), std::ios::binary) << made;
  gScenario.CurrentTurn = 9;
  SaveGameList(0);
  EXPECT_EQ(Comment(kSaveKindGame, 4), Padded("T9, U.S vs Rus, 6/1985\x01"));

  // A special campaign battle is marked, and the comment file is written
  // whole even when it was shorter.
  gSpecialBattle = 2;
  std::ofstream(game_.folder() / SlotCommentFileName(kSaveKindGame, 5), std::ios::binary) << std::string(120, '\0');
  SaveGameList(0);
  EXPECT_EQ(Comment(kSaveKindGame, 5), Padded("T9(S), U.S vs Rus, 6/1985\x01"));
}

TEST_F(SlotScreens, EscAtTheNamePromptSavesNothing) {
  ASSERT_NO_FATAL_FAILURE(Start(ClickRow(0) + "key Esc\nawait idle\nkey Esc\n"));
  SaveMapList();
  EXPECT_FALSE(fs::exists(game_.folder() / SaveFileName(kSaveKindMap, 0, 0)));
  EXPECT_FALSE(fs::exists(game_.folder() / SlotCommentFileName(kSaveKindMap, 0)));
}

// What the screens print while a check runs, kept to look for a message.
std::vector<std::string> gPrinted;
void KeepPrinted(const PaneRec*, int, int, const uint8_t*, const char* text) { gPrinted.emplace_back(text); }
bool WasPrinted(const std::string& text) {
  return std::any_of(gPrinted.begin(), gPrinted.end(), [&](const std::string& p) { return p.find(text) != p.npos; });
}

// A save into a full disk: each list that saves says that the file was not
// written and why, the slot's file and comment stay as they were, and the
// list is still there to leave. (Screen updates are off, so the failure box
// takes no key: the script runs the same on a busy machine.)
TEST_F(SlotScreens, ASaveThatCannotBeWrittenSaysSoAndKeepsTheSlot) {
  const std::string choose = ClickRow(3) + Typed("Ridge") + "key Enter\nawait idle\nkey Esc\nawait idle\n";
  ASSERT_NO_FATAL_FAILURE(Start(choose + choose + choose + choose));
  struct Case {
    const char* what;
    int kind;
    void (*list)();
  } cases[] = {
      {"saved game", kSaveKindGame, [] { SaveGameList(0); }},
      {"PBEM game", kSaveKindPbem, [] { SaveGameList(1); }},
      {"map", kSaveKindMap, SaveMapList},
      {"scenario", kSaveKindScenario, ScenarioSaveList},
  };
  UsePresenter(QuietPresenter());
  TextState.hook = KeepPrinted;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string name = SaveFileName(c.kind, 3, 0);
    const fs::path file = game_.folder() / name;
    const fs::path comment = game_.folder() / SlotCommentFileName(c.kind, 3);
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << "the game saved here before";
    std::ofstream(comment, std::ios::binary) << Padded("Before");
    gPrinted.clear();
    std::fflush(nullptr);
    {
      FileSizeLimit full(4096);  // the disk fills up part-way through the write
      c.list();
    }
    EXPECT_EQ(ReadAll(file), "the game saved here before");
    EXPECT_EQ(ReadAll(comment), Padded("Before"));
    EXPECT_TRUE(WasPrinted("File save failed !!!"));
    EXPECT_TRUE(WasPrinted("Could not write " + name + ": the previous file is kept"));
    std::vector<std::string> left;
    for (const auto& e : fs::directory_iterator(file.parent_path())) left.push_back(e.path().filename().string());
    for (const std::string& n : left) EXPECT_EQ(n.find(".dat."), std::string::npos) << "a half-written file: " << n;
  }
}

// A game that does not load says why beside "Save game failed to load !!!".
TEST_F(SlotScreens, ALoadThatFailsSaysWhy) {
  ASSERT_NO_FATAL_FAILURE(Start(""));
  fs::create_directories(game_.folder() / "saved games");
  std::ofstream(game_.folder() / SaveFileName(kSaveKindGame, 6, 0), std::ios::binary)
      << std::string(kSaveMagic, kSaveHeaderSize) << std::string(5, '\x01');
  UsePresenter(QuietPresenter());
  TextState.hook = KeepPrinted;
  gPrinted.clear();
  EXPECT_FALSE(LoadSavedGame(6, 0));
  EXPECT_FALSE(LoadSavedGame(7, 0));
  EXPECT_TRUE(WasPrinted("Save game failed to load !!!"));
  EXPECT_TRUE(WasPrinted("saved games/QxSv006.dat ends inside a block header"));
  EXPECT_TRUE(WasPrinted("saved games/QxSv007.dat cannot be opened"));
}

// The ids of the load list's own menu, which the start menu polls.
std::vector<int> LoadListIds() {
  std::vector<int> ids;
  for (const MenuRec* m = ActiveMenus; m; m = m->next)
    for (const MenuItemRec* item = m->firstItem; item; item = item->next)
      if (item->id > 0) ids.push_back(item->id);
  return ids;
}

bool Has(const std::vector<int>& ids, int id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

TEST_F(SlotScreens, LoadListsPageToTheirLastSlot) {
  ASSERT_NO_FATAL_FAILURE(Start(""));
  struct Case {
    int type, base;
    int rows;
    bool previous, next;
  } cases[] = {
      {kLoadListPbemGames, 0, 25, false, true},     {kLoadListPbemGames, 200, 25, true, true},
      {kLoadListPbemGames, 225, 25, true, false},   {kLoadListPbemGames, 250, 0, true, false},
      {kLoadListSavedGames, 950, 25, true, true},   {kLoadListSavedGames, 975, 25, true, false},
      {kLoadListTournaments, 0, 25, false, true},   {kLoadListCampaigns, 0, 25, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "type " << c.type << " from " << c.base);
    ClearActiveMenus();
    LoadListChooser(c.type, c.base);
    const std::vector<int> ids = LoadListIds();
    int rows = 0;
    for (int r = 0; r < kSlotsPerPage; ++r) rows += Has(ids, kLoadListFirstRow + r);
    EXPECT_EQ(rows, c.rows);
    EXPECT_EQ(Has(ids, kLoadListPrevious), c.previous);
    EXPECT_EQ(Has(ids, kLoadListNext), c.next);
  }
  ClearActiveMenus();

  // A user campaign file longer than the campaign record, whose name runs
  // past its 32 bytes: the row shows the name's first 31 characters.
  fs::create_directories(game_.folder() / "campaigns");
  std::ofstream(game_.folder() / "campaigns/ucamp002.dat", std::ios::binary)
      << std::string(1, '\0') << std::string(200000, 'N');
  LoadListChooser(kLoadListCampaigns, 0);
  std::string row;
  for (const MenuRec* m = ActiveMenus; m; m = m->next)
    for (const MenuItemRec* item = m->firstItem; item; item = item->next)
      if (item->id == kLoadListFirstRow + 2) row = item->text;
  EXPECT_EQ(row, std::string(31, 'N'));
  ClearActiveMenus();
}

// Passwords are typed with other capitals and a tenth character cannot be
// typed; a wrong one is refused. In the tournament screen player 2 proves the
// initial password, and Esc at the prompt leaves the screen instead of asking
// again for ever.
TEST_F(SlotScreens, PasswordPromptsTakeAnyLettersAndLetThePlayerOut) {
  const std::string enter = "key Enter\nawait idle\n";
  ASSERT_NO_FATAL_FAILURE(Start(Typed("sEcReT") + enter + Typed("nope") + enter + Typed("ABCDEFGHIZ") + enter +
                                Typed("nope") + enter + "key Esc\nawait idle\n" + Typed("SECRET") + enter));
  ASSERT_TRUE(SetPlayerPassword(1, "Secret"));
  EXPECT_TRUE(CheckPlayerPassword(1));
  EXPECT_FALSE(CheckPlayerPassword(1));
  ASSERT_TRUE(SetPlayerPassword(1, "abcdefghi"));
  EXPECT_TRUE(CheckPlayerPassword(1)) << "the Z after nine characters was not taken";
  ASSERT_TRUE(SetPlayerPassword(1, "Secret"));
  EXPECT_FALSE(TournamentPasswordScreen(1)) << "a wrong answer, then Esc";
  EXPECT_TRUE(TournamentPasswordScreen(1));
  EXPECT_FALSE(PlayerHasPassword(1)) << "player 2 sets his own password next";
  EXPECT_EQ(PlayerControl, 2);
}

TEST_F(SlotScreens, TheTournamentSaveAsksForPlayer2sInitialPassword) {
  ASSERT_NO_FATAL_FAILURE(Start(ClickRow(2) + "key Enter\nawait idle\n" + Snapshot("tournament-password.png") +
                                Click(320, 189) +  // Password
                                Typed("Gate5") + "key Enter\nawait idle\n" + Click(320, 299)));  // Continue: saved
  fs::create_directories(game_.folder() / "Tournaments");
  TournamentSaveList();
  EXPECT_TRUE(fs::exists(game_.folder() / SaveFileName(kSaveKindTournament, 2, 0)));
  EXPECT_EQ(Comment(kSaveKindTournament, 2), Padded("Tournament-2 (empty)"));
  EXPECT_TRUE(PasswordMatches(1, "GATE5"));
  const int wordB = gScenario.TournamentWordB;
  EXPECT_EQ(wordB, 9788);
}

// Pixels of a block of the whole window that are not the colour of its
// first pixel.
int MarkedPixels(int x0, int y0, int x1, int y1) {
  int n = 0;
  const int ground = ReadPixel(BackBufferPane, x0, y0);
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) n += ReadPixel(BackBufferPane, x, y) != ground;
  return n;
}

// In an 800 by 600 window the page stands 80, 60 in: the tournament
// screen's title and password line stand on it, not a second 80, 60 further.
TEST_F(SlotScreens, TheTournamentPasswordScreenStandsOnTheCentredPage) {
  ASSERT_NO_FATAL_FAILURE(Start("key Esc\nawait idle\nkey y\nawait idle\n"));  // Esc and yes: aborted
  gScreen.requestedWidth = 800;
  gScreen.requestedHeight = 600;
  gScreen.offsetX = 160;
  gScreen.offsetY = 120;
  SetVideoMode(0);
  EXPECT_FALSE(TournamentPasswordScreen(0));
  EXPECT_GT(MarkedPixels(80 + 170, 60 + 50, 80 + 470, 60 + 70), 200) << "the title";
  EXPECT_GT(MarkedPixels(80 + 250, 60 + 402, 80 + 400, 60 + 416), 50) << "the password line";
  EXPECT_EQ(MarkedPixels(80 + 250, 60 + 110, 80 + 420, 60 + 128), 0) << "nothing where the title stood twice in";
}

std::vector<uint8_t> Area(int x0, int y0, int x1, int y1) {
  std::vector<uint8_t> px;
  const PaneRec* screen = PaneTable[kPaneWholeScreen].pane;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) px.push_back(static_cast<uint8_t>(ReadPixel(screen, x, y)));
  return px;
}
// The text box of the outcome screen, above its buttons (Go On at 150, 422)
// and left of its page arrows, which lie at 590, 430 to 610, 470.
std::vector<uint8_t> TextBox() { return Area(40, 80, 590, 420); }
std::vector<uint8_t> Arrows() { return Area(590, 430, 610, 470); }

// The outcome screen's backdrop with the page that starts at `at`; where the
// next page starts.
int32_t DrawPage(const char* path, int32_t at) {
  UseShapeFile("battle.shp");
  DrawTiledBackground(0);
  DrawBackdropShape("biglcd.shp");
  SetCurrentPane(kPaneWholeScreen);
  TextState.background = -1;
  SetFont(GameFonts[kFontSmall]);
  return ShowTextFile(path, 40, 80, 600, 450, false, at);
}

std::vector<uint8_t> PageDrawn(const char* path, int32_t at) {
  DrawPage(path, at);
  return TextBox();
}

// A one-page text shows neither arrow; a long text turns at most 29 pages.
TEST_F(SlotScreens, OutcomeTextsTurnUpTo29Pages) {
  std::string next35;
  for (int i = 0; i < 35; ++i) next35 += Click(600, 460);
  ASSERT_NO_FATAL_FAILURE(Start(Click(180, 430) + Snapshot("outcome-starter.png") + Click(600, 460) +
                                Snapshot("outcome-starter-2.png") + Click(180, 430) + Click(600, 460) +
                                Snapshot("outcome-page2.png") + next35 +
                                Snapshot("outcome-page30.png") + "key Esc\nawait idle\n" +
                                Snapshot("campaign-text.png") + Click(320, 430)));
  const char* shortText = "scenarios/scenmd.txt";
  std::ofstream(game_.folder() / shortText) << "One page only.";
  EXPECT_TRUE(ScenarioTextScreen(kOutcomeMarginalDefeat));
  const std::vector<uint8_t> onePage = TextBox(), arrows = Arrows();
  EXPECT_EQ(onePage, PageDrawn(shortText, 0));
  EXPECT_EQ(arrows, Arrows()) << "neither arrow is drawn over the backdrop";

  // The starter's decisive victory runs over a page: the next-page arrow turns it.
  const char* longText = "scenarios/scendv.txt";
  ASSERT_NE(DrawPage(longText, 0), kTextFileEnd);
  EXPECT_TRUE(ScenarioTextScreen(kOutcomeDecisiveVictory));
  EXPECT_EQ(TextBox(), PageDrawn(longText, DrawPage(longText, 0))) << "its second page";
  {
    std::ofstream out(game_.folder() / longText);
    for (int line = 1; line <= 2000; ++line) out << "Line " << line << " of the long text.*";
  }
  EXPECT_FALSE(ScenarioTextScreen(kOutcomeDecisiveVictory)) << "left with Esc";
  const std::vector<uint8_t> shown = TextBox(), longArrows = Arrows();
  std::vector<int32_t> starts = {0};
  while (starts.size() < 32) starts.push_back(DrawPage(longText, starts.back()));
  ASSERT_NE(starts[30], kTextFileEnd) << "the text runs past page 30";
  const std::vector<uint8_t> page30 = PageDrawn(longText, starts[29]);
  const std::vector<uint8_t> page31 = PageDrawn(longText, starts[30]);
  EXPECT_EQ(shown, page30) << "the 30th page is the last one turned to";
  EXPECT_NE(shown, page31);
  EXPECT_NE(longArrows, Arrows()) << "both arrows are drawn";

  // The campaign battle text: its caption button goes on.
  std::ofstream(game_.folder() / "campaigns/campCAlo.txt") << "The enemy holds the bridge.";
  EXPECT_TRUE(CampaignBattleTextScreen(3, 1, 1, "Go on", true));
}

}  // namespace

namespace {

// A node's own text first; a result without one falls back to its outcome
// text, an introduction to nothing; a kind outside 0..5 is held to it.
TEST_F(SlotScreens, CampaignTextsFallBackForResultsOnly) {
  ASSERT_NO_FATAL_FAILURE(Start("key Esc\nawait idle\nkey Esc\n"));
  std::ofstream(game_.folder() / "campaigns/U004i012.txt") << "Node 12 begins.";
  std::ofstream(game_.folder() / "campaigns/U004b012.txt") << "Node 12 lost.";
  struct Case {
    int node, kind;
    std::string shown;
  } cases[] = {
      {12, 5, "campaigns/U004i012.txt"}, {12, 1, "campaigns/U004b012.txt"},
      {12, 2, "scenarios/scendrw.txt"},  {12, 0, "scenarios/scendd.txt"},
      {13, 5, ""},                       {12, 9, "campaigns/U004i012.txt"},
      {12, -4, "scenarios/scendd.txt"},
  };
  for (const Case& c : cases) EXPECT_EQ(CampaignTextToShow(4, c.node, c.kind), c.shown) << c.node << ", " << c.kind;
  EXPECT_EQ(CampaignTextFileName(4, 12, 4), "campaigns/U004e012.txt");
  EXPECT_EQ(CampaignTextFileName(1, 0, 3), "campaigns/U001d000.txt");
  EXPECT_TRUE(ShowCampaignText(4, 13, 5, "Start", true)) << "no introduction: nothing to leave";
  EXPECT_FALSE(ShowCampaignText(4, 12, 5, "Start", true)) << "Esc is Exit";
  EXPECT_TRUE(ShowCampaignText(4, 12, 2, "Go On", false)) << "no Exit offered: always on";
}

}  // namespace
