// Timed waits that keep the window answering and the hover highlight current.
// Both return at once while ScreenUpdatesOn is 0.
#pragma once

#include <cstdint>

// Waits ms milliseconds, servicing messages as they come and keeping the
// hover highlight; messages are serviced at least once, also for 0. Between
// them it waits for the window's events, so a pause costs no processor.
void WaitMs(uint32_t ms);
// Waits up to ms milliseconds for a key or a left or right click. A key that
// ends the wait is consumed; a click stays in InputState for the caller, and
// a press on a menu item waits as its pending click for the next poll.
void WaitForInput(uint32_t ms);
