// What the computer opponent's purchase and formation control leave for the
// forces code, and the computer purchase itself.
#pragma once

#include <cstdint>

// 1 while the computer buys units that are to start mounted in carriers.
extern uint8_t ComputerBuysMounted;
// One byte a formation row: 1 = under computer control.
extern uint8_t gFormCon[400];
// The side whose units the purchase screens list and for which the computer
// purchase buys.
extern int16_t PurchaseSide;

// The way-points of each formation row: 125 a formation, -1, -1 unused.
struct WayPointRec {
  int16_t column;
  int16_t row;
};
constexpr int kWayPointsPerFormation = 125;
extern WayPointRec gWay[400][kWayPointsPerFormation];

// Buys the computer side's force until its points are spent.
void ComputerPurchase(int side, int nation);
