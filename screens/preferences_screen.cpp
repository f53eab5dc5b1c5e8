// The preferences screen is table-driven: every item's row gives its kind,
// and the kind gives its drawing, its controls and its limits. Ids follow
// the item: n + 1 the switch, n + 101 and n + 201 the step controls, n + 999
// the typed entry.
#include "screens/preferences_screen.h"
#include "screens/tables.h"

#include <algorithm>
#include <cstdio>

#include "flow/tables.h"
#include "oobfiles/unit_names.h"
#include "platform/window.h"
#include "core/data_files.h"
#include "saves/preferences.h"
#include "saves/tables.h"
#include "shell/info_line.h"
#include "shell/menus.h"
#include "shell/palette.h"
#include "shell/screen.h"
#include "shell/sound.h"
#include "shell/screen_resources.h"
#include "shell/text.h"
#include "terrain/tables.h"

// The row number is the item number and, except for the battle points, also the gPref word, so
// moving a row changes which preference it edits. The two players' items sit in neighbouring rows,
// player 0 first: rows 22 and 23 are HITTING for players 0 and 1. Rows after 41 stay zero, which
// makes them kind 0.
const PreferenceItemRec PreferenceItems[kPreferenceItemCount] = {
    {1, 48, 123, "BATTLE FX", 1},         {1, 151, 123, "OBJECTIVE FLAGS", 1},
    {1, 48, 177, "SOUND FX", 1},          {1, 151, 177, "ID TAGS", 1},
    {1, 48, 228, "HEX-GRID", 1},          {1, 151, 228, "AUTO RALLY", 1},
    {1, 48, 285, "ANIMATION", 1},         {1, 151, 285, "MOVE RADIUS", 1},
    {0, 190, 50, "USER PREF", 1},         {1, 42, 370, "BREAKDOWNS", 0},
    {1, 42, 414, "AMMO LIMIT", 0},        {1, 115, 370, "COMMAND", 0},
    {1, 115, 414, "MORALE", 0},           {1, 188, 370, "SPOTTERS", 0},
    {1, 188, 414, "MOVE & SHOOT", 0},     {1, 261, 370, "MINES", 0},
    {1, 261, 414, "TRAINING", 0},         {2, 54, 78, "SOUND VOLUME", 1},
    {2, 156, 78, "ANIMATION LEVEL", 1},   {2, 260, 78, "MESSAGE DELAY", 1},
    {3, 335, 77, "SEARCHING", 0},         {4, 510, 77, "SEARCHING", 0},
    {3, 335, 107, "HITTING", 0},          {4, 510, 107, "HITTING", 0},
    {3, 335, 137, "ROUT/RALLY", 0},       {4, 510, 137, "ROUT/RALLY", 0},
    {5, 335, 167, "TROOP QUALITY", 0},    {6, 510, 167, "TROOP QUALITY", 0},
    {3, 335, 197, "TANK TOUGHNESS", 0},   {4, 510, 197, "TANK TOUGHNESS", 0},
    {3, 335, 227, "INF TOUGHNESS", 0},    {4, 510, 227, "INF TOUGHNESS", 0},
    {7, 418, 365, "ARTY EFFECTIVENESS", 0}, {13, 520, 327, "MAP WIDTH", 0},
    {1, 254, 177, "FAST ARTILLERY", 1},   {1, 254, 228, "HIDDEN FIRE", 0},
    {9, 335, 257, "BATTLE POINTS", 0},    {10, 510, 257, "BATTLE POINTS", 0},
    {11, 335, 287, "AIR SORTIES", 0},     {12, 510, 287, "AIR SORTIES", 0},
    {1, 254, 123, "AI TANK HEAVY", 1},    {14, 345, 327, "MAP HEIGHT", 0},
};

