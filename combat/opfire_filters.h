// The units' op-fire filters (OpFireFilters, screens/tables.h): the three
// standard schemes of "game data/opfire.INI", and their resets, which live
// with the unit upkeep of forces/ and come along with this header.
//
// The scheme file has one section a scheme, "opfire1" to "opfire3", each of
// eleven keys written in this order: AFVArmourMin, AFVArmourMax,
// AFVEngagementRange, InfEngagementRange, SoftVehicleEngagementRange,
// ATGEngagementRange, CircleEngageAFV, CircleEngageInfantry,
// CircleEngageSoftVehicles, CircleEngageATG, AAAHold. Values are decimal: an
// armour or range value is its unsigned byte and reads back as the low 8 bits
// of the number stored; a flag is "1" or "0" and reads as 1 only when the
// number stored is exactly 1. The game writes the file itself; it is not
// shipped.
#pragma once

#include <cstdint>

#include "forces/unit_upkeep.h"  // the filters' resets
#include "screens/tables.h"

constexpr const char* kOpFireSchemeFile = "\\game data\\opfire.INI";

// Bytes 1..6 and 13..17 of the record from the scheme's section (defaults 0,
// 255, 66, 9, 11, 0 and flags 0 for a missing key or file), then no
// overwatch hex (-1, -1), radius 0 and not filtered. A scheme outside 1..3
// changes nothing.
void ReadOpFireSettings(int scheme, OpFireFilterRec* record);
// The eleven keys of the record into the scheme's section, one write a key;
// failures are not reported. A scheme outside 1..3 writes nothing.
void WriteOpFireSettings(int scheme, const OpFireFilterRec& record);
void WriteOpFireValue(const char* section, const char* key, const char* file, uint8_t value);
void WriteOpFireFlag(const char* section, const char* key, const char* file, uint8_t flag);
