// The technical sheet of one unit type of the loaded order of battle, in the
// liquid-crystal style: weapons, ammunition, armour, mobility, sensors,
// carrying, size and cost, the type's picture and its note file.
#pragma once

#include <cstdint>

// Unit classes the sheet treats apart.
bool InStrikeAircraftClasses(int unitClass);
bool InEwDisplayClasses(int unitClass);
// The note printed after an ammunition line for a weapon class; "" none.
const char* WeaponNoteFor(int weaponClass);

// Draws the sheet of the unit slot (1..999) once, from the order of battle
// the caller loaded; the nation only names the note file. A slot outside
// 1..999 draws nothing.
void UnitDataSheet(int slot, int nation);
// The sheet until a key or a click. The key that closed it stays in the
// input state for the caller's next menu to clear or take.
void ShowUnitDataSheet(int slot, int nation);
