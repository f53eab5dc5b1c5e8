/*
 * Loads and saves the op-fire filter schemes through the Windows profile functions. One table ties
 * each key to its record field, default and type, and both the reader and the writer walk it, so a
 * new setting needs only a new row. Fields outside the table are not stored and are reset on
 * reading.
 */
#include "combat/opfire_filters.h"

#include <cstdio>
#include <cstring>

#include "platform/profile.h"

namespace {

struct SchemeValue {
  const char* key;
  // The pointer to member lets one loop reach each byte of the record without naming it.
  uint8_t OpFireFilterRec::*field;
  int defaultValue;
  bool flag;
};
// In the order the keys are written.
constexpr SchemeValue kSchemeValues[] = {
    {"AFVArmourMin", &OpFireFilterRec::AFVArmourMin, 0, false},
    {"AFVArmourMax", &OpFireFilterRec::AFVArmourMax, 255, false},
    {"AFVEngagementRange", &OpFireFilterRec::AFVEngagementRange, 66, false},
    {"InfEngagementRange", &OpFireFilterRec::InfEngagementRange, 9, false},
    {"SoftVehicleEngagementRange", &OpFireFilterRec::SoftVehicleEngagementRange, 11, false},
    {"ATGEngagementRange", &OpFireFilterRec::ATGEngagementRange, 0, false},
    {"CircleEngageAFV", &OpFireFilterRec::CircleEngageAFV, 0, true},
    {"CircleEngageInfantry", &OpFireFilterRec::CircleEngageInfantry, 0, true},
    {"CircleEngageSoftVehicles", &OpFireFilterRec::CircleEngageSoftVehicles, 0, true},
    {"CircleEngageATG", &OpFireFilterRec::CircleEngageATG, 0, true},
    {"AAAHold", &OpFireFilterRec::AAAHold, 0, true},
};

bool ValidScheme(int scheme) { return scheme >= 1 && scheme <= 3; }

void SchemeSection(int scheme, char (&section)[16]) { std::snprintf(section, sizeof section, "opfire%d", scheme); }

}  // namespace

void ReadOpFireSettings(int scheme, OpFireFilterRec* record) {
  if (!ValidScheme(scheme) || !record) return;
  char section[16];
  SchemeSection(scheme, section);
  const ProfileBatch file(kOpFireSchemeFile);  // read once for every value
  for (const SchemeValue& v : kSchemeValues) {
    const int stored = GetPrivateProfileInt(section, v.key, v.defaultValue, kOpFireSchemeFile);
    // A stored 300 keeps its low byte and reads as 44, while a flag stored as 2 reads as 0.
    record->*v.field = v.flag ? (stored == 1 ? 1 : 0) : static_cast<uint8_t>(stored & 0xFF);
  }
  // Loading a scheme also drops any overwatch the record held, because these fields have no keys
  // in the file.
  record->OverwatchRadius = 0;
  record->OverwatchCol = -1;
  record->OverwatchRow = -1;
  record->Filtered = 0;
}

void WriteOpFireValue(const char* section, const char* key, const char* file, uint8_t value) {
  char text[8];
  // A byte needs at most three digits and the terminator, so eight characters are enough.
  std::snprintf(text, sizeof text, "%d", value);
  WritePrivateProfileString(section, key, text, file);
}

void WriteOpFireFlag(const char* section, const char* key, const char* file, uint8_t flag) {
  WritePrivateProfileString(section, key, flag ? "1" : "0", file);
}

void WriteOpFireSettings(int scheme, const OpFireFilterRec& record) {
  if (!ValidScheme(scheme)) return;
  char section[16];
  SchemeSection(scheme, section);
  for (const SchemeValue& v : kSchemeValues) {
    if (v.flag)
      WriteOpFireFlag(section, v.key, kOpFireSchemeFile, record.*v.field);
    else
      WriteOpFireValue(section, v.key, kOpFireSchemeFile, record.*v.field);
  }
}
