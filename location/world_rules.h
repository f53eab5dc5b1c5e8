// The rest-of-world rules of the battle location, in two tables run one
// after the other: rules 1 to 14 (world_rules.cpp) and 15 to 38
// (closing_rules.cpp). Only the location pickers include this.
#pragma once

#include <cstdint>

#include "location/location_rules.h"

namespace loc {

struct WorldRule {
  int8_t number;
  NationSet nations;  // the rule applies when the pair has one of these
  NationSet skip;     // ... unless the other nation is one of these
  bool whileNegative; // only while no earlier rule has chosen
  bool returns;       // the rule's result is the pick's
  void (*apply)(PickRec& p, int16_t other);
  bool notInEditor = false;  // the map editor program has no such rule
};

extern const WorldRule kOpeningRules[];
extern const int kOpeningRuleCount;

// Rule 9, which rule 36 applies a second time.
void Thailand(PickRec& p, int16_t other);

// The Namib desert, or the hills of Namibia: 72 when a draw is below
// hillsFrom, else 174.
int16_t NamibDesert(int hillsFrom);

// The lowlands of South China and of Taiwan: 116 or 101, the jungle hills,
// the highlands; then villages, a town and a city.
struct SubtropicalNames {
  SettlementNames settlements;
  bool twoDraws;   // South China's ladder of two draws; Taiwan's single draw
  int urbanAbove;  // the city's chance
};
int16_t SubtropicalLowlands(const SubtropicalNames& n, int hamlets, int16_t highlands);

}  // namespace loc
