#include "location/tables.h"

void ResetLocationTables() {}
