/*
 * Runs the headquarters screen, which lists the side's formations, units and leaders, and the
 * company screens reached from it. FormationScreen loops over DrawHq, the menu poll and RunHqId,
 * which acts on an id and asks for a redraw through HqState. DrawHq must build FormationRoster
 * before LayOutRosterPage reads it, and that layout fills the page record DrawFormationRows
 * depends on. CompanyStructureScreen and CrossAttachScreen share one menu and one list helper, and
 * rebuild their page after each command. Moving a platoon to another company means changing its
 * referenceUnit.
 */
#include "screens/formation_screens.h"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <string>

#include "ai/tables.h"
#include "flow/tables.h"
#include "forces/cost_rules.h"
#include "forces/formation_table.h"
#include "forces/oob_loading.h"
#include "forces/tables.h"
#include "forces/unit_slots.h"
#include "forces/unit_status.h"
#include "core/unit_classes.h"
#include "platform/window.h"
#include "core/data_files.h"
#include "saves/tables.h"
#include "screens/formation_roster.h"
#include "screens/tables.h"
#include "screens/unit_edit_screen.h"
#include "screens/way_points.h"
#include "shell/info_line.h"
#include "shell/menus.h"
#include "shell/palette.h"
#include "shell/screen.h"
#include "shell/screen_resources.h"
#include "shell/tables.h"
#include "shell/text.h"
#include "shell/waits.h"

// Makes the unit with place 0 the head of its formation. It does nothing when the head is invalid
// or already has place 0; otherwise the first unit in row order with place 0 and men left is
// taken.
void FixFormationLeader(int formation) {
  if (formation < 0 || formation >= kFormationRows) return;
  FormationRec& f = gForm[formation];
  const int h = f.head;
  if (h < 0 || h >= kUnitRows || gUnit[h].place == 0) return;
  for (int u = 0; u < kUnitRows; ++u) {
    const UnitRec& c = gUnit[u];
    if (u == h || c.formation != formation || c.men == 0 || c.place != 0) continue;
    f.head = static_cast<int16_t>(u);
    // The leaders are swapped, so the leader stays with the headship. If head 12 has leader 7 and
    // unit 10 has -1, unit 10 becomes head with leader 7 and unit 12 is left with -1.
    const int16_t leader = gUnit[u].leader;
    gUnit[u].leader = gUnit[h].leader;
    gUnit[h].leader = leader;
    return;
  }
}

void UnitStateCode(int unit) {
  if (unit < 0 || unit >= kUnitRows) return;
  const UnitRec& u = gUnit[unit];
  const int y = TextState.cursorY;
  const uint8_t ink = TextColours[0][9];
  // The first match wins, so an immobile unit with damage 4 prints IM and not -4. Damage 12 prints
  // as 12, damage 4 as -4 and none as two dashes. IM also needs a class with a locomotion entry
  // above 0, so a class without one is not reported for having speed 0.
  if (u.status == kStatusAbandoned)
    PrintAt(485, y, "AB");
  else if (u.status == kStatusDestroyed)
    PrintAt(485, y, "KO");
  else if (u.speed == 0 && ClassLocomotionTable[u.unitClass] > 0)
    PrintAt(485, y, "IM");
  else if (u.damage >= 10)
    PrintAt(485, y, "%2d", u.damage);
  else if (u.damage >= 1)
    PrintAt(485, y, "-%d", u.damage);
  else
    PrintAt(485, y, "--");
  // The colour of the radio mark shows the command link: 11 for 2 or more, 14 for 1 and 15 for
  // none.
  TextColours[0][9] = static_cast<uint8_t>(u.commandLink >= 2 ? 11 : u.commandLink == 1 ? 14 : 15);
  PrintAt(465, y, u.radio == 1 ? "R" : "*");
  // The ink and the text row are put back because the caller goes on writing on the same line.
  TextColours[0][9] = ink;
  SetTextCursor(TextState.cursorX, y);
}

// --- The formation screen ------------------------------------------------------

namespace {

// Twenty formations fit because DrawFormationRows gives each 20 pixels from y 40 down, which puts
// the twentieth at 420.
constexpr int kPageFormations = 20, kRosterFirstY = 35, kRosterLinePitch = 7, kRosterBottom = 436;

// References such as head, commander and referenceUnit can be negative, so they go through this
// test before they index gUnit or gLoc.
bool UnitRow(int unit) { return unit >= 0 && unit < kUnitRows; }

// Way-points and control toggles do nothing for these classes.
bool ClosedClass(int unitClass) {
  return unitClass == kClassOffMapArtillery || unitClass == kClassFighterBomber ||
         unitClass == kClassOffMapMediumArty || unitClass == kClassOffMapHeavyArty || unitClass == kClassCoinFighter;
}
// Of those, the ones whose buttons say so.
bool NotAvailableClass(int unitClass) { return unitClass != kClassCoinFighter && ClosedClass(unitClass); }

// Counts roster lines, not unit rows, so that the height LayOutRosterPage reserves matches the
// lines it will place. The roster holds one side, so no side test is needed.
int UnitsInPlayOf(int formation) {
  int n = 0;
  for (int r = 0; r < FormationRoster.unitLineCount && r < kRosterLines; ++r) {
    const int u = FormationRoster.lines[r].unit;
    if (FormationRoster.lines[r].formation == formation && UnitRow(u) && gUnit[u].inPlay) ++n;
  }
  return n;
}

const char* RankText(int leader) { return LeaderRankText(leader); }

void Ink(int colour) { TextColours[0][9] = static_cast<uint8_t>(colour); }

}  // namespace

