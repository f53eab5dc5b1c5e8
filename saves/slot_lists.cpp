#include "saves/slot_lists.h"
#include "saves/tables.h"

#include <cstdio>
#include <cstring>
#include <vector>

#include "platform/gamepath.h"
#include "saves/campaign_state.h"
#include "core/data_files.h"
#include "saves/game_loading.h"
#include "core/game_records.h"
#include "saves/pbem_fair_play.h"
#include "saves/pbem_passwords.h"
#include "saves/save_container.h"
#include "saves/slot_comments.h"
#include "saves/user_campaign.h"
#include "shell/decor_pictures.h"
#include "shell/info_line.h"
#include "shell/menus.h"
#include "shell/palette.h"
#include "shell/screen.h"
#include "shell/screen_resources.h"
#include "shell/text.h"
#include "shell/text_viewer.h"
#include "shell/waits.h"

namespace {

enum SlotListId : int {
  kFirstRowId = 2,  // row r is r + 2
  kPreviousId = 100,
  kNextId = 101,
  kBeginningId = 700,
  kMoreId = 701,
  kLoadId = 800,
  kExitId = kEscapeId,
};

constexpr int kLastBase = 1000 - kSlotsPerPage;
constexpr int kLastPbemBase = kPbemSlots - kSlotsPerPage;
constexpr int kRowFrame = 10;     // menubut1.shp: the comment button of a row
constexpr int kPagingFrame = 5;   // menubut1.shp: PREVIOUS, NEXT, EXIT
constexpr int kPreviousPageFrame = 25, kNextPageFrame = 30;  // menubut1.shp: page arrows
constexpr int kNameLimit = 33;    // the name prompt takes 32 characters
constexpr size_t kOfferedName = 34;  // a saved game's offered name is cut to this

// One list screen: what it lists, where its title and buttons go, and what a
// chosen row does.
struct SlotListSpec {
  const char* title;
  int titleX;
  int kind;
  int nextX, exitX;
  bool capitalButtons;
  // A chosen slot; true ends the screen (and is its result).
  bool (*choose)(int slot);
};

int LastBaseOf(int kind) { return kind == kSaveKindPbem ? kLastPbemBase : kLastBase; }

// The slot's comment as the lists show it, read into its family's buffer.
const char* SlotCommentText(int kind, int slot) {
  switch (kind) {
    case kSaveKindGame:
    case kSaveKindPbem:
      ReadSaveComment(slot, kind == kSaveKindPbem);
      return SaveComment;
    case kSaveKindMap:
      ReadMapComment(slot);
      return MapComment;
    case kSaveKindScenario:
      ReadScenarioComment(slot);
      return ScenarioComment;
    case kSaveKindTournament:
      ReadTournamentComment(slot);
      return TournamentComment;
    default:
      return "";
  }
}

// The three photos down the left of a list, one row of the shared table.
void ShowListPictures(int row) {
  if (row < 0 || row >= kSortScreenPictureRows) return;
  int dx = 0, dy = 0;
  ScreenOffsets(&dx, &dy);
  for (int i = 0; i < 3; ++i) ShowPicture(SortScreenPictures[row][i], dx + 80, dy + 130 + 95 * i);
}

// The backdrop, title, rows, paging buttons and photos of a list page. The
// rows carry ids firstRowId + r.
void DrawSlotPage(MenuRec* menu, const char* title, int titleX, int kind, int base, int firstRowId, int pictureRow) {
  ClearActiveMenus();
  ClearHelpTexts();
  SetScreenName(title);
  int dx = 0, dy = 0;
  DefineCentredPanes(&dx, &dy);
  UseShapeFile("BATTLE.SHP");
  DrawTiledBackground(0);
  DrawBackdropShape("BIGLCD.SHP");
  SetInfoLinePane(dx + 66, dy + 4, dx + 572, dy + 20);
  SetCurrentPane(kPaneWholeScreen);
  TextState.background = -1;
  ButtonStyle = ButtonStyleRec{};
  SetFont(GameFonts[kFontLarge]);
  PrintAtColoured(titleX, 45, TextColours[3], "%s", title);
  SetFont(GameFonts[kFontSmall]);
  OpenMenu(menu, 0, 0, -1, "");
  for (int r = 0; r < kSlotsPerPage; ++r) {
    const int slot = base + r;
    const int y = 70 + 14 * r;
    PrintAt(300, y, "%3.3d", slot);
    const char* comment = SlotCommentText(kind, slot);
    AddPictureButton(menu, firstRowId + r, 333, y, MenuButtonShapes, kRowFrame, "%s",
                     comment[0] ? comment : "-- Empty --");
  }
  ShowListPictures(pictureRow);
}

void AddPagingButtons(MenuRec* menu, const SlotListSpec& spec, int base) {
  if (base > 0)
    AddPictureButton(menu, kPreviousId, 333, 423, MenuButtonShapes, kPagingFrame, "%s",
                     spec.capitalButtons ? "PREVIOUS" : "Previous");
  if (base < LastBaseOf(spec.kind))
    AddPictureButton(menu, kNextId, spec.nextX, 423, MenuButtonShapes, kPagingFrame, "%s",
                     spec.capitalButtons ? "NEXT" : "Next");
  AddPictureButton(menu, kExitId, spec.exitX, 423, MenuButtonShapes, kPagingFrame, "%s",
                   spec.capitalButtons ? "EXIT" : "Exit");
}

// PREVIOUS and NEXT: the base moves a page, within 0..lastBase, and a new row
// of photos is drawn. False for any other id.
bool TurnListPage(int id, int lastBase, int* base, int* pictureRow) {
  if (id == kPreviousId && *base > 0)
    *base -= kSlotsPerPage;
  else if (id == kNextId && *base < lastBase)
    *base += kSlotsPerPage;
  else
    return false;
  *pictureRow = PickPictureRow();
  return true;
}

// Leaves a list screen with its result.
bool EndList(MenuRec* menu, bool result) {
  CloseMenu(menu);
  ClearActiveMenus();
  return result;
}

bool RunSlotList(const SlotListSpec& spec) {
  MenuRec menu;
  int base = 0;
  int pictureRow = PickPictureRow();
  int hover = -1;
  ResetInput();
  for (bool redraw = true;;) {
    if (redraw) {
      redraw = false;
      DrawSlotPage(&menu, spec.title, spec.titleX, spec.kind, base, kFirstRowId, pictureRow);
      AddPagingButtons(&menu, spec, base);
      AddActiveMenu(&menu);
      FlipScreen();
    }
    const int id = PollScreen(&hover);
    if (id < 0) continue;
    redraw = true;
    if (id == kExitId) return EndList(&menu, false);
    if (!TurnListPage(id, LastBaseOf(spec.kind), &base, &pictureRow) && id >= kFirstRowId &&
        id < kFirstRowId + kSlotsPerPage && spec.choose(base + id - kFirstRowId))
      return EndList(&menu, true);
  }
}

// --- Saving into a slot ----------------------------------------------------------

// Asks for the name at the prompt; false when it came back empty (Esc).
bool AskSlotName(const char* prompt, char (&name)[kSlotCommentSize + 1]) {
  int dx = 0, dy = 0;
  ScreenOffsets(&dx, &dy);
  SetCurrentPane(kPaneWholeScreen);
  PrintAt(73, 70, "%s", prompt);
  UpdateScreen();
  const int pane = AllocPane(dx + 50, dy + 90, dx + 270, dy + 120);
  if (pane >= 0) {
    FillPane(PaneTable[pane].pane, 15);
    EditText(pane, name, false, kNameLimit, 10, 10, nullptr);
    FreePane(pane);
  }
  SetCurrentPane(kPaneWholeScreen);
  return pane >= 0 && name[0] != 0;
}

// The name becomes the comment buffer's text (kSlotCommentSize + 1 bytes).
void TakeName(char* comment, const char* name) {
  std::memset(comment, 0, kSlotCommentSize + 1);
  std::memcpy(comment, name, strnlen(name, kSlotCommentSize));
}

void OfferText(char (&name)[kSlotCommentSize + 1], const char* text) {
  std::memset(name, 0, sizeof name);
  std::snprintf(name, sizeof name, "%s", text);
}

bool SaveGameIntoSlot(int slot, bool pbem) {
  char name[kSlotCommentSize + 1];
  ReadSaveComment(slot, pbem);
  OfferText(name, CommentIsGenerated(SaveComment) ? SavedGameDescription().c_str() : SaveComment);
  name[kOfferedName] = 0;
  if (!AskSlotName("INPUT A NAME FOR YOUR SAVE FILE\n", name)) return false;
  // Any game saved from a list becomes the current PBEM game; only a PBEM
  // slot (0..249) is ever counted or written as one.
  CurrentPbemSlot = static_cast<int16_t>(slot);
  bool saved;
  if (pbem) {
    CountPbemEvent(slot, 0, 0, 0);
    saved = WriteSaveFile(kSaveKindPbem, slot, 0, &PbemBlockList);
  } else {
    saved = WriteSaveFile(kSaveKindGame, slot, 0, &SavedGameBlockList);
  }
  if (!saved) {
    ShowSaveFailureBox();
    return false;
  }
  TakeName(SaveComment, name);
  WriteSaveComment(slot, pbem);
  return true;
}

bool SaveSavedGame(int slot) { return SaveGameIntoSlot(slot, false); }
bool SavePbemGame(int slot) { return SaveGameIntoSlot(slot, true); }

// A map, scenario or tournament scenario saved under a name: the slot's
// comment is offered (or the empty slot's name), the game written with the
// kind's list once `confirm` (when given) agrees, and the comment after it.
struct NamedSaveSpec {
  int kind;
  const char* prompt;
  const SaveBlockList* list;
  char* comment;  // the family's buffer, kSlotCommentSize + 1 bytes
  void (*readComment)(int slot);
  void (*writeComment)(int slot);
  const char* emptyName;  // offered for an empty comment, with the slot number
  bool (*confirm)();
};

// 1 saved, 0 nothing asked to be saved, -1 the write failed.
int SaveNamed(const NamedSaveSpec& spec, int slot) {
  char name[kSlotCommentSize + 1];
  spec.readComment(slot);
  OfferText(name, spec.comment);
  if (!name[0] && spec.emptyName) std::snprintf(name, sizeof name, spec.emptyName, slot);
  if (!AskSlotName(spec.prompt, name)) return 0;
  if (spec.confirm && !spec.confirm()) return 0;
  if (!WriteSaveFile(spec.kind, slot, 0, spec.list)) {
    ShowSaveFailureBox();
    return -1;
  }
  TakeName(spec.comment, name);
  spec.writeComment(slot);
  return 1;
}

bool SaveMap(int slot) {
  static const NamedSaveSpec kMap = {kSaveKindMap,   "INPUT A NAME FOR YOUR MAP FILE\n",
                                     &MapWriteBlockList, MapComment,
                                     ReadMapComment, WriteMapComment,
                                     "Map %d",       nullptr};
  return SaveNamed(kMap, slot) > 0;
}

bool SaveScenario(int slot) {
  static const NamedSaveSpec kScenario = {kSaveKindScenario,   "INPUT A NAME FOR YOUR SCENARIO\n",
                                          &DefaultBlockList,   ScenarioComment,
                                          ReadScenarioComment, WriteScenarioComment,
                                          nullptr,             nullptr};
  return SaveNamed(kScenario, slot) > 0;
}

bool SetInitialTournamentPassword() { return TournamentPasswordScreen(0); }

bool SaveTournament(int slot) {
  static const NamedSaveSpec kTournament = {kSaveKindTournament,   "INPUT A NAME FOR YOUR SCENARIO\n",
                                            &DefaultBlockList,     TournamentComment,
                                            ReadTournamentComment, WriteTournamentComment,
                                            nullptr,               SetInitialTournamentPassword};
  const int saved = SaveNamed(kTournament, slot);
  if (saved < 0) DrawTiledBackground(0);
  if (saved <= 0) return false;
  FillPane(PaneTable[kPaneInfoLine].pane, 12);
  SetCurrentPane(kPaneInfoLine);
  PrintAt(16, 1, "Tourney Saved OK!");
  UpdateScreen();
  WaitMs(2);
  SetCurrentPane(kPaneWholeScreen);
  return true;
}

bool LoadMapSlot(int slot) {
  if (ReadSaveFile(kSaveKindMap, slot, 0, &MapReadBlockList)) return true;
  ShowLoadFailureBox();
  return false;
}

// --- The scenario list ---------------------------------------------------------------

struct ScenarioListState {
  int base = 0;
  int chosen = -1;        // the chosen slot, -1 none
  int32_t textAt = 0;     // where the shown page of the briefing starts
  int32_t textNext = -1;  // where the next one would, kTextFileEnd at the end
};

void ShowBriefing(ScenarioListState* st) {
  int dx = 0, dy = 0;
  ScreenOffsets(&dx, &dy);
  DefinePane(kPanePictureBox, dx + 50, dy + 70, dx + 250, dy + 355);
  FillPane(PaneTable[kPanePictureBox].pane, 0);
  char path[48];
  std::snprintf(path, sizeof path, "scenarios/qxscn%3.3d.txt", st->chosen);
  st->textNext = ShowTextFile(path, dx + 50, dy + 70, dx + 249, dy + 354, false, st->textAt);
}

void DrawScenarioList(MenuRec* menu, ScenarioListState* st, int pictureRow) {
  DrawSlotPage(menu, "SCENARIO LIST", 380, kSaveKindScenario, st->base, kLoadListFirstRow, pictureRow);
  static const SlotListSpec kPaging = {"", 0, kSaveKindScenario, 470, 95, true, nullptr};
  AddPagingButtons(menu, kPaging, st->base);
  if (st->chosen >= st->base && st->chosen < st->base + kSlotsPerPage) {
    const int id = kLoadListFirstRow + st->chosen - st->base;
    SetItemState(menu, id, kItemPressed);
    SetItemLatched(menu, id, 1);
    RedrawItem(menu, id, 0);
  }
  if (st->chosen >= 0) {
    ShowBriefing(st);
    AddPictureButton(menu, kLoadId, 196, 423, MenuButtonShapes, kPagingFrame, "LOAD");
    AddHelpText(kLoadId, "Load the chosen scenario");
    if (st->textAt > 0 && st->textNext == kTextFileEnd) {
      AddPictureButton(menu, kBeginningId, 50, 362, MenuButtonShapes, kPagingFrame, "BEGINNING");
      AddHelpText(kBeginningId, "Show text from the start");
    }
    if (st->textNext >= 0 && st->textNext != kTextFileEnd) {
      AddPictureButton(menu, kMoreId, 170, 362, MenuButtonShapes, kPagingFrame, "MORE");
      AddHelpText(kMoreId, "Show more text");
    }
  }
  AddActiveMenu(menu);
  FlipScreen();
}

// --- The load lists of the start menu --------------------------------------------------

// A user campaign's name, read into the campaign record.
const char* UserCampaignName(int slot) {
  ReadUserCampaign(slot);
  return UserCampaignRec.CampaignName;
}

// The text of a load list row; empty for PBEM rows past the last slot.
std::string LoadListRowText(int type, int slot) {
  char text[kSlotCommentSize + 40];
  switch (type) {
    case kLoadListSavedGames:
      ReadSaveComment(slot, 0);
      return SaveComment[0] ? SaveComment : "-- Empty Save Game --";
    case kLoadListScenarios:
      ReadScenarioComment(slot);
      return ScenarioComment[0] ? ScenarioComment : "-- Empty Scenario --";
    case kLoadListCampaigns: {
      const char* name = UserCampaignName(slot);
      return name[0] ? name : " ---- Empty campaign ----";
    }
    case kLoadListPbemGames:
      if (!PbemSlotInRange(slot)) return {};
      ReadSaveComment(slot, 1);
      return SaveComment[0] ? SaveComment : "-- Empty PBEM Game --";
    case kLoadListTournaments:
      ReadTournamentComment(slot);
      std::snprintf(text, sizeof text, "%s", TournamentComment);
      return text;
    default:
      return {};
  }
}

}  // namespace

