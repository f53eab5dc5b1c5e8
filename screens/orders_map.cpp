#include "screens/orders_map.h"

void OrdersMapScreen(int) {}
