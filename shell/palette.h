// The game palette, the nine colour-cycling ranges that animate water and fire
// without redrawing, and the six colour tables all text is drawn through.
#pragma once

#include <cstdint>

#include "shell/resources.h"  // the palette, the cycling ranges and the text colours

extern const uint8_t kTextInks[6];  // 10, 11, 14, 15, 13, 118

void ApplyPalette();
void ResetTextColours();
bool StartPaletteTimer();
void StopPaletteTimer();
void StartPaletteCycling();
void StopPaletteCycling();
void PaletteTimerProc(void* window, uint32_t message, uintptr_t timer, uint32_t time);
void CyclePalette();
void ReadCycleRanges();
void ResetCycleRanges();  // the built-in ranges, phase 0
