// The home edges by rules, one row each, tried in order: the first rule whose
// anchor nation is in the pair places the anchor, and the other nation takes
// the other edge.
#include "location/map_edges.h"

#include "flow/tables.h"
#include "location/location_rules.h"
#include "core/random.h"

namespace {

using loc::NationSet;

enum class EdgeRule : uint8_t {
  kRightAgainst,  // right when the pair has one of the list, a random edge
                  // when it has one of the random list, else left
  kLeftAgainst,   // left against the list, else right
  kEastern,       // left when player 1 is Japan or North Korea, player 2
                  // North Korea, or the pair has one of the list; else right
  kAlwaysRight,
};

struct MapEdgeRule {
  int8_t number;
  NationSet anchors;  // the first of these in the pair is the anchor
  EdgeRule kind;
  NationSet list;
  NationSet randomAgainst;
};

// The insurgent and colonial wars, fought across no front.
constexpr NationSet kIrregularWars = {23, 50, 26, 22, 8, 88, 72};

constexpr MapEdgeRule kMapEdgeRules[] = {
    {1, {44}, EdgeRule::kRightAgainst,
     {6, 33, 19, 20, 53, 75, 73, 34, 13, 12, 28, 27, 7, 30, 48, 59, 83, 84, 85, 86, 82, 31}, {}},
    {2, {17}, EdgeRule::kLeftAgainst, {10}, {}},
    {3, {11}, EdgeRule::kEastern, {14, 20}, {}},
    {4, {13, 12}, EdgeRule::kRightAgainst, {5, 6, 33, 34, 28, 27, 7, 19, 30, 48, 59, 83, 84, 85, 86, 82, 67, 54, 14},
     kIrregularWars},
    {5, {4}, EdgeRule::kRightAgainst,
     {1, 40, 47, 6, 33, 34, 13, 12, 19, 28, 27, 7, 30, 49, 48, 59, 83, 84, 85, 86, 82, 90}, {8}},
    {6, {7}, EdgeRule::kRightAgainst,
     {33, 14, 19, 20, 75, 73, 30, 40, 28, 27, 1, 13, 12, 49, 48, 59, 83, 84, 85, 86, 82, 6}, kIrregularWars},
    {7, {6}, EdgeRule::kRightAgainst, {33, 73, 30, 48, 59, 83, 84, 85, 86, 82, 45}, kIrregularWars},
    {8, {2}, EdgeRule::kEastern, {20, 79, 11, 43, 39, 87, 14}, {}},
    {9, {36}, EdgeRule::kEastern, {2, 11, 43, 39, 38, 87, 79, 14}, {}},
    {10, {37}, EdgeRule::kEastern, {2, 11, 43, 39, 87, 79, 14}, {}},
    {11, {38}, EdgeRule::kEastern, {2, 11, 43, 39, 87, 79, 14}, {}},
    {12, {39}, EdgeRule::kEastern, {2, 11, 43, 87, 79, 14}, {}},
    {13, {87}, EdgeRule::kEastern, {2, 11, 43, 39, 79, 14}, {}},
    {14, {79}, EdgeRule::kEastern, {11, 43, 14}, {}},
    {15, {5}, EdgeRule::kAlwaysRight, {}, {}},
    {16, {66}, EdgeRule::kLeftAgainst, {65, 79, 11}, {}},
};

uint8_t RandomEdge() { return RandomBelow(100) > 50 ? 1 : 0; }

// The anchor's edge under its rule.
uint8_t AnchorEdge(const MapEdgeRule& rule, int p1, int p2, int other) {
  const bool pairHasListed = rule.list.Has(p1) || rule.list.Has(p2);
  switch (rule.kind) {
    case EdgeRule::kRightAgainst:
      if (pairHasListed) return 1;
      if (rule.randomAgainst.Has(p1) || rule.randomAgainst.Has(p2)) return RandomEdge();
      return 0;
    case EdgeRule::kLeftAgainst: return rule.list.Has(other) ? 0 : 1;
    case EdgeRule::kEastern:
      // Japan counts only as player 1.
      return p1 == 5 || p1 == 19 || p2 == 19 || pairHasListed ? 0 : 1;
    case EdgeRule::kAlwaysRight: return 1;
  }
  return 0;
}

}  // namespace

void SetMapEdges() {
  if (MapSidesFixed) return;
  const int p1 = gScenario.Nation[0], p2 = gScenario.Nation[1];
  uint8_t* edge = gScenario.HomeEdge;
  bool placed = false;
  for (const MapEdgeRule& rule : kMapEdgeRules) {
    int anchor = -1;
    for (int i = 0; i < rule.anchors.count && anchor < 0; ++i)
      if (rule.anchors.codes[i] == p1 || rule.anchors.codes[i] == p2) anchor = rule.anchors.codes[i];
    if (anchor < 0) continue;
    const int other = p1 == anchor ? p2 : p1;
    const uint8_t e = AnchorEdge(rule, p1, p2, other);
    const int anchorSide = p1 == anchor ? 0 : 1;
    edge[anchorSide] = e;
    edge[1 - anchorSide] = e == 1 ? 0 : 1;
    placed = true;
    break;
  }
  if (!placed) edge[1] = edge[0] == 1 ? 0 : 1;
  if (edge[0] == edge[1]) {
    edge[0] = 0;
    edge[1] = 1;
  }
}
