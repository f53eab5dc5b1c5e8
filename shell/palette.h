// The game palette, the nine colour-cycling ranges that animate water and fire
// without redrawing, and the six colour tables all text is drawn through.
#pragma once

#include <cstdint>

extern uint8_t GamePalette[256 * 3];

struct CycleRangeRec {
  int16_t first, last, length, phase;
};
constexpr int kCycleRangeCount = 9;
extern CycleRangeRec CycleRanges[kCycleRangeCount];

struct PaletteCyclingState {
  uint8_t on = 0;
  int32_t delay = 0;
  uint8_t stepGuard = 0;
  uintptr_t timer = 0;
};
extern PaletteCyclingState PaletteCycling;

// Six tables of 256 bytes mapping glyph pixel values to palette colours; entry
// 9 is the text colour. Tables are counted from 1 in the game's words, so
// TextColours[0] is "table 1".
extern uint8_t TextColours[6][256];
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
