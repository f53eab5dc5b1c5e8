/*
 * Puts a marker on each victory hex, chosen by the hex's owner, or takes them all off the map, as
 * the objective-flags preference says.
 */
#include "screens/victory_flags.h"

#include "flow/tables.h"
#include "forces/nation_tables.h"
#include "saves/tables.h"
#include "screens/unit_helpers.h"
#include "core/map_objects.h"
#include "shell/map_view.h"

namespace {

constexpr int kEmblemPictures = 9500;   // + the nation's flag picture index
constexpr int kNeutralFlagPicture = 9524;
constexpr int kFlagPictureKind = 3;
constexpr int kSameNationStandIn = 100;  // side 1's nation when both sides share one

int FlagPicture(int owner) {
  int nation = gScenario.Nation[owner];
  // The picture depends only on the nation, so equal nations would look alike. If both are 5, side
  // 0 looks up 5 and side 1 looks up 100.
  if (owner == 1 && gScenario.Nation[0] == gScenario.Nation[1]) nation = kSameNationStandIn;
  return kEmblemPictures + NationPictureIndex(static_cast<int16_t>(nation), kFlagPictureKind);
}

}  // namespace

void PlaceVictoryFlagMarkers() {
  for (int i = 0; i < kLocVictoryFlags; ++i) {
    LocRec& flag = gLoc[kLocVictoryFlagFirst + i];
    const int owner = gScenario.VictoryHexOwner[i];
    // Any other owner value must not reach FlagPicture, which uses it to index Nation.
    const bool held = owner == 0 || owner == 1;
    flag.picture1 = static_cast<int16_t>(held ? FlagPicture(owner) : kNeutralFlagPicture);
    flag.direction1 = held ? 5 : 1;
    flag.picture2 = -1;
    flag.direction2 = 0;
    flag.hidden = 0;
    flag.ownerSide = 2;
    SetObjectHex(kLocVictoryFlagFirst + i, gScenario.VictoryHexColumn[i], gScenario.VictoryHexRow[i]);
  }
}

void ShowVictoryFlags(bool redraw, bool toggle) {
  int16_t& shown = gPref[kPrefObjectiveFlags];
  // The reference writes the flipped value straight into the preferences; the subtraction swaps 0
  // and 1.
  if (toggle) shown = static_cast<int16_t>(1 - shown);
  if (shown == 0) {
    for (int i = 0; i < kLocVictoryFlags; ++i) {
      gLoc[kLocVictoryFlagFirst + i].hidden = 1;
      ClearObjectHex(kLocVictoryFlagFirst + i);
    }
    ClearHexMarks();
    KeepCursorWellInView();
    return;
  }
  PlaceVictoryFlagMarkers();
  CentreView(CursorHex.col, CursorHex.row, redraw, ActiveSide);
}
