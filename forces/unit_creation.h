// Making a unit in play out of an order-of-battle unit type, applying the
// type's values to it again, spreading its armour over the hit locations and
// repairing leaders and formations after a load.
#pragma once

#include <cstdint>

#include "forces/tables.h"


// Turns a row from AllocUnitSlot into a unit in play of the side, of type
// `oobSlot` of the side's scenario nation, with a leader when asked. Returns
// the number of the side's units in play, or -1 when the type cannot be had
// (its file cannot be read, or the type cache is full): the row is then left
// out of play and a message says why.
int CreateUnit(int row, int oobSlot, int side, bool withLeader);
// Copies the type's values into the unit: with weapons its ammunition and
// smoke rounds, with full everything else that comes from the type. False
// (the unit unchanged but for its type row, now -1) when the type cannot be
// cached.
bool ApplyUnitType(int row, bool weapons, bool full);
// The unit's smoke rounds drawn again by the rule of ApplyUnitType (class,
// class kind, the first weapon's warhead and the mission bonus given).
void DrawSmokeRounds(int row, int missionBonus);
// The smoke bonus of the battle's missions: 6 when either side defends, 3
// when either delays, else 0.
int MissionSmokeBonus();
// Armour and reactive armour of the nine hit locations from the unit's type.
void BuildUnitArmour(int row);
// After a load: a leader for every unit without its own, one letter per
// formation of a side, and a reference unit of its side for every formation.
void RelinkLeadersAndFormations();
