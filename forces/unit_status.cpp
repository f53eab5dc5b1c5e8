/*
 * Builds a unit's status line in one shared static buffer and shows short messages in the message
 * pane. Both text builders empty the buffer, pick one base name by priority (carried, then pinned
 * vehicle, then vehicle without speed, then the plain status) and append notes to it. A caller
 * must use or copy the text before the next call. Asking for the text can also change the unit: an
 * immobilised vehicle gets its hexes moved cleared.
 */
#include "forces/unit_status.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "combat/combat_pacing.h"
#include "flow/tables.h"
#include "core/scenario_record.h"
#include "forces/tables.h"
#include "forces/type_caches.h"
#include "core/unit_classes.h"
#include "saves/recorder.h"
#include "shell/menus.h"
#include "shell/palette.h"
#include "shell/screen.h"
#include "shell/text.h"
#include "shell/unit_panels.h"

namespace {

constexpr int kStatusTextBytes = 130;
constexpr int kMessageChars = 503;

// Needs terminated text in a buffer of kStatusTextBytes. A note that does not fit is cut short and
// the text stays terminated.
void Append(char* text, const char* format, ...) __attribute__((format(printf, 2, 3)));
void Append(char* text, const char* format, ...) {
  const size_t used = std::strlen(text);
  va_list args;
  va_start(args, format);
  std::vsnprintf(text + used, kStatusTextBytes - used, format, args);
  va_end(args);
}

// The one buffer of the status texts: each call overwrites it.
char StatusText[kStatusTextBytes];

}  // namespace

void ResetStatusTextCache() { std::memset(StatusText, 0, sizeof StatusText); }

const char* ShortStatusText(int row, bool withTurn) {
  char (&text)[kStatusTextBytes] = StatusText;
  text[0] = '\0';
  if (row < 0 || row >= kUnitRows) return text;
  UnitRec& unit = gUnit[row];
  // Names 7 to 9 are states worked out below, so a stored status above 6 gives an empty name here.
  const char* base = unit.status < 7 ? UnitStatusNames[unit.status] : "";
  if (unit.carrier >= 0) {
    base = UnitStatusNames[9];
  } else if (unit.status == kStatusPinned && unit.vehicle) {
    base = UnitStatusNames[7];
  } else if (unit.status == kStatusReady && unit.vehicle && unit.speed == 0 && unit.swimSpeed == 0) {
    base = UnitStatusNames[8];
    unit.hexesMoved = 0;
  }
  Append(text, "%s", base);
  if (withTurn && unit.reinforcementTurn > 0) Append(text, ",R[%.2d]", unit.reinforcementTurn);
  return text;
}

const char* UnitStatusText(int row, bool withSpeed) {
  char (&text)[kStatusTextBytes] = StatusText;
  text[0] = '\0';
  if (row < 0 || row >= kUnitRows) return text;
  UnitRec& unit = gUnit[row];
  const char* base = unit.status < 10 ? UnitStatusNames[unit.status] : "";
  if (unit.carrier >= 0) {
    base = UnitStatusNames[9];
  } else if (unit.status == kStatusPinned && unit.vehicle) {
    base = UnitStatusNames[7];
  } else if (unit.status < kStatusRetreating && unit.vehicle && unit.speed == 0 && unit.swimSpeed == 0) {
    // The branch above took the pinned vehicles, so just Ready ones get here. A missing type
    // record counts as a type without speed.
    const UnitTypeRec* type = UnitTypeAt(unit.typeRow);
    // An ammunition carrier or a SAM site that never moves is not damaged.
    const bool staticByType = (unit.unitClass == 56 || unit.unitClass == 16) && !(type && type->speed > 0);
    if (!staticByType) {
      base = UnitStatusNames[8];
      unit.hexesMoved = 0;
    }
  }
  Append(text, "%s", base);
  if (unit.dugIn && unit.carrier < 0 && unit.status < kStatusDestroyed && !unit.offMap) Append(text, ",Dug In");
  if (unit.campaignStatus != 0 && (ScenarioEditorActive || gScenario.CurrentTurn == 0))
    Append(text, unit.campaignStatus == 1 ? " [Aux]" : " [Fix]");
  if (unit.reinforcementTurn) {
    if (ScenarioEditorActive) {
      Append(text, ",Reinforce turn %d at %d:%d %d%%", unit.reinforcementTurn, unit.entryColumn, unit.entryRow,
             unit.reinforcementChance);
    } else {
      // Outside the editor this overwrites the text so far: status, dug-in and campaign notes go,
      // though a speed note can still follow.
      std::snprintf(text, sizeof text, "Reinforce %d ", unit.reinforcementTurn);
    }
  }
  // Adding half the divisor rounds to the nearest mph: 10 hexes give 100640 / 5280 = 19.
  if (unit.hexesMoved > 0 && withSpeed) Append(text, ", moving at %d mph", (unit.hexesMoved * 9800 + 2640) / 5280);
  return text;
}

void ShowUnitMessage(int row, const char* format, ...) {
  char message[kMessageChars + 1];
  va_list args;
  va_start(args, format);
  std::vsnprintf(message, sizeof message, format, args);
  va_end(args);
  FillPaneRecorded(kPaneMessage, 0);
  TextColours[0][9] = 3;
  // Printed through %s so that a percent sign in the finished message is not read as a format.
  PrintAt(16, 12, "%s", message);
  UpdateScreen();
  BattleSpeedPause();
  FillPaneRecorded(kPaneMessage, 0);
  // With a row outside the table or not in play, the message is shown without a panel redraw.
  if (row >= 0 && row < kUnitRows && gUnit[row].inPlay) DrawUnitStatusPanel(row, 1);
}