// Walks the roster from formation row page->first and calls line(r, y) for each unit that fits; r
// is the roster line, not the unit row. It needs a roster built for the same side. The end field
// is written only when more is set.
template <typename Line>
void LayOutRosterPage(RosterPageRec* page, int side, Line line) {
  page->more = false;
  page->formations = 0;
  std::fill(std::begin(page->listed), std::end(page->listed), false);
  // Starts one pitch high because y is advanced before a line is placed: the first line stands at
  // 28 + 3 + 7 = 38.
  int y = kRosterFirstY - kRosterLinePitch;
  int previous = -1;
  for (int r = 0; r < FormationRoster.unitLineCount && r < kRosterLines; ++r) {
    const int f = FormationRoster.lines[r].formation, u = FormationRoster.lines[r].unit;
    if (!UnitRow(u) || f < 0 || f >= kFormationRows) continue;
    if (!gUnit[u].inPlay || gUnit[u].side != side || f < page->first) continue;
    if (f != previous) {
      y += 3;
      if (!page->listed[f]) {
        // A formation is placed whole or not at all. With y at 400 after the gap, five units need
        // 435 and fit under 436, while six need 442 and end the page.
        if (page->formations == kPageFormations || y + kRosterLinePitch * UnitsInPlayOf(f) >= kRosterBottom) {
          page->more = true;
          page->end = static_cast<int16_t>(page->formations == kPageFormations ? f : f - 1);
          return;
        }
        page->listed[f] = true;
        ++page->formations;
      }
      previous = f;
    }
    y += kRosterLinePitch;
    line(r, y);
  }
}

// Takes the same walk as the drawing, with a line function that does nothing, so the page breaks
// found here agree with those on the screen.
void PlanRosterPage(RosterPageRec* page, int side) {
  LayOutRosterPage(page, side, [](int, int) {});
}

void StoreReactionTurn(int formation, int typed) {
  // The value -9999 leaves the formation as it is. Other numbers are held to 0..99, so 150 stores
  // 99 and -3 stores 0.
  if (typed == -9999 || formation < 0 || formation >= kFormationRows) return;
  gForm[formation].orders = static_cast<uint8_t>(std::clamp(typed, 0, 99));
}

void StoreFormationLevel(int formation, int typed) {
  if (typed == -9999 || formation < 0 || formation >= kFormationRows) return;
  // Only levels 1 and 3 are stored as typed; 2, like other values, becomes 0.
  gForm[formation].kind = static_cast<uint8_t>(typed == 1 || typed == 3 ? typed : 0);
}

namespace {

const char* LinkName(int code) {
  // The last decimal digit decides. The added 10 is for negative codes, whose remainder is
  // negative in C++: -3 gives 7 and so "Contact", 11 gives "Radio" and 20 "None".
  const int digit = (code % 10 + 10) % 10;
  return digit == 0 ? "None" : digit == 1 ? "Radio" : "Contact";
}

// Prints a line at x and moves the cursor to the next one.
void Line(int x, const char* text) {
  // The text goes through "%s", so a percent sign in a name is not read as a format. The step to
  // the next line comes from the line breaks in the text itself.
  PrintAt(x, TextState.cursorY, "%s", text);
}

void DetailLeader(const FormationRec& f) {
  // The leader is found through the formation's commander unit, not its head. A missing commander
  // and a commander without a leader are both shown as dead.
  if (!UnitRow(f.commander) || gUnit[f.commander].leader < 0) {
    Ink(15);
    Line(275, "<<Leader Dead!>>");
    return;
  }
  const int l = gUnit[f.commander].leader;
  if (l >= kLeaderRows) return;
  const LeaderRec& leader = gLeader[l];
  char text[80];
  Ink(242);
  std::snprintf(text, sizeof text, "Leader   %s %.15s\n\n", RankText(l), leader.name);
  Line(275, text);
  Ink(67);
  // Rally is what remains after the attempts made: 7 with 2 attempts shows 5.
  const struct {
    const char* label;
    int value;
  } rows[] = {{"Rally", leader.rally - leader.rallyAttempts},
              {"Infantry", leader.command[0]},
              {"Artillery", leader.command[1]},
              {"Armour", leader.command[2]}};
  const int y = TextState.cursorY;
  PrintAt(275, y, "CHQ Link");
  PrintAt(368, y, "%s\n", LinkName(f.commandState));
  for (const auto& r : rows) {
    const int ry = TextState.cursorY;
    PrintAt(275, ry, "%s", r.label);
    PrintAt(368, ry, "%3d\n", r.value);
  }
}

void DetailCommands(int formation, const FormationRec& f) {
  PrintAt(275, TextState.cursorY, "Commands:\n");
  const int hq = UnitRow(f.head) ? f.head : 0;
  for (int h = 0; h < kFormationRows; ++h) {
    // The row is read from the cursor each time because the line break in the print before has
    // moved it.
    const FormationRec& g = gForm[h];
    if (!g.inUse || g.side != f.side || g.referenceUnit != hq || g.kind > 1 || h == formation) continue;
    if (TextState.cursorY >= 317) {
      PrintAt(275, TextState.cursorY, "%s - %s \n", FormationLetterName(h), g.name);
      PrintAt(275, TextState.cursorY, "(+ more not listed)\n");
      return;
    }
    PrintAt(275, TextState.cursorY, "%s - %s\n", FormationLetterName(h), g.name);
  }
}

void DetailCompany(const FormationRec& f) {
  const int u = f.referenceUnit;
  if (!UnitRow(u)) return;  // commanded by no unit: nothing to show
  // A platoon points to a unit, not to a company: with referenceUnit 40, its company is whatever
  // formation unit 40 belongs to.
  const int c = gUnit[u].formation;
  if (c >= kFormationRows) return;
  const FormationRec& company = gForm[c];
  PrintAt(275, TextState.cursorY, "Commanded by %s Company\n", FormationLetterName(c));
  PrintAt(275, TextState.cursorY, "%s\n", company.name);
  if (!UnitRow(company.commander)) {
    Ink(15);
    PrintAt(275, TextState.cursorY, "<<LEADER IS DEAD!>>\n");
    return;
  }
  PrintAt(275, TextState.cursorY, "%s%d %.15s \n", FormationLetterName(c), gUnit[u].place, gUnit[u].name);
  const int l = gUnit[company.commander].leader;
  if (l >= 0 && l < kLeaderRows) PrintAt(275, TextState.cursorY, "%s %.15s\n", RankText(l), gLeader[l].name);
}

}  // namespace

