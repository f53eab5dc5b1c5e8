#include "screens/build_screen.h"

void BuildScreen() {}
