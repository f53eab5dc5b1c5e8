/*
 * Runs the start menu as a loop of drawing, polling and acting until EXIT is chosen. What the
 * player has picked lives in one StartMenuStateRec, while the global game state is wiped by
 * ResetForStartMenu at each drawing. A chosen id goes first to ApplyStartListAction, which changes
 * only the menu's state, and then to ActOnStartMenu, which starts games and opens other screens.
 * Games run inside these calls, so returning from one leads straight to the next drawing. Loaded
 * games pass through ResumeLoadedGame, which picks the battle controller or a campaign loop.
 */
#include "flow/start_menu.h"

#include <cstdio>
#include <cstring>
#include <span>
#include <string>

#include "flow/battle_flow.h"
#include "flow/battle_menus.h"
#include "flow/tables.h"
#include "flow/campaign_editor.h"
#include "screens/flow_prompts.h"
#include "flow/long_campaign.h"
#include "core/scenario_record.h"
#include "flow/scenario_setup.h"
#include "flow/unit_upkeep.h"
#include "forces/unit_upkeep.h"
#include "forces/leaders.h"
#include "forces/oob_loading.h"
#include "forces/unit_slots.h"
#include "location/side_forces.h"
#include "movement/reinforcements.h"
#include "platform/gamepath.h"
#include "flow/campaign_runs.h"
#include "saves/campaign_state.h"
#include "core/data_files.h"
#include "saves/game_loading.h"
#include "core/game_records.h"
#include "saves/pbem_fair_play.h"
#include "saves/pbem_store.h"
#include "saves/preferences.h"
#include "saves/recorder.h"
#include "saves/slot_lists.h"
#include "saves/user_campaign.h"
#include "screens/tables.h"
#include "screens/encyclopaedia.h"
#include "screens/preferences_screen.h"
#include "screens/colour_schemes.h"
#include "screens/help_screen.h"
#include "shell/info_line.h"
#include "shell/menus.h"
#include "shell/palette.h"
#include "core/random.h"
#include "shell/screen.h"
#include "shell/sound.h"
#include "shell/screen_resources.h"
#include "shell/text.h"
#include "shell/text_viewer.h"
#include "shell/waits.h"
#include "core/hex_map.h"


