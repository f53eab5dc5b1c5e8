#include "platform/audio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <sys/stat.h>

#include <atomic>
#include <cmath>
#include <optional>
#include <string>

#include "platform/gamepath.h"
#include "platform/quiet_stderr.h"
#include "platform/window.h"

struct AudioChunk {
  Mix_Chunk* chunk;
};

struct AudioMusic {
  Mix_Music* music;
};

namespace {

// A sound file is decoded whole into memory; anything this large is not one
// of the game's sounds.
constexpr off_t kMaxSoundFileBytes = off_t{64} << 20;

bool gOpen = false;
// Why the last open failed.
std::string gOpenError;
// Channels whose end the audio thread has noted and the game has not polled.
std::atomic<uint32_t> gEnded{0};
// The channel the playing music is told as, -1 when no music plays.
std::atomic<int> gMusicChannel{-1};
// Game thread only: channels whose end message is posted and not yet taken,
// and the music last started.
uint32_t gPosted = 0;
Mix_Music* gStartedMusic = nullptr;

bool ValidChannel(int channel) { return channel >= 0 && channel < kAudioChannels; }
uint32_t Bit(int channel) { return 1u << channel; }

void Forget(int channel) {
  gEnded.fetch_and(~Bit(channel));
  gPosted &= ~Bit(channel);
}

void ForgetAll() {
  gEnded.store(0);
  gPosted = 0;
  gMusicChannel.store(-1);
  gStartedMusic = nullptr;
}

// Ends the music without a notice.
void HaltMusicQuietly() {
  const int channel = gMusicChannel.exchange(-1);
  Mix_HaltMusic();
  if (channel >= 0) Forget(channel);
  gStartedMusic = nullptr;
}

// Both run on the audio thread, or inside a halt the game asked for (whose
// notice the halting call drops again).
void SDLCALL ChannelFinished(int channel) { AudioNoteChannelEnded(channel); }
void SDLCALL MusicFinished() {
  int channel = gMusicChannel.load();
  if (channel >= 0) AudioNoteChannelEnded(channel);
}

// Whether the device is usable. The window layer shuts SDL down as a whole
// when it stops, which takes the device away under the mixer; the mixer is
// then put to rest too, so that the device can be opened again later.
bool Live() {
  if (!gOpen) return false;
  if (SDL_WasInit(SDL_INIT_AUDIO)) return true;
  Mix_ChannelFinished(nullptr);
  Mix_HookMusicFinished(nullptr);
  Mix_CloseAudio();
  Mix_Quit();
  gOpen = false;
  ForgetAll();
  return false;
}

// The real path of a sound file that may be loaded.
std::optional<std::string> SoundFilePath(const char* gamePath) {
  if (!gamePath) return std::nullopt;
  std::optional<std::string> path = ResolveGamePath(gamePath);
  if (!path) return std::nullopt;
  struct stat st{};
  if (::stat(path->c_str(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_size > kMaxSoundFileBytes)
    return std::nullopt;
  return path;
}

}  // namespace

bool AudioOpenDevice() {
  if (Live()) return true;
  // Without a sound card the sound libraries print lines of their own on
  // every start; whether that matters is the game's to say (AudioOpenError).
  QuietStandardError quiet;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    gOpenError = SDL_GetError();
    return false;
  }
  // OGG support is loaded when present; WAV needs nothing.
  Mix_Init(MIX_INIT_OGG);
  // Closing the device waits for its buffer to play out twice over. SDL's
  // dummy device (a run without sound hardware) plays nothing, so a short
  // buffer costs it nothing and ends the program 80 ms sooner.
  const char* driver = SDL_GetCurrentAudioDriver();
  const int chunk = driver && SDL_strcasecmp(driver, "dummy") == 0 ? 128 : 1024;
  if (Mix_OpenAudio(22050, AUDIO_S16SYS, 2, chunk) != 0) {
    gOpenError = Mix_GetError();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  gOpenError.clear();
  Mix_AllocateChannels(kAudioChannels);
  ForgetAll();
  Mix_ChannelFinished(ChannelFinished);
  Mix_HookMusicFinished(MusicFinished);
  gOpen = true;
  return true;
}

const char* AudioOpenError() { return gOpenError.c_str(); }

void AudioCloseDevice() {
  if (!Live()) return;
  Mix_ChannelFinished(nullptr);
  Mix_HookMusicFinished(nullptr);
  Mix_HaltMusic();
  Mix_HaltChannel(-1);
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  gOpen = false;
  ForgetAll();
}

bool AudioDeviceOpen() { return Live(); }

AudioChunk* AudioLoadChunk(const char* gamePath) {
  if (!Live()) return nullptr;
  std::optional<std::string> path = SoundFilePath(gamePath);
  if (!path) return nullptr;
  Mix_Chunk* chunk = Mix_LoadWAV(path->c_str());
  if (!chunk) return nullptr;
  return new AudioChunk{chunk};
}

void AudioFreeChunk(AudioChunk* chunk) {
  if (!chunk) return;
  // Freeing a playing chunk halts its channels through the mixer; those are
  // not ends the game should hear of.
  if (Live())
    for (int c = 0; c < kAudioChannels; ++c)
      if (Mix_Playing(c) && Mix_GetChunk(c) == chunk->chunk) {
        Mix_HaltChannel(c);
        Forget(c);
      }
  Mix_FreeChunk(chunk->chunk);
  delete chunk;
}

bool AudioPlayChunk(int channel, AudioChunk* chunk, int32_t volume) {
  if (!Live() || !ValidChannel(channel) || !chunk) return false;
  AudioStopChannel(channel);
  Mix_Volume(channel, AudioMixerVolume(volume));
  return Mix_PlayChannel(channel, chunk->chunk, 0) == channel;
}

void AudioSetChannelVolume(int channel, int32_t volume) {
  if (Live() && ValidChannel(channel)) Mix_Volume(channel, AudioMixerVolume(volume));
}

AudioMusic* AudioLoadMusic(const char* gamePath) {
  if (!Live()) return nullptr;
  std::optional<std::string> path = SoundFilePath(gamePath);
  if (!path) return nullptr;
  Mix_Music* music = Mix_LoadMUS(path->c_str());
  if (!music) return nullptr;
  return new AudioMusic{music};
}

void AudioFreeMusic(AudioMusic* music) {
  if (!music) return;
  if (Live() && gStartedMusic == music->music) HaltMusicQuietly();
  if (gStartedMusic == music->music) gStartedMusic = nullptr;
  Mix_FreeMusic(music->music);
  delete music;
}

bool AudioPlayMusic(AudioMusic* music, int channel, int32_t volume) {
  if (!Live() || !ValidChannel(channel) || !music) return false;
  // The music it replaces ends without a notice.
  HaltMusicQuietly();
  Forget(channel);
  Mix_VolumeMusic(AudioMixerVolume(volume));
  gMusicChannel.store(channel);
  if (Mix_PlayMusic(music->music, 0) != 0) {
    gMusicChannel.store(-1);
    Forget(channel);
    return false;
  }
  gStartedMusic = music->music;
  return true;
}

void AudioSetMusicVolume(int32_t volume) {
  if (Live()) Mix_VolumeMusic(AudioMixerVolume(volume));
}

void AudioStopChannel(int channel) {
  if (!ValidChannel(channel)) return;
  if (Live()) {
    Mix_HaltChannel(channel);
    if (gMusicChannel.load() == channel) HaltMusicQuietly();
  }
  Forget(channel);
}

void AudioNoteChannelEnded(int channel) {
  if (!ValidChannel(channel)) return;
  gEnded.fetch_or(Bit(channel));
  // A screen waiting for the window's events takes the end at once.
  WakeWindowLayer();
}

void AudioPollEnds() {
  const uint32_t ended = gEnded.exchange(0);
  if (!ended) return;
  for (int c = 0; c < kAudioChannels; ++c)
    if ((ended & Bit(c)) && !(gPosted & Bit(c))) PostWindowMessage(kMsgSoundChannelBase + c, 0, 0);
  gPosted |= ended;
}

bool AudioTakeChannelEnd(int channel) {
  if (!ValidChannel(channel)) return false;
  const bool posted = (gPosted & Bit(channel)) != 0;
  const bool noted = (gEnded.fetch_and(~Bit(channel)) & Bit(channel)) != 0;
  gPosted &= ~Bit(channel);
  return posted || noted;
}

int AudioMixerVolume(int32_t volume) {
  if (volume >= 0) return MIX_MAX_VOLUME;
  if (volume <= -10000) return 0;
  return static_cast<int>(std::lround(MIX_MAX_VOLUME * std::pow(10.0, volume / 2000.0)));
}
