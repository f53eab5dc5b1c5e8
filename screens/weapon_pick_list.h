// The page of weapons the unit editor offers when one of a unit's weapons is
// replaced: the loaded order of battle's weapons that fit the unit's class,
// up to 120 with their slot numbers. It takes no input itself.
#pragma once

#include <cstdint>

constexpr int kWeaponPickLast = 249;
constexpr int kWeaponPickEntries = 120;

// The first slot of a list-start code: 1 for 1, 100 for 2, else 200.
int WeaponPickStart(int16_t startCode);
// True when the loaded order of battle's weapon slot is offered to a unit of
// the class: it has a class and a warhead, naval artillery goes only to
// off-map artillery, off-map artillery gets no infantry weapon, flak or
// light gun, and cluster minelets go only to the minelet launcher.
bool WeaponOffered(int16_t unitClass, int weaponSlot);
// The slots offered from the code's start slot, at most 120, into `slots`;
// gives their number.
int WeaponPickEntries(int16_t unitClass, int16_t startCode, int16_t slots[kWeaponPickEntries]);
// Draws the page from the code's start slot and shows it.
void ShowWeaponPickList(int16_t unitClass, int16_t startCode);