namespace {

constexpr int kButtonFrame = 8;  // battle.shp: the captioned button
constexpr int kPageRows = 25;
// Places in DLLTarn: StartMenu sets the first to 99, and DrawStartMenu then writes a new random
// number to the second at each drawing.
constexpr int kTarnMarker = 3, kTarnDraw = 24;

// One captioned button: the id is what PollScreen gives back and ActOnStartMenu switches on.
struct StartButtonRec {
  int id;
  const char* label;
  const char* help;
  int x, y;
};

// The left button, by the cycle: the list it switches to.
const StartButtonRec kLeftButtons[3] = {
    {kStartSavedGames, "SAVED GAMES", "Switch to saved games", 58, 348},
    {kStartPbemGames, "PBEM GAMES", "Switch to Tournament Scenarios", 58, 348},
    {kStartTournaments, "TOURNAMENTS", "Switch to saved games", 58, 348},
};
// The two DELETE buttons share one place. StartMenuShows passes at most one of them, as they need
// different cycle values.
const StartButtonRec kNormalButtons[] = {
    {kStartScenarios, "SCENARIOS", "Switch to scenarios", 190, 348},
    {kStartCampaigns, "CAMPAIGNS", "Switch to campaigns", 322, 348},
    {kStartBattle, "BATTLE", "Build and play a battle", 58, 381},
    {kStartEditor, "EDITOR", "Build, Edit and Save Custom Scenarios", 454, 381},
    {kStartDeleteSaved, "DELETE", "Delete the selected save game file", 322, 413},
    {kStartDeletePbem, "DELETE", "Delete the selected PBEM save game file", 322, 413},
    {kStartExit, "EXIT", "Exit the Game and Return to your Desktop", 454, 413},
};
// These stand in for the normal buttons in campaign mode and reuse their places: CANCEL sits where
// EXIT was, and EDIT CAMPAIGN where the left button was. The menu can therefore be left only after
// CANCEL.
const StartButtonRec kCampaignButtons[] = {
    {kStartGenerate, "GENERATE", "Generate a campaign against the AI", 322, 348},
    {kStartPbemCampaign, "PBEM CAMPAIGN", "Generate a PBEM campaign against a human opponent", 190, 348},
    {kStartEditCampaign, "EDIT CAMPAIGN", "Edit the selected User campaign", 58, 348},
    {kStartCancelCampaigns, "CANCEL", "Cancel Campaign mode and return to main screen", 454, 413},
};
// Shown in both modes, so their places must stay free of the buttons in the other three tables.
const StartButtonRec kSharedButtons[] = {
    {kStartEncyclopaedia, "ENCYCLOPAEDIA", "Go to the Encyclopaedia", 322, 381},
    {kStartPreferences, "PREFERENCES", "Set game preferences", 190, 381},
    {kStartHelp, "HELP", "Go to the help screen", 454, 348},
    {kStartStart, "START", "Start selection", 58, 413},
};

// Indexed by the check's result less one; the first entry also serves results outside 2 to 10. The
// order is tied to the numbers CheckPbemLoad returns, so entries can't be moved.
const char* const kSecurityMessages[10] = {
    "Security - Cause unknown\n",
    kPbemStoreUnreadable,
    "Security - Player 1 Obat file not found\n",
    "Security - Player 1 Obat file different or corrupt\n",
    "Security - Player 2 Obat file different or corrupt\n",
    "Security - Player 2 Obat file not found\n",
    "Security - Player 1 - Path to Game has Changed!\n",
    "Security - Player 2 - Path to Game has Changed!\n",
    "Security - Wrong Savegame Slot!\n",
    "Security - Has opponent reloaded?\n",
};

// Turns the row id into a slot number: row 503 on the page starting at 25 gives 503 + 25 - 500 =
// 28. With no row selected it gives -1.
int SelectedSlot(const StartMenuStateRec& st) {
  return st.selectedRow < 0 ? -1 : st.selectedRow + st.pageOffset - kStartFirstRow;
}

void AddStartButton(const void* shapes, const StartButtonRec& b, const char* help) {
  AddPictureButton(&gStartMenu, b.id, b.x, b.y, shapes, kButtonFrame, "%s", b.label);
  SetItemDrawHook(&gStartMenu, b.id, SetColourScheme2);
  AddHelpText(b.id, "%s", help ? help : b.help);
}

// The description of the selected scenario or user campaign, from the text
// position on, with BEGINNING and MORE as the text goes.
void ShowSelectedText(StartMenuStateRec* st) {
  char path[48];
  // Both names pad the slot to three digits, so slot 7 reads qxscn007.txt or Ucamp007.txt.
  if (st->listMode == kListScenarios)
    std::snprintf(path, sizeof path, "scenarios\\qxscn%3.3d.txt", SelectedSlot(*st));
  else
    std::snprintf(path, sizeof path, "campaigns/Ucamp%.3d.txt", SelectedSlot(*st));
  int dx = 0, dy = 0;
  ScreenOffsets(&dx, &dy);
  const int32_t next = ShowTextFile(path, dx + 320, dy + 60, dx + 530, dy + 345, false, st->textPosition);
  SetCurrentPane(kPaneWholeScreen);
  // A negative result means there is no text to page through, so nextText stays as it was and
  // neither text button appears.
  if (next < 0) return;
  st->nextText = next;
  // BEGINNING appears only on the last part of a text longer than one part; a middle part offers
  // MORE alone, and a text that fits at once offers neither.
  if (st->textPosition > 0 && next == kTextFileEnd) {
    AddItemAt(kStartTextBeginning, 420, 330, &gStartMenu, "BEGINNING");
    AddHelpText(kStartTextBeginning, "Show text from the start");
  }
  if (next < kTextFileEnd) {
    AddItemAt(kStartTextMore, 380, 330, &gStartMenu, "MORE");
    AddHelpText(kStartTextMore, "Show more text");
  }
}

// Filters a table through StartMenuShows, so callers can pass whole tables. START gets another
// help text in campaign mode, where it starts a user campaign.
void AddButtons(const void* shapes, const StartMenuStateRec& st, std::span<const StartButtonRec> buttons) {
  for (const StartButtonRec& b : buttons) {
    if (!StartMenuShows(st, b.id)) continue;
    const bool campaignStart = b.id == kStartStart && st.campaignMode;
    AddStartButton(shapes, b, campaignStart ? "Start the selected User Campaign" : nullptr);
  }
}

// Draws the whole menu from its state. The reset comes first because it clears the help texts,
// which the buttons then add again. It also wipes the game in memory, so nothing of a game may be
// expected to outlive a drawing.
void DrawStartMenu(StartMenuStateRec* st) {
  ResetForStartMenu();
  SetScreenName("START MENU");
  int dx = 0, dy = 0;
  DefineCentredPanes(&dx, &dy);
  ClearActiveMenus();
  DrawTiledBackground(0);
  DrawBackdropShape("BIGLCD2.SHP");
  DrawBackdropShape("zuvopen.shp");
  SetInfoLinePane(dx + 66, dy + 4, dx + 572, dy + 20);
  FillPane(PaneTable[kPaneInfoLine].pane, 12);
  UseShapeFile("battle.shp");
  const void* shapes = CurrentShapeSet();
  SetCurrentPane(kPaneWholeScreen);
  TextState.background = -1;
  ButtonStyle = ButtonStyleRec{};
  SetFont(GameFonts[kFontLarge]);
  OpenMenu(&gStartMenu, 40, 36, -1, "");
  PrintAt(250, 442, "WinQXZUV ");
  AddButtons(shapes, *st, kLeftButtons);
  if (st->campaignMode)
    AddButtons(shapes, *st, kCampaignButtons);
  else
    AddButtons(shapes, *st, kNormalButtons);
  AddButtons(shapes, *st, kSharedButtons);
  SetFont(GameFonts[kFontSmall]);
  if (DLLTarn[kTarnMarker] == 99) DLLTarn[kTarnDraw] = RandomBelow(99);
  LoadListChooser(st->listMode, st->pageOffset);
  // Only scenarios and user campaigns have description files; the other lists show their rows
  // alone.
  const bool described = st->listMode == kListScenarios || st->listMode == kListCampaigns;
  if (described && st->selectedRow >= 0) ShowSelectedText(st);
  AddActiveMenu(&gStartMenu);
  // The rows belong to the list's own menu.
  for (MenuRec* m = ActiveMenus; m && st->selectedRow >= 0; m = m->next)
    if (SetItemState(m, st->selectedRow, kItemPressed)) RedrawItem(m, st->selectedRow, 0);
  FlipScreen();
}

// Phase 0 makes the controller begin with the set-up. ActOnStartMenu clears GameRunning and
// MusicWanted again after the return.
void StartNewBattle() {
  GameRunning = 1;
  MusicWanted = 1;
  ClearPbemCounters();
  gScenario.Phase = kPhaseNewBattle;
  RestoreInfoLine();
  RunBattle();
}

// The kind, 1 for a generated campaign and 5 for a PBEM one, is stored in gCampNum, the same value
// ResumeLoadedGame uses to choose the loop. The user campaign record and number are cleared so
// that neither loop sees an old one.
void StartCampaign(int kind) {
  GameRunning = 1;
  MusicWanted = 1;
  gCamp = 1;
  gCampNum = static_cast<uint8_t>(kind);
  gScenario.Phase = kPhaseNewBattle;
  gScenario.CampaignStarted = 0;
  std::memset(&UserCampaignRec, 0, sizeof UserCampaignRec);
  gUsrCampNum = 0;
  ReadPreferences();
  if (kind == 1)
    RunGeneratedCampaign();
  else
    RunPbemCampaign();
}

// A failed load returns to the menu with nothing started. IsScenario is set before the units are
// prepared and taken back once the battle returns.
void StartScenario(int slot) {
  if (!LoadScenarioForPlay(slot)) return;
  PlayerControlScreen(-11);
  gScenario.IsScenario = 1;
  PrepareUnitsForPlay();
  HoldBackReinforcements();
  RestoreInfoLine();
  RunBattle();
  gScenario.IsScenario = 0;
}

// A tournament scenario is always between two humans and brings its own forces: ScenarioForcesSet
// skips the purchases and deployment menus, and the handover phase tells the controller where to
// begin.
void StartTournament(int slot) {
  if (!LoadTournamentScenario(slot)) return;
  gScenario.IsScenario = 1;
  SideIsComputer[0] = SideIsComputer[1] = 0;
  ScenarioForcesSet = 1;
  gScenario.Phase = kPhaseScenarioHandover;
  PlayerControl = kControlBothHuman;
  KeepPlayerControl();
  gScenario.TournamentWordA = gScenario.TournamentWordB = kTournamentUnset;
  RecountUnits(-1);
  PrepareUnitsForPlay();
  HoldBackReinforcements();
  while (!PlayerHasPassword(0)) SecurityMenu(0);
  // The loop above ends only when player 1 has a password, so the game is counted and listed under
  // its slot with one already set.
  CurrentPbemSlot = static_cast<int16_t>(slot);
  CountPbemEvent(slot, 0, 0, 0);
  SaveGameList(1);
  RestoreInfoLine();
  RunBattle();
  gScenario.IsScenario = 0;
}

// START: the selected slot of the list shown, by list mode.
void StartSelected(const StartMenuStateRec& st) {
  // ActOnStartMenu has checked that a row is selected, so the slot is not the -1 of an empty
  // choice.
  const int slot = SelectedSlot(st);
  GameRunning = 1;
  switch (st.listMode) {
    case kListSavedGames:
      if (LoadSavedGame(slot, 0)) ResumeLoadedGame(slot, false);
      break;
    case kListScenarios:
      StartScenario(slot);
      break;
    case kListCampaigns:
      // A user campaign picked from the list starts afresh; a saved one comes back through
      // ResumeLoadedGame instead.
      gScenario.CampaignStarted = 0;
      gScenario.Phase = kPhaseNewBattle;
      RunUserCampaign(slot);
      gCamp = 0;
      break;
    case kListPbemGames:
      if (!LoadSavedGame(slot, 1)) break;
      CurrentPbemSlot = static_cast<int16_t>(slot);
      // PasswordGame is asked after loading because it concerns the game just read. A refused game
      // falls back to the menu, where the next drawing resets what was loaded.
      if (PasswordGame() && !PbemLoadMayGoOn(slot)) break;
      ResumeLoadedGame(slot, true);
      break;
    case kListTournaments:
      StartTournament(slot);
      break;
    default:
      break;
  }
}

// One chosen id; false when the menu ends.
bool ActOnStartMenu(StartMenuStateRec* st, int id) {
  // List switches, paging and row choices end here, without touching GameRunning or the music.
  if (ApplyStartListAction(st, id)) return true;
  switch (id) {
    case kStartBattle:
      StartNewBattle();
      break;
    case kStartEditorOld:
    case kStartEditor:
      // The flag must cover exactly the set-up screen, since in-battle rules are waived while it
      // is 1.
      ScenarioEditorActive = 1;
      RestoreInfoLine();
      ScenarioSetupScreen();
      ScenarioEditorActive = 0;
      break;
    case kStartPreferences:
      PreferencesScreen(1, 1);
      break;
    case kStartEditCampaign:
      CampaignEditor(SelectedSlot(*st));
      break;
    case kStartEncyclopaedia:
      EncyclopaediaScreen();
      LoadOobFile(gScenario.Nation[0]);
      break;
    case kStartGenerate:
    case kStartPbemCampaign:
      StartCampaign(id == kStartGenerate ? 1 : 5);
      StopMusic();
      break;
    case kStartDeletePbem:
    case kStartDeleteSaved:
      DeleteSaveSlot(SelectedSlot(*st), id == kStartDeleteSaved ? 1 : 2);
      break;
    case kStartHelp:
      HelpScreen(0);
      break;
    case kStartStart:
      // START without a selected row does nothing but redraw the menu.
      if (st->selectedRow < 0) return true;
      StartSelected(*st);
      break;
    case kStartExit:
      return false;
    default:
      break;
  }
  // Reached by each action that breaks out of the switch, so the games started above need not
  // clear these flags themselves.
  GameRunning = 0;
  MusicWanted = 0;
  return true;
}

}  // namespace

