// Until the air transport and observation flight rules exist the two air
// lists of the mission screen are empty: the screen then says that no unit
// is available, and nothing can be plotted from them.
#include "screens/air_pickers.h"

int LandingZonePicker(int, int, int, int) { return 0; }

int ObservationAreaPicker(int, int, int, int) { return 0; }
