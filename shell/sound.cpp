// The game is silent until the sound player arrives: no channel ever plays.
#include "shell/sound.h"

void ResetSoundChannels() {}
void StopAllSounds() {}
void HandleChannelEvents(int) {}
void InterfaceClick() {}
