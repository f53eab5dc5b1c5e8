#include "screens/orders_map_clicks.h"

void MarkFacingHexes(int) {}
