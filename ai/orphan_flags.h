// Entrenchment bits that no entrenchment marker stands behind any more.
#pragma once

// Clears hex flag 0x4000 (infantry entrenchment) on every hex on which no
// entrenchment marker (map-object rows 2221..3220 with an owner side) stands;
// every other bit is left as it is.
void ClearOrphanHexFlags();
