#include "ai/computer_side.h"

#include "flow/tables.h"



void ComputerSideTurn(int) { AutoPlayInterrupt = 0; }
