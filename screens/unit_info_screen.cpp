/*
 * Shows one unit on a screen of its own, where it can be renamed, its weapons and smoke
 * dischargers switched and a helicopter's flight level changed; it also settles whether a unit on
 * foot finds cover. The screen loop polls the menu and hands the chosen id to the action code,
 * which edits the unit's row directly and asks for a redraw. The redraw builds the whole menu
 * again from that row, so buttons and values follow the data. One state object carries what must
 * outlast a redraw, and the value returned is set by the climb and descend actions alone.
 */
#include "screens/unit_info_screen.h"

#include <algorithm>
#include <cstring>
#include <initializer_list>

#include "combat/combat_pacing.h"
#include "combat/target_upkeep.h"
#include "flow/tables.h"
#include "forces/formation_table.h"
#include "forces/oob_loading.h"
#include "forces/passengers.h"
#include "forces/tables.h"
#include "forces/type_caches.h"
#include "forces/unit_rules.h"
#include "forces/unit_status.h"
#include "core/unit_classes.h"
#include "oobfiles/unit_names.h"
#include "platform/gfx.h"
#include "platform/window.h"
#include "core/data_files.h"
#include "screens/tables.h"
#include "shell/unit_data_sheet.h"
#include "shell/info_line.h"
#include "shell/map_drawing.h"
#include "shell/menus.h"
#include "shell/palette.h"
#include "core/random.h"
#include "shell/screen.h"
#include "core/settings.h"
#include "shell/input_state.h"
#include "shell/screen_resources.h"
#include "core/name_tables.h"
#include "shell/tables.h"
#include "shell/text.h"
#include "shell/unit_panels.h"
#include "core/hex_map.h"

