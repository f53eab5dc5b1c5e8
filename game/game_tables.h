#pragma once

// Every folder's tables in play back to their values at start, in a fixed
// order: shell, terrain, forces, flow, combat, movement, screens, ai, saves,
// location; then every folder's hooks back to their defaults, then the
// caches that each tables.h lists emptied. Start-up runs it before anything
// is loaded, and every test that touches game state starts from it. It sits
// at the top of the folders because it reaches into all of them.
void ResetGameTables();
