#include "core/turn_events.h"

uint8_t RecorderEnabled = 1;
