#include "ai/pick_lists.h"

#include <algorithm>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "flow/tables.h"
#include "platform/gamepath.h"
#include "core/hex_geometry.h"

const int32_t DefaultPlan[kPlanValues] = {
    1,  6,   7,   1600, 20,  0,  0,  0,  39,  4,    // 0..9
    0,  0,   0,   0,    0,   0,  37, 63, 41,  65,   // 10..19
    0,  4,   43,  0,    2500, 10, 2, 30, 33,  18,   // 20..29
    0,  19,  0,   20,   29,  0,  20, 49, 55,  600,  // 30..39
    50, 56,  1000, 51,  57,  1500, 47, 53, 1500, 0, // 40..49
    0,  0,   0,   0,    0,   0,  0,  0,  0,   0,    // 50..59
    0,  0,   0,   0,    9,   300, 0, 0,  0,   0,    // 60..69
    0,  0,   2,   850,  0,   0,  0,  0,  0,   0,    // 70..79
    0,  15,  0,   0,    0,   0,  0,  0,  150, 150,  // 80..89
    31, 0,   0,   0,    81,  0,  0,  0,  34,  0,    // 90..99
    17, 500, 0,   0,    0,   0,  0,  0,  0,   80,   // 100..109
    0,  46,  45,  0,    30,  35, 0,  8,  16,  0,    // 110..119
    0,  0,   30,  60,   0,   0,  3,  21, 0,   300,  // 120..129
    0,  0,   0,   0,    0,   0,  0,  0,  0,   2,    // 130..139
    32, 0,   42,  0,    0,   0,                     // 140..145
};

const int32_t Nation40Plan[kPlanValues] = {
    6,   503, 31,  1000, 20,  0,   0,   0,   501, 519,  // 0..9
    520, 750, 70,  0,    0,   0,   519, 125, 500, 23,   // 10..19
    0,   2,   0,   0,    0,   0,   0,   216, 241, 241,  // 20..29
    0,   0,   0,   0,    504, 500, 0,   0,   0,   0,    // 30..39
    0,   0,   0,   0,    0,   0,   0,   0,   0,   0,    // 40..49
    0,   0,   0,   0,    0,   0,   0,   0,   0,   183,  // 50..59
    200, 0,   0,   0,    26,  1000, 0,  0,   0,   0,    // 60..69
    0,   0,   0,   0,    0,   0,   0,   0,   0,   0,    // 70..79
    0,   183, 0,   0,    0,   0,   0,   0,   150, 150,  // 80..89
    226, 225, 231, 266,  81,  171, 0,   0,   236, 234,  // 90..99
    262, 500, 0,   0,    0,   0,   0,   0,   0,   0,    // 100..109
    0,   0,   0,   0,    0,   175, 206, 513, 511, 509,  // 110..119
    509, 60,  70,  60,   60,  60,  6,   505, 517, 300,  // 120..129
    0,   0,   0,   505,  516, 0,   0,   0,   0,   5,    // 130..139
    103, 0,   206, 0,    0,   0,                        // 140..145
};

namespace {

constexpr int kSelectorLines = 99;
constexpr int kIndexLines = 300;

// The next line of the file without its line end; false at the end of the
// file. A line longer than the buffer is read to its end and cut.
bool ReadLine(FILE* f, char* line, size_t size) {
  if (!std::fgets(line, static_cast<int>(size), f)) return false;
  const size_t n = std::strlen(line);
  if (n > 0 && line[n - 1] != '\n' && !std::feof(f)) {
    int c;
    while ((c = std::fgetc(f)) != EOF && c != '\n') {
    }
  }
  return true;
}

// The first count decimal numbers of the line, each after optional spaces;
// false when one is missing. Values beyond 32 bits are held at the nearest
// 32-bit value instead of wrapping.
bool LineNumbers(const char* line, int32_t* values, int count) {
  const char* p = line;
  for (int i = 0; i < count; ++i) {
    char* end = nullptr;
    const long long v = std::strtoll(p, &end, 10);
    if (end == p) return false;
    values[i] = static_cast<int32_t>(v < INT32_MIN ? INT32_MIN : v > INT32_MAX ? INT32_MAX : v);
    p = end;
  }
  return true;
}
bool LineNumber(const char* line, int32_t* value) { return LineNumbers(line, value, 1); }

}  // namespace

int16_t ReadPickListSelector(int16_t nation, int16_t opponent) {
  if (nation < 1 || nation > 99 || opponent < 1 || opponent > kSelectorLines) return 0;
  char name[64];
  std::snprintf(name, sizeof name, "game data\\picklists\\PK2%3.3d00.dat", nation);
  FILE* f = OpenGameFile(name, "rb");
  if (!f) return 0;
  int32_t selector = 0;
  char line[128];
  for (int n = 1; n <= opponent && ReadLine(f, line, sizeof line); ++n) {
    int32_t v;
    if (LineNumber(line, &v)) selector = v;
  }
  std::fclose(f);
  return static_cast<int16_t>(selector);
}

int16_t FindPickList(int16_t nation, int16_t opponent) {
  const int16_t selector = ReadPickListSelector(nation, opponent);
  char name[64];
  // The name has room for the widest 16-bit values, so a damaged selector
  // only names a file that does not exist.
  std::snprintf(name, sizeof name, "game data\\picklists\\PK%3.3d%3.3d.dat", nation, selector);
  FILE* f = OpenGameFile(name, "rb");
  if (!f) return 1;
  int16_t plan = 1;
  char line[128];
  for (int n = 0; n < kIndexLines && ReadLine(f, line, sizeof line); ++n) {
    int32_t v[5];
    if (!LineNumbers(line, v, 5)) break;
    if (DateInRange(static_cast<int16_t>(v[0]), static_cast<int16_t>(v[1]), static_cast<int16_t>(v[2]),
                    static_cast<int16_t>(v[3]))) {
      plan = static_cast<int16_t>(v[4]);
      break;
    }
  }
  std::fclose(f);
  return plan;
}

void LoadPurchasePlan(int nation, int planNumber) {
  std::memcpy(Plan, DefaultPlan, sizeof Plan);
  char name[64];
  std::snprintf(name, sizeof name, "game data\\picklists\\P%3.3d%4.4d.dat", nation, planNumber);
  FILE* f = OpenGameFile(name, "rb");
  if (!f) return;
  char line[128];
  for (int n = 0; n < kPlanValues && ReadLine(f, line, sizeof line); ++n) {
    int32_t v;
    // The purchase adds draws and a few thousand points to plan values and
    // doubles some; far past any budget, a value is held where those sums
    // still fit an int.
    if (LineNumber(line, &v)) Plan[n] = std::clamp(v, -kMostPlanValue, kMostPlanValue);
  }
  std::fclose(f);
}
