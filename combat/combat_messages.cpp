/*
 * Passes the ink to the presenter, cut to one byte.
 */
#include "combat/combat_messages.h"

#include "core/presenter.h"

void SetTextInk(int colour) { Present().TextInk(static_cast<uint8_t>(colour)); }
