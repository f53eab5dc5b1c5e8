// The home map edges as a table of pairs: each rule's anchor, the eastern
// rule, the random edges of the irregular wars, the pairs no rule names, the
// sides fixed by hand and edges that came in equal.
#include "location_fixture.h"

namespace {

// Edge 0 is the left side of the map and 1 the right. The two expected edges are opposite in every
// row, even where the starting edges are equal.
struct EdgeCase {
  const char* why;
  int p1, p2;
  int start1, start2;  // HomeEdge before
  int draw;            // R(100) for a random edge, -1 none
  int edge1, edge2;
};

class MapEdgesTest : public LocationTest {};

TEST_F(MapEdgesTest, EdgesFollowTheRulesInOrder) {
  // Several pairs stand in both player orders. Russia and Japan give 1, 0 either way, which puts
  // Russia left as player 2 and right as player 1. For the random edges a draw above 50 puts the
  // anchor right: 51 gives the Marines edge 1, 50 gives them edge 0.
  const EdgeCase cases[] = {
      {"Germany against Russia: the German rule comes first, Germany left", 44, 11, 0, 1, -1, 0, 1},
      {"Germany against the U.S. Army: Germany right", 12, 44, 0, 1, -1, 0, 1},
      {"Iraq against Iran: Iraq left", 17, 10, 1, 0, -1, 0, 1},
      {"Iraq against anyone else: Iraq right", 17, 64, 0, 1, -1, 1, 0},
      {"Russia as player 2 against Japan: Russia left", 5, 11, 0, 1, -1, 1, 0},
      {"Russia as player 1 against Japan: Russia right", 11, 5, 0, 1, -1, 1, 0},
      {"Russia against China: left", 14, 11, 0, 1, -1, 1, 0},
      {"U.S. Marines against North Vietnam: right above 50", 13, 23, 0, 1, 51, 1, 0},
      {"... left at 50", 23, 13, 0, 1, 50, 1, 0},
      {"the Marines are the anchor before the Army", 12, 13, 0, 1, -1, 1, 0},
      {"Israel against Egypt: right", 4, 1, 0, 1, -1, 1, 0},
      {"Israel against the PLO: a random edge", 8, 4, 0, 1, 99, 0, 1},
      {"Britain against Argentina: left", 7, 45, 1, 0, -1, 0, 1},
      {"France against Algeria: a random edge", 6, 50, 0, 1, 0, 0, 1},
      {"Poland against Russia: the Russian rule comes first, Russia right", 2, 11, 1, 0, -1, 0, 1},
      {"DDR against Hungary: the eastern rule, DDR left", 36, 38, 1, 0, -1, 0, 1},
      {"DDR against Britain: the British rule comes first, Britain left", 36, 7, 0, 1, -1, 1, 0},
      {"Japan as player 1 puts the eastern anchor left", 5, 37, 0, 1, -1, 1, 0},
      {"... as player 2 it does not", 37, 5, 0, 1, -1, 1, 0},
      {"Ukraine against Sweden: the Ukraine rule, right", 79, 66, 0, 1, -1, 1, 0},
      {"Japan against Korea's south: always right", 20, 5, 0, 1, -1, 0, 1},
      {"Sweden against Finland: Sweden left", 66, 65, 1, 0, -1, 0, 1},
      {"Sweden against Norway: right", 29, 66, 0, 1, -1, 0, 1},
      {"Spain against Italy: no rule, player 1 keeps its edge", 33, 34, 1, 1, -1, 1, 0},
      {"... and its left edge", 33, 34, 0, 0, -1, 0, 1},
  };
  for (const EdgeCase& c : cases) {
    SCOPED_TRACE(c.why);
    gScenario.Nation[0] = static_cast<uint8_t>(c.p1);
    gScenario.Nation[1] = static_cast<uint8_t>(c.p2);
    gScenario.HomeEdge[0] = static_cast<uint8_t>(c.start1);
    gScenario.HomeEdge[1] = static_cast<uint8_t>(c.start2);
    // Only rows with a draw queue a value. In the others the queue is empty from the start, so the
    // count checked below can reveal a missed draw only for the random edges.
    if (c.draw >= 0) Queue({c.draw});
    SetMapEdges();
    EXPECT_EQ(QueuedRandomValues(), 0) << "the random edge draws once";
    // A failed expectation does not end the loop, so a value left unused is dropped here, or the
    // next row would draw it.
    QueueRandomValues(nullptr, 0);
    EXPECT_EQ(gScenario.HomeEdge[0], c.edge1);
    EXPECT_EQ(gScenario.HomeEdge[1], c.edge2);
  }
}

// The first table row shows this pair coming out as 0, 1, and the Spain rows show equal edges
// being parted. Both staying 1 means that neither happens once the sides are fixed.
TEST_F(MapEdgesTest, SidesFixedByHandStayAsTheyAre) {
  gScenario.Nation[0] = 44;
  gScenario.Nation[1] = 11;
  gScenario.HomeEdge[0] = 1;
  gScenario.HomeEdge[1] = 1;
  MapSidesFixed = 1;
  SetMapEdges();
  EXPECT_EQ(gScenario.HomeEdge[0], 1);
  EXPECT_EQ(gScenario.HomeEdge[1], 1);
}

}  // namespace
