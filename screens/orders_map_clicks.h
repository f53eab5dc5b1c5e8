// The map part of the orders screen that other map screens share: the
// facing view.
#pragma once

// Darkens every hex the unit does not see in its facing arc.
// Stand-in: darkens nothing.
void MarkFacingHexes(int unit);
