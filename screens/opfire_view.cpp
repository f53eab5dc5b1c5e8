/*
 * Decodes a unit's stored op-fire filter into a plain struct by fixed byte offsets, so changing
 * the record's layout means changing the offsets here.
 */
#include "screens/opfire_view.h"

#include "screens/tables.h"

namespace {

// Joins two bytes, low byte first, which also works at odd offsets; bytes 255, 255 give -1.
int16_t Word(const uint8_t* bytes, int at) {
  return static_cast<int16_t>(bytes[at] | (bytes[at + 1] << 8));
}

}  // namespace

OpFireFilterView ReadOpFireFilter(int unit) {
  OpFireFilterView v;
  if (unit < 0 || unit >= 1000) return v;
  const OpFireFilterRec& rec = OpFireFilters[unit];
  const uint8_t* b = reinterpret_cast<const uint8_t*>(&rec);
  v.filtered = b[0] != 0;
  v.armourMin = b[1];
  v.armourMax = b[2];
  v.afvRange = b[3];
  v.infantryRange = b[4];
  v.softVehicleRange = b[5];
  v.atGunRange = b[6];
  v.overwatchColumn = Word(b, 7);
  v.overwatchRow = Word(b, 9);
  v.radius = Word(b, 11);
  v.circleAfv = b[13] != 0;
  v.circleInfantry = b[14] != 0;
  v.circleSoftVehicle = b[15] != 0;
  v.circleAtGun = b[16] != 0;
  v.aaaHold = b[17] != 0;
  return v;
}
