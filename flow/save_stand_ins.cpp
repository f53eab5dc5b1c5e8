/*
 * Defines the per-side computer flags, all zero at program start.
 */
#include "flow/save_stand_ins.h"

uint8_t gCompDeploy[2];
uint8_t gCompBuy[2];
uint8_t SideIsComputer[2];
