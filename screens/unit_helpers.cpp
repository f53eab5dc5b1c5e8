// The orders screen's undo arrives with the orders issue.
#include "screens/unit_helpers.h"

void SaveMoveForUndo(int) {}