// Prints a formation's details from y 36 down. Most lines start at the row where the last print
// left the cursor, so the order of the calls is the layout, and a line added in the middle pushes
// down what follows.
void FormationDetailPanel(int formation) {
  if (formation < 0 || formation >= kFormationRows) return;
  const FormationRec& f = gForm[formation];
  const char* letters = FormationLetterName(formation);
  SetTextCursor(275, 36);
  // The margin is set back to 0 at the end; a return added in between must reset it too, or later
  // text on the screen would inherit it.
  TextState.leftMargin = 275;
  Ink(14);
  if (f.kind == 1)
    PrintAt(275, 36, "FORMATION %s (Company HQ)\n", letters);
  else if (f.kind == 3)
    PrintAt(275, 36, "FORMATION %s (Battle Group HQ)\n", letters);
  else
    PrintAt(275, 36, "FORMATION %s (Platoon)\n", letters);
  Ink(11);
  PrintAt(275, TextState.cursorY, "%.15s\n", f.name);
  Ink(13);
  PrintAt(275, TextState.cursorY, "%s Controlled\n\n", gFormCon[formation] ? "Computer" : "Human");
  SetFont(GameFonts[kFontInfo]);
  if (f.orders > 0) {
    Ink(118);
    PrintAt(275, TextState.cursorY, "Reaction Turn: %d\n\n", f.orders);
  }
  DetailLeader(f);
  PrintAt(368, TextState.cursorY, "\n\n");
  Ink(15);
  PrintAt(275, TextState.cursorY, "UNITS\n\n");
  Ink(13);
  for (int u = 0; u < gUnitRowCount && u < kUnitRows; ++u) {
    const UnitRec& unit = gUnit[u];
    if (!unit.inPlay || unit.formation != formation) continue;
    const int y = TextState.cursorY;
    PrintAt(266, y, "%s%d>  ", letters, unit.place);
    PrintAt(290, y, "%-15.15s ", unit.name);
    PrintAt(380, y, "%s \n", ShortStatusText(u, true));
  }
  PrintAt(272, TextState.cursorY, "\n");
  Ink(40);
  // A headquarters lists the formations under it, while a platoon shows the company it answers to.
  if (f.kind == 1 || f.kind == 3)
    DetailCommands(formation, f);
  else
    DetailCompany(f);
  TextState.leftMargin = 0;
  Ink(10);
}

