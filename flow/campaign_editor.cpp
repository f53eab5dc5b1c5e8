/*
 * Lets the player edit one user campaign as a graph of nodes, keeping the working copy in
 * UserCampaignRec and the screen's own position in an EditorState. CampaignEditor loads the slot
 * once, then loops: BuildEditor draws the whole screen and its menu from those two, PollMenus
 * gives an item id, and ActOnEditor changes the record or the state and asks for a rebuild.
 * Drawing and acting are tied together by the ids alone, as a table item's id is its column's
 * first id plus its row. Choosing a scenario is a second mode of the same screen, on while
 * linkingNode is not negative. Picking one loads that scenario over the game tables and writes
 * them out as the node's battle, while the campaign record itself reaches the disk only through
 * SaveCampaign.
 */
#include "flow/campaign_editor.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "screens/nation_pick.h"
#include "core/scenario_record.h"
#include "flow/tables.h"
#include "forces/nation_tables.h"
#include "platform/window.h"
#include "core/data_files.h"
#include "core/game_records.h"
#include "saves/save_container.h"
#include "saves/slot_comments.h"
#include "saves/user_campaign.h"
#include "screens/colour_schemes.h"
#include "shell/info_line.h"
#include "shell/palette.h"
#include "shell/screen.h"
#include "core/settings.h"
#include "shell/input_state.h"
#include "shell/screen_resources.h"
#include "shell/text.h"
#include "shell/waits.h"
#include "terrain/tables.h"

