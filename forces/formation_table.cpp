#include "forces/formation_table.h"

FormationRec gForm[kFormationRows];

const char* FormationLetterName(int row) {
  static char text[5];
  text[0] = '\0';
  if (row < 0 || row >= kFormationRows || !gForm[row].inUse) return text;
  const int n = gForm[row].letterNumber;
  if (n < 0 || n >= kFormationRows) return text;
  const int hi = n / 26, lo = n % 26;
  int i = 0;
  if (hi > 0) text[i++] = static_cast<char>(64 + hi);
  text[i++] = static_cast<char>(65 + lo);
  text[i] = '\0';
  return text;
}
