// The links a unit in play holds to other rows (its formation, leader,
// carrier, passengers, crew, spotter, type and weapons), checked as a whole:
// a saved game whose units point outside the tables is refused before any
// of it is used, and the battle checks ask the same of the live tables.
#pragma once

#include "forces/tables.h"

// The name of the first link of the unit that points outside its table
// ("formation", "leader", ...), or nullptr when every link is a row of its
// table or -1 (none). Rows not in play hold nothing to check.
const char* BadUnitLink(const UnitRec& unit);