// The cycle is one step ahead of the list shown, since pressing the left button both switches the
// list and moves the button on. Pressing SAVED GAMES at cycle 0 shows the saved games at cycle 1,
// where the button reads PBEM GAMES, so DELETE for saved games belongs to cycle 1 and for PBEM
// games to cycle 2.
bool StartMenuShows(const StartMenuStateRec& st, int id) {
  switch (id) {
    case kStartSavedGames:
      return st.cycle == 0 && !st.campaignMode;
    case kStartPbemGames:
      return st.cycle == 1 && !st.campaignMode;
    case kStartTournaments:
      return st.cycle == 2 && !st.campaignMode;
    case kStartDeleteSaved:
      return st.cycle == 1 && !st.campaignMode;
    case kStartDeletePbem:
      return st.cycle == 2 && !st.campaignMode;
    default:
      return true;
  }
}

bool ApplyStartListAction(StartMenuStateRec* st, int id) {
  // Each switch starts at the first page and the start of the text. The selected row is kept, so
  // the same row of the new list is then the chosen one.
  auto toList = [st](int mode, bool campaigns, int cycle) {
    st->listMode = mode;
    st->campaignMode = campaigns;
    st->pageOffset = 0;
    st->textPosition = 0;
    // Past TOURNAMENTS the left button shows SAVED GAMES again.
    st->cycle = cycle > 2 ? 0 : cycle;
  };
  switch (id) {
    case kStartSavedGames:
      toList(kListSavedGames, false, st->cycle + 1);
      return true;
    case kStartPbemGames:
      toList(kListPbemGames, false, st->cycle + 1);
      return true;
    case kStartTournaments:
      toList(kListTournaments, false, st->cycle + 1);
      return true;
    case kStartScenarios:
      toList(kListScenarios, false, 0);
      return true;
    case kStartCampaigns:
      toList(kListCampaigns, true, 0);
      return true;
    case kStartCancelCampaigns:
      // The cycle needs no change here, as entering campaign mode has already set it to 0.
      st->listMode = kListScenarios;
      st->pageOffset = 0;
      st->textPosition = 0;
      st->campaignMode = false;
      return true;
    case kStartPreviousPage:
      // Stops at the first slot: from 50 it goes to 25, from 10 to 0.
      st->pageOffset = st->pageOffset >= kPageRows ? st->pageOffset - kPageRows : 0;
      return true;
    case kStartNextPage:
      st->pageOffset += kPageRows;
      return true;
    case kStartTextBeginning:
      st->textPosition = 0;
      return true;
    case kStartTextMore:
      // nextText was left by the last drawing of the text, so the next drawing goes on where that
      // one stopped.
      st->textPosition = st->nextText;
      return true;
    default:
      break;
  }
  if (id >= kStartFirstRow && id <= kStartLastRow) {
    st->selectedRow = id;
    // Another row means another text, and a position in the old one would be meaningless in it.
    st->textPosition = 0;
    return true;
  }
  return false;
}

