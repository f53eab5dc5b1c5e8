// At the end of its own turn every unit of the side that has just moved has
// its suppression worked out again: it wears off with time and leadership,
// cover shields it, friends nearby steady it and friends breaking nearby
// unsettle it, isolation and burning ground add to it. AddSuppression then
// derives the unit's status from the new value, and crews of broken or
// immobile vehicles and guns may bail out.
#pragma once

void RecoverSuppression(int side);
