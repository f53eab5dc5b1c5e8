// The turn recorder's writing half: what the rules record while a turn is
// played, as bytes in the recorder streams.
#pragma once

#include <cstdint>

// 0 when the memory pool is too small to keep the recorder's streams: then
// nothing is recorded and no turn can be replayed.
extern uint8_t RecorderEnabled;