// Runs before each drawing, even after a mere page change, so any global a game leaves behind that
// could disturb the next one belongs here.
void ResetForStartMenu() {
  gScenario.TimedObjectiveValue = 0;
  gScenario.SideScore[0] = gScenario.SideScore[1] = 0;
  ResetUnitsForNextBattle();
  BattleQuit = 0;
  ClearPbemCounters();
  gScenario.IsScenario = 0;
  gScenario.ReservedFlag472 = 0;
  gScenario.ReservedWord473 = 0;
  gCampNum = kGameBattle;
  gCamp = 0;
  gScenario.UserCampaignSideValue[0] = gScenario.UserCampaignSideValue[1] = 0;
  ScenarioForcesSet = 0;
  ClearMap();
  ClearSideUnits(0);
  ClearSideUnits(1);
  std::memset(&UserCampaignRec, 0, sizeof UserCampaignRec);
  gUsrCampNum = 0;
  FreeRecorderStream(0);
  FreeRecorderStream(1);
  StopPaletteCycling();
  ClearHelpTexts();
  // Both passwords go with the rest of the record.
  std::memset(gEmail, 0, sizeof gEmail);
  gScenario.CurrentTurn = 0;
  ResetLeaderNames();
}

// CampaignStarted decides the way: 0 is a single battle or scenario and goes straight to the
// controller, anything else is a campaign whose loop is chosen by gCampNum.
void ResumeLoadedGame(int slot, bool pbem) {
  if (gScenario.CampaignStarted == 0) {
    CurrentPbemSlot = static_cast<int16_t>(slot);
    const bool handDeployed = gCompDeploy[0] == 0 && gCompDeploy[1] == 0;
    // Two humans are assumed for a password game, or when player 1 has no password and neither
    // side was deployed by the computer. Otherwise the player is asked who commands.
    if ((!PlayerHasPassword(0) && handDeployed) || PasswordGame())
      PlayerControl = kControlBothHuman;
    else
      PlayerControlScreen(-1);
    // A designed scenario travels by e-mail with its forces bought and
    // placed; the flag that says so is not saved, so the other player's
    // machine would buy and deploy player 2 again on top of the designer's.
    if (pbem && PasswordGame() && gScenario.IsScenario == 1) ScenarioForcesSet = 1;
    PrepareUnitsForPlay();
    RestoreInfoLine();
    RunBattle();
    return;
  }
  PlayerControl = kControlSide1Computer;
  RestoreInfoLine();
  // A PBEM campaign loaded from the PBEM list skips the question of who commands; other campaigns
  // ask.
  if (!(pbem && gCampNum == kGamePbemCampaign)) PlayerControlScreen(-1);
  PrepareUnitsForPlay();
  switch (gCampNum) {
    case kGameGeneratedCampaign:
      RunGeneratedCampaign();
      break;
    case kGameLongCampaign:
      RunLongCampaign();
      break;
    case kGameUserCampaign:
      // A saved game may name any number: the campaign's is 0..1000.
      gUsrCampNum = static_cast<int16_t>(ClampCampaignNumber(gScenario.UserCampaignNumber));
      RunUserCampaign(gUsrCampNum);
      break;
    case kGamePbemCampaign:
      RunPbemCampaign();
      break;
    default:
      break;
  }
}

