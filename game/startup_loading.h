// What the game loads once at start (memory pool, resource cache, fonts,
// interface shapes, palette, colour tables, preferences, name tables) and
// frees at the end.
#pragma once

// The memory pool, as large as the system gives (the recorder only with
// enough of it); the program ends when not even the least pool is there.
void StartMemoryPool();
void GameStartup();
void FreeStartupResources();
