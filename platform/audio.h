// The audio layer: the sound device, sound files decoded whole into memory
// (chunks), one streamed music file, 21 mixing channels and the notice that a
// channel has ended. It is the only place that talks to SDL_mixer.
//
// Every call is silent and harmless while no device is open: without a sound
// device (or when the device cannot be opened at all) the game simply runs
// on without sound. Volumes are in hundredths of a decibel, the way the
// game's settings give them: 0 is full volume, lower is quieter, -10000 and
// below is silence.
//
// Ends of playback reach the game as window messages: when a channel's chunk
// (or the music, which names a channel of its own) ends, the audio thread
// notes it, and the next ServiceMessages posts kMsgSoundChannelBase + channel
// from the game's thread. A channel the game stops itself posts nothing.
#pragma once

#include <cstdint>

constexpr int kAudioChannels = 21;

struct AudioChunk;
struct AudioMusic;

// Opens the device (once; later calls say whether it is still open). False
// when there is no usable device. Nothing is written on standard error,
// whatever the sound libraries would say.
bool AudioOpenDevice();
// Why the last AudioOpenDevice failed; empty after one that succeeded.
const char* AudioOpenError();
// Stops everything and closes the device.
void AudioCloseDevice();
// Whether the device is open now.
bool AudioDeviceOpen();

// A WAV or OGG file named by a game path, decoded whole; nullptr when no
// device is open, the path is refused, the file is missing, too large or
// cannot be decoded.
AudioChunk* AudioLoadChunk(const char* gamePath);
void AudioFreeChunk(AudioChunk* chunk);  // stops every channel playing it
// Plays the chunk once on the channel (0..20), replacing whatever the channel
// played. False when nothing could be started.
bool AudioPlayChunk(int channel, AudioChunk* chunk, int32_t volume);
void AudioSetChannelVolume(int channel, int32_t volume);

// A music file named by a game path, streamed while it plays; nullptr as for
// chunks.
AudioMusic* AudioLoadMusic(const char* gamePath);
void AudioFreeMusic(AudioMusic* music);  // stops it when it plays
// Plays the music once, replacing any music playing. Its end is told as the
// end of `channel`. False when nothing could be started.
bool AudioPlayMusic(AudioMusic* music, int channel, int32_t volume);
void AudioSetMusicVolume(int32_t volume);

// Stops the channel's chunk, and the music when it plays as that channel,
// without an end notice; an end noted before and not yet taken is dropped.
void AudioStopChannel(int channel);

// What the mixer's end callbacks call on the audio thread: records that the
// channel has ended. Tests call it to stand in for the mixer.
void AudioNoteChannelEnded(int channel);
// Game thread, once a pass of ServiceMessages: posts the end message of every
// channel noted since the last poll.
void AudioPollEnds();
// Takes the channel's end notice: true once for each end noted (whether or not
// its message was posted yet), false when there is none.
bool AudioTakeChannelEnd(int channel);

// The mixer's volume 0..128 for a volume in hundredths of a decibel.
int AudioMixerVolume(int32_t volume);
