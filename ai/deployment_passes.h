// The finishing passes of the computer's deployment and the class tests of
// its held-back reserves.
#pragma once

// True for an armoured carrier class (kind 2).
// Stand-in: exactly that test, until the deployment passes exist.
bool IsCarrierClass(int unitClass);
