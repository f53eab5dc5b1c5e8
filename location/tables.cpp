/*
 * Defines the location settings as shared globals, zero or empty at start; a setting added here
 * needs its line in the reset.
 */
#include "location/tables.h"

#include <cstring>


char LocationNameOverride[kLocationNameChars + 1] = {};
uint8_t WideRiverRandomCourse = 0;
uint8_t MapSidesFixed = 0;
uint8_t EditorVisibilitySetting = 0;
uint8_t MapEditorLocationRules = 0;

void ResetLocationTables() {
  std::memset(LocationNameOverride, 0, sizeof LocationNameOverride);
  WideRiverRandomCourse = 0;
  MapSidesFixed = 0;
  EditorVisibilitySetting = 0;
  MapEditorLocationRules = 0;
}
