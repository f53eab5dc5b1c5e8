// The unit and weapon checks of the database checking window, as the lines
// of their result boxes, and the deletion of weapons no unit carries.
#pragma once

#include <string>

#include "dataeditor/formation_checks.h"
#include "oobfiles/obat_image.h"

// Find Units: the existing units of class c.
CheckLines FindUnitsOfClass(int c);
// Find Foreign Units: the existing units of another nation.
CheckLines FindForeignUnits();
// Find Orphan Unit Classes: the open file's units whose class no formation
// holds, then those left without such a formation at some week of their
// service.
CheckLines FindOrphanClasses(const CheckProgress& progress);
// Bad Ammo: rounds a weapon slot's weapon cannot fire.
CheckLines FindBadAmmo();
// Find Weapon Users: the 249 list lines and the units carrying weapon n.
CheckLines WeaponUserLines();
std::optional<CheckLines> FindWeaponUsers(int n);
// Weapons by Class: the 26 class lines and the weapons of class c.
CheckLines WeaponClassLines();
CheckLines FindWeaponsOfClass(int c);
// A weapon is in use when any unit slot 1..999 carries it in a weapon slot.
bool WeaponCarried(int w);
// Find Unused Weapons, and their deletion (weapon 198 becomes the standard
// bomb and stays); weapon 249 is never examined.
CheckLines ListSpareWeapons(const CheckProgress& progress);
CheckLines DeleteSpareWeapons();
// The standard bomb of weapon slot 198.
OobWeaponRec StandardBomb();

// Days since 1 March of year 0 of a calendar date, and back: the weekly
// dates of the orphan pass.
int64_t DaysFromCivil(int64_t year, int month, int day);
void CivilFromDays(int64_t days, int64_t* year, int* month, int* day);
