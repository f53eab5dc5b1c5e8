// Direct fire arrives with its own issue; until then no shot is fired.
#include "combat/fire_command.h"

#include "combat/tables.h"

int FireAtTarget(int, int) {
  RoundFired = 0;
  return 0;
}
