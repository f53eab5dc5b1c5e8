/*
 * Holds the program's single table of map places, zeroed at start.
 */
#include "shell/map_objects.h"

LocRec gLoc[kLocRows];
