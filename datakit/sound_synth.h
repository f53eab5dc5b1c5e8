// The sounds of the starter game folder, made here from noise, filters,
// envelopes and oscillators: the interface click, gunfire, machine guns,
// explosions, missiles and rockets, vehicle, aircraft and boat engines, feet
// and hooves, hits and ricochets, a few short soundtracks, and
// "game data/sounds/SOUNDS.INI" naming a file for every effect number the
// game plays. Every file is a 16-bit mono PCM WAV at 22050 Hz; one file may
// serve several effect numbers.
#pragma once

#include <cstdint>
#include <vector>

#include "datakit/data_file.h"

constexpr int kSynthSampleRate = 22050;

// Samples in -1..1 (clipped beyond) as a 16-bit mono PCM WAV file.
std::vector<uint8_t> EncodeWav(const std::vector<float>& samples, int sampleRate);

// The WAV files of "game data/sounds/" and the SOUNDS.INI that lists them
// (CR LF lines), all made anew on each call and the same every time.
std::vector<DataFile> SoundFiles();
