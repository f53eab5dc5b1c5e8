// The ammunition carriers' refill of friendly ground units near them.
#pragma once

// Stand-in: nothing is refilled.
void ResupplyAmmo(int side);
