/*
 * Animates parts of the picture by rotating colours inside palette ranges, while GamePalette
 * itself stays unchanged as the reference copy. The timer and the cycling switch are independent:
 * a tick reaches CyclePalette through PaletteTimerProc, and colours move only while the switch is
 * on. Each step writes GamePalette colours to shifted entries, then advances the range's phase.
 * The ranges start from a built-in table and can be replaced from a data file.
 */
#include "shell/palette.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>

#include "platform/gamepath.h"
#include "platform/gfx.h"
#include "platform/window.h"

uint8_t GamePalette[256 * 3];
CycleRangeRec CycleRanges[kCycleRangeCount];
PaletteCyclingState PaletteCycling;
uint8_t TextColours[6][256];
const uint8_t kTextInks[6] = {10, 11, 14, 15, 13, 118};

namespace {
constexpr uintptr_t kPaletteTimerId = 1;
constexpr CycleRangeRec kBuiltInRanges[kCycleRangeCount] = {
    {240, 243, 4, 0}, {244, 249, 6, 0}, {250, 255, 6, 0}, {112, 116, 5, 0}, {224, 228, 5, 0},
    {117, 119, 3, 0}, {229, 231, 3, 0}, {120, 127, 8, 0}, {232, 239, 8, 0},
};
struct BuiltInRanges {
  BuiltInRanges() { ResetCycleRanges(); }
} builtIn;
}  // namespace

void ResetCycleRanges() {
  for (int i = 0; i < kCycleRangeCount; ++i) CycleRanges[i] = kBuiltInRanges[i];
}

void ApplyPalette() {
  for (int i = 0; i < 256; ++i) SetPaletteEntry(i, &GamePalette[i * 3], 0);
}

void ResetTextColours() {
  // Only entry 9 differs by table here; the other entries keep what they hold.
  for (int t = 0; t < 6; ++t) TextColours[t][9] = kTextInks[t];
}

bool StartPaletteTimer() {
  if (PaletteCycling.timer != 0) return true;
  PaletteCycling.timer = SetWindowTimer(MainWindow(), kPaletteTimerId, 1000, PaletteTimerProc);
  return PaletteCycling.timer != 0;
}

void StopPaletteTimer() {
  if (PaletteCycling.timer == 0) return;
  KillWindowTimer(MainWindow(), kPaletteTimerId);
  PaletteCycling.timer = 0;
}

void StartPaletteCycling() {
  if (PaletteCycling.on) return;
  PaletteCycling.on = 1;
  PaletteCycling.delay = 1;
}

void StopPaletteCycling() {
  if (!PaletteCycling.on) return;
  PaletteCycling.on = 0;
  // Puts the unrotated colours back. The phases are kept, so a restart carries on from them.
  ApplyPalette();
}

void PaletteTimerProc(void*, uint32_t, uintptr_t, uint32_t) {
  if (PaletteCycling.on) CyclePalette();
}

void CyclePalette() {
  if (PaletteCycling.stepGuard) return;
  PaletteCycling.stepGuard = 1;
  // StartPaletteCycling sets the delay to 1, so the first call already brings it to 0 and moves
  // the colours.
  if (PaletteCycling.delay > 0) --PaletteCycling.delay;
  if (PaletteCycling.on && PaletteCycling.delay == 0) {
    for (CycleRangeRec& r : CycleRanges) {
      // Ranges come from a data file: entries outside the palette or a
      // length that does not fit the range are left alone, not written past.
      if (r.first < 0 || r.last > 255 || r.first > r.last || r.length < 1) continue;
      for (int e = r.first; e <= r.last; ++e) {
        int target = e + r.phase;
        // For 240..243 with length 4 and phase 1, entry 243 gives 244 and wraps to 240.
        if (target > r.last) target -= r.length;
        if (target < 0 || target > 255) continue;
        SetPaletteEntry(target, &GamePalette[e * 3], 0);
      }
      r.phase = static_cast<int16_t>(r.phase + 1);
      if (r.phase >= r.length) r.phase = 0;
    }
  }
  PaletteCycling.stepGuard = 0;
}

void ReadCycleRanges() {
  FILE* f = OpenGameFile("game data\\cycle.dat", "r");
  if (!f) return;
  for (int i = 0; i < kCycleRangeCount; ++i) {
    // A malformed or missing line ends the reading: ranges already read stay, later ones keep
    // their earlier values.
    int first, last, length, phase;
    if (std::fscanf(f, "%d %d %d %d\n", &first, &last, &length, &phase) != 4) break;
    // The ranges hold 16-bit values: larger numbers in the file are held to
    // them before anything is computed from them.
    for (int* v : {&first, &last, &length, &phase}) *v = std::clamp(*v, int{INT16_MIN}, int{INT16_MAX});
    // A phase outside 0..length-1 would move colours out of their range.
    if (length > 0) phase = ((phase % length) + length) % length;
    // A phase of -1 with length 4 is stored as 3. A length below 1 is stored too, but CyclePalette
    // skips that range.
    CycleRanges[i] = {static_cast<int16_t>(first), static_cast<int16_t>(last), static_cast<int16_t>(length),
                      static_cast<int16_t>(phase)};
  }
  std::fclose(f);
}
