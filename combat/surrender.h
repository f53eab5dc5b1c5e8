// Routed units with an enemy next to them may give themselves up at the end
// of their side's turn.
#pragma once

// Every routed unit of the side on the map with an enemy within one hex
// tries to surrender to each ready adjacent enemy in turn, until one takes it.
void SurrenderRoutedUnits(int side);
// One attempt at the chance (per cent): true when the unit surrendered to the
// captor and was destroyed with the captor credited. Only a ready captor in
// play within one hex, of the other side and on the ground takes a surrender.
bool TrySurrender(int unit, int captor, int chance);
