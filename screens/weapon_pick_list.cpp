/*
 * Filters the loaded weapon slots by unit class and draws the survivors as a numbered page. The
 * start code becomes a first slot, a scan from there fills a local array, and each entry is
 * printed with its name. Numbers shown are the slots themselves, so they skip where a weapon was
 * refused.
 */
#include "screens/weapon_pick_list.h"

#include <string>

#include "forces/oob_loading.h"
#include "oobfiles/unit_class_codes.h"
#include "oobfiles/weapon_class_codes.h"
#include "shell/menus.h"
#include "shell/screen.h"
#include "shell/screen_resources.h"
#include "shell/text.h"

namespace {

namespace W = ObatWeaponColumns;

bool OffMapArtillery(int unitClass) {
  return unitClass == kClassOffMapArtillery || unitClass == kClassOffMapMediumArty ||
         unitClass == kClassOffMapHeavyArty;
}

}  // namespace

int WeaponPickStart(int16_t startCode) {
  if (startCode == 1) return 1;
  if (startCode == 2) return 100;
  // Every other code lands here, zero and negatives included, leaving at most 50 slots, 200 to
  // 249.
  return 200;
}

bool WeaponOffered(int16_t unitClass, int weaponSlot) {
  const int weaponClass = OobByte(W::kClass, weaponSlot, kObatWeaponSlots);
  if (weaponClass == 0 || OobByte(W::kWarhead, weaponSlot, kObatWeaponSlots) == 0) return false;
  if (weaponClass == kWeaponNavalArtillery && !OffMapArtillery(unitClass)) return false;
  // A range test on the codes: any class numbered between these two is refused as well.
  if (OffMapArtillery(unitClass) && weaponClass >= kWeaponSmallArms && weaponClass <= kWeaponLightGun) return false;
  if (weaponClass == kWeaponMinelet && unitClass != kClassOffMapMineletMrl) return false;
  return true;
}

int WeaponPickEntries(int16_t unitClass, int16_t startCode, int16_t slots[kWeaponPickEntries]) {
  int count = 0;
  for (int slot = WeaponPickStart(startCode); slot <= kWeaponPickLast && count < kWeaponPickEntries; ++slot)
    if (WeaponOffered(unitClass, slot)) slots[count++] = static_cast<int16_t>(slot);
  return count;
}

void ShowWeaponPickList(int16_t unitClass, int16_t startCode) {
  const int start = WeaponPickStart(startCode);
  TextState.fixedWidth = 1;
  DrawBackdropShape("BIGLCD2.SHP");
  TextState.background = -1;
  SetCurrentPane(kPaneWholeScreen);
  PrintAt(50, 40, "Showing up to 120 weapons starting at %d", start);
  PrintAt(50, 440, "Enter -1,-2 or -3 to change List Start, 0 for no weapon");
  const uint8_t* image = LoadOobFile(LoadedOobNation);
  int16_t slots[kWeaponPickEntries];
  // Without an image the heading and prompt still appear, over an empty list.
  const int count = image ? WeaponPickEntries(unitClass, startCode, slots) : 0;
  for (int i = 0; i < count; ++i) {
    const std::string name = ObatName(image, W::kName, slots[i]);
    // Fills downwards, 40 to a column: i = 85 gives column 2, row 5, so x 410, y 110.
    PrintAt(70 + 170 * (i / 40), 70 + 8 * (i % 40), "%3d. %.15s ", slots[i], name.c_str());
  }
  UpdateScreen();
  TextState.fixedWidth = 0;
}
