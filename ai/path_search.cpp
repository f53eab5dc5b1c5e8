#include "ai/path_search.h"

int16_t FindPath(int, int, int, int, int, int) { return -1; }
