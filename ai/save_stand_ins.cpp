#include "ai/save_stand_ins.h"

uint8_t gWay[400][500];
uint8_t gFormCon[400];
uint8_t gAirControl[2];
