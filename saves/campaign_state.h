// The battle summary box of the campaign screens (the campaign values are in
// saves/tables.h).
#pragma once

#include <cstdint>

#include "saves/tables.h"

// The battle summary box (nations, date, location, mission) until a key or
// a click.
// Stand-in: shows the nations, the date and the place only.
void ShowBattleSummary(int side);
