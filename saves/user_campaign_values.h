// The few values of the user campaign record (UserCampaignRec, saves/
// tables.h) that the campaign steps shared by every campaign kind read: the
// current node's point limits, the points divisor and the score levels of
// the final verdict. The record is little-endian at fixed offsets; a node
// outside 0..998 reads as node 0.
#pragma once

#include <cstdint>

// Purchase points of the node's extra purchase: 0 the normal rule, positive
// a cap, negative exactly that many.
int32_t UserNodeSupportPoints();
// Campaign points after the node's battle, by the same sign rule.
int32_t UserNodeBuyPoints();
// Points left in the pool per point of final score; 0 not counted.
uint16_t UserPointsDivisor();
void SetUserPointsDivisor(uint16_t divisor);
// Score levels 0..3: marginal loss, draw, marginal victory, decisive
// victory.
uint16_t UserVictoryLevel(int level);
// A limit of the record applied to points: a positive limit caps them, a
// negative one sets them, 0 leaves them.
int32_t ApplyNodeLimit(int32_t points, int32_t limit);