// Kinds 0 (not shown), 1 (switches) and 8 (unused) have no steps.
const PreferenceKindRec PreferenceKinds[20] = {
    {0, 0, 0},     {0, 1, 0},       {1, 4, 0},     {10, 250, 30},  {10, 250, 30}, {5, 120, 30}, {5, 120, 30},
    {10, 1000, 10}, {0, 0, 0},      {250, 65000, 0}, {250, 65000, 0}, {1, 50, -1}, {1, 50, -1},  {10, 160, 20},
    {10, 200, 20},  {0, 0, 0},      {0, 0, 0},     {0, 0, 0},      {0, 0, 0},     {0, 0, 0},
};

namespace {

// Bounds the drawing loop and the lock texts. A new row needs this raised and its ids accepted in
// RunPreferenceId, which tests fixed id ranges and not the kind.
constexpr int kItemsUsed = 42;
constexpr int kPointsFloor = 100;  // fewer battle points than this mean the default
constexpr int kExitId = 9999;
// Item n's ids: its switch, its two step controls and its typed entry.
enum PreferenceItemIds : int { kSwitchIds = 1, kStepDownIds = 101, kStepUpIds = 201, kTypedEntryIds = 999 };
constexpr int kTrainingItem = kPrefCountryExp;

bool IsPointsItem(int item) { return item == 36 || item == 37; }
bool IsTroopQualityItem(int item) { return item == kPrefTroopQuality0 || item == kPrefTroopQuality1; }

// The maximum of 65000 does not fit a signed word, so battle points are read and written through
// this unsigned view: 40000 lies in gPref as the bits of -25536.
uint16_t& PointsWord(int item) { return reinterpret_cast<uint16_t&>(gPref[PreferenceWord(item)]); }

const PreferenceKindRec& KindOf(int item) { return PreferenceKinds[PreferenceItems[item].kind]; }

const char* NationOf(int player) {
  const int nation = gScenario.Nation[player];
  return nation < 100 ? NationShortNames[nation] : "";
}

bool TwoPlayerLockApplies(int setupMode) {
  return setupMode == 0 && PlayerControl == kControlBothHuman && ScenarioEditorActive == 0;
}

// An item outside the table counts as changeable, so an id that belongs to no item is not locked:
// id 100 gives item -1.
bool ItemChangeable(int item) {
  return item < 0 || item >= kPreferenceItemCount || PreferenceItems[item].twoPlayer != 0;
}

}  // namespace

int PreferenceWord(int item) {
  if (item == 36) return kPrefPoint0;
  if (item == 37) return kPrefPoint1;
  return item;
}

bool PreferenceIdLocked(int id, int setupMode) {
  if (!TwoPlayerLockApplies(setupMode)) return false;
  // The switch and step ids of one item lie 100 apart, so the remainder finds it: 123 and 223, the
  // steps of item 22, both leave 23 and give 22.
  if (id >= 1 && id <= 900) return !ItemChangeable(id % 100 - 1);
  if (id >= kTypedEntryIds && id != kExitId) return !ItemChangeable(id - kTypedEntryIds);
  return false;
}

void StepPreference(int item, int direction) {
  const PreferenceKindRec& kind = KindOf(item);
  if (IsPointsItem(item)) {
    uint16_t& points = PointsWord(item);
    if (direction > 0) {
      // The sum is made in 32 bits and capped before it is narrowed, so it cannot wrap: 64900 +
      // 250 = 65150 is stored as 65000.
      points = static_cast<uint16_t>(std::min<int32_t>(points + kind.step, kind.maximum));
    } else if (points < kind.step) {
      // Less than one step is left, and the unsigned word must not go below zero; 0 stands for the
      // default.
      points = 0;
    } else {
      points = static_cast<uint16_t>(points - kind.step);
      // A remainder under the floor also falls to the default: 300 - 250 = 50 becomes 0, while 350
      // stops at 100.
      if (points < kPointsFloor) points = 0;
    }
    return;
  }
  int16_t& word = gPref[PreferenceWord(item)];
  const int32_t value = word + direction * kind.step;
  // The limit on the side of the step is the one applied. Troop quality 118 steps up to 123 and is
  // held to 120; air sorties step down from 0 to -1, their default.
  word = static_cast<int16_t>(direction > 0 ? std::min(value, kind.maximum) : std::max(value, kind.minimum));
}

