#pragma once
// Gives every formation whose head is no longer one of its units the first of
// its units in play as head, and numbers each formation's units 0, 1, 2 ...
// in row order.
void RelinkFormationHqs();
