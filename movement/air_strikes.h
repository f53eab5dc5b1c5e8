// What the air strikes know of an aircraft's load.
#pragma once

// True when the aircraft carries a guided air-to-surface missile it can fire.
// Stand-in: true when a weapon slot holds a guided weapon (class 17) with rounds left, until the air strikes exist.
bool HasLoadedPgm(int unit);
