/*
 * Shows short framed notices over the map view. Each one reads its facts from the unit and leader
 * tables by row number, clears and frames a box, sets the text cursor and prints downwards, then
 * brings the picture to the screen and waits. The prints share TextState: each goes on from where
 * the last one left the cursor, so their order makes the layout.
 */
#include "flow/force_notices.h"

#include "combat/combat_pacing.h"
#include "combat/combat_messages.h"
#include "forces/formation_table.h"
#include "core/unit_classes.h"
#include "platform/gfx.h"
#include "saves/tables.h"
#include "shell/map_drawing.h"
#include "shell/menus.h"
#include "shell/minimap.h"
#include "shell/screen.h"
#include "shell/screen_resources.h"
#include "core/name_tables.h"
#include "shell/tables.h"
#include "shell/text.h"
#include "shell/waits.h"

namespace {

constexpr int kPromoted = 1;
constexpr int kReplaced = 2;
constexpr int kLastUnitNamed = 199;
// gEmail: the two players' password texts.
constexpr int kPassword1 = 4;
constexpr int kPassword2 = 14;

// A password counts as set when the first byte of its text is not zero.
bool PasswordGame() { return gEmail[kPassword1] != 0 || gEmail[kPassword2] != 0; }

// Erases a box of the map view and frames it in colour 14.
void NoticeBox(int x0, int y0, int x1, int y1) {
  EraseRect(kPaneMapView, x0, y0, x1, y1);
  const PaneRec* pane = PaneTable[kPaneMapView].pane;
  DrawLine(pane, x0, y0, x1, y0, 0, 14);
  DrawLine(pane, x1, y0, x1, y1, 0, 14);
  DrawLine(pane, x1, y1, x0, y1, 0, 14);
  DrawLine(pane, x0, y1, x0, y0, 0, 14);
}

void StartText(int x, int y) {
  SetCurrentPane(kPaneMapView);
  TextState.background = -1;
  // The margin is set to the text's own column, so a line break returns to it and not to the edge
  // of the pane.
  TextState.leftMargin = static_cast<int16_t>(x);
  SetTextCursor(x, y);
  SetTextInk(14);
}

void Rating(const char* label, int value) {
  // The row is taken before the label is printed, so that label and value share it; the line break
  // after the value then moves on to the next row.
  const int y = TextState.cursorY;
  PrintAt(208, y, "%s", label);
  PrintAt(310, y, " %d\n", value);
}

const char* RankTitle(const LeaderRec& l) {
  // A nation or rank beyond the name table gives an empty title instead of a read past its end.
  return l.nation < kRankNations && l.rank < kRanksPerNation ? RankNameTable[l.nation][l.rank] : "";
}

// The grade of an experience value and the actmenu.shp badge that shows it.
struct Grade {
  const char* line;
  int badge;
};
// Each limit belongs to the higher grade: 49 is green, 50 average, 80 veteran and 100 elite.
Grade GradeOf(int experience) {
  if (experience < 50) return {"and is a green unit\n", 6};
  if (experience < 80) return {"and is an average unit\n", 7};
  if (experience < 100) return {"and is veteran unit\n", 8};
  return {"and is an elite unit\n", 9};
}

}  // namespace

void LeaderChangeNotice(int leaderRow, int formation, int unitRow, int kind) {
  if (leaderRow < 0 || leaderRow >= kLeaderRows || kind == kReplaced || PasswordGame()) return;
  // The unit named decides; a formation's notice names none, and then the
  // leader's own unit (leader row n belongs to unit row n) stands for it.
  const UnitRec& owner = gUnit[unitRow >= 0 && unitRow < kUnitRows ? unitRow : leaderRow];
  if (!owner.inPlay || owner.campaignStatus != 0) return;
  const LeaderRec& l = gLeader[leaderRow];
  NoticeBox(200, 30, 340, 190);
  StartText(208, 40);
  if (kind == kPromoted) PrintAtCursor("LEADER PROMOTED\n");
  PrintAtCursor("Leader %u\n", static_cast<unsigned>(leaderRow));
  PrintAtCursor("%.9s %.15s\n\n", RankTitle(l), l.name);
  Rating("Rally", l.rally);
  Rating("Inf Command", l.command[0]);
  Rating("Art Command", l.command[1]);
  Rating("Arm Command", l.command[2]);
  // Printed by hand, not through Rating, because this last value needs a blank line after it.
  const int y = TextState.cursorY;
  PrintAt(208, y, "Kills");
  PrintAt(310, y, " %d\n\n", l.kills);
  const char* letters = FormationLetterName(formation);
  if (unitRow >= 0 && unitRow <= kLastUnitNamed)
    PrintAtCursor("Unit %s%d", letters, gUnit[unitRow].place);
  else
    PrintAtCursor("Formation %s", letters);
  SetTextInk(10);
  FlipScreen();
  WaitMs(1500);
}

void ExperienceGainNotice(int unitRow) {
  if (unitRow < 0 || unitRow >= kUnitRows) return;
  const UnitRec& u = gUnit[unitRow];
  // The map is drawn afresh first, so the box does not lie over remains of an earlier notice.
  DrawMapView(false, ViewSide);
  NoticeBox(160, 30, 450, 190);
  StartText(168, 40);
  PrintAtCursor("%s%d> %.15s improves\n\n", FormationLetterName(u.formation), u.place, u.name);
  const Grade grade = GradeOf(u.experience);
  PrintAtCursor("%s", grade.line);
  PrintAtCursor("\nExperience : %d\n\n", u.experience);
  // The icon is left out for a unit that is destroyed or off the map; otherwise it goes below the
  // experience line, where the cursor now stands.
  if (u.status != kStatusDestroyed && !u.offMapType) DrawUnitIcon(168, TextState.cursorY, unitRow, false, 0);
  DrawShapeFrame(PaneTable[kPaneMapView].pane, ActMenuShapes, grade.badge, 380, 40);
  SetTextInk(10);
  UpdatePane(kPaneMapView);
  WaitForInput(1000);
  SpeedScaledWait(500);
}