namespace {

enum HqId : int16_t {
  kHqExit = 7,
  kHqReaction = 8,
  kHqFixLevel = 9,
  kHqCompany = 10,
  kHqLabels = 12,
  kHqFixLeader = 13,
  // Each listed formation row f has a button in each of these blocks (id
  // block + f): its way-points, the switch of a human formation to the
  // computer, the switch back, and its leader's line; unit rows follow from
  // kUnitRowIds.
  kHqWayPointIds = 1000,
  kHqToComputerIds = 2000,
  kHqToHumanIds = 3000,
  kHqLeaderIds = 4000,
  kHqFirstPage = 8000,
  kHqNextPage = 8001,
};

struct HqButton {
  int16_t id, x, y, frame;
  const char* caption;
  const char* help;
};
constexpr HqButton kEditorButtons[] = {
    {kHqReaction, 268, 400, 40, "REACTION", "Set the AI defenders Reaction Turn\n"},
    {kHqFixLevel, 268, 380, 40, "FIX CMD", "fix cmd level ID (old scenarios)"},
};
constexpr HqButton kHqButtons[] = {
    {kHqCompany, 268, 340, 40, "Show Company Details", "Show this company's organisational detail"},
    {kHqLabels, 268, 360, 40, "Show/Hide Formation IDs", "Show or hide the organisational detail labels on the troops"},
};
constexpr HqButton kFixLeaderButton = {kHqFixLeader, 268, 380, 40, "Fix Formation Leader",
                                       "If the formation leader is currently not unit 0 of the platoon - make it so"};
constexpr HqButton kExitButton = {kHqExit, 299, 420, 5, "EXIT", "Quit the HQ Menu\n"};

void AddHqButton(const HqButton& b) {
  AddPictureButtonKey(&HqMenu, b.id, b.x, b.y, MenuButtonShapes, b.frame, 0, "%s", b.caption);
  AddHelpText(b.id, "%s", b.help);
}

// The page record outlives a redraw: its first field keeps the roster's position while the rest is
// worked out again by the layout.
struct HqState {
  int16_t formation = 0;
  RosterPageRec page;
  bool redraw = true;
};

// The roster line's HQ letter or dash, state code and unit button.
void DrawRosterLine(int line, int y) {
  const int u = FormationRoster.lines[line].unit;
  const UnitRec& unit = gUnit[u];
  const int f = FormationRoster.lines[line].formation;
  const FormationRec& form = gForm[f];
  SetTextCursor(455, y);
  if (form.head == u) {
    const struct {
      const char* letter;
      int colour;
    } letters[] = {{"P", 118}, {"C", 14}, {"B", 243}, {"H", 15}};
    // Kinds 0 to 3 pick P, C, B and H; a higher kind falls back to P so that the table is not read
    // past its end.
    const auto& l = letters[form.kind <= 3 ? form.kind : 0];
    Ink(l.colour);
    PrintAt(455, y, "%s", l.letter);
  } else {
    Ink(11);
    PrintAt(475, y, "-");
  }
  Ink(10);
  // UnitStateCode takes its row from the text cursor, so the cursor must be set back to this line
  // before the call.
  SetTextCursor(455, y);
  UnitStateCode(u);
  const char* letters = FormationLetterName(f);
  // In a campaign a unit outside the core is marked x when its campaignStatus is not 0 and s
  // otherwise, the same letters UnitMark uses.
  if (gCampNum != kGameBattle && unit.core != 1)
    AddItemAt(UnitRowId(u), 505, y, &HqMenu, unit.campaignStatus != 0 ? "%sx> %.15s\n" : "%ss> %.15s\n", letters,
              unit.name);
  else
    AddItemAt(UnitRowId(u), 505, y, &HqMenu, "%s> %.15s\n", letters, unit.name);
}

void DrawFormationRows(const HqState& s) {
  ButtonStyle = ButtonStyleRec{};
  ButtonStyle.on = 1;  // the leader lines are plain text items
  // Counts the rows drawn, not the formations looked at, so a skipped formation leaves no gap: the
  // third one drawn stands at y 80.
  int r = 0;
  for (int f = 0; f < kFormationRows; ++f) {
    const FormationRec& form = gForm[f];
    if (!form.inUse || form.side != ActiveSide || !s.page.listed[f]) continue;
    const int hq = form.head;
    // A formation whose head is missing, out of play or past the routed status gets no buttons
    // here, though its units may still stand in the roster.
    if (!UnitRow(hq) || hq >= gUnitRowCount || !gUnit[hq].inPlay || gUnit[hq].status > kStatusRouted) continue;
    const int y = 40 + 20 * r;
    const void* shapes = CurrentShapeSet();
    AddPictureItem(&HqMenu, kHqWayPointIds + f, 35, y, shapes, 510, 'w');
    const bool computer = gFormCon[f] != 0;
    // One of the two control buttons is added, by who controls the formation now; the help texts
    // are set for both ids.
    AddPictureItem(&HqMenu, (computer ? kHqToHumanIds : kHqToComputerIds) + f, 57, y, shapes, computer ? 520 : 515,
                   computer ? 'c' : 'h');
    const bool na = NotAvailableClass(gUnit[hq].unitClass);
    AddHelpText(kHqWayPointIds + f, "%s", na ? "not available" : "Set Movement Way-Points");
    AddHelpText(kHqToComputerIds + f, "%s", na ? "not available" : "Toggle to Computer Control\n");
    AddHelpText(kHqToHumanIds + f, "%s", na ? "not available" : "Toggle to Human Control\n");
    const char* letters = FormationLetterName(f);
    const struct {
      const char* format;
      int colour;
    } levels[] = {{"%s>", 118}, {"%s>     Company HQ", 14}, {"%s>     Batallion HQ", 243}, {"%s>     Battle Group HQ", 15}};
    const auto& level = form.kind <= 3 ? levels[form.kind] : levels[0];
    Ink(form.kind > 3 ? 11 : level.colour);
    PrintAt(80, y + 6, form.kind > 3 ? "%s>" : level.format, letters);
    Ink(10);
    // A headquarters' level words reach past 96, where the leader's line
    // would begin: it then follows them.
    const int leaderX = std::max(96, TextState.cursorX + 4);
    const int l = gUnit[hq].leader;
    AddItemAt(kHqLeaderIds + f, leaderX, y + 3, &HqMenu, " %s %.15s", RankText(l),
              l >= 0 && l < kLeaderRows ? gLeader[l].name : "");
    ++r;
  }
  ButtonStyle = ButtonStyleRec{};
}

// Rebuilds the whole screen. The old menu items and help texts are cleared before new ones are
// added, and dx and dy from the centred panes place the information line.
void DrawHq(HqState& s) {
  int dx = 0, dy = 0;
  DefineCentredPanes(&dx, &dy);
  ClearActiveMenus();
  StopPaletteCycling();
  SetFont(GameFonts[kFontLarge]);
  SetCurrentPane(kPaneWholeScreen);
  DrawBackdropShape("BIGLCD2.SHP");
  TextState.background = -1;
  ButtonStyle = ButtonStyleRec{};
  ClearHelpTexts();
  OpenMenu(&HqMenu, 210, 25, -1, "");
  // The formation on show is also published in the shared CurrentFormation.
  CurrentFormation = s.formation;
  BuildFormationRoster(ActiveSide);
  SetInfoLinePane(dx + 66, dy + 4, dx + 572, dy + 20);
  UseShapeFile("batbut.shp");
  // The roster's lines stand 7 pixels apart: they take the map's label
  // font, the one that short, and so do its paging items at the foot.
  SetFont(GameFonts[kFontLabels]);
  ButtonStyle.on = 1;
  LayOutRosterPage(&s.page, ActiveSide, DrawRosterLine);
  ButtonStyle = ButtonStyleRec{};
  if (s.page.first > 0) {
    AddItemAt(kHqFirstPage, 540, 445, &HqMenu, "First\n");
    AddHelpText(kHqFirstPage, "Back to the first unit.");
  }
  if (s.page.more) {
    AddItemAt(kHqNextPage, 488, 445, &HqMenu, "Next\n");
    AddHelpText(kHqNextPage, "Start with the next formation.");
  }
  SetFont(GameFonts[kFontSmall]);
  // This set must be current before DrawFormationRows runs, since that function takes its pictures
  // by number from the current shape set.
  UseShapeFile("newbut.shp");
  const int hq = gForm[s.formation].head;
  if (UnitRow(hq)) {
    // Drawing has a side effect: the shared cursor hex moves to the head unit of the formation
    // shown.
    CursorHex.col = gLoc[hq].column;
    CursorHex.row = gLoc[hq].row;
  }
  FormationDetailPanel(s.formation);
  SetFont(GameFonts[kFontSmall]);
  if (ScenarioEditorActive)
    for (const HqButton& b : kEditorButtons) AddHqButton(b);
  for (const HqButton& b : kHqButtons) AddHqButton(b);
  // RunHqId makes no turn test for this command; leaving the button out after turn 0 is what
  // limits it.
  if (gScenario.CurrentTurn == 0) AddHqButton(kFixLeaderButton);
  SetFont(GameFonts[kFontLarge]);
  AddHqButton(kExitButton);
  SetFont(GameFonts[kFontSmall]);
  if (gScenario.CurrentTurn == 0) {
    Ink(13);
    PrintAt(225, 445, "Units : %d", RecountUnits(ActiveSide));
    PrintAt(125, 445, "Formations : %d", CountFormationsOfSide(ActiveSide));
    PrintAt(299, 445, "FORCE VALUE %d", SideForceCost(ActiveSide, 0));
    Ink(10);
  }
  DrawFormationRows(s);
  BeginMenu(&HqMenu);
  UpdateScreen();
  s.redraw = false;
}

int CommandingClass(int formation) {
  const int hq = gForm[formation].head;
  return UnitRow(hq) ? gUnit[hq].unitClass : 0;
}

// Acts on an id; false when the screen ends.
bool RunHqId(HqState& s, int id) {
  if (id == kHqExit || id == kEscapeId) return false;
  // The remainder is the formation row and the thousands choose the action: 1012, 2012 and 3012
  // all mean row 12. A formation row must therefore stay below 1000.
  const int f = id % 1000;
  if (id >= kHqWayPointIds && id < kUnitRowIds && f < kFormationRows) {
    const bool closed = ClosedClass(CommandingClass(f));
    if (id < kHqToComputerIds && !closed) {
      // The flag is raised just for the time the way-point menu runs and is lowered again on
      // return.
      InfoLineState.showsMapInfo = 1;
      WayPointsMenu(static_cast<int16_t>(f));
      InfoLineState.showsMapInfo = 0;
    } else if (id >= kHqToComputerIds && id < kHqLeaderIds && !closed) {
      // Id 2012 gives formation 12 to the computer and 3012 gives it back to the player.
      gFormCon[f] = id < kHqToHumanIds ? 1 : 0;
    } else if (id >= kHqLeaderIds) {
      // The formation is shown whatever its class; a closed class only keeps its head from
      // becoming LastSelectedUnit.
      s.formation = static_cast<int16_t>(f);
      if (!closed) LastSelectedUnit = gForm[f].head;
    }
  } else if (IsUnitRowId(id)) {
    const int u = UnitRowOfId(id);
    if (gUnit[u].formation < kFormationRows) s.formation = static_cast<int16_t>(gUnit[u].formation);
    if (!ClosedClass(gUnit[u].unitClass)) LastSelectedUnit = static_cast<int16_t>(u);
  } else if (id == kHqReaction) {
    StoreReactionTurn(s.formation,
                      AskNumber(kPaneInfoLine, "Enter AI Reaction Turn (99=AI decides, 98=AI will never react) : "));
  } else if (id == kHqFixLevel) {
    StoreFormationLevel(s.formation, AskNumber(kPaneInfoLine, "Enter correct level (0=Plt 1=Co 3=BGHQ) :"));
  } else if (id == kHqCompany) {
    // Input and active menus are cleared first because the company screen runs its own menu loop;
    // the redraw afterwards restores this screen.
    ResetInput();
    ClearActiveMenus();
    const int hq = gForm[s.formation].head;
    CompanyStructureScreen(s.formation, UnitRow(hq) ? gLoc[hq].ownerSide : ActiveSide);
  } else if (id == kHqLabels) {
    // Returns without asking for a redraw, since DrawHq does not read this switch.
    ShowUnitLabels = static_cast<uint8_t>(!ShowUnitLabels);
    return true;
  } else if (id == kHqFixLeader) {
    FixFormationLeader(s.formation);
  } else if (id == kHqFirstPage) {
    s.page.first = 0;
  } else if (id == kHqNextPage) {
    // The end field holds a value for this page because the "Next" item is added only when the
    // layout set more, and it sets both together.
    s.page.first = s.page.end;
  } else {
    return true;
  }
  // Reached by the commands handled above except the label switch, also when a closed class made
  // the command do nothing.
  s.redraw = true;
  return true;
}

}  // namespace