namespace {

// These ids link the drawing code to Act. Weapon buttons take 10 to 13, one for each slot, so the
// slot is the id less 10; a new id must stay clear of that range.
enum UnitInfoId {
  kRenameUnitId = 1,
  kRenameLeaderId = 2,
  kFirstWeaponId = 10,
  kInformationId = 25,
  kDischargersId = 50,
  kArmourKindId = 51,
  kClimbId = 100,
  kDescendId = 200,
};

const char* const kCommandLinkTexts[3] = {"  Out of Contact", "  Radio Contact", "  In Contact"};
const char* const kFlightLevelTexts[3] = {"Landed", "Low altitude", "High altitude"};
struct ArmourKindText {
  const char* label;
  const char* help;
};
// Indexed by armourKind, so the order must stay steel, HEAT, reactive; each help text names the
// kind that the next press brings.
constexpr ArmourKindText kArmourKinds[3] = {
    {"Steel Armour", "Showing Steel Armour - press to show HEAT"},
    {"Anti-HEAT Armour", "Showing HEAT Armour - press to show Reactive"},
    {"Reactive Armour", "Showing Reactive Armour - press to show Steel"},
};
// The oobSlot value that marks a unit whose name may not be changed here.
constexpr int kCrewSlot = 249;
// Any one of these flags in the hex is enough to refuse a helicopter's landing.
constexpr uint32_t kNoLandingFlags = kHexTrees | kHexStream | kHexStoneBuilding | kHexWoodenBuilding | kHexWater;
// Also ends the walk along the passenger links should they ever form a ring.
constexpr int kMaxPassengersShown = 20;
constexpr int kValueX = 152;

bool IsIn(int v, std::initializer_list<int> set) { return std::find(set.begin(), set.end(), v) != set.end(); }
bool ValidUnit(int unit) { return unit >= 0 && unit < kUnitRows; }
// The colour goes into a shared table and holds for all later text until the next call, so each
// section sets its own.
void Ink(int colour) { TextColours[0][9] = static_cast<uint8_t>(colour); }
int CursorY() { return TextState.cursorY; }
// Negative when more movement has been used than the unit's speed.
int MovementLeft(const UnitRec& u) { return u.speed - u.movementUsed; }
// movementUsed is a single byte, so the sum stops at 255: 250 and 10 more gives 255 instead of
// wrapping round to 4.
void AddMovement(UnitRec& u, int points) { u.movementUsed = static_cast<uint8_t>(std::min(255, u.movementUsed + points)); }

// A unit without a hex on the map gets 0, which the callers read as neither cover nor an obstacle
// to landing.
uint32_t UnitHexFlags(int unit) {
  const HexRec* h = HexAt(gLoc[unit].column, gLoc[unit].row);
  return h ? h->flags : 0;
}

const LeaderRec* LeaderOf(const UnitRec& u) {
  return u.leader >= 0 && u.leader < kLeaderRows ? &gLeader[u.leader] : nullptr;
}
// A rank outside a nation's eleven, or a nation outside the table, shows
// no rank text.
const char* RankText(const LeaderRec& l) {
  if (l.nation >= kRankNations || l.rank >= kRanksPerNation) return "";
  return RankNameTable[l.nation][l.rank];
}

// The state of one visit to the screen. The armour kind lives here so that it survives the full
// redraw after each press; redraw starts true so that the first pass of the loop draws.
struct InfoScreen {
  int unit = 0;
  bool campaign = false;
  int armourKind = 0;  // 0 steel, 1 HEAT, 2 reactive
  uint8_t result = 0;
  bool redraw = true;
  MenuRec menu;
};

// The line is read once before printing, so label and value share it; the newline in the format
// then moves the cursor down for the next call.
void LabelValue(const char* label, const char* format, int value) {
  const int y = CursorY();
  PrintAt(50, y, "%s", label);
  PrintAt(kValueX, y, format, value);
}

// Ranges are held in hexes of 50 yards or metres: 20 prints as 1000 yd under code 0, 1000 m under
// code 1 and plain 20 under any other code.
void PrintRange(int range) {
  const int unitsCode = gSettings.QXVRangeCode;
  if (unitsCode == 0)
    PrintAt(305, CursorY(), "%u yd\n", static_cast<unsigned>(range * 50));
  else if (unitsCode == 1)
    PrintAt(305, CursorY(), "%u m\n", static_cast<unsigned>(range * 50));
  else
    PrintAt(305, CursorY(), "%u\n", static_cast<unsigned>(range));
}

// Prints a row for each of the four slots and makes the name of every usable weapon a button that
// switches it. An empty, out of range or knocked out slot gets a dash and no button, so Act never
// receives its id.
void WeaponLines(InfoScreen& s) {
  const UnitRec& u = gUnit[s.unit];
  const int y = CursorY();
  PrintAt(50, y, "WEAPON");
  PrintAt(180, y, "HE");
  PrintAt(210, y, "AP");
  PrintAt(240, y, "SABOT");
  PrintAt(270, y, "HEAT");
  PrintAt(300, y, "Range\n\n");
  for (int slot = 0; slot < 4; ++slot) {
    const int w = u.weapons[slot];
    if (w < 0 || w >= kWeaponRows || u.slotKnockedOut[slot]) {
      PrintAt(50, CursorY(), "  -\n");
      continue;
    }
    const WeaponRec& weapon = WeaponTable[w];
    const int id = kFirstWeaponId + slot;
    const int line = CursorY();
    AddItemAt(id, 50, line, &s.menu, "%.15s", weapon.name);
    if (u.slotActive[slot]) {
      AddHelpText(id, "%.15s active, press to make inactive.", weapon.name);
    } else {
      // An inactive weapon is drawn pressed and latched, so the button's look is the reverse of
      // slotActive.
      SetItemState(&s.menu, id, kItemPressed);
      SetItemLatched(&s.menu, id, 1);
      AddHelpText(id, "%.15s inactive, press to activate.", weapon.name);
    }
    PrintAt(180, line, "%d", u.rounds[slot][kAmmoHe]);
    PrintAt(210, line, "%d", u.rounds[slot][kAmmoAp]);
    // Sabot and HEAT rounds are shown for the first slot only; the other rows leave those columns
    // blank.
    if (slot == 0) {
      PrintAt(245, line, "%d", u.rounds[slot][kAmmoSabot]);
      PrintAt(275, line, "%d", u.rounds[slot][kAmmoHeat]);
    }
    SetTextCursor(305, line);
    PrintRange(weapon.range);
    // The weapon's button is taller than a line of text: the next line
    // starts below it, so the buttons stand one above the other.
    if (const MenuItemRec* item = FindItem(&s.menu, id)) SetTextCursor(50, std::max(CursorY(), line + item->y1 - item->y0));
  }
  PrintAtCursor("\n");
}

// Left out for a unit with neither a first weapon nor dischargers. With dischargers the line also
// gets a button, whose pressed state means they are held back from reaction fire.
void SmokeLine(InfoScreen& s) {
  const UnitRec& u = gUnit[s.unit];
  if (u.weapons[0] < 0 && u.dischargers == 0) return;
  const int y = CursorY();
  PrintAt(50, y, "Smoke Ammo");
  PrintAt(kValueX, y, " %3d", u.smokeRounds);
  if (u.dischargers == 0) {
    PrintAtCursor(" \n");
    return;
  }
  AddItemAt(kDischargersId, 175, y, &s.menu, ":sd %d\n", u.dischargers);
  if (u.dischargerMode) {
    SetItemState(&s.menu, kDischargersId, kItemPressed);
    SetItemLatched(&s.menu, kDischargersId, 1);
    AddHelpText(kDischargersId, "Smoke dischargers off - unit will not fire in reaction to enemy action");
  } else {
    AddHelpText(kDischargersId, "Smoke dischargers free - unit may fire in reaction to enemy");
  }
  PrintAt(50, y, "\n");
}

// For a vehicle outside the EW display classes, values 1 to 4 stand for a kind of shot and its
// number: 3 prints as one VIRSS shot. Other values fall through to the plain EW figure.
void EwLine(const UnitRec& u) {
  if (InEwDisplayClasses(u.unitClass) || !u.vehicle) {
    LabelValue("EW ", " %3d\n", u.electronicWarfare);
    return;
  }
  struct Shots {
    int ew;
    const char* label;
    const char* value;
  };
  static constexpr Shots kShots[] = {{1, "CIWS Shots ", "  1\n"},
                                     {2, "CIWS Shots", "  2\n"},
                                     {3, "VIRSS Shots", "  1\n"},
                                     {4, "VIRSS Shots", "  2 \n"}};
  for (const Shots& shots : kShots) {
    if (shots.ew != u.electronicWarfare) continue;
    const int y = CursorY();
    PrintAt(50, y, "%s", shots.label);
    PrintAt(kValueX, y, "%s", shots.value);
    return;
  }
  LabelValue("EW ", " %3d\n", u.electronicWarfare);
}

// Three entries on the first line, then two a line: the break comes after
// every odd entry from the third on. A link outside the table ends the list.
void PassengerLines(int unit) {
  const UnitRec& u = gUnit[unit];
  // The raft or barge is mentioned only when the unit carries nobody, as the passenger list takes
  // the same place on the screen.
  if (u.nextPassenger == -1) {
    const int kind = ClassKindTable[u.unitClass];
    if ((kind == kKindInfantry || kind == kKindSupportWeapon) && u.riverKit)
      PrintAt(50, CursorY(), "Carrys Inflatable Raft\n");
    else if (u.unitClass == kClassBargeCarrier && u.riverKit)
      PrintAt(50, CursorY(), "Carrys a Barge\n");
    return;
  }
  PrintAt(50, CursorY(), "Passenger: ");
  int count = 0;
  for (int p = u.nextPassenger; ValidUnit(p) && count < kMaxPassengersShown; p = gUnit[p].nextPassenger) {
    const int previous = count - 1;  // the index of the entry just printed
    if (count > 0) PrintAtCursor(previous > 0 && previous % 2 == 0 ? "\n" : ", ");
    const UnitRec& passenger = gUnit[p];
    PrintAtCursor("%s%d> %.15s", FormationLetterName(passenger.formation), passenger.place, passenger.name);
    ++count;
  }
  PrintAtCursor("\n");
}

void ArmourLines(InfoScreen& s) {
  const UnitRec& u = gUnit[s.unit];
  // Classes with locomotion 0 have no armour diagram, fortifications excepted.
  if (ClassLocomotionTable[u.unitClass] == 0 && u.unitClass != kClassFortifications) return;
  PrintAtCursor("\n");
  int y = CursorY() + 4;
  // The campaign form has no button to change the kind, so it is held to steel.
  const int kind = s.campaign ? 0 : s.armourKind;
  if (!s.campaign) {
    // Measured glyph by glyph, the label stays clear of the diagram's
    // turret side value below it, which a caption of "W"-wide cells reaches.
    ButtonStyle = ButtonStyleRec{.on = 1, .fixedWidth = 0, .centred = 0, .framed = 1};
    AddItemAt(kArmourKindId, 120, y, &s.menu, "%s", kArmourKinds[kind].label);
    ButtonStyle = ButtonStyleRec{};
    AddHelpText(kArmourKindId, "%s", kArmourKinds[kind].help);
  }
  y += 12;
  DrawUnitIcon(50, y, s.unit, false, kind);
}

// Most lines start from the text cursor left by the one before, so adding or removing a line
// shifts all that follows, down to the armour diagram.
void LeftColumn(InfoScreen& s) {
  const UnitRec& u = gUnit[s.unit];
  Ink(10);
  AddItemAt(kRenameUnitId, 50, 56, &s.menu, "%s%d> %.15s\n", FormationLetterName(u.formation), u.place, u.name);
  AddHelpText(kRenameUnitId, "Change the unit name.");
  Ink(14);
  PrintAt(50, 72, "Unit Class: %s\n\n", UnitClassNameTable[u.unitClass]);
  Ink(10);
  DrawShapeFrame(CurrentPaneHandle(), ActMenuShapes, ExperienceBadgeFrame(u.experience), 284, 58);
  PrintAt(50, 82, "%s \n\n", UnitStatusText(s.unit, true));
  // Any link value above 2 reads as In Contact, which keeps the index inside the three texts.
  const char* link = kCommandLinkTexts[std::min<int>(u.commandLink, 2)];
  int y = CursorY();
  PrintAt(50, y, "CHQ Link     %s\n", link);
  PrintAt(50, CursorY(), "Suppression  %3d\n\n\n", u.suppression);
  WeaponLines(s);
  SmokeLine(s);
  LabelValue("Damage ", " %3d\n\n", u.damage);
  y = CursorY();
  PrintAt(50, y, "Speed ");
  PrintAt(kValueX, y, " %d:%d\n", u.speed, u.swimSpeed);
  LabelValue("Men ", " %3d \n", u.men);
  LabelValue("Radio ", " %3d \n", u.radio);
  LabelValue("Fire Control", " %3d \n", u.fireControl);
  LabelValue("Size ", " %3d\n", u.size);
  LabelValue("Cost ", " %3d\n", u.cost);
  LabelValue("Vision", " %3d\n", u.vision);
  LabelValue("Range Finder", " %3d\n", u.rangeFinder);
  LabelValue("Carry cost ", " %3d\n", UnitLoadWeight(s.unit));
  LabelValue("Carry capacity ", " %3d\n", CarryCapacity(s.unit));
  if (!s.campaign) EwLine(u);
  PassengerLines(s.unit);
  ArmourLines(s);
}

// Hundreds and tens three to a row in the hundred icon's spacing, single
// kills five to a row in their own.
void KillIcons(int kills, int top) {
  // A frame's size comes packed in one number, width in the upper 16 bits and height in the lower:
  // 0x00140010 is 20 wide and 16 high.
  const uint32_t big = ShapeFrameSize(ActMenuShapes, 10), single = ShapeFrameSize(ActMenuShapes, 5);
  const int bigW = static_cast<int>(big >> 16), bigH = static_cast<int>(big & 0xffff);
  const int oneW = static_cast<int>(single >> 16), oneH = static_cast<int>(single & 0xffff);
  int y = top;
  auto group = [&](int count, int frame, int perRow, int stepX, int stepY) {
    for (int i = 0; i < count; ++i)
      DrawShapeFrame(CurrentPaneHandle(), ActMenuShapes, frame, 372 + (i % perRow) * stepX, y + (i / perRow) * stepY);
    // Moves y below the rows just drawn. Seven icons at three a row add two row steps, one icon
    // height and a gap of 2; an empty group takes no space.
    if (count > 0) y += ((count - 1) / perRow) * stepY + bigH + 2;
  };
  // 237 kills give two hundred icons, three ten icons and seven single ones, the last in rows of
  // five and two.
  group(kills / 100, 10, 3, bigW + 2, bigH + 1);
  group(kills % 100 / 10, 4, 3, bigW + 2, bigH + 1);
  group(kills % 10, 5, 5, oneW + 1, oneH + 1);
}

// The photo is placed with the screen offsets added, while the text below uses pane coordinates,
// so the whole screen pane is selected again in between. Without a valid leader the column ends at
// the photo, and experience, morale and kills are left out too.
void RightColumn(InfoScreen& s) {
  const UnitRec& u = gUnit[s.unit];
  int dx = 0, dy = 0;
  ScreenOffsets(&dx, &dy);
  ShowUnitPhoto(u.picture, dx + 372, dy + 90, dx + 532, dy + 170);
  SetCurrentPane(kPaneWholeScreen);
  const LeaderRec* leader = LeaderOf(u);
  if (!leader) return;
  Ink(10);
  AddItemAt(kRenameLeaderId, 393, 180, &s.menu, "%s %.15s", RankText(*leader), leader->name);
  AddHelpText(kRenameLeaderId, "Change the leader name.");
  SetTextCursor(393, 200);
  auto line = [](const char* label, const char* format, int value) {
    const int y = CursorY();
    PrintAt(393, y, "%s", label);
    PrintAt(495, y, format, value);
  };
  // Shows the rally value left after the attempts already made, not the leader's full rating.
  line("Rally", " %d\n", leader->rally - leader->rallyAttempts);
  line("Experience ", "%3d  \n", u.experience);
  line("Morale ", "%3d  \n", u.morale);
  line("Inf Command", " %d\n", leader->command[0]);
  line("Art Command", " %d\n", leader->command[1]);
  line("Arm Command", " %d\n\n", leader->command[2]);
  PrintAt(373, CursorY(), "Kills:\n");
  KillIcons(leader->kills, CursorY() + 2);
}

// Drawn only for a helicopter in the air, so the climb and descend buttons are not offered for any
// other unit.
void FlightLevelPanel(InfoScreen& s) {
  const UnitRec& u = gUnit[s.unit];
  if (!u.airborne || !IsHelicopterClass(u.unitClass)) return;
  DrawShapeFrame(CurrentPaneHandle(), CurrentShapeSet(), 291, 373, 55);
  Ink(13);
  PrintCentred(378, 55, 521, 81, "%s", kFlightLevelTexts[std::clamp<int>(u.flightLevel, 0, 2)]);
  Ink(10);
  AddPictureItem(&s.menu, kClimbId, 525, 58, CurrentShapeSet(), 275, 0);
  AddHelpText(kClimbId, "Increase altitude");
  AddPictureItem(&s.menu, kDescendId, 525, 70, CurrentShapeSet(), 280, 0);
  AddHelpText(kDescendId, "Decrease altitude");
}

// Rebuilds the screen from nothing: old menus, input and help texts are cleared first, then the
// menu is opened, filled by the sections and begun. OpenMenu must come before the first item is
// added and BeginMenu after the last.
void DrawInfoScreen(InfoScreen& s) {
  int dx = 0, dy = 0;
  DefineCentredPanes(&dx, &dy);
  ClearActiveMenus();
  StopPaletteCycling();
  ResetInput();
  ClearHelpTexts();
  DrawBackdropShape("BIGLCD2.Shp");
  UseShapeFile("battle.shp");
  SetInfoLinePane(66 + dx, 4 + dy, 572 + dx, 20 + dy);
  SetCurrentPane(kPaneWholeScreen);
  SetFont(GameFonts[kFontNormal]);
  OpenMenu(&s.menu, 110, 330, -1, "");
  const int owner = gLoc[s.unit].ownerSide;
  // The unit's data is shown in the campaign, to the side that owns its hex and in the scenario
  // editor; otherwise both columns stay empty.
  if (s.campaign || owner == ActiveSide || ScenarioEditorActive == 1) {
    LeftColumn(s);
    RightColumn(s);
  }
  AddPictureButton(&s.menu, kEscapeId, 298, 400, MenuButtonShapes, 20, "Continue");
  AddHelpText(kEscapeId, "Exit this screen.");
  if (!s.campaign) {
    AddPictureButton(&s.menu, kInformationId, 464, 400, MenuButtonShapes, 20, "Information");
    AddHelpText(kInformationId, "Show full Encyclopaedia data for the unit");
  }
  FlightLevelPanel(s);
  BeginMenu(&s.menu);
  FlipScreen();
}

// Works on the 16 byte name in place. Clearing all of it and copying at most 15 characters leaves
// the last byte 0, so even the longest entry is terminated.
void Rename(char (&name)[16], const char* prompt) {
  FillPane(PaneTable[kPaneInfoLine].pane, 12);
  SetFont(GameFonts[kFontInfo]);
  InputState.lastKey = 0;
  char typed[16] = {};
  // Esc keeps the old name; an emptied entry taken with Enter empties it.
  if (PromptText(kPaneInfoLine, typed, prompt, true, 16, 8, 2, nullptr)) {
    std::memset(name, 0, sizeof name);
    std::strncpy(name, typed, 15);
  }
  SetCurrentPane(kPaneWholeScreen);
}

// A unit without a type row has no sheet to show.
void ShowTypeSheet(const UnitRec& u) {
  const UnitTypeRec* type = UnitTypeAt(u.typeRow);
  if (!type) return;
  // The sheet needs the order of battle of the unit's own nation, which may not be the one loaded,
  // so the earlier one is remembered and put back afterwards if there was one.
  const int before = LoadedOobNation;
  LoadOobFile(u.nation);
  // The type key holds the nation in its thousands: for nation 12, key 12034 gives entry 34.
  ShowUnitDataSheet(type->key - u.nation * 1000, u.nation);
  if (before >= 0) LoadOobFile(before);
}

// In the editor and before the first turn a change of flight level costs no movement.
bool FreeFlightChange() { return ScenarioEditorActive == 1 || gScenario.CurrentTurn == 0; }

// Raises a helicopter by one level, up to 2. In play it needs at least 10 movement points left and
// counts as a hex moved.
void Climb(InfoScreen& s) {
  UnitRec& u = gUnit[s.unit];
  if (!IsHelicopterClass(u.unitClass)) return;
  if (FreeFlightChange()) {
    if (u.flightLevel < 2) ++u.flightLevel;
  } else if (u.flightLevel < 2 && MovementLeft(u) > 9) {
    ++u.flightLevel;
    u.hexesMoved = static_cast<uint8_t>(u.hexesMoved + 1);
    // The level is already raised here, so 1 means the unit has just left the ground and pays half
    // its speed, 45 at speed 90; going on to level 2 costs 10.
    AddMovement(u, u.flightLevel == 1 ? u.speed / 2 : 10);
    // Forgets the remembered move, so that it can no longer be taken back after the climb.
    if (s.campaign) UndoMoveRecord.UndoUnit = -1;
  }
  UpdateAircraftHeight(s.unit, false);
  s.result = 1;
  s.redraw = true;
}

// Lowers the unit by one level. From 2 to 1 costs one point and needs none left; from 1 to 0 is a
// landing, which depends on the hex and which a glider cannot make here. From the ground nothing
// happens, not even a redraw.
void Descend(InfoScreen& s) {
  UnitRec& u = gUnit[s.unit];
  const bool free = FreeFlightChange();
  if (u.flightLevel == 2) {
    u.flightLevel = 1;
    if (!free) {
      AddMovement(u, 1);
      u.hexesMoved = static_cast<uint8_t>(u.hexesMoved + 1);
    }
  } else if (u.flightLevel == 1 && u.unitClass != kClassGlider) {
    if (UnitHexFlags(s.unit) & kNoLandingFlags) {
      ShowUnitMessage(s.unit, "<<<YOU CANNOT LAND HERE>>>");
      s.result = 0;
      return;
    }
    u.flightLevel = 0;
    if (!free) {
      // A landing ends the unit's movement for the turn, whatever it had left.
      u.movementUsed = u.speed;
      u.hexesMoved = static_cast<uint8_t>(u.hexesMoved + 1);
    }
  } else {
    return;
  }
  UpdateAircraftHeight(s.unit, false);
  s.result = 1;
  s.redraw = true;
}

// Carries out one menu choice on the unit's row. Choices that reach the end ask for a redraw; ids
// that are unknown, or not offered in the campaign form, return before it and change nothing.
void Act(InfoScreen& s, int id) {
  UnitRec& u = gUnit[s.unit];
  if (id == kRenameUnitId) {
    if (u.oobSlot == kCrewSlot) return;
    Rename(u.name, "New Unit Name : ");
  } else if (id == kRenameLeaderId) {
    LeaderRec* leader = u.leader >= 0 && u.leader < kLeaderRows ? &gLeader[u.leader] : nullptr;
    if (!leader) return;
    Rename(leader->name, "New Leader Name : ");
  } else if (id >= kFirstWeaponId && id < kFirstWeaponId + 4) {
    uint8_t& active = u.slotActive[id - kFirstWeaponId];
    active = active ? 0 : 1;
  } else if (id == kInformationId && !s.campaign) {
    ShowTypeSheet(u);
  } else if (id == kDischargersId) {
    u.dischargerMode = u.dischargerMode ? 0 : 1;
  } else if (id == kArmourKindId && !s.campaign) {
    s.armourKind = (s.armourKind + 1) % 3;
  } else if (id == kClimbId) {
    Climb(s);
    // Climb and Descend set the redraw flag themselves, since a refused order must be able to
    // leave the screen as it is.
    return;
  } else if (id == kDescendId) {
    Descend(s);
    return;
  } else {
    return;
  }
  s.redraw = true;
}

// Runs until Continue or Escape is chosen. Actions only raise the redraw flag and the drawing
// waits for the next pass, so the menu is not rebuilt while a choice from it is being handled.
uint8_t RunInfoScreen(int unit, bool campaign) {
  if (!ValidUnit(unit)) return 0;
  InfoScreen s;
  s.unit = unit;
  s.campaign = campaign;
  // The lowest bit of the side picks one of two nations, so the index stays within 0 and 1.
  LoadOobFile(gScenario.Nation[gUnit[unit].side & 1]);
  for (;;) {
    ServiceMessages();
    SleepMs(5);
    if (s.redraw) {
      s.redraw = false;
      DrawInfoScreen(s);
    }
    const int id = PollMenus(true);
    ShowInfoLine(12, false);
    if (id == kEscapeId) break;
    if (id >= 0) Act(s, id);
    FlipScreen();
  }
  CloseMenu(&s.menu);
  Ink(13);
  return s.result;
}

}  // namespace

