// Hex flags that an obstacle object left behind when it went.
#pragma once

// Clears hex flag 0x4000 on every hex on which no obstacle object (map-object
// rows 5221..6220) stands.
void ClearOrphanHexFlags();
