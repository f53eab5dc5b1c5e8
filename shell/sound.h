// Sound effects and music on 21 channels. Effects and soundtracks are files
// of "game data\sounds\" listed by number in "\game data\sounds\SOUNDS.INI":
// section "soundeffects", keys "sound000".."sound255", and section
// "soundtracks", keys "track01".."track09". A channel plays one file; when it
// ends the window procedure hands message 1034 + channel to
// HandleChannelEvents, which frees the channel and, for the soundtrack,
// starts the next track.
//
// Without a sound device, or with files missing or that cannot be decoded,
// nothing plays and nothing fails.
#pragma once

#include <cstdint>
#include <string>

#include "core/sound_list.h"
#include "shell/resources.h"  // the channels and the soundtrack's state

// Every channel free and holding nothing; opens the sound device (at start).
void ResetSoundChannels();
// StopChannel for every channel (at the end of the start menu and at shutdown).
void StopAllSounds();
// Frees the channel (nothing for a channel outside 0..20).
void StopChannel(int channel);
// The lowest free channel, -1 when all 21 are busy.
int FindFreeChannel();
// A channel's end notice (message 1034 + channel): frees the channel and, for
// the soundtrack, starts the next track. 1 when an end was taken, else 0.
int HandleChannelEvents(int channel);

// Plays the listed file on a free channel; whether it started.
bool PlayFileOnChannel(const char* fileName, bool music);
// Effect n (0..255) when sound is on; whether it started playing.
bool PlaySoundEffect(int n);
// The movement sound of the unit row: its carrier's when it is carried; the
// unit type's own sound, or when that does not play, the sound of its kind.
void PlayUnitSound(int unitRow);
// The sound of a unit's kind when its own sound does not play.
int UnitFallbackSound(int unitClass, int size, int moveClass, int speed);
// The interface click (effect 255) of a pressed button or item.
void InterfaceClick();

// Soundtrack n (1..9) when music is on; whether it started playing.
bool PlayTrack(int n);
// The track after CurrentTrack that plays (9 is followed by 1).
void NextTrack();
// Starts the soundtrack at track 1 when it is wanted and nothing plays; stops
// it when it is not wanted or music is off.
void KeepMusicPlaying();
void StopMusic();
// Sets the soundtrack's volume from the settings and preferences.
void ApplyMusicVolume();

// The volume a file starts at: BattleSoundsLevel for music, full for effects,
// lowered in steps of 450 for sound volume preference 0..3.
int32_t SoundStartVolume(bool music);