bool SaveGameListSaved(int pbem) {
  static const SlotListSpec kSaved = {"SAVE GAME LIST", 396, kSaveKindGame, 470, 95, true, SaveSavedGame};
  static const SlotListSpec kPbem = {"PBEM GAME LIST", 396, kSaveKindPbem, 470, 95, true, SavePbemGame};
  return RunSlotList(pbem ? kPbem : kSaved);
}

void SaveGameList(int pbem) { SaveGameListSaved(pbem); }

void SaveMapList() {
  static const SlotListSpec kMaps = {"SAVE MAP LIST", 400, kSaveKindMap, 470, 95, true, SaveMap};
  RunSlotList(kMaps);
}

bool LoadMapList() {
  static const SlotListSpec kMaps = {"LOAD MAP LIST ", 400, kSaveKindMap, 470, 110, false, LoadMapSlot};
  return RunSlotList(kMaps);
}

void ScenarioSaveList() {
  static const SlotListSpec kScenarios = {"SCENARIO SAVE LIST", 380, kSaveKindScenario, 196, 470, true, SaveScenario};
  RunSlotList(kScenarios);
}

void TournamentSaveList() {
  static const SlotListSpec kTournaments = {"TOURNAMENT SCENARIO SAVE LIST", 320, kSaveKindTournament, 196, 470, true,
                                            SaveTournament};
  RunSlotList(kTournaments);
}

