#include "forces/nation_tables.h"

// Until the per-nation and dated pictures are in, every nation shows the
// generic picture of its kind; tags are 9700 above the battle-screen picture.
uint16_t NationPictureIndex(int16_t, int16_t kind) {
  switch (kind) {
    case 1: return 228;
    case 2: return 9700 + 43;
    case 3: return 43;
    default: return 65535;
  }
}
