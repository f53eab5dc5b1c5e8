#include "shell/tables.h"

#include <cstring>

#include "ai/tables.h"
#include "combat/tables.h"
#include "flow/tables.h"
#include "forces/tables.h"
#include "location/tables.h"
#include "movement/tables.h"
#include "saves/tables.h"
#include "screens/tables.h"
#include "shell/animation.h"
#include "shell/menus.h"
#include "shell/palette.h"
#include "shell/screen.h"
#include "shell/sound.h"
#include "shell/waits.h"
#include "terrain/tables.h"

LocRec gLoc[kLocRows];

uint8_t ShowUnitLabels = 1;
uint8_t ShowMapText = 1;
uint8_t MinimapOn = 0;
uint8_t HideWrecks = 0;
uint8_t SmokeShown = 0;
int16_t SelectedFormation = -1;
int16_t ActiveSide = 0;
uint8_t ViewSide = 0;
uint8_t ShowAllUnits = 0;
uint8_t HexInfoOn = 0;
int16_t TargetingUnit = -1;
uint8_t DirectFireMode = 0;
uint8_t UnitTargetOn = 0;
uint8_t HexTargetOn = 0;
uint8_t HexTargetNeedsSight = 0;
MapViewStateRec MapViewState;
CursorHexRec CursorHex;
uint8_t CursorMarkOff = 0;
int16_t PickedUnit = -1;
LastMapClickRec LastMapClick;
MinimapOriginRec MinimapOrigin;
int16_t InfoPhotoX = 240;
int16_t InfoPhotoY = 40;
int16_t InfoSheetX = 210;
int16_t InfoSheetY = 120;
uint8_t ShotSound = 0;
ExplosionReplayRec ExplosionReplay[kExplosionReplayEntries];
int16_t ExplosionReplayCount = 0;
AnimTimingRec AnimTiming = kAnimRealTiming;
bool (*ShotWeaponLookup)(int weaponRow, ShotWeaponRec* out) = WeaponCacheShotLookup;
void (*MapViewWait)(uint32_t ms) = WaitMs;
void (*PlayPendingAnimations)() = nullptr;
const uint8_t* ArmourSheetImage = nullptr;
HelpTextRec HelpTexts[kHelpTextCapacity];
int16_t HelpTextCount = 0;
InfoLineStateRec InfoLineState;
TypeButtonLinksRec TypeButtonLinks;
uint8_t EditTextMaskChar = 0;
InputStateRec InputState;
MenuSlotRec MenuSlots[kMenuSlotCount];
MenuRec ScreenMenu;
MenuRec* ActiveMenus = nullptr;
ButtonStyleRec ButtonStyle;
MenuToolkitRec MenuToolkit{.pressHook = InterfaceClick, .afterHook = ResetTextColours};
int32_t MinItemWidth = 0;
char ScreenName[kScreenNameSize];

namespace {

// A record with member initialisers back to them, its padding zero as in a
// record the program started with: a static record is zeroed before its
// members are set.
template <class Rec>
void ResetRecord(Rec& record) {
  static const Rec kStart{};
  std::memcpy(&record, &kStart, sizeof record);
}

}  // namespace

void ResetShellTables() {
  std::memset(gLoc, 0, sizeof gLoc);
  ShowUnitLabels = 1;
  ShowMapText = 1;
  MinimapOn = 0;
  HideWrecks = 0;
  SmokeShown = 0;
  SelectedFormation = -1;
  ActiveSide = 0;
  ViewSide = 0;
  ShowAllUnits = 0;
  HexInfoOn = 0;
  TargetingUnit = -1;
  DirectFireMode = 0;
  UnitTargetOn = 0;
  HexTargetOn = 0;
  HexTargetNeedsSight = 0;
  ResetRecord(MapViewState);
  ResetRecord(CursorHex);
  CursorMarkOff = 0;
  PickedUnit = -1;
  ResetRecord(LastMapClick);
  ResetRecord(MinimapOrigin);
  InfoPhotoX = 240;
  InfoPhotoY = 40;
  InfoSheetX = 210;
  InfoSheetY = 120;
  ShotSound = 0;
  std::memset(ExplosionReplay, 0, sizeof ExplosionReplay);
  ExplosionReplayCount = 0;
  AnimTiming = kAnimRealTiming;
  ShotWeaponLookup = WeaponCacheShotLookup;
  MapViewWait = WaitMs;
  PlayPendingAnimations = nullptr;
  ArmourSheetImage = nullptr;
  std::memset(static_cast<void*>(HelpTexts), 0, sizeof HelpTexts);
  HelpTextCount = 0;
  ResetRecord(InfoLineState);
  ResetRecord(TypeButtonLinks);
  EditTextMaskChar = 0;
  ResetRecord(InputState);
  // What the campaign editor leaves behind it (items at least 120 wide) or a
  // screen's button style and menus: a fresh game starts from the toolkit's own.
  // The slots keep their items in storage of their own, so emptying them
  // frees nothing, and no record can name a slot after it.
  std::memset(static_cast<void*>(MenuSlots), 0, sizeof MenuSlots);
  ForgetMenuRecord(ScreenMenu);
  ActiveMenus = nullptr;
  ResetRecord(ButtonStyle);
  ResetRecord(MenuToolkit);
  MenuToolkit.pressHook = InterfaceClick;
  MenuToolkit.afterHook = ResetTextColours;
  MinItemWidth = 0;
  std::memset(ScreenName, 0, sizeof ScreenName);
  ForgetUnseenDrawings();
  RandomState = kRandomStartState;
}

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
}