int FormationScreen(int formation) {
  // With an invalid formation no screen opens: the side's first unit is selected and its formation
  // returned, or 0 if there is none.
  if (formation < 0 || formation >= kFormationRows) {
    const int first = FirstUnitOfSide(ActiveSide);
    LastSelectedUnit = static_cast<int16_t>(first);
    return UnitRow(first) && gUnit[first].formation < kFormationRows ? gUnit[first].formation : 0;
  }
  ClearActiveMenus();
  InfoLineState.showsMapInfo = 0;
  ClearHelpTexts();
  // Stays -1 on return unless the player picks a unit or a leader's line whose class is not
  // closed.
  LastSelectedUnit = -1;
  LoadOobFile(gScenario.Nation[ActiveSide == 1 ? 1 : 0]);
  HqState s;
  s.formation = static_cast<int16_t>(formation);
  for (;;) {
    ServiceMessages();
    SleepMs(5);
    if (s.redraw) DrawHq(s);
    AddHelpText(kHqExit, "Quit the HQ Menu\n");
    const int id = PollMenus(true);
    ShowInfoLine(12, false);
    // An id of 0 or less means nothing was chosen and does not reach RunHqId.
    const bool goOn = id <= 0 || RunHqId(s, id);
    FlipScreen();
    if (!goOn) break;
  }
  CloseMenu(&HqMenu);
  ResetInput();
  return s.formation;
}

