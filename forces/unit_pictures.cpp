/*
 * Fills the picture fields of gLoc rows. A unit's own row gets the hull and turret pictures of its
 * seasonal icon, while a second row, kLocIdTagFirst plus the unit's number, holds the tag set on
 * the same hex. The tag copies its owner side from the unit's row, so that side must be in place,
 * as SetUnitIcon leaves it, before RefreshIdTags runs.
 */
#include "forces/unit_pictures.h"

#include "core/icon_pictures.h"
#include "core/map_objects.h"
#include "core/scenario_record.h"
#include "forces/nation_tables.h"
#include "forces/tables.h"
#include "forces/unit_slots.h"

namespace {

int16_t HiddenUnlessAllShown() { return ShowAllUnits ? 0 : 1; }

}  // namespace

void SetUnitIcon(int side, int unit) {
  if (side != 0 && side != 1) return;
  if (unit < 0 || unit >= UnitRowLimit()) return;
  const UnitRec& u = gUnit[unit];
  int icon = u.icon;
  if (gScenario.Season == 2 && gScenario.Climate != 3) {
    // A seasonal icon of 0 means the unit has none, and its plain icon stays.
    if (u.winterIcon) icon = u.winterIcon;
  } else if (gScenario.Season == 0 || (gScenario.Season == 1 && gScenario.Climate == 0)) {
    if (u.desertIcon) icon = u.desertIcon;
  }
  const IconPicturesRec pictures = IconPictures(icon);
  LocRec& place = gLoc[unit];
  place.ownerSide = static_cast<int16_t>(side);
  place.picture1 = pictures.hull;
  place.picture2 = pictures.turret;
}

void RefreshIdTags() {
  const bool sameNations = gScenario.Nation[0] == gScenario.Nation[1];
  const int bound = UnitRowLimit();
  for (int u = 0; u < bound; ++u) {
    const UnitRec& unit = gUnit[u];
    const LocRec& place = gLoc[u];
    const int tagRow = kLocIdTagFirst + u;
    LocRec& tag = gLoc[tagRow];
    // Column 0 and row 0 fail here just as the -1 of a removed unit does.
    const bool standsAlone = place.column > 0 && place.row > 0 && !unit.offMap && unit.inPlay &&
                             unit.carrier < 0;
    if (!standsAlone) {
      tag.picture1 = tag.picture2 = -1;
      ClearObjectHex(tagRow);
      continue;
    }
    SetObjectHex(tagRow, place.column, place.row);
    tag.ownerSide = place.ownerSide;
    tag.hidden = static_cast<uint8_t>(HiddenUnlessAllShown());
    // Two armies of one nation: the second side's tags take a neutral look so
    // that the sides stay apart.
    const int16_t nation = sameNations && tag.ownerSide == 1 ? 100 : unit.tagNation;
    SetSinglePicture(tag, static_cast<int16_t>(NationPictureIndex(nation, 2)));
  }
}
