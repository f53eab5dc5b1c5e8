/*
 * Checks the sound set that SoundFiles generates, first as raw bytes and then through the game's
 * own loaders. The first test reads each WAV header at fixed offsets and measures length, peak and
 * end samples. The second writes the same files to a temporary game folder, asks SoundEffectFile
 * and SoundTrackFile for names and decodes what they give. Both tests share one generated list
 * from the fixture, and the names collected must equal the names shipped.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "../support/temp_folder.h"
#include "datakit/sound_synth.h"
#include "platform/audio.h"
#include "shell/sound.h"

namespace {

// The effect numbers the game's code plays, besides those of the units'
// kinds (taken from UnitFallbackSound below).
const int kPlayedEffects[] = {1,  2,  4,  5,  6,   7,   8,   9,   10,  16,  17,  21,  22,  23,  24,  25,
                              28, 29, 31, 33, 34,  36,  38,  47,  51,  52,  53,  61,  62,  63,  64,  65,
                              66, 71, 72, 73, 74,  80,  81,  82,  83,  84,  100, 101, 133, 200, 201, 202,
                              203, 206, 208, 209, 210, 211, 212, 213, 221, 222, 232, 255};

// Classes and movement classes run through whole ranges, but speeds and sizes are only samples, so
// a new speed or size limit in UnitFallbackSound needs a value on either side of it here.
std::set<int> UnitKindSounds() {
  std::set<int> sounds;
  for (int unitClass = 0; unitClass < 256; ++unitClass)
    for (int moveClass = 0; moveClass <= 8; ++moveClass)
      for (int speed : {0, 6, 8, 9, 79, 80, 255})
        for (int size : {1, 3, 4, 6}) sounds.insert(UnitFallbackSound(unitClass, size, moveClass, speed));
  return sounds;
}

// Reads little-endian: the hex bytes 22 56 00 00 give 0x5622, which is 22050. Nothing checks the
// range, so the caller must know that at + bytes fits in b.
uint32_t Le(const std::vector<uint8_t>& b, size_t at, int bytes) {
  uint32_t v = 0;
  for (int i = 0; i < bytes; ++i) v |= uint32_t{b[at + i]} << (8 * i);
  return v;
}

struct StarterSounds : ::testing::Test {
  static const std::vector<DataFile>& Files() {
    static const std::vector<DataFile> files = SoundFiles();
    return files;
  }
};

TEST_F(StarterSounds, AreShortMonoWavFilesThatStartAndEndQuietly) {
  size_t total = 0;
  int wavs = 0;
  for (const DataFile& f : Files()) {
    total += f.bytes.size();
    if (f.path.ends_with("SOUNDS.INI")) continue;
    SCOPED_TRACE(f.path);
    ++wavs;
    const std::vector<uint8_t>& b = f.bytes;
    // 44 header bytes plus one 16-bit sample; stopping here keeps the fixed-offset reads below
    // inside the buffer.
    ASSERT_GE(b.size(), 46u);
    EXPECT_EQ(std::string(b.begin(), b.begin() + 4), "RIFF");
    EXPECT_EQ(std::string(b.begin() + 8, b.begin() + 16), "WAVEfmt ");
    EXPECT_EQ(Le(b, 4, 4), b.size() - 8);
    EXPECT_EQ(Le(b, 20, 2), 1u);  // PCM
    EXPECT_EQ(Le(b, 22, 2), 1u);  // mono
    EXPECT_EQ(Le(b, 24, 4), 22050u);
    EXPECT_EQ(Le(b, 34, 2), 16u);
    EXPECT_EQ(Le(b, 40, 4), b.size() - 44);
    const size_t samples = (b.size() - 44) / 2;
    const bool track = f.path.find("track") != std::string::npos;
    EXPECT_LE(samples, size_t{track ? 32u : 5u} * 22050) << "too long";
    int peak = 0;
    // The cast restores the sign: 0xFFFF is read as 65535 and becomes -1, so negative peaks count
    // as well.
    for (size_t i = 0; i < samples; ++i) peak = std::max(peak, std::abs(static_cast<int16_t>(Le(b, 44 + 2 * i, 2))));
    EXPECT_GT(peak, 32767 / 3) << "too quiet";
    EXPECT_LT(std::abs(static_cast<int16_t>(Le(b, 44, 2))), 400) << "starts with a click";
    EXPECT_LT(std::abs(static_cast<int16_t>(Le(b, b.size() - 2, 2))), 400) << "ends with a click";
  }
  EXPECT_GE(wavs, 40);
  EXPECT_LT(total, size_t{10} << 20) << "the sounds folder should stay small";
}

TEST_F(StarterSounds, ListEveryEffectTheGamePlaysAndEveryFileDecodes) {
  // The last argument 0 keeps a driver already set in the environment. This has to come before the
  // device opens.
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  TempGameFolder folder;
  std::set<std::string> shipped;
  for (const DataFile& f : Files()) {
    folder.Write(f.path, std::string(f.bytes.begin(), f.bytes.end()));
    if (!f.path.ends_with("SOUNDS.INI")) shipped.insert(f.path.substr(f.path.rfind('/') + 1));
  }
  const std::string ini = folder.Read("game data/sounds/SOUNDS.INI");
  for (size_t i = ini.find('\n'); i != std::string::npos; i = ini.find('\n', i + 1))
    ASSERT_TRUE(i > 0 && ini[i - 1] == '\r') << "lines end in CR LF";

  ASSERT_TRUE(AudioOpenDevice()) << "the dummy audio driver did not open";
  std::set<int> effects(std::begin(kPlayedEffects), std::end(kPlayedEffects));
  for (int s : UnitKindSounds()) effects.insert(s);
  std::set<std::string> named;
  for (int n : effects) {
    const std::string file = SoundEffectFile(n);
    EXPECT_NE(file, "") << "effect " << n << " is not listed";
    // An empty name would turn the path into the folder itself and put a name in the set that no
    // shipped file has.
    if (file.empty()) continue;
    named.insert(file);
    AudioChunk* chunk = AudioLoadChunk(("game data\\sounds\\" + file).c_str());
    EXPECT_NE(chunk, nullptr) << file << " does not decode";
    AudioFreeChunk(chunk);
  }
  EXPECT_EQ(SoundEffectFile(0), "") << "effect 0 is the unit types' no sound";
  int tracks = 0;
  for (int t = 1; t <= 9; ++t) {
    const std::string file = SoundTrackFile(t);
    if (file.empty()) continue;
    ++tracks;
    named.insert(file);
    AudioMusic* music = AudioLoadMusic(("game data\\sounds\\" + file).c_str());
    EXPECT_NE(music, nullptr) << file << " does not decode as music";
    AudioFreeMusic(music);
  }
  EXPECT_GE(tracks, 1);
  // The comparison is exact, so a name whose letter case differs between the listing and the file
  // fails even where it loads.
  EXPECT_EQ(named, shipped) << "every file is listed and every listed file is shipped";
  AudioCloseDevice();
}

}  // namespace
