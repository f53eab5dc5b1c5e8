// The computer's smoke missions and the approach and exit directions of its
// aircraft.
#pragma once

// An aircraft's ApproachDirection and ExitDirection for its mission hex.
// Stand-in: leaves both as they are.
void SetAirApproachDirections(int unit);
