// The battle summary box of the campaign screens and the texts the campaign
// screens share (the campaign values are in saves/tables.h).
#pragma once

#include <cstdint>

#include "saves/tables.h"

// The summary box of the coming battle for a side (its nation and the
// other's, the date, the battle location and the side's mission kind),
// shown for three seconds.
void ShowBattleSummary(int side);
// The mission kind line of the box: a landing or a river crossing for an
// attacker, a meeting engagement, or the side's mission; "" when a map kind
// leaves a defender nothing to show, or the Mission byte is no mission.
const char* SummaryMissionText(int side);

// "January" .. "December" for 1..12; "" for any other month.
const char* FullMonthName(int month);
// "decisive defeat" .. "decisive victory" for a LastResult of -2..2; "" for
// any other value.
const char* ResultText(int result);
