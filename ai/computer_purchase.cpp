#include "ai/computer_purchase.h"

uint8_t ComputerBuysMounted = 0;
uint8_t gFormCon[400];
