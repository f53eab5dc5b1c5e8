/*
 * Plays effects and one soundtrack on a fixed set of mixer channels. PlaySoundEffect and PlayTrack
 * turn a number into a file name, and PlayFileOnChannel loads it onto the lowest free channel.
 * StopChannel is the one place where a channel's sound is released, for stops, ends and failed
 * starts alike. MusicChannel marks which channel holds the soundtrack, so that HandleChannelEvents
 * knows when to go on to the next track.
 */
#include "shell/sound.h"

#include <cstdio>
#include <initializer_list>

#include "core/unit_classes.h"
#include "platform/audio.h"
#include "platform/gamepath.h"
#include "core/game_records.h"
#include "shell/screen_trace.h"
#include "core/settings.h"

SoundChannelRec SoundChannels[kSoundChannels];
int32_t MusicChannel = -1;
int32_t CurrentTrack = 1;
uint8_t MusicWanted = 0;
int32_t LastSoundVolume = 0;
bool NoSoundTold = false;

namespace {

const char* const kSoundsFolder = "game data\\sounds\\";

// The preference words the sound player reads.

constexpr int32_t kVolumeStep = 450;

bool ValidChannel(int channel) { return channel >= 0 && channel < kSoundChannels; }

// The unit row whose sound a unit makes: its carrier's when it rides on one.
const UnitRec* SoundingUnit(int row) {
  if (row < 0 || row >= kUnitRows) return nullptr;
  const UnitRec& unit = gUnit[row];
  // Follows one carrier only, and a carrier outside the table means the unit sounds for itself.
  if (unit.carrier >= 0 && unit.carrier < kUnitRows) return &gUnit[unit.carrier];
  return &unit;
}

bool ClassIn(int unitClass, std::initializer_list<int> classes) {
  for (int c : classes)
    if (c == unitClass) return true;
  return false;
}

// The player asked for a sound and there is no device: one line says so,
// once a run; a player who never asked for sound hears and reads nothing.
void TellNoSoundOnce() {
  if (NoSoundTold) return;
  NoSoundTold = true;
  if (AudioOpenError()[0])
    std::fprintf(stderr, "No sound: the sound device could not be opened (%s).\n", AudioOpenError());
  else
    std::fprintf(stderr, "No sound: no sound device is open.\n");
}

}  // namespace

int32_t SoundStartVolume(bool music) {
  int32_t volume = music ? gSettings.BattleSoundsLevel : 0;
  const int16_t level = gPref[kPrefSoundVolume];
  // Level 3 takes off 450 and level 0 takes off 1800; a level outside 0 to 3 lowers nothing.
  if (level >= 0 && level <= 3) volume -= (4 - level) * kVolumeStep;
  return volume;
}

void ResetSoundChannels() {
  // Whatever a channel held from an earlier start is let go.
  for (int c = 0; c < kSoundChannels; ++c) StopChannel(c);
  MusicChannel = -1;
  AudioOpenDevice();
}

void StopChannel(int channel) {
  if (!ValidChannel(channel)) return;
  SoundChannelRec& ch = SoundChannels[channel];
  ch.state = kChannelStopping;
  // Playing is stopped before the sound's memory is freed, and the channel is marked free only at
  // the end, when it holds nothing.
  AudioStopChannel(channel);
  AudioFreeChunk(ch.chunk);
  AudioFreeMusic(ch.music);
  ch.chunk = nullptr;
  ch.music = nullptr;
  ch.file.clear();
  // The soundtrack's channel is never left naming a channel an effect may
  // take next.
  if (MusicChannel == channel) MusicChannel = -1;
  ch.state = kChannelFree;
}

void StopAllSounds() {
  for (int c = 0; c < kSoundChannels; ++c) StopChannel(c);
}

int FindFreeChannel() {
  for (int c = 0; c < kSoundChannels; ++c)
    if (SoundChannels[c].state == kChannelFree) return c;
  return -1;
}

int HandleChannelEvents(int channel) {
  if (!ValidChannel(channel) || SoundChannels[channel].state != kChannelPlaying) return 0;
  // A notice for a channel stopped and taken again since is not this
  // channel's end.
  if (!AudioTakeChannelEnd(channel)) return 0;
  // Asked before StopChannel, which resets MusicChannel to -1 and would make the soundtrack's end
  // look like an effect's.
  const bool music = channel == MusicChannel;
  StopChannel(channel);
  if (music) NextTrack();
  return 1;
}

