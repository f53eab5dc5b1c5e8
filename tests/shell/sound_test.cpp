/*
 * Drives the sound code from end to end over a dummy audio driver: tests write sound files and a
 * SOUNDS.INI into a temporary game folder, start effects or tracks by number, and read the outcome
 * from the shared SoundChannels, MusicChannel and CurrentTrack. The end of a sound is simulated by
 * noting it for a channel and then servicing the window messages, which is why the fixture needs a
 * running window layer as well as an audio device. Preferences and settings are globals too, so
 * the fixture sets them before each test.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "../support/temp_folder.h"
#include "datakit/sound_synth.h"
#include "core/unit_classes.h"
#include "platform/audio.h"
#include "platform/window.h"
#include "core/game_records.h"
#include "core/settings.h"
#include "shell/sound.h"
#include "shell/input_state.h"

namespace {

// Quiet sound files that outlast any test by far, so a channel ends only
// when the test says so (AudioNoteChannelEnded stands in for the mixer).
std::string QuietWav(double seconds) {
  // The length in samples is seconds times the rate; the loop fills it with a faint square wave,
  // 25 samples up and 25 down.
  std::vector<float> samples(static_cast<size_t>(seconds * kSynthSampleRate), 0.0f);
  for (size_t i = 0; i < samples.size(); ++i) samples[i] = (i % 50 < 25) ? 0.01f : -0.01f;
  std::vector<uint8_t> bytes = EncodeWav(samples, kSynthSampleRate);
  return std::string(bytes.begin(), bytes.end());
}

struct SoundFixture : ::testing::Test {
  TempGameFolder folder;
  std::string longWav = QuietWav(20);

  void SetUp() override {
    // The last argument 0 keeps a driver already set in the environment; the dummy ones are only
    // the default.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    gSettings = GameSettingsRec{};
    gPref[kPrefMusic] = 1;   // music
    gPref[kPrefSound] = 1;   // sound
    gPref[kPrefSoundVolume] = 4;  // full volume
    MusicWanted = 0;
    CurrentTrack = 1;
    // The window layer and its procedure come before the channels, because a channel's end is
    // delivered as a window message.
    ASSERT_EQ(StartWindowLayer(nullptr, "sound test", 0, nullptr), 1);
    SetWindowProcedure(MainWindowProc);
    ResetSoundChannels();
    ASSERT_TRUE(AudioDeviceOpen()) << "the dummy audio driver did not open";
  }
  void TearDown() override {
    // Taken down in the reverse order: the sounds, the device they play on, then the window
    // procedure and its layer.
    StopAllSounds();
    AudioCloseDevice();
    SetWindowProcedure(nullptr);
    StopWindowLayer();
  }

  void Sound(const std::string& name, const std::string& bytes) const { folder.Write("game data/sounds/" + name, bytes); }
  // Writes the whole list anew, so a test can change what is listed halfway through and the next
  // look-up must go by the new text.
  void List(const std::string& text) const { folder.Write("game data/sounds/SOUNDS.INI", text); }

  // Counts by the recorded channel state, not by what the mixer is doing, so an ended sound still
  // counts until its message has been handled.
  static int Playing() {
    int n = 0;
    for (const SoundChannelRec& c : SoundChannels) n += c.state == kChannelPlaying;
    return n;
  }
  // The file of the one channel playing, "" when none or more than one plays.
  static std::string PlayingFile() {
    std::string file;
    if (Playing() != 1) return file;
    for (const SoundChannelRec& c : SoundChannels)
      if (c.state == kChannelPlaying) file = c.file;
    return file;
  }
};

TEST_F(SoundFixture, ChannelsFillUpAndAreFreedOnlyByTheirOwnEnd) {
  Sound("long.wav", longWav);
  List("[soundeffects]\r\nsound010=long.wav\r\n");
  for (int i = 0; i < kSoundChannels; ++i) {
    ASSERT_TRUE(PlaySoundEffect(10)) << "effect " << i;
    EXPECT_EQ(SoundChannels[i].state, kChannelPlaying);
    EXPECT_EQ(SoundChannels[i].file, "long.wav");
  }
  // With all 21 channels (0 to 20) taken, -1 means none is free.
  EXPECT_EQ(FindFreeChannel(), -1);
  EXPECT_FALSE(PlaySoundEffect(10)) << "a 22nd effect is dropped";
  EXPECT_EQ(Playing(), kSoundChannels);

  // A channel's end arrives as its window message and frees only that channel.
  AudioNoteChannelEnded(7);
  ServiceMessages();
  EXPECT_EQ(SoundChannels[7].state, kChannelFree);
  EXPECT_EQ(Playing(), kSoundChannels - 1);
  // Channel 7 is the only free one, so the new effect has to land there.
  EXPECT_TRUE(PlaySoundEffect(10));
  EXPECT_EQ(SoundChannels[7].state, kChannelPlaying);

  // An end posted for a channel that was stopped and taken again since is
  // not the new sound's end.
  AudioNoteChannelEnded(4);
  // Polling turns the noted end into a posted message, which is still waiting while channel 4 is
  // stopped and taken again. ServiceMessages then delivers it late, and the new sound must survive
  // it.
  AudioPollEnds();
  StopChannel(4);
  EXPECT_TRUE(PlaySoundEffect(10));
  ServiceMessages();
  EXPECT_EQ(SoundChannels[4].state, kChannelPlaying);

  // Stopping a channel halts it in the mixer, which tells of no end.
  StopChannel(5);
  EXPECT_TRUE(PlaySoundEffect(10));
  ServiceMessages();
  EXPECT_EQ(SoundChannels[5].state, kChannelPlaying);
  EXPECT_EQ(HandleChannelEvents(5), 0);
  // 21 and -1 lie just outside the channel numbers and must be turned down without touching the
  // table.
  EXPECT_EQ(HandleChannelEvents(21), 0);
  EXPECT_EQ(HandleChannelEvents(-1), 0);

  StopAllSounds();
  EXPECT_EQ(Playing(), 0);
  EXPECT_EQ(FindFreeChannel(), 0);
}

TEST_F(SoundFixture, ListedNamesAreUsedOnlyAsPlainFilesOfTheSoundsFolder) {
  struct Case {
    const char* value;
    bool plain;
  } cases[] = {
      {"s001.wav", true},
      {"Track01.OGG", true},
      {"big gun.wav", true},
      {"a.b.wav", true},
      {"", false},
      {"NONEFOUND", false},
      {".", false},
      {"..", false},
      {"../SOUNDS.INI", false},
      {"..\\sounds\\long.wav", false},
      {"sub/long.wav", false},
      {"sub\\long.wav", false},
      {"/etc/passwd", false},
      {"\\game data\\sounds\\long.wav", false},
      {"C:\\long.wav", false},
      {"C:long.wav", false},
      {"x..wav", false},
  };
  // Two dots in a row rule a name out wherever they stand, so "x..wav" fails while "a.b.wav"
  // passes. A colon or either kind of slash does the same, and so does the marker "NONEFOUND".
  for (const Case& c : cases) EXPECT_EQ(PlainSoundFileName(c.value), c.plain) << '"' << c.value << '"';

  // Through the list: a name that climbs out is "NONEFOUND" even when the
  // file it reaches exists, and a file the mixer cannot decode plays nothing
  // and leaves its channel free.
  Sound("long.wav", longWav);
  Sound("broken.wav", "RIFFjunkWAVEjunk");
  // This file really exists one folder up, so sound021 and track01 can fail only because of their
  // names, not for want of a file.
  folder.Write("game data/long.wav", longWav);
  List("[soundeffects]\r\nsound020=long.wav\r\nsound021=..\\long.wav\r\nsound022=broken.wav\r\n"
       "sound023=missing.wav\r\nsound024=\r\nsound255=long.wav\r\n[soundtracks]\r\ntrack01=..\\long.wav\r\n");
  // Existing and playing are separate: 22 and 23 exist because the list gives them a plain name,
  // though one file cannot be decoded and the other is not there. 255 is the highest effect
  // number; 256 and -1 are out of range.
  struct ListCase {
    int number;
    bool exists, plays;
  } listed[] = {{20, true, true},    {21, false, false}, {22, true, false}, {23, true, false},
                {24, false, false},  {25, false, false}, {255, true, true}, {256, false, false},
                {-1, false, false}};
  for (const ListCase& c : listed) {
    EXPECT_EQ(SoundEffectExists(c.number), c.exists) << c.number;
    EXPECT_EQ(PlaySoundEffect(c.number), c.plays) << c.number;
    // A channel left taken by a failed start would show up here as a count of 1.
    EXPECT_EQ(Playing(), c.plays ? 1 : 0) << c.number;
    StopAllSounds();
  }
  EXPECT_EQ(SoundTrackFile(1), "");
  EXPECT_FALSE(PlayTrack(1));

  gPref[kPrefSound] = 0;
  EXPECT_FALSE(PlaySoundEffect(20)) << "sound off";
}

TEST_F(SoundFixture, InterfaceClickFollowsTheSoundPreferenceAndTheSetting) {
  Sound("long.wav", longWav);
  List("[soundeffects]\r\nsound255=long.wav\r\n");
  // The click is effect 255 and needs both switches at 1; a sound preference of 2 allows no click.
  struct Case {
    int16_t prefSound, click;
    bool plays;
  } cases[] = {{1, 1, true}, {1, 0, false}, {2, 1, false}, {0, 1, false}};
  for (const Case& c : cases) {
    gPref[kPrefSound] = c.prefSound;
    gSettings.QXVInterfaceClick = c.click;
    InterfaceClick();
    EXPECT_EQ(Playing(), c.plays ? 1 : 0) << c.prefSound << " " << c.click;
    StopAllSounds();
  }
}

TEST(UnitSound, FallsBackOnTheSoundOfItsKind) {
  // Class 10 is held fixed in many rows to show the other arguments at work: with move class 7,
  // speed 79 gives 203 and 80 gives 202; with move class 3, size 3 gives 31 and size 4 gives 33.
  // Some classes decide before speed does: class 50 gives 203 even at 90.
  struct Case {
    int unitClass, size, moveClass, speed, sound;
  } cases[] = {
      {44, 3, 7, 9, 84},   {62, 3, 7, 8, 7},    {214, 1, 0, 200, 84}, {253, 1, 0, 0, 7},
      {215, 1, 7, 9, 84},  {223, 1, 7, 1, 7},   {3, 1, 0, 5, 17},     {150, 1, 3, 5, 17},
      {49, 1, 1, 5, 16},   {187, 1, 1, 5, 16},  {188, 1, 3, 5, 16},   {10, 1, 0, 3, 36},
      {10, 1, 5, 3, 38},   {10, 4, 3, 3, 33},   {10, 3, 3, 3, 31},    {47, 1, 7, 90, 83},
      {50, 1, 7, 90, 203}, {60, 1, 7, 90, 203}, {53, 1, 7, 10, 133},  {203, 1, 7, 10, 133},
      {204, 1, 7, 10, 133}, {205, 1, 7, 10, 133}, {221, 1, 7, 10, 133}, {222, 1, 7, 10, 133},
      {10, 1, 7, 79, 203}, {10, 1, 7, 80, 202}, {10, 1, 1, 6, 222},   {10, 1, 2, 7, 34},
      {10, 1, 4, 6, 222},  {10, 1, 8, 0, 34},   {10, 1, 6, 60, 34},
  };
  for (const Case& c : cases)
    EXPECT_EQ(UnitFallbackSound(c.unitClass, c.size, c.moveClass, c.speed), c.sound)
        << "class " << c.unitClass << " size " << c.size << " move " << c.moveClass << " speed " << c.speed;
}

TEST_F(SoundFixture, UnitSoundIsItsOwnOrItsCarriersOrItsKinds) {
  for (const char* name : {"foot.wav", "tracks.wav", "own.wav"}) Sound(name, longWav);
  Sound("broken.wav", "RIFFjunk");
  List("[soundeffects]\r\nsound036=foot.wav\r\nsound033=tracks.wav\r\nsound050=own.wav\r\nsound052=broken.wav\r\n");
  // References into the global unit table, since PlayUnitSound takes a row number and looks the
  // unit up there.
  UnitRec& foot = gUnit[1];
  UnitRec& tank = gUnit[2];
  foot = UnitRec{};
  tank = UnitRec{};
  foot.unitClass = tank.unitClass = 10;
  foot.moveClass = 0;
  // Class 10 with move class 3 and size 5 falls back on sound 33, tracks.wav, while the foot unit
  // with move class 0 falls back on 36, foot.wav. The file that plays thus tells which unit's kind
  // was used.
  tank.moveClass = 3;
  tank.size = 5;
  tank.carrier = -1;
  struct Case {
    const char* name;
    int carrier, tankSound;
    int row;
    const char* file;
  } cases[] = {
      {"a unit on foot", -1, 0, 1, "foot.wav"},
      {"a carried unit sounds like its carrier", 2, 0, 1, "tracks.wav"},
      {"its own listed sound", -1, 50, 2, "own.wav"},
      {"an unlisted own sound falls back", -1, 51, 2, "tracks.wav"},
      {"an own sound that cannot play falls back", -1, 52, 2, "tracks.wav"},
      {"a carrier row out of the table is not followed", 1000, 0, 1, "foot.wav"},
  };
  for (const Case& c : cases) {
    foot.carrier = static_cast<int16_t>(c.carrier);
    // 0 stands for no sound of its own. 51 is not in the list and 52 names a file that cannot be
    // decoded, so both must end at the fallback 33.
    tank.unitSound = static_cast<uint8_t>(c.tankSound);
    PlayUnitSound(c.row);
    EXPECT_EQ(PlayingFile(), c.file) << c.name;
    StopAllSounds();
  }
  // The rows just before and just after the table play nothing.
  PlayUnitSound(-1);
  PlayUnitSound(kUnitRows);
  EXPECT_EQ(Playing(), 0);
  // The fixture does not reset gUnit, so the two rows are cleared here for the tests that follow.
  foot = UnitRec{};
  tank = UnitRec{};
}

TEST_F(SoundFixture, VolumesFollowTheBattleLevelAndTheVolumePreference) {
  struct Case {
    int16_t level;
    int32_t music, effect;
  } cases[] = {{0, -2400, -1800}, {1, -1950, -1350}, {2, -1500, -900}, {3, -1050, -450},
               {4, -600, 0},      {7, -600, 0},      {-1, -600, 0}};
  // Each level from 0 to 4 adds 450, and music lies 600 below effects: level 2 gives -1800 + 2 *
  // 450 = -900 for an effect and -1500 for music. Levels outside 0 to 4 count as 4.
  for (const Case& c : cases) {
    gPref[kPrefSoundVolume] = c.level;
    EXPECT_EQ(SoundStartVolume(true), c.music) << c.level;
    EXPECT_EQ(SoundStartVolume(false), c.effect) << c.level;
  }
  struct Mixer {
    int32_t volume;
    int mixer;
  } mixer[] = {{0, 128}, {50, 128}, {-600, 64}, {-1800, 16}, {-2400, 8}, {-10000, 0}, {-20000, 0}};
  // Every 600 down halves the mixer's volume: 128 at 0, 64 at -600, 16 at -1800, 8 at -2400.
  // Values above 0 are held at 128, and -10000 or less is silence.
  for (const Mixer& m : mixer) EXPECT_EQ(AudioMixerVolume(m.volume), m.mixer) << m.volume;

  Sound("long.wav", longWav);
  List("[soundeffects]\r\nsound010=long.wav\r\n[soundtracks]\r\ntrack01=long.wav\r\n");
  gPref[kPrefSoundVolume] = 0;
  ASSERT_TRUE(PlaySoundEffect(10));
  EXPECT_EQ(LastSoundVolume, -1800);
  ASSERT_TRUE(PlayTrack(1));
  EXPECT_EQ(LastSoundVolume, -2400);
  gPref[kPrefSoundVolume] = 3;
  ApplyMusicVolume();
  // Only the music channel is moved to the new level, -2400 + 3 * 450 = -1050.
  EXPECT_EQ(SoundChannels[MusicChannel].volume, -1050);
  EXPECT_EQ(SoundChannels[0].volume, -1800) << "effects keep the volume they started at";
}

TEST_F(SoundFixture, TheSoundtrackGoesRoundTracksOneToNine) {
  const std::string track = QuietWav(1);
  struct Case {
    const char* name;
    // One digit each, because the key is built below as "track0" plus the number.
    std::set<int> named;  // tracks 0..9 the list names
    std::set<int> broken;
    // CurrentTrack before and after NextTrack. It moves on even when nothing plays: from 0, twelve
    // tries ending at 2 add up as 1 to 9, one spent at 10, then 1 and 2.
    int32_t from, to;
    bool playing;
  } cases[] = {
      {"after track 9 comes track 1", {1, 2, 3, 4, 5, 6, 7, 8, 9}, {}, 9, 1, true},
      {"the next track", {1, 2, 3, 4, 5, 6, 7, 8, 9}, {}, 3, 4, true},
      {"missing tracks are skipped", {3}, {}, 0, 3, true},
      {"tracks that cannot be decoded are skipped", {1, 2}, {1}, 0, 2, true},
      {"round again to the one track there is", {9}, {}, 9, 9, true},
      {"an out-of-range current track starts at 1", {1, 5}, {}, 12, 1, true},
      {"tracks 0 and 10 are never played; twelve tries", {0}, {}, 0, 2, false},
      {"no tracks at all", {}, {}, 0, 2, false},
  };
  for (const Case& c : cases) {
    std::string list = "[soundtracks]\r\n";
    for (int t : c.named) {
      const std::string file = "t" + std::to_string(t) + ".wav";
      // Each named file is written again for its case, so the broken t1.wav of one case does not
      // spoil a later one. Files left from earlier cases do not matter, as the list no longer
      // names them.
      Sound(file, c.broken.count(t) ? std::string("RIFFjunk") : track);
      list += "track0" + std::to_string(t) + "=" + file + "\r\n";
    }
    List(list);
    CurrentTrack = c.from;
    NextTrack();
    EXPECT_EQ(CurrentTrack, c.to) << c.name;
    EXPECT_EQ(MusicChannel != -1, c.playing) << c.name;
    EXPECT_EQ(Playing(), c.playing ? 1 : 0) << c.name;
    EXPECT_EQ(PlayingFile(), c.playing ? "t" + std::to_string(c.to) + ".wav" : "") << c.name;
    StopAllSounds();
    // Stopping everything must also forget the music channel, or the next case would start with a
    // stale one.
    EXPECT_EQ(MusicChannel, -1);
  }
}

TEST_F(SoundFixture, TheSoundtrackFollowsWhetherItIsWanted) {
  Sound("one.wav", longWav);
  Sound("two.wav", longWav);
  Sound("long.wav", longWav);
  List("[soundeffects]\r\nsound010=long.wav\r\n[soundtracks]\r\ntrack01=one.wav\r\ntrack02=two.wav\r\n");

  KeepMusicPlaying();
  EXPECT_EQ(MusicChannel, -1) << "not wanted";
  MusicWanted = 1;
  // Any value but 1 would do; it shows that KeepMusicPlaying starts over and does not carry on
  // from the current track.
  CurrentTrack = 5;
  KeepMusicPlaying();
  ASSERT_NE(MusicChannel, -1);
  EXPECT_EQ(CurrentTrack, 1) << "the soundtrack starts with track 1";
  EXPECT_EQ(SoundChannels[MusicChannel].file, "one.wav");
  KeepMusicPlaying();
  EXPECT_EQ(Playing(), 1) << "a playing soundtrack is left alone";

  // A new track replaces the one playing.
  EXPECT_TRUE(PlayTrack(2));
  EXPECT_EQ(PlayingFile(), "two.wav");
  // PlayTrack leaves CurrentTrack alone; moving it is left to NextTrack.
  EXPECT_EQ(CurrentTrack, 1);

  // The end of a track starts the next one, and after the last comes the first.
  struct End {
    int32_t track;
    const char* file;
  } ends[] = {{2, "two.wav"}, {1, "one.wav"}};
  // CurrentTrack is still 1 although track 2 is playing, so the first end leads to track 2 again.
  // From 2 the unlisted tracks are passed over and the second end comes round to 1.
  for (const End& e : ends) {
    AudioNoteChannelEnded(MusicChannel);
    ServiceMessages();
    ASSERT_NE(MusicChannel, -1);
    EXPECT_EQ(CurrentTrack, e.track);
    EXPECT_EQ(PlayingFile(), e.file);
  }

  // When no track follows, the soundtrack's channel is let go for good: an
  // effect that takes it is not stopped as music.
  List("[soundeffects]\r\nsound010=long.wav\r\n");
  // Kept because MusicChannel is -1 once the end has been handled, and the effect below must be
  // seen to take this very channel.
  const int last = MusicChannel;
  AudioNoteChannelEnded(last);
  ServiceMessages();
  EXPECT_EQ(MusicChannel, -1);
  ASSERT_TRUE(PlaySoundEffect(10));
  EXPECT_EQ(SoundChannels[last].state, kChannelPlaying);
  // StopMusic goes by MusicChannel, now -1, so the effect in the old music channel plays on.
  StopMusic();
  EXPECT_EQ(PlayingFile(), "long.wav");
  List("[soundeffects]\r\nsound010=long.wav\r\n[soundtracks]\r\ntrack01=one.wav\r\ntrack02=two.wav\r\n");

  struct Off {
    const char* name;
    int16_t prefMusic;
    uint8_t wanted;
  } offs[] = {{"music switched off", 0, 1}, {"no longer wanted", 1, 0}};
  // Music is first running with both switches on, then one is turned off, which shows that either
  // alone is enough to stop it.
  for (const Off& o : offs) {
    StopAllSounds();
    gPref[kPrefMusic] = 1;
    MusicWanted = 1;
    KeepMusicPlaying();
    ASSERT_NE(MusicChannel, -1) << o.name;
    gPref[kPrefMusic] = o.prefMusic;
    MusicWanted = o.wanted;
    KeepMusicPlaying();
    EXPECT_EQ(MusicChannel, -1) << o.name;
    EXPECT_EQ(Playing(), 0) << o.name;
  }
  gPref[kPrefMusic] = 0;
  // The preference alone refuses here: the volume test plays a track with MusicWanted at 0.
  EXPECT_FALSE(PlayTrack(1)) << "music off";
}

TEST_F(SoundFixture, WithoutADeviceNothingPlaysAndNothingFails) {
  Sound("long.wav", longWav);
  List("[soundeffects]\r\nsound010=long.wav\r\n[soundtracks]\r\ntrack01=long.wav\r\n");
  AudioCloseDevice();
  EXPECT_FALSE(PlaySoundEffect(10));
  EXPECT_FALSE(PlayTrack(1));
  EXPECT_EQ(Playing(), 0);
  // The file is there, so nullptr comes from the closed device.
  EXPECT_EQ(AudioLoadChunk("game data\\sounds\\long.wav"), nullptr);

  // The window layer shutting SDL down takes the device away under the
  // mixer; sound starts again once the channels are reset.
  ResetSoundChannels();
  // ResetSoundChannels has opened the device again, so the same effect now plays.
  ASSERT_TRUE(PlaySoundEffect(10));
  StopWindowLayer();
  EXPECT_FALSE(AudioDeviceOpen());
  EXPECT_FALSE(PlaySoundEffect(10));
  // Must get through with the device already gone, as happens when the window layer is stopped
  // first.
  StopAllSounds();
  // The window layer has to be back before the channels are reset, the same order as in SetUp.
  ASSERT_EQ(StartWindowLayer(nullptr, "sound test", 0, nullptr), 1);
  ResetSoundChannels();
  EXPECT_TRUE(PlaySoundEffect(10));
}

}  // namespace