bool ScenarioListScreen(int* slot) {
  MenuRec menu;
  ScenarioListState st;
  int pictureRow = PickPictureRow();
  int hover = -1;
  ResetInput();
  for (bool redraw = true;;) {
    if (redraw) {
      redraw = false;
      DrawScenarioList(&menu, &st, pictureRow);
    }
    const int id = PollScreen(&hover);
    if (id < 0) continue;
    redraw = true;
    if (id == kExitId) return EndList(&menu, false);
    if (TurnListPage(id, kLastBase, &st.base, &pictureRow)) continue;
    if (id >= kLoadListFirstRow && id < kLoadListFirstRow + kSlotsPerPage) {
      st.chosen = st.base + id - kLoadListFirstRow;
      st.textAt = 0;
    } else if (id == kMoreId && st.textNext >= 0 && st.textNext != kTextFileEnd) {
      st.textAt = st.textNext;
    } else if (id == kBeginningId) {
      st.textAt = 0;
    } else if (id == kLoadId && st.chosen >= 0) {
      if (ReadSaveFile(kSaveKindScenario, st.chosen, 0, &DefaultBlockList)) {
        *slot = st.chosen;
        return EndList(&menu, true);
      }
      ShowLoadFailureBox();
    }
  }
}

int LastListBase(int type) { return type == kLoadListPbemGames ? kLastPbemBase : kLastBase; }

