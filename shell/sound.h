// Sound effects and music on 21 channels.
#pragma once

void ResetSoundChannels();
void StopAllSounds();
// A channel's sound has ended (message 1034 + channel).
void HandleChannelEvents(int channel);
// The interface click of a pressed button.
void InterfaceClick();
