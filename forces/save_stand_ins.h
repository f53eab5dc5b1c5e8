// Campaign points that saved games carry whole, held here until the campaign
// subsystem provides them.
#pragma once

#include <cstdint>

#include "forces/leaders.h"
#include "forces/type_caches.h"
#include "forces/unit_creation.h"
#include "forces/unit_slots.h"

extern int32_t gMoney;      // campaign points
extern int32_t gMoney2[2];  // per-side copy of gMoney in the e-mail campaign
