#include "screens/unit_edit_screen.h"

void UnitEditScreen(int) {}
