// The cutscene player arrives with the picture decoder; until then the intro
// is passed over.
#include "shell/cutscene.h"

void PlayCutscene(const char*) {}
