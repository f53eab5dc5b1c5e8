// Timed waits that keep the window answering.
#pragma once

#include <cstdint>

// Waits up to ms milliseconds, servicing messages, and returns early on a key
// or a click.
void WaitForInput(uint32_t ms);
