// The sound list, "\game data\sounds\SOUNDS.INI": which file of "game
// data\sounds\" plays as effect n (section "soundeffects", keys
// "sound000".."sound255") and as soundtrack n (section "soundtracks", keys
// "track01".."track09"). A rule that picks a sound asks the list; playing is
// the screen side's (shell/sound.h).
#pragma once

#include <string>

// The game path of the sound list.
extern const char* const kSoundList;

// Whether the list names a usable file for effect n.
bool SoundEffectExists(int n);
// The list's file for effect n or track n, "" when it names none. A listed
// value is used only when it is a plain file name inside the sounds folder.
std::string SoundEffectFile(int n);
std::string SoundTrackFile(int n);
// Whether a listed value may be used as a file of the sounds folder: not
// empty, not "NONEFOUND", no folder separator, drive or "..".
bool PlainSoundFileName(const std::string& value);
