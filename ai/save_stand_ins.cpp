/*
 * Storage only: 200000 bytes, all zero when the program starts.
 */
#include "ai/save_stand_ins.h"

uint8_t gWay[400][500];
