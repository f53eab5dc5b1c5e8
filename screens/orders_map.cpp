#include "screens/orders_map.h"

uint8_t OrdersTurnFinished = 0;

void OrdersMapScreen(int) {}