void StoreTypedPreference(int item, int32_t value) {
  const PreferenceKindRec& kind = KindOf(item);
  // The clamp comes before the cast, so a large number cannot wrap into the range. Anything below
  // the range becomes the minimum, which for air sorties is -1, the default.
  gPref[PreferenceWord(item)] = static_cast<int16_t>(std::clamp(value, kind.minimum, kind.maximum));
}

void StoreTypedPoints(int item, uint32_t value) {
  const PreferenceKindRec& kind = KindOf(item);
  // Capped before the cast to 16 bits: 70000 would otherwise be stored as 4464.
  if (value > static_cast<uint32_t>(kind.maximum)) value = kind.maximum;
  // Typed values follow the same floor as the steps: 99 becomes 0, the default, and 100 stays.
  if (value < kPointsFloor) value = 0;
  PointsWord(item) = static_cast<uint16_t>(value);
}

void PreferenceValueText(int item, char* text, int size) {
  const int kind = PreferenceItems[item].kind;
  // Three cases share the default text: battle points of 0, air sorties below 0, and both troop
  // qualities while TRAINING is 1, whatever number their own words still hold.
  const bool atDefault = (IsPointsItem(item) && PointsWord(item) == 0) ||
                         ((kind == 11 || kind == 12) && gPref[item] < 0) ||
                         (IsTroopQualityItem(item) && gPref[kPrefCountryExp] == 1);
  if (atDefault) {
    std::snprintf(text, size, "XXX");
  } else if (IsPointsItem(item)) {
    std::snprintf(text, size, "%d", PointsWord(item));
  } else if (kind == 3 || kind == 4 || kind == 7) {
    std::snprintf(text, size, "%d%%", gPref[item]);
  } else {
    std::snprintf(text, size, "%d", gPref[item]);
  }
}

