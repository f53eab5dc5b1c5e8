// At the end of a side's turn every formation and unit of that side is rated
// for its contact with its commander: 2 in contact (close by or in sight), 1
// by radio, 0 out of contact. Units out of contact recover worse from
// suppression, and the orders and mission screens read the ratings.
#pragma once

#include <cstdint>

void UpdateCommandContact(int side);
// The distance a radio link must beat in a leader's rating roll: 10, 5 from
// 1970, 3 from 2000, 5 more for the nations of poorly equipped forces.
int RadioThreshold(int side);

enum ContactRating : uint8_t { kOutOfContact = 0, kRadioContact = 1, kInContact = 2 };
