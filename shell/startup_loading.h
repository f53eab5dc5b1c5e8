// What the game loads once at start and frees at the end.
#pragma once

#include <cstdint>

extern uint8_t* WorkBuffer;
extern int32_t WorkBufferMaxX, WorkBufferMaxY;
extern uint8_t ShadowTable[256];
extern uint8_t ColourShiftTable[256];
extern uint8_t RecorderEnabled;

void GameStartup();
void FreeStartupResources();
void ResetMapView();