// --- Company structure and cross-attachment -----------------------------------

namespace {

// List buttons take ids from 100 up, at most 40 of them, so 139 is the last and they stay clear of
// the commands from 900.
enum CompanyId : int16_t {
  kListFirst = 100,
  kCompanyExit = 900,
  kListFirstPage = 901,
  kListNextPage = 902,
  kCompanyAction = 903,
};

// A list of formations in pages of buttons from y0, 15 pixels apart, while
// they stay above y 375; a page that finds none starts once more from 0.
struct FormationListRec {
  int16_t first = 0;
  int16_t next = 0;      // where the next page starts
  bool more = false;
  // Maps a button's place on the page back to its formation row; FormationListCommand relies on it
  // to decode a list id.
  int16_t shown[40] = {};
  int16_t count = 0;
  int16_t selected = -1;  // a formation row, -1 none
};

// Adds a button for each formation that take accepts, with the caption that label writes, from
// list->first until the page is full. It also makes sure something is selected if the page is not
// empty.
template <typename Take, typename Label>
void AddFormationList(FormationListRec* list, int y0, Take take, Label label) {
  // The second pass is for a page that has become empty, for instance after its platoons were
  // attached elsewhere: it starts again from row 0. A first pass that already began at 0 is not
  // repeated.
  for (int pass = 0; pass < 2; ++pass) {
    list->count = 0;
    list->more = false;
    int y = y0;
    for (int f = list->first; f < kFormationRows; ++f) {
      if (!take(f)) continue;
      // From y0 90 the buttons stand at 90, 105 and so on to 375, which makes 20. The 21st
      // formation is not drawn, but its row is kept as the start of the next page.
      if (y > 375 || list->count == 40) {
        list->more = true;
        list->next = static_cast<int16_t>(f);
        break;
      }
      const int id = kListFirst + list->count;
      list->shown[list->count++] = static_cast<int16_t>(f);
      char text[60];
      label(f, text, sizeof text);
      AddPictureButtonKey(&CompanyMenu, id, 35, y, MenuButtonShapes, 10, 0, "%s", text);
      y += 15;
    }
    if (list->count > 0 || list->first == 0) break;
    list->first = 0;
  }
  // An earlier choice is kept over a redraw; the first entry is taken only when nothing is
  // selected.
  if (list->selected < 0 && list->count > 0) list->selected = list->shown[0];
  for (int i = 0; i < list->count; ++i)
    if (list->shown[i] == list->selected) {
      SetItemState(&CompanyMenu, kListFirst + i, kItemPressed);
      SetItemLatched(&CompanyMenu, kListFirst + i, 1);
      RedrawItem(&CompanyMenu, kListFirst + i, 0);
    }
}

// The paging and selection ids; true when the id was one of them.
bool FormationListCommand(FormationListRec* list, int id) {
  if (id >= kListFirst && id < kListFirst + list->count) {
    // Id 103 selects the fourth formation shown on the page.
    list->selected = list->shown[id - kListFirst];
  } else if (id == kListFirstPage) {
    list->first = 0;
    // Dropping the selection lets AddFormationList choose the first entry of the new page;
    // otherwise the details would still show a formation from the old one.
    list->selected = -1;
  } else if (id == kListNextPage) {
    list->first = list->next >= kFormationRows ? 0 : list->next;
    list->selected = -1;
  } else {
    return false;
  }
  return true;
}

void BeginCompanyPage() {
  int dx = 0, dy = 0;
  DefineCentredPanes(&dx, &dy);
  ClearActiveMenus();
  TypeButtonLinks.attach = 0;
  TypeButtonLinks.dataSheet = 0;
  // AddCompanyButton takes frame 8 from the current shape set, so this set has to stay current
  // while the page's buttons are added.
  UseShapeFile("battle.shp");
  DrawBackdropShape("BIGLCD2.SHP");
  SetCurrentPane(kPaneWholeScreen);
  TextState.background = -1;
  ButtonStyle = ButtonStyleRec{};
  ClearHelpTexts();
  SetInfoLinePane(dx + 66, dy + 4, dx + 572, dy + 20);
  SetFont(GameFonts[kFontSmall]);
  OpenMenu(&CompanyMenu, 110, 330, -1, "");
}

void AddCompanyButton(int id, int x, int y, const char* caption, const char* help) {
  AddPictureButtonKey(&CompanyMenu, id, x, y, CurrentShapeSet(), 8, 0, "%s", caption);
  AddHelpText(id, "%s", help);
}

void AddPagingButtons(const FormationListRec& list, int y) {
  if (!list.more) return;
  AddCompanyButton(kListFirstPage, 35, y, "First Page", "Move to first page of platoons listing");
  AddCompanyButton(kListNextPage, 170, y, "Next Page", "Move to next page of platoons listing");
}

// An invalid row gives false, so callers may pass a formation's head without testing it first.
bool CoreUnitRow(int u) { return UnitRow(u) && gUnit[u].core == 1; }

// "%s%d", "%s%dx" or "%s%ds" of a unit: core, auxiliary, support.
void UnitMark(int u, const char* letters, char* text, int size) {
  const UnitRec& unit = gUnit[u];
  // With letters AB and place 3 the results are AB3, AB3x and AB3s. A core unit gets no letter,
  // whatever its campaignStatus.
  std::snprintf(text, size, unit.core == 1 ? "%s%d" : unit.campaignStatus != 0 ? "%s%dx" : "%s%ds", letters,
                unit.place);
}

// The leader of the formation as "%s %.15s", or false when it is dead.
bool LeaderLine(const FormationRec& f, char* text, int size) {
  // The text is left unwritten here, so a caller must not print it after a false result.
  if (!UnitRow(f.commander)) return false;
  const int l = gUnit[f.commander].leader;
  std::snprintf(text, size, "%s %.15s", RankText(l), l >= 0 && l < kLeaderRows ? gLeader[l].name : "");
  return true;
}

// The units in play of a formation, one line each from x: mark, name,
// status and leader.
void UnitLines(int formation, int x, int statusX, int leaderX, int highlight, int colour) {
  // Starts at the current text row and leaves the cursor below the last unit, which
  // CompanyStructureScreen uses to place its list. A highlight of -1 matches no unit.
  const char* letters = FormationLetterName(formation);
  for (int u = 0; u < gUnitRowCount && u < kUnitRows; ++u) {
    const UnitRec& unit = gUnit[u];
    if (!unit.inPlay || unit.formation != formation) continue;
    const int y = TextState.cursorY;
    Ink(u == highlight ? 11 : colour);
    char mark[24];
    UnitMark(u, letters, mark, sizeof mark);
    PrintAt(x, y, "%s> %.15s", mark, unit.name);
    const char* status = ShortStatusText(u, true);
    // A unit past the routed status shows its status in colour 15 and no leader; the line break
    // printed with it moves on to the next unit.
    if (unit.status > kStatusRouted) {
      Ink(15);
      PrintAt(statusX, y, "%s\n", status);
      continue;
    }
    if (unit.status != kStatusReady) Ink(14);
    PrintAt(statusX, y, "%s", status);
    Ink(u == highlight ? 11 : colour);
    if (unit.leader >= 0 && unit.leader < kLeaderRows)
      PrintAt(leaderX, y, "%s %.15s", RankText(unit.leader), gLeader[unit.leader].name);
    // The earlier prints on this row hold no line break, so it is printed separately here, whether
    // or not there was a leader to show.
    PrintAt(570, y, "\n");
  }
}

// Does not test hq: both callers make sure it is a valid unit row before they come here.
void HeaderUnit(int hq, const char* letters) {
  char mark[24];
  UnitMark(hq, letters, mark, sizeof mark);
  PrintAt(460, 55, "Unit: %s %.15s \n", mark, gUnit[hq].name);
}

// Shows the page drawn and waits for a command; its id.
int ShowCompanyPage() {
  // Puts the finished page on the screen and holds the program here until an id above 0 arrives.
  // Nothing is redrawn while it waits, so the caller has to rebuild the page after each command.
  Ink(10);
  BeginMenu(&CompanyMenu);
  UpdateScreen();
  int id = -1;
  while (id <= 0) {
    ServiceMessages();
    SleepMs(5);
    id = PollMenus(true);
    ShowInfoLine(12, false);
  }
  FlipScreen();
  return id;
}

}  // namespace

