/*
 * Turns an effect or track number into a key, reads its value from the list and returns it if it
 * is a plain file name, else an empty string.
 */
#include "core/sound_list.h"

#include <cstdio>

#include "platform/profile.h"

const char* const kSoundList = "\\game data\\sounds\\SOUNDS.INI";

namespace {

const char* const kNoneFound = "NONEFOUND";

// A missing key reads as NONEFOUND, which the name check refuses, so it too ends as an empty
// string.
std::string ListedFile(const char* section, const char* key) {
  char value[260];
  GetPrivateProfileString(section, key, kNoneFound, value, sizeof value, kSoundList);
  return PlainSoundFileName(value) ? std::string(value) : std::string();
}

}  // namespace

// Two dots fail anywhere in the name, so "a..b.wav" is refused as well.
bool PlainSoundFileName(const std::string& value) {
  if (value.empty() || value == kNoneFound || value == ".") return false;
  if (value.find_first_of("/\\:") != std::string::npos) return false;
  return value.find("..") == std::string::npos;
}

// The number is zero-padded to three digits: 7 reads sound007.
std::string SoundEffectFile(int n) {
  if (n < 0 || n > 255) return {};
  char key[16];
  std::snprintf(key, sizeof key, "sound%3.3d", n);
  return ListedFile("soundeffects", key);
}

std::string SoundTrackFile(int n) {
  if (n < 0 || n > 9) return {};
  char key[16];
  std::snprintf(key, sizeof key, "track%2.2d", n);
  return ListedFile("soundtracks", key);
}

bool SoundEffectExists(int n) { return !SoundEffectFile(n).empty(); }
