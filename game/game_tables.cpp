#include "game/game_tables.h"

#include "ai/tables.h"
#include "combat/tables.h"
#include "flow/tables.h"
#include "forces/tables.h"
#include "location/tables.h"
#include "movement/tables.h"
#include "saves/tables.h"
#include "screens/tables.h"
#include "shell/screen.h"
#include "shell/tables.h"
#include "terrain/tables.h"

void ResetGameTables() {
  ResetShellTables();
  ResetTerrainTables();
  ResetForcesTables();
  ResetFlowTables();
  ResetCombatTables();
  ResetMovementTables();
  ResetScreensTables();
  ResetAiTables();
  ResetSavesTables();
  ResetLocationTables();
  // The hooks that live beside their defaults, above the tables.
  ResetCombatHooks();
  ResetFlowHooks();
  ResetLocationHooks();
  ResetSavesHooks();
  ResetMapEditLoopHook();
  ResetShellHooks();
  // The menu records of the screens, closed without giving back their slots
  // (the menus' cache below empties every slot).
  ResetScreensMenuRecords();
  ResetFlowMenuRecords();
  ResetSavesMenuRecords();
  // The caches after every table: a cache may be rebuilt from tables.
  ResetMapObjectsCache();
  ResetTerrainOverlaysCache();
  ResetAnimationCache();
  ResetMapDrawingCache();
  ResetZoomArtCache();
  ResetPathSearchCache();
  ResetOrphanFlagsCache();
  ResetGeneratorScreenCache();
  ResetDemolitionsCache();
  ResetOobLoadCache();
  ResetPurchaseIndexCache();
  ResetPassengerSearchCache();
  ResetPurchaseScreenCache();
  ResetStatusTextCache();
  ResetFormationLetterCache();
  ResetOrphanWireCache();
  ResetNotesRoomCache();
  ResetTargetDistanceCache();
  ResetMissionScreenCache();
  ResetTextPagerCache();
  ResetEncyclopaediaCache();
  ResetSaveContainerCache();
  ResetPbemStoreCache();
  ResetMenusCache();
  ResetDecodedArtCache();
  ResetMinimapCache();
  ForgetUnseenDrawings();
}