namespace {

// The last page is not a multiple of 25, so it overlaps the one before: NEXT from page 950 (nodes
// 950..974) would give 975 and is held at 974. PREVIOUS from there goes to 949, and the pages stay
// one off until the first page is reached.
constexpr int kLastNodePage = 974;     // shows nodes 974..998
constexpr int kLastChooserPage = 975;  // shows slots 975..999
// Line buffers are two characters longer than this, which leaves room for the 31 passed to
// EditTextAtCursor and one more.
constexpr int kTypedLength = 30;
constexpr int kPromptColour = 12, kSavedColour = 12, kFailedColour = 15, kBoxFrameColour = 14;
constexpr int kLabelColour = 242, kHeadColour = 118, kTitleColour = 14, kChooserTitleColour = 77;
constexpr int32_t kMostVictoryLevel = 9000, kMostDivisor = 9999, kMostPoints = 65000, kMostAirStrikes = 50;
constexpr int kNewCampaignBuyPoints = 1000, kNewCampaignSupportPoints = 100;
// The item width put back on leaving; the editor itself runs with MinItemWidth 0.
constexpr int kEndMinItemWidth = 120;

// The five link columns, by result from decisive loss to decisive victory.
constexpr int kLinkColumns[kCampaignResults] = {kEditorDecisiveLoss, kEditorMarginalLoss, kEditorDraw,
                                                 kEditorMarginalVictory, kEditorDecisiveVictory};
// These follow the order of kLinkColumns, as do the schemes, helps and prompts below: index k is
// the same result in all of them and in NodeNext[node][k].
constexpr int kLinkX[kCampaignResults] = {315, 345, 375, 405, 435};
constexpr MenuHook kLinkSchemes[kCampaignResults] = {SetColourScheme5, SetColourScheme6, SetColourScheme5,
                                                      SetColourScheme6, SetColourScheme5};
const char* const kLinkHelps[kCampaignResults] = {
    "Change the scenario link for decisive loss result",
    "Change the scenario link for marginal loss result",
    "Change the scenario link for a draw result",
    "Change the scenario link for a marginal victory result",
    "Change the scenario link for a decisive victory result",
};
const char* const kLinkPrompts[kCampaignResults] = {
    "Node to branch to if decisively beaten : ",  "Node to branch to on a marginal loss : ",
    "Node to branch to if a draw : ",             "Node to branch to if a marginal victory : ",
    "Node to branch to if a decisive victory: ",
};
// One entry more than there are victory levels: the last, here and in kLevelHelps and kLevelY,
// belongs to the buy points divisor, which is drawn and clicked as if it were a further level.
const char* const kLevelLabels[kCampaignVictoryLevels + 1] = {"ML Level", "== Level", "MV Level", "DV Level",
                                                              "BPR Div"};
const char* const kLevelHelps[kCampaignVictoryLevels + 1] = {
    "Change the score to achieve a MARGINAL LOSS for the campaign",
    "Change the score to achieve a DRAW for the campaign",
    "Change the score to achieve a MARGINAL VICTORY for the campaign",
    "Change the score to achieve a DECISIVE VICTORY for the campaign",
    "Change the VP allocated for remaining buy points (0=ignore)",
};
constexpr int kLevelY[kCampaignVictoryLevels + 1] = {390, 400, 410, 420, 435};

// What must outlive a rebuild of the screen. linkingNode picks the mode: -1 shows the node table,
// a node number shows the scenario chooser for that node. The two page numbers are independent, so
// the node table comes back where it was left.
struct EditorState {
  int slot = 0;
  bool rebuild = true;
  int page = 0;          // the first node shown
  int selection = -1;    // a node 0..998, kCampaignEndLink, or -1
  int linkingNode = -1;  // the node a scenario is being chosen for, -1 none
  int chooserPage = 0;   // the first scenario slot shown
};

// Colour entry 9 of the first text table is borrowed for one print, then the tables are reset so
// that later text does not inherit the colour.
void PrintInColour(int colour, int x, int y, const char* text) {
  TextColours[0][9] = static_cast<uint8_t>(colour);
  PrintAt(x, y, "%s", text);
  ResetTextColours();
}

// Declared apart from its definition so the attribute can be attached; it makes the compiler check
// the arguments from the 7th on against the format, which is the 6th.
void AddEditorItem(int id, int x, int y, MenuHook scheme, const char* help, const char* format, ...)
    __attribute__((format(printf, 6, 7)));
// Text longer than kItemTextSize - 1 characters is cut. The finished text goes on through "%s", so
// a per cent sign in a campaign or scenario name is shown as typed and not read as a format a
// second time.
void AddEditorItem(int id, int x, int y, MenuHook scheme, const char* help, const char* format, ...) {
  char text[kItemTextSize];
  va_list args;
  va_start(args, format);
  std::vsnprintf(text, sizeof text, format, args);
  va_end(args);
  AddItemAt(id, x, y, &gCampaignEditorMenu, "%s", text);
  SetItemDrawHook(&gCampaignEditorMenu, id, scheme);
  if (help) AddHelpText(id, "%s", help);
}

// --- Prompts and the message box ------------------------------------------------

// The prompt on the information line and the line typed after it (at most
// 30 characters; Esc gives an empty line).
void PromptLine(const char* prompt, char (&line)[kTypedLength + 2]) {
  // The prompt is printed first because the edited text starts at the cursor it leaves behind. The
  // whole-screen pane is made current again at the end, which the callers count on.
  FillPane(PaneTable[kPaneInfoLine].pane, kPromptColour);
  SetCurrentPane(kPaneInfoLine);
  TextState.background = -1;
  PrintAt(8, 4, "%s", prompt);
  UpdateScreen();
  line[0] = 0;
  EditTextAtCursor(kPaneInfoLine, line, true, kTypedLength + 1);
  SetCurrentPane(kPaneWholeScreen);
}

// There is no separate result for a cancelled prompt: the empty line is converted too, and the
// caller bounds and stores whatever number comes of it.
int32_t PromptNumber(const char* prompt) {
  char line[kTypedLength + 2];
  PromptLine(prompt, line);
  return TextToLong(line);
}

// A framed box over the title, for up to a second or until a key or a click;
// a failure that must be read waits for a key.
void EditorMessage(const char* text, bool failed, bool waitForKey = false) {
  // The offsets move the box along with the centred screen. With no pane to be had the message is
  // dropped and the caller goes on. The failed flag chooses only the colour; whether the box waits
  // for a key is up to waitForKey.
  int dx = 0, dy = 0;
  ScreenOffsets(&dx, &dy);
  const int pane = AllocPane(dx + 190, dy + 41, dx + 450, dy + 55);
  if (pane < 0) return;
  FillPane(PaneTable[pane].pane, failed ? kFailedColour : kSavedColour);
  FramePane(pane, kBoxFrameColour);
  SetCurrentPane(pane);
  TextState.background = -1;
  PrintCentred(1, 1, 260, 12, "%s", text);
  UpdateScreen();
  if (waitForKey) {
    WaitForKey();
    // The key that closes the box is consumed here, so it does not linger as input for the editor.
    InputState.lastKey = 0;
  } else {
    WaitForInput(1000);
  }
  FreePane(pane);
  SetCurrentPane(kPaneWholeScreen);
}

// --- Building the screen ---------------------------------------------------------

void AddHeader() {
  UserCampaignFileRec& c = UserCampaignRec;
  SetFont(GameFonts[kFontLarge]);
  AddEditorItem(kEditorName, 55, 55, SetColourScheme1, "Name the campaign", "%.31s", c.CampaignName);
  AddEditorItem(kEditorSave, 510, 380, SetColourScheme1, "Save the campaign data", "SAVE");
  AddEditorItem(kEditorExit, 510, 410, SetColourScheme1, "Exit the campaign editor", "EXIT");
  SetFont(GameFonts[kFontSmall]);
  PrintInColour(kLabelColour, 335, 380, "Victory Conditions:");
  // Runs one past the levels on purpose: ids 60..63 are the four levels, and 64, with i equal to
  // kCampaignVictoryLevels, shows BuyPointsDivisor.
  for (int i = 0; i <= kCampaignVictoryLevels; ++i) {
    PrintInColour(i == 0 ? 13 : 9, 340, kLevelY[i], kLevelLabels[i]);
    const int value = i < kCampaignVictoryLevels ? c.VictoryLevel[i] : c.BuyPointsDivisor;
    AddEditorItem(kEditorFirstLevel + i, 390, kLevelY[i], SetColourScheme7, kLevelHelps[i], "%.4d", value);
  }
  PrintInColour(kLabelColour, 220, 380, "Campaign Type:");
  AddEditorItem(kEditorCoreType, 225, 400, SetColourScheme2,
                "Change the Campaign to a 'Fixed Core' or 'Open Core' Campaign", "%s",
                c.CoreType == 1 ? "FIXED Core" : "OPEN Core");
}

// The node must lie in 0..998, as it indexes the record unchecked; the limit on the page
// guarantees it. Row r adds r to each id, which NodeColumn undoes on a click. Rows are 10 apart,
// from y 90 for row 0 to 330 for row 24, clear of the items at 360.
void AddNodeRow(int r, int node) {
  const UserCampaignFileRec& c = UserCampaignRec;
  const int y = 90 + 10 * r;
  AddEditorItem(kEditorNodeNumber + r, 55, y, SetColourScheme3,
                "Select this number, then click on a scenario link to change it", "%.3d", node);
  if (c.NodeUsed[node])
    AddEditorItem(kEditorScenarioName + r, 80, y, SetColourScheme1,
                  "Link a scenario to this spot in the campaign. Press again to delete link.", "%.31s",
                  c.NodeScenarioName[node]);
  else
    AddEditorItem(kEditorScenarioName + r, 80, y, SetColourScheme1,
                  "Link a scenario to this spot in the campaign. Press again to delete link.",
                  "-------------- No Scenario --------------");
  // Four digits leave room for the end link, shown as 1000.
  for (int k = 0; k < kCampaignResults; ++k)
    AddEditorItem(kLinkColumns[k] + r, kLinkX[k], y, kLinkSchemes[k], kLinkHelps[k], "%.4d",
                  static_cast<int>(c.NodeNext[node][k]));
  AddEditorItem(kEditorBuyPoints + r, 475, y, SetColourScheme6,
                "Select this to change buy points for this scenario node", "%.5d",
                static_cast<int>(c.NodeBuyPoints[node]));
  AddEditorItem(kEditorSupportPoints + r, 515, y, SetColourScheme5,
                "Select this to change battle support points for this scenario node", "%.5d",
                static_cast<int>(c.NodeSupportPoints[node]));
  // A stored -1, the preferences value, appears as -01.
  AddEditorItem(kEditorAirStrikes + r, 560, y, SetColourScheme7,
                "Select this to change the air strike number for this scenario node", "%.2d",
                static_cast<int>(c.NodeAirStrikes[node]));
}

void AddNodeTable(const EditorState& st) {
  SetFont(GameFonts[kFontLarge]);
  char title[64];
  std::snprintf(title, sizeof title, "Linked Scenario Array for Campaign #%.4d", st.slot);
  PrintInColour(kTitleColour, 178, 35, title);
  SetFont(GameFonts[kFontSmall]);
  static const struct {
    int x;
    const char* text;
  } kHeads[] = {{55, "Node                Scenario Name"}, {315, " DL"}, {345, " ML"}, {370, "<-==+>"},
                {405, " MV"}, {435, " DV"}, {475, "Build"}, {515, "Support"}, {555, "Flights"}};
  for (const auto& h : kHeads) PrintInColour(kHeadColour, h.x, 73, h.text);
  for (int r = 0; r < kEditorRows; ++r) AddNodeRow(r, st.page + r);
  AddEditorItem(kEditorEndCampaign, 45, 360, SetColourScheme3,
                "Select this number, then click on a scenario link to end the campaign at that point",
                "1000 -> End Campaign");
  // Offered only while something is selected; the end link counts, and shows as 1000.
  if (st.selection >= 0)
    AddEditorItem(kEditorClearSelection, 45, 370, SetColourScheme2, "Clear selection ", "Clear Selection (%d)",
                  st.selection);
  // NEXT stays on the last page too, where a click leaves the page at 974.
  AddEditorItem(kEditorNextPage, 255, 360, SetColourScheme1, "-> To next page of scenario nodes", "NEXT");
  if (st.page > 0)
    AddEditorItem(kEditorPreviousPage, 285, 360, SetColourScheme1, "<- To previous page of scenario nodes",
                  "PREVIOUS");
}

// Draws everything anew from the record and the state, so a command need only change data. The old
// menus, help texts and input are cleared first, otherwise items of the previous page or mode
// would remain beside the new ones.
void BuildEditor(const EditorState& st) {
  int dx = 0, dy = 0;
  DefineCentredPanes(&dx, &dy);
  ClearActiveMenus();
  InfoLineState.showsMapInfo = 0;
  ResetInput();
  TextState.background = -1;
  UseShapeFile("battle.shp");
  SetCurrentPane(kPaneWholeScreen);
  DrawBackdropShape("BIGLCD2.SHP");
  ClearHelpTexts();
  SetScreenName("CAMPAIGN EDITOR");
  BeginMenu(&gCampaignEditorMenu);
  SetInfoLinePane(dx + 66, dy + 4, dx + 572, dy + 20);
  SetCurrentPane(kPaneWholeScreen);
  OpenMenu(&gCampaignEditorMenu, 10, 330, -1, "");
  // Holds for what is added until the style is reset below, before the menu is made active.
  ButtonStyle = ButtonStyleRec{};
  ButtonStyle.on = 1;
  UserCampaignFileRec& c = UserCampaignRec;
  AddPictureButton(&gCampaignEditorMenu, kEditorFlag, 560, 40, CurrentShapeSet(),
                   NationPictureIndex(c.CampaignNation, 1), "%s", "");
  AddHelpText(kEditorFlag, "Pick a nation for this campaign, currently %s", NationShortName(c.CampaignNation));
  // The placeholder goes into the record itself, so it is saved with the campaign. EnterEditor
  // takes an empty name as the sign of a new campaign and must therefore look at it before the
  // first build.
  if (c.CampaignName[0] == 0) std::snprintf(c.CampaignName, sizeof c.CampaignName, "A Campaign With No Name");
  if (st.linkingNode < 0) {
    AddHeader();
    AddNodeTable(st);
  } else {
    AddEditorItem(kEditorCancelChoice, 50, 400, SetColourScheme2, "<- To previous page of scenario nodes",
                  "CANCEL scenario selection");
    ScenarioChooserPanel(st.chooserPage);
  }
  ButtonStyle = ButtonStyleRec{};
  AddActiveMenu(&gCampaignEditorMenu);
  int linked = 0;
  // Counted on each build. Since a command forces a rebuild before the next poll, the count is up
  // to date by the time SAVE can be clicked.
  for (int n = 0; n < kCampaignNodes; ++n) linked += c.NodeUsed[n] != 0;
  c.LinkedNodeCount = static_cast<uint16_t>(linked);
  UpdatePane(kPaneWholeScreen);
}

// --- Commands -------------------------------------------------------------------

void SaveCampaign(const EditorState& st) {
  char text[48];
  if (WriteUserCampaign(st.slot)) {
    std::snprintf(text, sizeof text, "Campaign saved in slot %d", st.slot);
    EditorMessage(text, false);
  } else {
    EditorMessage("FAILED TO SAVE! (press a key to continue)", true, true);
  }
}

void PickCampaignNation() {
  // Side 0 gets the campaign's present nation before the pick screen for that side opens; the
  // answer is kept in the campaign record.
  gScenario.Nation[0] = UserCampaignRec.CampaignNation;
  UserCampaignRec.CampaignNation = static_cast<uint8_t>(NationPickScreen(0));
}

void NameCampaign() {
  char line[kTypedLength + 2];
  PromptLine("Input Campaign Name  : ", line);
  // The whole field is zeroed so that no tail of a longer old name stays behind in the record. An
  // empty line leaves the name empty, and the next build fills in the placeholder.
  std::memset(UserCampaignRec.CampaignName, 0, sizeof UserCampaignRec.CampaignName);
  std::snprintf(UserCampaignRec.CampaignName, sizeof UserCampaignRec.CampaignName, "%s", line);
}

// i is the item's id less 60. The value is bounded before it is narrowed to 16 bits: 70000 becomes
// 9000, where the bare cast would give 4464.
void EditVictoryValue(int i) {
  UserCampaignFileRec& c = UserCampaignRec;
  if (i < kCampaignVictoryLevels) {
    const int32_t v = PromptNumber("Enter new victory score : ");
    c.VictoryLevel[i] = static_cast<uint16_t>(BoundCampaignValue(CampaignValueKind::VictoryLevel, v));
  } else {
    const int32_t v = PromptNumber("Enter new divisor (1000-> 1 VP added per 1000 buy points left) : ");
    c.BuyPointsDivisor = static_cast<uint16_t>(BoundCampaignValue(CampaignValueKind::Divisor, v));
  }
}

// A selected node is used without a prompt and stays selected, so one target can be put on many
// links by clicking them in turn: with 12 selected, five clicks along a row send all its results
// to node 12. With no selection the number is typed, and 999 is stored as 1000.
void EditLink(const EditorState& st, int result, int node) {
  const int32_t v = st.selection >= 0 ? st.selection : PromptNumber(kLinkPrompts[result]);
  UserCampaignRec.NodeNext[node][result] = static_cast<uint16_t>(BoundCampaignValue(CampaignValueKind::NodeLink, v));
}

// A column other than the two kinds of points is taken as air strikes, so callers must pass one of
// the three.
void EditNodeValue(int column, int node) {
  UserCampaignFileRec& c = UserCampaignRec;
  if (column == kEditorBuyPoints) {
    c.NodeBuyPoints[node] =
        BoundCampaignValue(CampaignValueKind::Points, PromptNumber("Amount of buy points (0-> game default) : "));
  } else if (column == kEditorSupportPoints) {
    c.NodeSupportPoints[node] = BoundCampaignValue(
        CampaignValueKind::Points, PromptNumber("Amount of support troop buy points (0-> game default) : "));
  } else {
    const int32_t v = PromptNumber("Amount of air strikes (-1[=use preferences value] or 0[=none] to 50) : ");
    c.NodeAirStrikes[node] = static_cast<int16_t>(BoundCampaignValue(CampaignValueKind::AirStrikes, v));
  }
}

// A click on a node's name: an empty node starts the choice of its scenario;
// a linked one asks whether to clear it or choose a replacement.
void ScenarioNameClicked(EditorState* st, int r) {
  // Only the name decides whether the node counts as empty. Any key but C or R leaves the node as
  // it was.
  const int node = st->page + r;
  UserCampaignFileRec& c = UserCampaignRec;
  bool choose = c.NodeScenarioName[node][0] == 0;
  if (!choose) {
    FillPane(PaneTable[kPaneInfoLine].pane, kPromptColour);
    SetCurrentPane(kPaneInfoLine);
    TextState.background = -1;
    PrintAt(8, 4, "Clear or Replace this scenario? (C/R) ");
    UpdateScreen();
    // A key pressed earlier must not answer the question, so it is dropped before the wait.
    InputState.lastKey = 0;
    WaitForKey();
    const int key = InputState.lastKey & 0xFF;
    InputState.lastKey = 0;
    SetCurrentPane(kPaneWholeScreen);
    if (key == 'c' || key == 'C') {
      // The battle file and the node's points stay for a later link.
      std::memset(c.NodeScenarioName[node], 0, kCampaignNameSize);
      // The five links become 0, which is shown as 0000 and means node 0, not the end of the
      // campaign.
      c.NodeUsed[node] = 0;
      std::memset(c.NodeNext[node], 0, sizeof c.NodeNext[node]);
    }
    choose = key == 'r' || key == 'R';
  }
  // Setting the node is all it takes to open the chooser: the rebuild that follows a command sees
  // it and draws the list.
  if (choose) st->linkingNode = node;
}

// Links scenario slot chooser page + r to the node being chosen; after a
// failure the chooser stays open for another pick.
void LinkChosenScenario(EditorState* st, int r) {
  // Loading replaces the battle in the game tables, which LinkBattleToNode then writes out. The
  // early returns leave linkingNode set, and that is what keeps the chooser open.
  const int scenario = st->chooserPage + r;
  if (!ReadSaveFile(kSaveKindScenario, scenario, 0, nullptr)) {
    EditorMessage("Error: Unable to load this scenario file", true);
    return;
  }
  // ScenarioComment is shared and still holds the text of the last row the chooser drew, so the
  // picked slot's comment must be read again before it becomes the node's name.
  ReadScenarioComment(scenario);
  // The scenario's own game kind came with it; the editor's stays.
  gCampNum = kGameUserCampaign;
  gUsrCampNum = static_cast<int16_t>(st->slot);
  if (!LinkBattleToNode(st->slot, st->linkingNode, ScenarioComment)) {
    EditorMessage("Error: Unable to save this campaign link", true);
    return;
  }
  char text[48];
  // Campaign 7 and node 12 give C007s012.dat.
  std::snprintf(text, sizeof text, "Scenario saved as : C%.3ds%.3d.dat", st->slot, st->linkingNode);
  EditorMessage(text, false);
  st->linkingNode = -1;
}

// The node table's columns: the column's first id and the row, or false.
bool NodeColumn(int id, int* column, int* r) {
  // The first ids lie at least 100 apart and a column takes 25, so no id fits two columns: 712 is
  // kEditorDraw with row 12, while 725 fits none. On false, column and r are left untouched.
  static const int kColumns[] = {kEditorScenarioName, kEditorDecisiveLoss, kEditorMarginalLoss, kEditorDraw,
                                 kEditorMarginalVictory, kEditorDecisiveVictory, kEditorNodeNumber,
                                 kEditorBuyPoints, kEditorSupportPoints, kEditorAirStrikes, kEditorChooserRow};
  for (int c : kColumns)
    if (id >= c && id < c + kEditorRows) {
      *column = c;
      *r = id - c;
      return true;
    }
  return false;
}

// Commands that leave a scenario choice open.
bool KeepsChoice(int id, int column) {
  // The chooser's rows and its paging must be here, or the choice would be dropped before it could
  // be used. CANCEL is absent, and that is how it works: ActOnEditor drops the choice for it and
  // has nothing more to do.
  if (column == kEditorNodeNumber || column == kEditorChooserRow) return true;
  return (id >= kEditorNextPage && id <= kEditorClearSelection) ||
         (id >= kEditorFirstLevel && id <= kEditorCoreType) || id == kEditorChooserPrevious ||
         id == kEditorChooserNext;
}

void ActOnTableColumn(EditorState* st, int column, int r) {
  const int node = st->page + r;
  switch (column) {
    case kEditorScenarioName: ScenarioNameClicked(st, r); break;
    case kEditorNodeNumber: st->selection = node; break;
    case kEditorBuyPoints:
    case kEditorSupportPoints:
    case kEditorAirStrikes: EditNodeValue(column, node); break;
    case kEditorChooserRow:
      // A row means something only while a node is waiting for its scenario.
      if (st->linkingNode >= 0) LinkChosenScenario(st, r);
      break;
    default:
      // The link columns' ids are not evenly spaced (300, 400, 700, 800, 900), so the result is
      // found by searching the table and not by arithmetic.
      for (int k = 0; k < kCampaignResults; ++k)
        if (column == kLinkColumns[k]) EditLink(*st, k, node);
      break;
  }
}

void ActOnEditor(EditorState* st, int id) {
  // Set for any id, even one that changes nothing, because prompts and message boxes draw over the
  // screen and have to be wiped.
  st->rebuild = true;
  int column = 0, r = 0;
  const bool inTable = NodeColumn(id, &column, &r);
  // Must come before the action: ScenarioNameClicked may set linkingNode for a new choice, which a
  // later reset would undo.
  if (!KeepsChoice(id, inTable ? column : 0)) st->linkingNode = -1;
  if (inTable) {
    ActOnTableColumn(st, column, r);
    return;
  }
  switch (id) {
    case kEditorFlag: PickCampaignNation(); break;
    case kEditorName: NameCampaign(); break;
    case kEditorSave: SaveCampaign(*st); break;
    case kEditorEndCampaign: st->selection = kCampaignEndLink; break;
    case kEditorClearSelection: st->selection = -1; break;
    case kEditorNextPage: st->page = std::min(st->page + kEditorRows, kLastNodePage); break;
    case kEditorPreviousPage: st->page = std::max(st->page - kEditorRows, 0); break;
    case kEditorChooserPrevious: st->chooserPage = std::max(st->chooserPage - kEditorRows, 0); break;
    case kEditorChooserNext: st->chooserPage = std::min(st->chooserPage + kEditorRows, kLastChooserPage); break;
    // Any stored value other than 1 counts as open, so a click turns it into 1.
    case kEditorCoreType: UserCampaignRec.CoreType = UserCampaignRec.CoreType == 1 ? 0 : 1; break;
    default:
      // Ids 60..64 arrive here as 0..4, the last being the divisor.
      if (id >= kEditorFirstLevel && id < kEditorCoreType) EditVictoryValue(id - kEditorFirstLevel);
      break;
  }
}

// The campaign and the settings are both read before the tests below, which fill gaps in the one
// from the other. A slot without a name is taken as new: it gets the player's nation from the
// settings, and starting points on node 0 only.
void EnterEditor(EditorState* st, int slot) {
  st->slot = ClampCampaignNumber(slot);
  int dx = 0, dy = 0;
  DefineCentredPanes(&dx, &dy);
  ReadUserCampaign(st->slot);
  MinItemWidth = 0;
  ReadGameSettings();
  UserCampaignFileRec& c = UserCampaignRec;
  if (c.CampaignName[0] == 0) {
    c.CampaignNation = gSettings.QXVPlayer0;
    c.NodeBuyPoints[0] = kNewCampaignBuyPoints;
    c.NodeSupportPoints[0] = kNewCampaignSupportPoints;
  }
  // A nation code from another player's file indexes the nation tables.
  if (c.CampaignNation > 99) c.CampaignNation = gSettings.QXVPlayer0;
  // From here on the game tables speak of this campaign, as user campaign play expects; loading a
  // scenario later can change them, so LinkChosenScenario sets the game kind and number again.
  gScenario.Nation[0] = c.CampaignNation;
  gScenario.CampaignDifficulty = 0;
  gCampNum = kGameUserCampaign;
  gScenario.UserCampaignNumber = static_cast<uint16_t>(st->slot);
  gUsrCampNum = static_cast<int16_t>(st->slot);
}

}  // namespace

