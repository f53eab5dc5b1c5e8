/*
 * Lists one side's units in pages and, when asked, lets the player pick one. UnitRosterScreen
 * builds the shared FormationRoster once, then loops: it redraws when a page changes, polls the
 * menus and acts on the button id that comes back. DrawRoster skips roster lines that are not
 * units in play of the side and leaves the last line it drew in the RosterPage, from which NEXT
 * works out the following page. UnitLine gives each unit a button whose id carries its row, so a
 * click can be turned straight back into a unit.
 */
#include "screens/unit_roster_screen.h"

#include <algorithm>
#include <cstdio>

#include "combat/rate_of_fire.h"
#include "flow/tables.h"
#include "forces/formation_table.h"
#include "forces/tables.h"
#include "forces/unit_status.h"
#include "core/unit_classes.h"
#include "platform/window.h"
#include "screens/formation_roster.h"
#include "shell/info_line.h"
#include "shell/menus.h"
#include "shell/palette.h"
#include "shell/screen.h"
#include "shell/screen_resources.h"
#include "shell/text.h"

namespace {

// Unit buttons are the unit row plus a base clear of the page buttons, so
// that no unit's button can be taken for FIRST or NEXT.
enum RosterId {
  kRosterFirst = 1000,
  kRosterNext = 1001,
  kRosterUnitBase = 10000,
};
constexpr int kRosterPageLines = 25;
constexpr int kRosterInk = 79;

bool Listed(int unit, int side) {
  return unit >= 0 && unit < kUnitRows && gUnit[unit].inPlay && gUnit[unit].side == side;
}

const uint8_t* StatusTable(const UnitRec& u) {
  // The first match wins, so condition hides location: a pinned unit that is being carried gets
  // table 2, not table 4.
  if (u.status >= kStatusRetreating) return TextColours[3];
  if (u.status == kStatusPinned) return TextColours[2];
  if (u.offMap) return TextColours[5];
  if (u.carrier >= 0) return TextColours[4];
  return TextColours[0];
}

void UnitLine(int unit, int i, bool pick) {
  const UnitRec& u = gUnit[unit];
  const int y = 14 * i + 70;
  const int id = kRosterUnitBase + unit;
  if (pick) AddHelpText(id, "Goto %.15s", u.name);
  char tag[32];
  // A core unit has a blank marker; any other gets x when its campaignStatus is above zero and s
  // when it is not.
  const char marker = u.core ? ' ' : u.campaignStatus > 0 ? 'x' : 's';
  std::snprintf(tag, sizeof tag, "%-s%-d%c", FormationLetterName(u.formation), u.place, marker);
  AddPictureButton(&ScreenMenu, id, 50, 14 * i + 68, MenuButtonShapes, 20, "  %-6.6s", tag);
  PrintAt(118, y, "%.15s", u.name);
  // The status as the battle shows it, whatever the editor's switch.
  const uint8_t editor = ScenarioEditorActive;
  ScenarioEditorActive = 0;
  PrintAtColoured(233, y, StatusTable(u), "%s", UnitStatusText(unit, false));
  ScenarioEditorActive = editor;
  PrintAt(323, y, "%d", std::max(0, u.speed - u.movementUsed));
  const int first = RateOfFire(unit, 0, 0);
  // Slot 0's rate picks the colour: below 1 gives table 3, 1 to 3 table 2, and 4 or more table 4.
  const uint8_t* shotsTable = first < 1 ? TextColours[3] : first < 4 ? TextColours[2] : TextColours[4];
  PrintAtColoured(358, y, shotsTable, "%d", first);
  PrintAt(366, y, ":");
  // The figure after the colon is the highest rate among slots 1 to 3, so rates of 2, 0, 5 and 1
  // print as 2:5.
  int best = 0;
  for (int slot = 1; slot < 4; ++slot) best = std::max<int>(best, RateOfFire(unit, slot, 0));
  PrintAt(374, y, "%d", best);
  PrintAt(403, y, "%d", u.suppression);
  PrintAt(433, y, "%d", u.rounds[0][kAmmoHe]);
  PrintAt(457, y, ":");
  PrintAt(465, y, "%d", u.rounds[0][kAmmoAp]);
  PrintAtColoured(490, y, u.damage ? TextColours[3] : TextColours[0], "%d", u.damage);
  PrintAt(510, y, "%d", u.experience);
  PrintAt(540, y, "%d", u.morale);
}

struct RosterPage {
  // Both fields index the roster's lines, not the units drawn, so skipped lines count too.
  int firstLine = 0;
  int lastDrawnLine = 0;
};

void DrawRoster(RosterPage& page, int side, bool pick) {
  int dx = 0, dy = 0;
  DefineCentredPanes(&dx, &dy);
  SetCurrentPane(kPaneWholeScreen);
  ClearActiveMenus();
  ClearHelpTexts();
  OpenMenu(&ScreenMenu, 1, 1, -1, "");
  DrawBackdropShape("BIGLCD2.Shp");
  struct Heading {
    int x;
    const char* text;
  };
  static constexpr Heading kHeadings[] = {{80, "ID"},    {118, "Name"}, {233, "Status"}, {323, "Move"},
                                          {358, "Shots"}, {403, "Sup"},  {433, "HE"},     {457, ":"},
                                          {465, "AP"},    {484, "Dam"},  {510, "Exp"},    {540, "Mor"}};
  for (const Heading& h : kHeadings) PrintAtColoured(h.x, 55, TextColours[4], "%s", h.text);
  // The fixed-width style is meant for the unit buttons alone; it is reset below before EXIT,
  // FIRST and NEXT are added.
  ButtonStyle = ButtonStyleRec{};
  ButtonStyle.on = 1;
  ButtonStyle.fixedWidth = 1;
  int drawn = 0;
  bool more = false;
  const FormationRosterRec& r = FormationRoster;
  for (int line = page.firstLine; line < r.unitLineCount; ++line) {
    const int unit = r.lines[line].unit;
    if (!Listed(unit, side)) continue;
    // The page is known to be full only when a further listed unit turns up, so exactly 25 units
    // give no NEXT button.
    if (drawn == kRosterPageLines) {
      more = true;
      break;
    }
    UnitLine(unit, drawn++, pick);
    page.lastDrawnLine = line;
  }
  ButtonStyle = ButtonStyleRec{};
  AddPictureButton(&ScreenMenu, kEscapeId, 215, 430, MenuButtonShapes, 20, "EXIT");
  AddHelpText(kEscapeId, "Exit this menu");
  if (page.firstLine > 0) {
    AddPictureButton(&ScreenMenu, kRosterFirst, 280, 430, MenuButtonShapes, 20, "FIRST");
    AddHelpText(kRosterFirst, "First page of units");
  }
  if (more) {
    AddPictureButton(&ScreenMenu, kRosterNext, 345, 430, MenuButtonShapes, 20, "NEXT");
    AddHelpText(kRosterNext, "Next page of units");
  }
  BeginMenu(&ScreenMenu);
  UpdateScreen();
}

}  // namespace