// Lets the player put a platoon under another headquarters. CANCEL returns 1; Esc and a completed
// assignment return 0, on which CompanyStructureScreen drops its selection.
int CrossAttachScreen(int platoon, int hq, int company, int side) {
  FormationListRec list;
  const bool core = CoreUnitRow(hq);
  // The letters' text is overwritten by the next call for another formation.
  const std::string lettersText = FormationLetterName(platoon);
  const char* letters = lettersText.c_str();
  for (;;) {
    BeginCompanyPage();
    Ink(240);
    PrintAt(50, 37, core ? "Cross Attaching Core Platoon %s" : "Cross Attaching Support Platoon %s", letters);
    Ink(11);
    PrintAt(50, 55, "Platoon Name : %.15s\n", gForm[platoon].name);
    char leader[40];
    if (LeaderLine(gForm[platoon], leader, sizeof leader))
      PrintAt(250, 55, "Commander : %s\n", leader);
    else
      PrintAt(250, 55, "Commander : DEAD!\n");
    if (UnitRow(hq)) HeaderUnit(hq, letters);
    // Another HQ of the side; a core platoon only under a core one.
    AddFormationList(
        &list, 90,
        [&](int m) {
          // The present company is left out, so the platoon cannot be assigned to where it already
          // is. A support platoon may go under any listed headquarters, core or not.
          const FormationRec& g = gForm[m];
          return g.inUse && g.side == side && m != company && g.kind >= 1 && g.kind <= 3 && (!core || CoreUnitRow(g.head));
        },
        [](int m, char* text, int size) {
          std::snprintf(text, size, " %s Co - %.15s", FormationLetterName(m), gForm[m].name);
        });
    for (int i = 0; i < list.count; ++i)
      AddHelpText(kListFirst + i, "Place under Command of %s Company HQ", FormationLetterName(list.shown[i]));
    AddCompanyButton(kCompanyExit, 85, 420, "CANCEL", "Exit this screen [Esc]");
    AddPagingButtons(list, 385);
    // With no headquarters to choose from nothing is selected, and the assign button is not
    // offered.
    if (list.selected >= 0) {
      const FormationRec& s = gForm[list.selected];
      AddCompanyButton(kCompanyAction, 350, 435, "Assign to this CHQ", "Assign this platoon to this Company");
      Ink(118);
      PrintAt(270, 157, CoreUnitRow(s.head) ? "%s Co - %.15s CORE \n" : "%s Co - %.15s \n",
              FormationLetterName(list.selected), s.name);
      Ink(14);
      if (LeaderLine(s, leader, sizeof leader)) {
        PrintAt(270, 170, "Commander : %s\n", leader);
      } else {
        Ink(15);
        PrintAt(270, 170, "Commander is Dead!");
      }
    }
    const int id = ShowCompanyPage();
    if (id == kEscapeId) return 0;
    if (id == kCompanyExit) return 1;
    if (id == kCompanyAction && list.selected >= 0) {
      // This one field is the whole attachment. CompanyStructureScreen filters platoons by it, so
      // the platoon leaves one company's list and joins the other's at the next redraw.
      gForm[platoon].referenceUnit = gForm[list.selected].head;
      Ink(14);
      PrintAt(350, 425, "%s Platoon Assigned To %s Company", letters, FormationLetterName(list.selected));
      Ink(10);
      // The message must be brought to the screen before the wait, or the second would pass
      // without showing it.
      UpdateScreen();
      WaitMs(1000);
      return 0;
    }
    FormationListCommand(&list, id);
  }
}

