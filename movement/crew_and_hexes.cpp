// Movement proper is still to come: until then no crew bails out, a crew
// re-mounts by leaving play with the vehicle crewed again, minefields do
// nothing and victory hexes are not taken.
#include "movement/crew_and_hexes.h"

#include "forces/unit_slots.h"
#include "forces/unit_tables.h"
#include "shell/map_objects.h"

int BailOutCrew(int, int, int) { return -1; }

void RemountCrew(int vehicle, int crew, int) {
  if (vehicle < 0 || vehicle >= kUnitRows || crew < 0 || crew >= kUnitRows) return;
  gUnit[vehicle].crewLink = -1;
  gUnit[crew].crewLink = -1;
  RemoveUnit(crew);
}

void EnterMinefield(int, int, int) {}

void CaptureVictoryHex(int) {}