bool PbemLoadMayGoOn(int slot) {
  const int result = CheckPbemLoad(slot);
  // Basic security never stops a game: it warns of a changed Obat file, results 4 and 5, and goes
  // on whatever was found.
  if (gPBEMMode == kBasicPbemSecurity) {
    if (result == 4 || result == 5) {
      char text[160];
      std::snprintf(text, sizeof text,
                    "BASIC SECURITY WARNING! - Changes have been detected in %s Obat file.\n Press any key to "
                    "continue\n",
                    result == 4 ? "Player 1's" : "Player 2's");
      NoticeUntilKey(text);
    }
    return true;
  }
  // Under stricter security 0 and 1 pass silently, 2 to 9 show their message and refuse the game,
  // and 10, the question of a reload, shows its message but still goes on.
  if (result == 0 || result == 1) return true;
  NoticeUntilKey(PbemCheckMessage(result));
  return result == 10;
}

const char* PbemCheckMessage(int result) {
  return result >= 2 && result <= 10 ? kSecurityMessages[result - 1] : kSecurityMessages[0];
}

void DeleteSaveSlot(int slot, int kind) {
  // Checked before asking, so no question appears when no row is selected (slot -1) or for slot 0.
  if (slot < 1) return;
  const bool pbem = kind == 2;
  if (AskYesNo(pbem ? "Delete this PBEM game file? Y/N" : "Delete this save game file? Y/N")) DeleteSlotFiles(slot, kind);
}

