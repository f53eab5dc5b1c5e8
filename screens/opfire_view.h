// The fields of a unit's op-fire filter as reaction fire reads them.
#pragma once

#include <cstdint>

struct OpFireFilterView {
  bool filtered = false;
  uint8_t armourMin = 0, armourMax = 0;
  uint8_t afvRange = 0, infantryRange = 0, softVehicleRange = 0, atGunRange = 0;
  int16_t overwatchColumn = -1, overwatchRow = -1;
  int16_t radius = 0;
  bool circleAfv = false, circleInfantry = false, circleSoftVehicle = false, circleAtGun = false;
  bool aaaHold = false;
};

// The filter of a unit row 0..999 (an unfiltered view otherwise).
// The saved layout: bytes 1..6 the armour window and ranges, 7 and 9 the
// overwatch hex, 11 the radius, 13..16 the circle flags, 17 the AAA hold.
// Stand-in: decodes the record's bytes until the record carries named fields.
OpFireFilterView ReadOpFireFilter(int unit);
