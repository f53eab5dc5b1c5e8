#include "location/tables.h"

#include <cstring>

#include "location/hex_painter.h"
#include "location/victory_hexes.h"

char LocationNameOverride[kLocationNameChars + 1] = {};
uint8_t WideRiverRandomCourse = 0;
uint8_t MapSidesFixed = 0;
uint8_t EditorVisibilitySetting = 0;
uint8_t MapEditorLocationRules = 0;
void (*EnterMapText)(char* text) = TypeMapText;
void (*PlaceMapVictoryHexes)() = PlaceVictoryHexes;

void ResetLocationTables() {
  std::memset(LocationNameOverride, 0, sizeof LocationNameOverride);
  WideRiverRandomCourse = 0;
  MapSidesFixed = 0;
  EditorVisibilitySetting = 0;
  MapEditorLocationRules = 0;
  EnterMapText = TypeMapText;
  PlaceMapVictoryHexes = PlaceVictoryHexes;
}
