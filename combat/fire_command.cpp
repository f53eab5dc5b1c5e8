#include "combat/fire_command.h"

int FireAtTarget(int, int) {
  RoundFired = 0;
  return 0;
}