void CompanyStructureScreen(int formation, int side) {
  if (formation < 0 || formation >= kFormationRows) return;
  const FormationRec& f = gForm[formation];
  const bool headquarters = f.kind == 1 || f.kind == 3;
  // Accepts a headquarters or a platoon. A platoon leads up to its company: with referenceUnit 30,
  // and unit 30 in formation 6, the screen shows formation 6.
  const int hq = headquarters ? f.head : f.referenceUnit;
  if (!UnitRow(hq) || gUnit[hq].formation >= kFormationRows) return;  // no company to show
  const int company = headquarters ? formation : gUnit[hq].formation;
  const FormationRec& c = gForm[company];
  // A copy is kept because FormationLetterName is called for other formations below, which
  // overwrites its text.
  const std::string lettersText = FormationLetterName(company);
  const char* letters = lettersText.c_str();
  FormationListRec list;
  for (;;) {
    BeginCompanyPage();
    Ink(240);
    if (c.kind == 3) PrintAt(50, 37, "STRUCTURE OF BATTLE GROUP HQ (%s COMPANY)", letters);
    if (c.kind == 1) PrintAt(50, 37, "STRUCTURE OF %s COMPANY", letters);
    if (CoreUnitRow(hq)) PrintAt(400, 37, "CORE");
    Ink(11);
    PrintAt(50, 55, "Company Name : %.15s\n", c.name);
    char leader[40];
    if (LeaderLine(c, leader, sizeof leader)) {
      PrintAt(250, 55, "Commander : %s\n", leader);
    } else {
      Ink(15);
      PrintAt(250, 55, "Commander : DEAD!\n");
      Ink(11);
    }
    HeaderUnit(hq, letters);
    Ink(13);
    PrintAt(50, 66, "HQ Platoon\n");
    UnitLines(company, 50, 180, 280, hq, 40);
    // The list starts 20 pixels under the last unit of the HQ platoon, so a larger one leaves less
    // room: from y0 150, 16 buttons fit down to 375.
    const int y0 = TextState.cursorY + 20;
    AddFormationList(
        &list, y0,
        [&](int p) {
          const FormationRec& g = gForm[p];
          // Lists formations of kind 0 whose referenceUnit is this company's HQ unit; the company
          // itself, of kind 1 or 3, cannot appear.
          return g.inUse && g.side == side && g.kind == 0 && g.referenceUnit == hq;
        },
        [](int p, char* text, int size) {
          std::snprintf(text, size, " %s Platoon - %.15s", FormationLetterName(p), gForm[p].name);
        });
    for (int i = 0; i < list.count; ++i)
      AddHelpText(kListFirst + i, "Show details of %s platoon", FormationLetterName(list.shown[i]));
    AddCompanyButton(kCompanyExit, 85, 420, "EXIT", "Exit this screen [Esc]");
    AddPagingButtons(list, 390);
    if (list.selected >= 0) {
      const int p = list.selected;
      const FormationRec& g = gForm[p];
      // Cross-attachment is open on turn 0 or in the editor. The same condition is tested again
      // where the command is carried out, so the two must be changed together.
      if (gScenario.CurrentTurn == 0 || ScenarioEditorActive)
        AddCompanyButton(kCompanyAction, 350, 435, "Cross-Attach Platoon",
                         "Place this platoon under a different Company Commander");
      Ink(118);
      PrintAt(270, 157, CoreUnitRow(g.head) ? "%s Platoon - %.15s CORE" : "%s Platoon - %.15s", FormationLetterName(p),
              g.name);
      if (LeaderLine(g, leader, sizeof leader)) {
        Ink(14);
        PrintAt(270, 170, "Commander : %s", leader);
      } else {
        Ink(15);
        PrintAt(270, 170, "Commander is Dead!");
      }
      if (UnitRow(g.head)) {
        char mark[24];
        UnitMark(g.head, FormationLetterName(p), mark, sizeof mark);
        PrintAt(450, 170, "Unit: %s %.15s \n\n", mark, gUnit[g.head].name);
      }
      SetTextCursor(270, TextState.cursorY);
      UnitLines(p, 270, 400, 490, -1, 118);
    }
    const int id = ShowCompanyPage();
    if (id == kCompanyExit || id == kEscapeId) break;
    if (id == kCompanyAction && list.selected >= 0 && (gScenario.CurrentTurn == 0 || ScenarioEditorActive)) {
      const int p = list.selected;
      // On 0 the selection is dropped, since the platoon may no longer belong to this company; the
      // next pass then selects the first one left.
      if (CrossAttachScreen(p, gForm[p].head, company, side) == 0) list.selected = -1;
      continue;
    }
    FormationListCommand(&list, id);
  }
  // CrossAttachScreen uses this same menu and returns without closing it, so it is closed once
  // here for both.
  CloseMenu(&CompanyMenu);
  ResetInput();
  ClearActiveMenus();
}
