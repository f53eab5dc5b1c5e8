#pragma once
// Plays a picture or film full screen until it ends or a key stops it.
void PlayCutscene(const char* gamePath);
