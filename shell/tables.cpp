/*
 * Holds the shell's shared state as plain globals and puts it back to its start values in one
 * call. Plain values have their start value written twice, in the definition and in
 * ResetShellTables, so a change to one needs the same change in the other. Records with member
 * initialisers are reset from those through ResetRecord, and arrays are cleared as bytes. The
 * random generator's state is reset here too, though it is defined elsewhere.
 */
#include "shell/tables.h"

#include <cstring>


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
void (*PlayPendingAnimations)() = nullptr;
const uint8_t* ArmourSheetImage = nullptr;
HelpTextRec HelpTexts[kHelpTextCapacity];
int16_t HelpTextCount = 0;
InfoLineStateRec InfoLineState;
TypeButtonLinksRec TypeButtonLinks;
uint8_t EditTextMaskChar = 0;
InputStateRec InputState;
char ScreenName[kScreenNameSize];

namespace {

// A record with member initialisers back to them, its padding zero as in a
// record the program started with: a static record is zeroed before its
// members are set.
template <class Rec>
void ResetRecord(Rec& record) {
  static const Rec kStart{};
  // Copies raw bytes, padding included, so Rec must be trivially copyable; a record with a
  // destructor, such as MenuRec, must not come through here.
  std::memcpy(&record, &kStart, sizeof record);
}

}  // namespace

void ResetShellTables() {
  // Leaves column at 0, which is a real column, not the -1 of a row off the map; GameStartup sets
  // that in its own loop.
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
  PlayPendingAnimations = nullptr;
  // Only the pointer is dropped; the image is not freed here.
  ArmourSheetImage = nullptr;
  // Zero bytes match HelpTextRec's initialisers, id 0 and empty text.
  std::memset(static_cast<void*>(HelpTexts), 0, sizeof HelpTexts);
  HelpTextCount = 0;
  ResetRecord(InfoLineState);
  ResetRecord(TypeButtonLinks);
  EditTextMaskChar = 0;
  ResetRecord(InputState);
  std::memset(ScreenName, 0, sizeof ScreenName);
  // Copies the queue and its counters as well, so fixed draws still waiting are dropped.
  RandomState = kRandomStartState;
}
