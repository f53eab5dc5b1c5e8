/*
 * Defines the campaign point totals, all zero until something writes them.
 */
#include "forces/save_stand_ins.h"

int32_t gMoney = 0;
int32_t gMoney2[2];
