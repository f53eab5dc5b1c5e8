/*
 * Overwrites entry 9 of six text colour tables from a fixed list; nothing is kept of the former
 * colours, so a caller that needs them back must save them first.
 */
#include "screens/colour_schemes.h"

#include <cstdint>

#include "shell/palette.h"

namespace {

void SetScheme(const uint8_t (&inks)[6]) {
  for (int t = 0; t < 6; ++t) TextColours[t][9] = inks[t];
}

}  // namespace

void SetColourScheme1() { SetScheme({11, 10, 14, 15, 13, 118}); }
void SetColourScheme2() { SetScheme({13, 13, 14, 15, 11, 118}); }
void SetColourScheme3() { SetScheme({243, 242, 241, 0, 118, 15}); }
void SetColourScheme4() { SetScheme({11, 11, 14, 15, 13, 118}); }
void SetColourScheme5() { SetScheme({99, 99, 40, 118, 241, 14}); }
void SetColourScheme6() { SetScheme({40, 40, 99, 118, 241, 14}); }
void SetColourScheme7() { SetScheme({118, 118, 240, 125, 241, 14}); }
void SetColourScheme8() { SetScheme({240, 240, 241, 243, 118, 15}); }
