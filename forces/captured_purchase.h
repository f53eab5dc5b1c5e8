// Buying from another nation's order of battle: while a side does, its
// scenario nation is that other nation and its own nation is kept here.
#pragma once

#include <cstdint>

#include "forces/tables.h"


// The nation whose tables (experience, morale, leader names) a side's new
// units and leaders are made from: its own nation while captured equipment
// is bought, else its scenario nation.
int TableNationOfSide(int side);
