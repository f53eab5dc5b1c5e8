#include "screens/orders_map.h"

MenuRec OrdersMenu;

void OrdersMapScreen(int) {}