// Each limit belongs to the better badge: 49 gives frame 6, 50 gives 7, 80 gives 8 and 100 or more
// gives 9.
int ExperienceBadgeFrame(int experience) {
  if (experience < 50) return 6;
  if (experience < 80) return 7;
  if (experience < 100) return 8;
  return 9;
}

uint8_t UnitInfoScreen(int unit) { return RunInfoScreen(unit, false); }

// Strike aircraft get only the record panel and report 0; other units get the campaign form,
// without EW, armour kinds or the Information button.
uint8_t UnitDetailScreen(int unit) {
  if (!ValidUnit(unit)) return 0;
  if (InStrikeAircraftClasses(gUnit[unit].unitClass)) {
    DrawUnitRecordPanel(unit);
    return 0;
  }
  return RunInfoScreen(unit, true);
}

// Announces the attempt, works out a chance from terrain, class and state, and passes the outcome
// to ClearUnitTarget. Vehicles and units retreating or in a status above that are left alone
// without a message.
void TakeCover(int unit, int forced) {
  if (!ValidUnit(unit)) return;
  UnitRec& u = gUnit[unit];
  if (u.status >= kStatusRetreating || u.vehicle) return;
  ClearMessagePane();
  Ink(14);
  SetFont(GameFonts[kFontSmall]);
  // A forced attempt skips the need for two movement points. The points are only tested, not spent
  // here.
  const bool able = MovementLeft(u) >= 2 || forced;
  PrintAt(18, 5, able ? "%.15s takes cover" : "%.15s has insufficient MP", u.name);
  UpdateScreen();
  BattleSpeedPause();
  Ink(10);
  if (!able) return;
  // The chance is measured against a roll of up to 200: 15 in the open, 30 in any covering
  // terrain, and 40 in the denser kinds if a further draw succeeds.
  int chance = 15;
  const uint32_t flags = UnitHexFlags(unit);
  constexpr uint32_t kCoverFlags = kHexField | kHexTrees | kHexStoneBuilding | kHexWoodenBuilding | kHexSwamp |
                                   kHexRough | kHexHole | kHexHedgerow | kHexSnowdrifts | kHexSoftSand | kHexTrench |
                                   kHexVolcanicSand | kHexImpassable;
  constexpr uint32_t kDeepCoverFlags =
      kHexTrees | kHexStoneBuilding | kHexWoodenBuilding | kHexSwamp | kHexRough | kHexHedgerow;
  if (flags & kCoverFlags) {
    chance = 30;
    if (flags & kDeepCoverFlags) {
      if (RandomBelow(99) > 50) chance = 40;
    }
  }
  if (IsIn(u.unitClass, {kClassSniper, kClassParaSniper, kClassCommandoSniper, kClassSkiSniper, kClassGuerrillaSniper,
                         kClassMarineSniper, kClassRangerSniper})) {
    if (RandomFrom1(3) != 1) chance += 25;
  }
  // Halving comes after the sniper bonus and drops fractions: 15 becomes 7, and a pinned unit that
  // is not hidden goes on to 3.
  if (IsIn(u.unitClass, {kClassCavalry, kClassMotorcycle, kClassMotorcycleLightInf, kClassMotorcycleHeavyInf}))
    chance /= 2;
  if (u.status == kStatusPinned && gLoc[unit].hidden == 0) chance /= 2;
  const int roll = RandomFrom1(200);
  // Half the experience is added after the halvings, so it always counts in full: a chance of 30
  // and experience 70 succeed on a roll below 65. The call is made on failure too, with 0 in place
  // of 1.
  ClearUnitTarget(unit, roll < chance + u.experience / 2 ? 1 : 0);
}
