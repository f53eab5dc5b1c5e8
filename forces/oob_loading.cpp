// The orders of battle are not read yet: no nation's forces are loaded.
#include "forces/oob_loading.h"

void LoadOobFile(int) {}