bool PlayFileOnChannel(const char* fileName, bool music) {
  if (!AudioDeviceOpen()) {
    TellNoSoundOnce();
    return false;
  }
  if (!fileName || !PlainSoundFileName(fileName)) return false;
  // One soundtrack at a time: the one playing makes way.
  if (music) StopMusic();
  const int c = FindFreeChannel();
  if (c < 0) return false;
  const std::string path = std::string(kSoundsFolder) + fileName;
  if (!GameFileExists(path)) return false;

  SoundChannelRec& ch = SoundChannels[c];
  const int32_t volume = SoundStartVolume(music);
  bool started = false;
  // A file the mixer cannot decode leaves the channel free.
  if (music) {
    ch.music = AudioLoadMusic(path.c_str());
    started = ch.music && AudioPlayMusic(ch.music, c, volume);
  } else {
    ch.chunk = AudioLoadChunk(path.c_str());
    started = ch.chunk && AudioPlayChunk(c, ch.chunk, volume);
  }
  if (!started) {
    // Releases whatever was loaded and leaves the channel free for the next sound.
    StopChannel(c);
    return false;
  }
  ch.state = kChannelPlaying;
  ch.volume = volume;
  ch.file = fileName;
  LastSoundVolume = volume;
  if (music) MusicChannel = c;
  return true;
}

bool PlaySoundEffect(int n) {
  // Traced before the checks, so a recording shows the request even with sound switched off.
  TraceScreen("sound %d", n);
  // The cast turns a negative number into a huge one, so one comparison covers both ends of the
  // range.
  if (gPref[kPrefSound] == 0 || static_cast<unsigned>(n) >= 256) return false;
  const std::string file = SoundEffectFile(n);
  return !file.empty() && PlayFileOnChannel(file.c_str(), false);
}

int UnitFallbackSound(int unitClass, int size, int moveClass, int speed) {
  // The class lists come first and override the move class. Below them the limits matter: for move
  // class 7, speed 79 gives 203 and 80 gives 202, unless a class named there decides.
  if (ClassIn(unitClass, {44, 62, 214, 215, 223, 253})) return speed > 8 ? 84 : 7;
  if (ClassIn(unitClass, {3, 150})) return 17;
  if (ClassIn(unitClass, {49, 187, 188})) return 16;
  switch (moveClass) {
    case 0: return 36;
    case 5: return 38;
    case 3: return size > 3 ? 33 : 31;
    case 7:
      if (unitClass == kClassGlider) return 83;
      if (ClassIn(unitClass, {50, 60})) return 203;
      if (ClassIn(unitClass, {53, 203, 204, 205, 221, 222})) return 133;
      return speed < 80 ? 203 : 202;
    default: return speed == 6 ? 222 : 34;
  }
}

void PlayUnitSound(int unitRow) {
  const UnitRec* unit = SoundingUnit(unitRow);
  if (!unit) return;
  // The fallback is tried when the unit has no sound of its own and also when that sound fails to
  // start.
  if (unit->unitSound != 0 && PlaySoundEffect(unit->unitSound)) return;
  PlaySoundEffect(UnitFallbackSound(unit->unitClass, unit->size, unit->moveClass, unit->speed));
}

void InterfaceClick() {
  if (gPref[kPrefSound] == 1 && gSettings.QXVInterfaceClick != 0) PlaySoundEffect(255);
}

bool PlayTrack(int n) {
  if (gPref[kPrefMusic] == 0 || static_cast<unsigned>(n) >= 10) return false;
  const std::string file = SoundTrackFile(n);
  return !file.empty() && PlayFileOnChannel(file.c_str(), true);
}

void NextTrack() {
  if (gPref[kPrefMusic] == 0) {
    // Does nothing when no soundtrack plays, as -1 is not a valid channel.
    StopChannel(MusicChannel);
    return;
  }
  int n = (CurrentTrack < 1 || CurrentTrack >= 10) ? 1 : CurrentTrack + 1;
  bool playing = PlayTrack(n);
  // After track 9, n is 10, which PlayTrack refuses, and the loop wraps to 1. The limit of 11
  // tries covers the whole round and ends the search when no track can play.
  for (int tries = 0; tries < 11 && !playing; ++tries) {
    n = n >= 10 ? 1 : n + 1;
    playing = PlayTrack(n);
  }
  CurrentTrack = n;
}

void KeepMusicPlaying() {
  if (gPref[kPrefMusic] == 0 || MusicWanted == 0) {
    StopMusic();
  } else if (MusicChannel == -1) {
    // Zero makes NextTrack begin at track 1.
    CurrentTrack = 0;
    NextTrack();
  }
}

void StopMusic() {
  if (MusicChannel == -1) return;
  // Frees the channel without going on to another track; that happens only when a track ends by
  // itself.
  StopChannel(MusicChannel);
  MusicChannel = -1;
}

void ApplyMusicVolume() {
  if (!ValidChannel(MusicChannel) || SoundChannels[MusicChannel].state != kChannelPlaying) return;
  const int32_t volume = SoundStartVolume(true);
  SoundChannels[MusicChannel].volume = volume;
  AudioSetMusicVolume(volume);
}