namespace {

// A heading from its left edge, or a text centred on the point.
void PrintInColour(int colour, int x, int y, const char* text, bool centred = false) {
  // Text colour 9 is shared state. The helpers here set it, print, and put back 10 rather than the
  // value they found, so a caller that wants another colour must set it after them.
  TextColours[0][9] = static_cast<uint8_t>(colour);
  if (centred)
    PrintCentredText(x, y, x, y, text);
  else
    PrintAt(x, y, "%s", text);
  TextColours[0][9] = 10;
}

// A label centred on a point, or with its left edge at x when `leftEdge`.
void DrawLabel(int item, int x, int y, bool leftEdge) {
  SetFont(GameFonts[kFontNormal]);
  TextColours[0][9] = 11;
  if (leftEdge)
    PrintAt(x, y, "%s", PreferenceItems[item].label);
  else
    PrintCentredText(x, y, x, y, PreferenceItems[item].label);
  TextColours[0][9] = 10;
}

void DrawValue(int item, int x, int y) {
  // The longest text a 16-bit value can give, "-32768%", fits with room to spare.
  char text[16];
  PreferenceValueText(item, text, sizeof text);
  SetFont(GameFonts[kFontSmall]);
  TextColours[0][9] = 13;
  PrintCentredText(-x, y + 12, -x, y + 12, text);
  TextColours[0][9] = 10;
}

void DrawFrame(int frame, int x, int y) { DrawShapeFrame(CurrentPaneHandle(), CurrentShapeSet(), frame, x, y); }

void AddButton(int id, int x, int y, int frame) {
  AddPictureButton(&PreferencesMenu, id, x, y, CurrentShapeSet(), frame, "%s", "");
}

// The step buttons and the help texts of a numeric item; `nation` is the
// player's nation for the paired items, null for the others.
void AddSteps(int item, int x, int y, const char* nation) {
  // The step ids must be the bases plus the item number, since RunPreferenceId subtracts the base
  // again to find the item.
  AddButton(item + kStepUpIds, x, y + 1, 4);
  AddButton(item + kStepDownIds, x, y + 13, 9);
  const char* label = PreferenceItems[item].label;
  const int kind = PreferenceItems[item].kind;
  // Battle points above 32767 would show as negative numbers if read from gPref directly. The
  // value goes into the help text as it is now, so the texts are right only until the next change;
  // the redraw after an accepted id renews them.
  const int value = IsPointsItem(item) ? PointsWord(item) : gPref[item];
  const bool atDefault =
      (IsPointsItem(item) && value == 0) || ((kind == 11 || kind == 12) && value < 0);
  if (atDefault) {
    AddHelpText(item + kStepUpIds, "%s for %s is at default", label, nation ? nation : "");
    AddHelpText(item + kStepDownIds, "%s for %s is at default", label, nation ? nation : "");
  } else if (nation) {
    AddHelpText(item + kStepUpIds, "%s, %s is %d, press to increase", nation, label, value);
    AddHelpText(item + kStepDownIds, "%s, %s is %d, press to decrease", nation, label, value);
  } else {
    AddHelpText(item + kStepUpIds, "%s is %d, press to increase", label, value);
    AddHelpText(item + kStepDownIds, "%s is %d, press to decrease", label, value);
  }
}

void AddTypedEntry(int item, int x, int y) {
  AddButton(item + kTypedEntryIds, x, y + 1, 21);
  AddHelpText(item + kTypedEntryIds, "Enter a number");
}

// Draws an item and adds its controls in one pass, so the menu must be open and the screen's shape
// set selected before the call. Kinds without a case, such as 0, leave no trace on the screen.
void DrawItem(int item, int applyMapSize) {
  const PreferenceItemRec& p = PreferenceItems[item];
  const int x = p.x, y = p.y;
  switch (p.kind) {
    case 1:
      DrawLabel(item, x + 35, y - 7, false);
      DrawFrame(gPref[item] > 0 ? 2 : 1, x, y);
      AddAreaItem(&PreferencesMenu, item + kSwitchIds, x, y, x + 72, y + 30);
      break;
    case 2:
      DrawLabel(item, x + 29, y - 7, false);
      // The level picks one of the frames 14 to 18, and the clamp keeps to these even if the word
      // holds something else.
      DrawFrame(14 + std::clamp<int>(gPref[item], 0, 4), x, y);
      // The picture has no step buttons of its own: its left part lowers the level and its right
      // part, from x + 26, raises it.
      AddAreaItem(&PreferencesMenu, item + kStepDownIds, x - 5, y, x + 26, y + 21);
      AddAreaItem(&PreferencesMenu, item + kStepUpIds, x + 26, y, x + 64, y + 21);
      AddHelpText(item + kStepDownIds, "%s is %d, press to decrease", p.label, gPref[item]);
      AddHelpText(item + kStepUpIds, "%s is %d, press to increase", p.label, gPref[item]);
      break;
    case 3: case 5: case 9: case 11:
      // The label stands at a fixed x between the two players' columns. Player 0's item draws it
      // for both, so the matching kinds for player 1 have none.
      DrawLabel(item, 468, y + 12, false);
      DrawFrame(3, x + 15, y);
      AddSteps(item, x + 82, y, NationOf(0));
      AddTypedEntry(item, x + 65, y);
      DrawValue(item, x + 30, y);
      break;
    case 4: case 6: case 10: case 12:
      DrawFrame(3, x, y);
      AddSteps(item, x + 67, y, NationOf(1));
      AddTypedEntry(item, x + 50, y);
      DrawValue(item, x + 15, y);
      break;
    case 7:
      DrawLabel(item, x - 6, y - 10, true);
      DrawFrame(3, x + 15, y);
      AddTypedEntry(item, x + 65, y);
      AddSteps(item, x + 82, y, nullptr);
      DrawValue(item, x + 30, y);
      break;
    case 13:
    case 14: {
      // Without applyMapSize the map size would not be taken over on exit, so neither the values
      // nor their controls appear.
      if (applyMapSize != 1) break;
      const bool width = p.kind == 13;
      DrawLabel(item, x + (width ? 12 : 15), y - 10, true);
      DrawFrame(3, width ? x : x + 15, y);
      AddSteps(item, x + (width ? 50 : 65), y, nullptr);
      DrawValue(item, x + (width ? 15 : 34), y);
      break;
    }
    default: break;
  }
}

// Must run after the items are drawn, because the same ids have been given their step texts there.
void AddLockHelpTexts(int setupMode) {
  if (TwoPlayerLockApplies(setupMode)) {
    for (int item = 0; item < kItemsUsed; ++item) {
      if (ItemChangeable(item)) continue;
      // Walks the id range that PreferenceIdLocked decodes: for item 22 the ids 23, 123, 223 and
      // on to 823.
      for (int id = item + 1; id <= item + 801; id += 100)
        AddHelpText(id, "%s can not be changed in two player games", PreferenceItems[item].label);
      AddHelpText(item + kTypedEntryIds, "%s can not be changed in two player games", PreferenceItems[item].label);
    }
  }
  if (gPref[kPrefCountryExp] != 0) {
    // The step ids of items 26 and 27, the troop quality of the two players.
    for (int id : {127, 128, 227, 228})
      AddHelpText(id, "Disabled, turn off %s to enable", PreferenceItems[kTrainingItem].label);
  }
}

void DrawPreferencesScreen(int setupMode, int applyMapSize) {
  ApplyMusicVolume();
  int ox = 0, oy = 0;
  DefineCentredPanes(&ox, &oy);
  StopPaletteCycling();
  SelectCursor(MouseShapes, 0);
  UseShapeFile("pref.shp");
  SetCurrentPane(kPaneWholeScreen);
  // The menu and the help texts start empty at each redraw, as DrawItem adds the controls and
  // texts anew.
  BeginMenu(&PreferencesMenu);
  ClearHelpTexts();
  SetScreenName("PREFERENCES");
  SetInfoLinePane(ox + 66, oy + 4, ox + 572, oy + 20);
  ButtonStyle = ButtonStyleRec{};
  OpenMenu(&PreferencesMenu, 1, 1, -1, "");
  // Frame 0 goes to the pane's corner before the headings and items, which are drawn over it.
  DrawFrame(0, 0, 0);
  SetFont(GameFonts[kFontLarge]);
  PrintInColour(14, 109, 42, "GENERAL PREFERENCES");
  PrintInColour(13, 391, 42, "PLAYER PREFERENCES");
  PrintInColour(118, 108, 339, "REALISM PREFERENCES");
  SetFont(GameFonts[kFontSmall]);
  PrintInColour(14, 389, 63, NationOf(0), true);
  PrintInColour(14, 548, 63, NationOf(1), true);
  for (int item = 0; item < kItemsUsed; ++item) DrawItem(item, applyMapSize);
  AddLockHelpTexts(setupMode);
  SetFont(GameFonts[kFontLarge]);
  AddPictureButtonKey(&PreferencesMenu, kExitId, 475, 413, MenuButtonShapes, 6, 0, "EXIT");
  AddHelpText(kExitId, "Return to last screen");
  ShowInfoLine(12, false);
  UpdateScreen();
  SetFont(GameFonts[kFontSmall]);
  // Colour 11 is left set when drawing ends; LeavePreferences puts 10 back.
  TextColours[0][9] = 11;
}

void AskTypedValue(int id) {
  const int item = id - 999;
  struct Prompt {
    int first, last;
    const char* text;
  };
  // Ranges of typed-entry ids, mostly a pair for the two players: 1021 and 1022 are items 22 and
  // 23. An id in none of the ranges asks nothing and changes nothing.
  static constexpr Prompt kPrompts[] = {
      {1019, 1020, "Search % "},         {1021, 1022, "Hitting % "},
      {1023, 1024, "Rout/Rally % "},     {1025, 1026, "Troop Quality "},
      {1027, 1028, "Tank Toughness "},   {1029, 1030, "Infantry Toughness "},
      {1031, 1031, "Artillery Effectiveness "}, {1035, 1036, "Battle Points "},
      {1037, 1038, "Air Sorties "},
  };
  for (const Prompt& p : kPrompts) {
    if (id < p.first || id > p.last) continue;
    // While TRAINING is on, it governs troop quality, so no number is asked for.
    if (IsTroopQualityItem(item) && gPref[kPrefCountryExp] != 0) return;
    // Battle points need the unsigned question and their own floor; the other items take a signed
    // number held to their kind.
    if (IsPointsItem(item))
      StoreTypedPoints(item, AskCount(kPaneInfoLine, p.text));
    else
      StoreTypedPreference(item, AskNumber(kPaneInfoLine, p.text));
    return;
  }
}

// Acts on an accepted id; false for EXIT.
bool RunPreferenceId(int id) {
  // Switch ids are the item number plus 1, so 35, 36 and 41 are the switches in rows 34, 35 and
  // 40, which stand among the numeric rows.
  if ((id >= 1 && id <= 18) || id == 35 || id == 36 || id == 41) {
    // Turns 0 into 1 and 1 into 0, so a switch word is expected to hold one of these two.
    gPref[id - 1] = static_cast<int16_t>(1 - gPref[id - 1]);
  } else if ((id >= kStepDownIds + 17 && id <= kStepDownIds + 39) || id == kStepDownIds + 41) {
    StepPreference(id - kStepDownIds, -1);
  } else if ((id >= kStepUpIds + 17 && id <= kStepUpIds + 39) || id == kStepUpIds + 41) {
    StepPreference(id - kStepUpIds, +1);
  } else if ((id >= kTypedEntryIds + 20 && id <= kTypedEntryIds + 32) ||
             (id >= kTypedEntryIds + 36 && id <= kTypedEntryIds + 39)) {
    AskTypedValue(id);
  } else if (id == kExitId) {
    return false;
  }
  return true;
}

void LeavePreferences(int applyMapSize, int16_t musicAtEntry) {
  // The words are saved as they stand; the clamping below changes the current map size and not the
  // stored preference.
  WritePreferences();
  TextColours[0][9] = 10;
  TextColours[0][0] = 0;
  SetFont(GameFonts[kFontSmall]);
  CloseMenu(&PreferencesMenu);
  ClearActiveMenus();
  if (applyMapSize == 1) {
    // The map size indexes every map table: a value from an edited file or
    // an opponent's game must stay inside them.
    gMaxX = std::clamp<int32_t>(gPref[kPrefMapWidth], 20, 160);
    gMaxY = std::clamp<int32_t>(gPref[kPrefMapHeight], 20, 200);
  }
  if (gPref[kPrefMusic] != musicAtEntry) KeepMusicPlaying();
}

}  // namespace

void PreferencesScreen(int setupMode, int applyMapSize) {
  // Taken before ReadPreferences, so a music word that differs after the reading also counts as
  // changed on exit.
  const int16_t musicAtEntry = gPref[kPrefMusic];
  int ox = 0, oy = 0;
  DefineCentredPanes(&ox, &oy);
  ReadPreferences();
  ResetInput();
  bool redraw = true;
  for (;;) {
    if (redraw) {
      redraw = false;
      DrawPreferencesScreen(setupMode, applyMapSize);
    }
    ServiceMessages();
    // The short sleep keeps the waiting loop from taking up a whole processor core.
    SleepMs(5);
    const int id = PollMenus(true);
    ShowInfoLine(12, false);
    if (id <= 0) continue;
    // The lock must be tested here, since RunPreferenceId carries out an id without asking about
    // it.
    if (PreferenceIdLocked(id, setupMode)) continue;
    if (!RunPreferenceId(id)) break;
    // Any id that gets this far rebuilds the screen, because values, frames and help texts are set
    // only while drawing.
    redraw = true;
    FlipScreen();
  }
  LeavePreferences(applyMapSize, musicAtEntry);
}