int32_t BoundCampaignValue(CampaignValueKind kind, int32_t typed) {
  switch (kind) {
    // Both ends go to the top value: -1 and 9500 become 9000, while 0 stays 0.
    case CampaignValueKind::VictoryLevel: return typed < 0 || typed > kMostVictoryLevel ? kMostVictoryLevel : typed;
    // 0 is kept, as it turns the bonus for remaining buy points off.
    case CampaignValueKind::Divisor: return typed < 0 || typed > kMostDivisor ? kMostDivisor : typed;
    // Nodes run to 998 only: every other number, 999 among them, ends the
    // campaign, and is stored as the end the editor offers.
    case CampaignValueKind::NodeLink: return CampaignGoesOn(typed) ? typed : kCampaignEndLink;
    // Capped above only: 70000 becomes 65000 and -5 stays -5.
    case CampaignValueKind::Points: return std::min(typed, kMostPoints);
    case CampaignValueKind::AirStrikes: return std::clamp(typed, int32_t{-1}, kMostAirStrikes);
  }
  return typed;
}

bool LinkBattleToNode(int campaign, int node, const char* description) {
  // Guards the indexing below as well: a number that would end the campaign has no place in the
  // node arrays.
  if (!CampaignGoesOn(node)) return false;
  gScenario.UserCampaignNumber = static_cast<uint16_t>(ClampCampaignNumber(campaign));
  // The file is written before the node is touched, so a failure leaves the record's node as it
  // was. The number set above has to be in place by then.
  if (!WriteSaveFile(kSaveKindCampaignBattle, ClampCampaignNumber(campaign), node, nullptr)) return false;
  UserCampaignFileRec& c = UserCampaignRec;
  // The summary is taken from the game tables, so they must still hold the battle just written.
  // Side 1 is the enemy, side 0 the campaign's own.
  c.NodeEnemyNation[node] = gScenario.Nation[1];
  c.NodeTurnCount[node] = gScenario.TurnCount;
  c.NodeMission[node][0] = gScenario.Mission[0];
  c.NodeMission[node][1] = gScenario.Mission[1];
  c.NodeWideRiver[node] = gWideRiver;
  c.NodeBeach[node] = gBeach;
  c.NodeVisibility[node] = gScenario.Visibility;
  c.NodeUsed[node] = 1;
  c.NodeMonth[node] = gScenario.Month;
  c.NodeYear[node] = gScenario.Year;
  // Cleared in full so that a shorter name leaves nothing of the old one; a null description gives
  // an empty name.
  std::memset(c.NodeScenarioName[node], 0, kCampaignNameSize);
  std::snprintf(c.NodeScenarioName[node], kCampaignNameSize, "%.31s", description ? description : "");
  c.NodeDeploymentLine[node][0] = gScenario.UserCampaignSideValue[0];
  c.NodeDeploymentLine[node][1] = gScenario.UserCampaignSideValue[1];
  return true;
}

