/*
 * Keeps the auxiliary mark on units and acts on it when a battle starts. ToggleAuxiliaryStatus
 * stores the mark, and for a fixed auxiliary its hex, in the unit row; PlaceUnitsAtPresetHexes
 * later reads both to move units onto or off the map.
 */
#include "ai/deployment_helpers.h"

#include "core/presenter.h"
#include "forces/unit_slots.h"
#include "core/unit_classes.h"
#include "core/hex_geometry.h"
#include "core/map_objects.h"

namespace {

constexpr int kPassengerCopies = 13;  // the first passenger and 12 more

const char* const kNotices[] = {
    "This option is not available for 'Fixed Auxiliary' units in deployment",
    "Loading/unloading is not available for 'Fixed Auxiliary' units in deployment",
    "HQ option is not available for Auxiliary units",
    "Cannot change deployment position of 'Fixed Auxiliary' units",
    "Cannot change deployment facing of 'Fixed Auxiliary' units",
    "The HQ unit will NOT form part of the auxiliary troops for the User Campaign scenario - ignored",
    "Auxiliary status is only valid for the Human player in User Campaign scenarios - ignored",
};

bool ValidUnit(int unit) { return unit >= 0 && unit < kUnitRows; }

// Follows the nextPassenger links from the unit; the cap ends the walk even if the links form a
// loop. Just the status is handed on, not the entry hex.
void CopyToPassengers(int unit) {
  const uint8_t status = gUnit[unit].campaignStatus;
  int p = gUnit[unit].nextPassenger;
  for (int i = 0; i < kPassengerCopies && ValidUnit(p); ++i) {
    gUnit[p].campaignStatus = status;
    p = gUnit[p].nextPassenger;
  }
}

}  // namespace

void AuxiliaryNotice(unsigned n) {
  // The index is unsigned, so a negative number turns into a large one and also gets text 0.
  const char* text = n < sizeof kNotices / sizeof kNotices[0] ? kNotices[n] : kNotices[0];
  Present().PaneFill(PresenterPane::kMessage, 15);
  Present().PlainLine(MessageSpot::kMsgAuxiliaryNotice, text, true);
  Present().Pause(PauseName::kPauseDeployment);
}

void ToggleAuxiliaryStatus(int unit) {
  if (!ValidUnit(unit)) return;
  UnitRec& u = gUnit[unit];
  // Refused units return before the copy, so their passengers keep the status they had.
  if (u.side != 0 || unit == FirstUnitOfSide(0)) {
    AuxiliaryNotice(u.side != 0 ? 6 : 5);
    u.campaignStatus = kAuxNone;
    return;
  }
  u.campaignStatus = static_cast<uint8_t>((u.campaignStatus + 1) % 3);
  if (u.campaignStatus == kAuxFixed) {
    u.entryColumn = static_cast<uint8_t>(gLoc[unit].column);
    u.entryRow = static_cast<uint8_t>(gLoc[unit].row);
  } else {
    u.entryColumn = u.entryRow = 0;
  }
  CopyToPassengers(unit);
}

void PlaceUnitsAtPresetHexes(unsigned char visible) {
  for (int r = 0; r < UnitRowLimit(); ++r) {
    const UnitRec& u = gUnit[r];
    if (u.campaignStatus == kAuxNone || u.reinforcementTurn != 0) continue;
    // A unit marked while it stood nowhere holds 255, 255 (or 0, 0): no hex
    // of any map, so it stays off the map like an auxiliary.
    const bool presetOnMap = !HexOffMap(u.entryColumn, u.entryRow);
    // Being carried outweighs a valid preset hex: such a unit is taken off the map even when
    // fixed.
    if (u.campaignStatus == kAuxiliary || u.carrier >= 0 || !presetOnMap) {
      SetObjectHex(r, -1, -1);
      continue;
    }
    SetObjectHex(r, u.entryColumn, u.entryRow);
    gLoc[r].hidden = visible == 1 ? 0 : 1;
  }
}
