// The scenario editor's screens of one unit in play ("EDIT UNIT DATA") and of
// a leader ("EDIT LEADER DATA"), and the clone that gives every unit of the
// same type and side the edited unit's values.
#pragma once

#include <cstdint>

// The armour faces of the editor: front, side and rear hull, front, side and
// rear turret, top.
constexpr int kArmourFaces = 7;

void UnitEditScreen(int unit);
// Refuses a leader row outside the leader table with a message.
void LeaderEditScreen(int leader);
// Every other unit in play of the unit's side and type takes its values.
void ApplyToLikeUnits(int unit);
// The nine locations' steel, HEAT and ERA of `from` into `to`.
void CopyArmour(int to, int from);
int ClampEraBlocks(int n);

// A face's values into its locations: steel to all three steel copies, HEAT
// and the ERA count (held to 0..20) to each location of the face.
void StoreArmourFace(int unit, int face, int steel, int heat, int era);
// The values a face offers for editing: steel (the third copy), HEAT, ERA.
void ArmourFaceValues(int unit, int face, int* steel, int* heat, int* era);
// The weapon number typed for a slot (1..4): above 0 caches that weapon of
// the side's nation (numbers above 249 are refused, as is a weapon that
// cannot be cached: the slot stays as it was); 0, a negative number or Esc
// empties the slot. False when the number was refused.
bool SetUnitWeapon(int unit, int slot, int number, int nation);
// The cost typed: outside 0..999 it becomes 999.
uint16_t EditedCost(int typed);
// The rank typed at the leader editor, held to the 11 ranks of a nation.
uint8_t EditedRank(int typed);
// The rank text of a leader; blank for a nation or rank outside the table.
const char* LeaderRankText(int leader);