void DeleteSlotFiles(int slot, int kind) {
  // Slot 0 is the auto-save.
  if (slot < 1) return;
  const bool pbem = kind == 2;
  for (const char* extension : {".cmt", ".dat"}) {
    char name[48];
    // Slot 7 of kind 1 gives "Saved Games/QxSv007.cmt" and then the same name with ".dat".
    std::snprintf(name, sizeof name, pbem ? "PBEM Games/QxEml%3.3d%s" : "Saved Games/QxSv%3.3d%s", slot, extension);
    // A name that doesn't resolve is skipped and the result of remove is ignored, so one absent
    // file doesn't keep the other from being deleted.
    if (const auto path = ResolveGamePath(name)) std::remove(path->c_str());
  }
}

void ShowClosingFrame(int quote, int dots) {
  DrawTiledBackground(0);
  SetCurrentPane(kPaneWholeScreen);
  TextState.background = -1;
  char path[48];
  std::snprintf(path, sizeof path, "game data/text/endquote%d.txt", quote);
  SetFont(GameFonts[kFontClosingA]);
  ShowTextFile(path, 20, 20, gScreen.width - 120, 420, false, 0);
  SetCurrentPane(kPaneWholeScreen);
  SetFont(GameFonts[kFontClosingB]);
  char line[24] = "Closing Down ";
  // The limit of 8 keeps the line inside its buffer: 13 characters, 8 dots and the closing zero
  // make 22 of 24.
  for (int d = 0; d < dots && d < 8; ++d) std::strcat(line, ".");
  PrintAt(20, gScreen.height - 100, "%s", line);
  SetFont(GameFonts[kFontSmall]);
}

