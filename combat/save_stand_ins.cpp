/*
 * Storage for the seen flags, zero at start, meaning nothing seen.
 */
#include "combat/save_stand_ins.h"

uint8_t gLosList[1000][1000];
