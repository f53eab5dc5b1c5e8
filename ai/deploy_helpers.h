// Two helpers of the computer's deployment that its side turn calls too.
#pragma once

// Pairs a transport with the nearest free foot unit of its side and, at
// turn 0, loads it.
// Stand-in: pairs and loads nothing; the foot units deploy on their own.
void PairCarrier(int carrier, int side);