int UnitRosterScreen(int side, int pick) {
  if (side != 0 && side != 1) return -1;
  int dx = 0, dy = 0;
  SetCurrentPane(kPaneWholeScreen);
  DefineCentredPanes(&dx, &dy);
  ClearHelpTexts();
  SetInfoLinePane(dx + 66, dy + 4, dx + 572, dy + 20);
  StopPaletteCycling();
  BuildFormationRoster(side);
  const uint8_t savedInk = TextColours[5][9];
  // Entry 9 of this shared colour table is borrowed while the screen is up. Every way out of the
  // loop is a break, so the restore after it is always reached; a return from inside the loop
  // would skip it.
  TextColours[5][9] = kRosterInk;
  RosterPage page;
  bool redraw = true;
  int chosen = -1;
  for (;;) {
    if (redraw) {
      redraw = false;
      DrawRoster(page, side, pick != 0);
    }
    ServiceMessages();
    SleepMs(5);
    const int id = PollMenus(true);
    ShowInfoLine(12, false);
    if (id == kEscapeId) break;
    if (id == kRosterFirst) {
      page.firstLine = 0;
      redraw = true;
    } else if (id == kRosterNext) {
      // The last line drawn opens the next page, so one unit is normally repeated, and the cap
      // keeps the final page full. With 60 lines, all listed, the pages start at 0, 24 and then
      // 35, the smaller of 48 and 35. Rosters under 25 lines are held at 0.
      page.firstLine = std::max(0, std::min(page.lastDrawnLine, FormationRoster.unitLineCount - kRosterPageLines));
      redraw = true;
    } else if (pick && id >= kRosterUnitBase && id < kRosterUnitBase + kUnitRows) {
      const int unit = id - kRosterUnitBase;
      // A click on a unit with a higher status is ignored and the roster stays open.
      if (gUnit[unit].status <= kStatusRouted) {
        chosen = unit;
        break;
      }
    }
    FlipScreen();
  }
  TextColours[5][9] = savedInk;
  SetFont(GameFonts[kFontSmall]);
  CloseMenu(&ScreenMenu);
  // The test for a negative choice must come first, because it guards the index into gUnit.
  if (chosen < 0 || gUnit[chosen].offMap || chosen >= gUnitRowCount) return -1;
  return chosen;
}
