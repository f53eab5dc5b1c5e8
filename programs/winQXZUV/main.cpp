// winQXZUV: the game. It takes no arguments and works in the current folder,
// which is the game folder.
#include "game/startup.h"

int main() { return WinMain(nullptr, nullptr, "", 1); }
