// What hits do to a unit: passengers jumping out of a hit carrier, men
// killed (with close-range and melee adjustments), destruction, the casualty
// messages, a unit pulling back one hex, a vehicle immobilised, and foot
// troops hitting the deck or taking cover.
#pragma once

// kill is the hit's kill value, warhead its warhead size, score the hit
// score (hits x 100 for direct fire); firer -1 for a hit without a firer. A
// target outside 0..999 is ignored.
void ApplyHitEffects(int target, int kill, int warhead, int score, int firer);
