// What the computer opponent's purchase and formation control leave for the
// forces code.
#pragma once

#include <cstdint>

// 1 while the computer buys units that are to start mounted in carriers.
extern uint8_t ComputerBuysMounted;
// One byte a formation row: 1 = under computer control.
extern uint8_t gFormCon[400];
