// What the computer opponent's air planning knows of an aircraft's load.
#pragma once

// True when a weapon slot holds an anti-radiation missile (weapon class 16)
// with rounds left.
// Stand-in: exactly that test, until the air planning exists.
bool HasLoadedArm(int unit);