void LoadListChooser(int type, int base) {
  static const char* const kTitles[5] = {"LOAD GAME LIST", "SCENARIO LIST", "CAMPAIGN LIST", "PBEM GAME LIST",
                                         "TOURNAMENT SCENARIO LIST"};
  if (type < 0 || type > 4) return;
  if (IsMenuActive(&LoadListMenu)) CloseMenu(&LoadListMenu);
  const int pane = TextState.pane;
  SetCurrentPane(kPaneWholeScreen);
  PrintAt(90, 50, "%s", kTitles[type]);
  OpenMenu(&LoadListMenu, 0, 0, -1, "");
  // The rows stand 10 pixels apart: plain text, neither framed nor widened.
  const ButtonStyleRec style = ButtonStyle;
  ButtonStyle = ButtonStyleRec{};
  ButtonStyle.on = 1;
  for (int r = 0; r < kSlotsPerPage; ++r) {
    const int slot = base + r;
    const std::string text = LoadListRowText(type, slot);
    if (text.empty()) continue;
    const int y = 66 + 10 * r;
    PrintAt(90, y, "%3.3d", slot);
    AddItemAt(kLoadListFirstRow + r, 125, y, &LoadListMenu, "%s", text.c_str());
  }
  ButtonStyle = style;
  // The page arrows stand 50 pixels apart, room for arrow buttons only.
  if (base > 0) {
    AddPictureButton(&LoadListMenu, kLoadListPrevious, 175, 330, MenuButtonShapes, kPreviousPageFrame, "%s", "");
    AddHelpText(kLoadListPrevious, "Show previous part of list");
  }
  if (base < LastListBase(type)) {
    AddPictureButton(&LoadListMenu, kLoadListNext, 125, 330, MenuButtonShapes, kNextPageFrame, "%s", "");
    AddHelpText(kLoadListNext, "Show next part of list");
  }
  AddActiveMenu(&LoadListMenu);
  SetCurrentPane(pane);
}
