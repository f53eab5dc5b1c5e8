// One movement decision of a computer unit and at most one step of it: fire
// first where it pays, halt, follow the formation's way-points, a boat or
// barge route, the formation leader, the target or the objective, then one
// hex along the path found to the destination.
#pragma once

// 1 when the unit moved a hex (or walked part of a way-point path), else 0.
int ComputerMoveUnit(int unit);
