// Small rules about single units shared by the orders screen, combat,
// movement and the computer opponent.
#pragma once

// Sets a helicopter's altitude in its place row from its flight level; with
// liftOff a landed helicopter rises to low altitude.
void UpdateAircraftHeight(int unit, bool liftOff);