void ClosingScreen() {
  LayoutScreen();
  SeedRandomFromClock();
  // Drawn once before the loop, so all five frames show the same quote.
  const int quote = RandomFrom1(100);
  for (int dots = 0; dots < 5; ++dots) {
    ShowClosingFrame(quote, dots);
    FlipScreen();
    WaitMs(500);
  }
  WaitMs(2000);
}

void StartMenu() {
  ApplyPalette();
  ResetStoreTimestamp();
  DrawTiledBackground(0);
  int dx = 0, dy = 0;
  DefineCentredPanes(&dx, &dy);
  // Has to be set before the first drawing, which tests it.
  DLLTarn[kTarnMarker] = 99;
  StartMenuStateRec st;
  DrawStartMenu(&st);
  int hover = -1;
  for (;;) {
    const int id = PollScreen(&hover);
    // A negative id means nothing was chosen yet.
    if (id < 0) continue;
    if (!ActOnStartMenu(&st, id)) break;
    // The action may have run a whole game over the screen and the global state, so everything is
    // reset and drawn anew.
    DrawStartMenu(&st);
  }
  CloseMenu(&gStartMenu);
  // The list's own menu goes with it: the closing screen has no buttons.
  ClearActiveMenus();
  ClosingScreen();
  StopAllSounds();
  LayoutScreen();
}