// first must be in 0..975, so that the last row is at most slot 999. It adds to a menu that is
// already open, which BuildEditor sees to.
void ScenarioChooserPanel(int first) {
  PrintInColour(kChooserTitleColour, 160, 50, "SCENARIO LIST");
  SelectCursor(MouseShapes, 2);
  for (int r = 0; r < kEditorRows; ++r) {
    const int s = first + r;
    // Each row overwrites the shared ScenarioComment, so its text has to go into the item before
    // the next slot is read.
    ReadScenarioComment(s);
    PrintAt(95, 66 + 10 * r, "%3.3d", s);
    AddEditorItem(kEditorChooserRow + r, 125, 66 + 10 * r, SetColourScheme8, nullptr, "%s",
                  ScenarioComment[0] ? ScenarioComment : "-- Empty Scenario --");
  }
  SelectCursor(MouseShapes, 0);
  if (first > 0)
    AddEditorItem(kEditorChooserPrevious, 175, 330, SetColourScheme2, "Show previous part of list", "PREVIOUS");
  // Unlike the node table, the list drops NEXT on its last page.
  if (first < kLastChooserPage)
    AddEditorItem(kEditorChooserNext, 125, 330, SetColourScheme2, "Show next part of list", "NEXT");
}

void CampaignEditor(int slot) {
  EditorState st;
  EnterEditor(&st, slot);
  for (;;) {
    ServiceMessages();
    SleepMs(5);
    // Building comes before polling, so the menu polled matches the current state, and the first
    // pass always builds.
    if (st.rebuild) {
      BuildEditor(st);
      st.rebuild = false;
    }
    const int id = PollMenus(true);
    ShowInfoLine(12, false);
    // Leaves before ActOnEditor, which has no case for it. Nothing is written here: changes made
    // since the last SAVE do not reach the campaign file.
    if (id == kEditorExit) break;
    if (id > 0) ActOnEditor(&st, id);
    FlipScreen();
  }
  CloseMenu(&gCampaignEditorMenu);
  ResetInput();
  ClearActiveMenus();
  SetCurrentPane(kPaneWholeScreen);
  MinItemWidth = kEndMinItemWidth;
}
