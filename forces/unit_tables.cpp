#include "forces/unit_tables.h"

#include <array>
#include <initializer_list>

UnitRec gUnit[kUnitRows];
int16_t gUnitRowCount = 0;

namespace {

// A run of classes first..last (inclusive) that share one value.
struct ClassRun {
  int first, last;
};

using ClassTable = std::array<uint8_t, 256>;

constexpr void Fill(ClassTable& table, uint8_t value, std::initializer_list<ClassRun> runs) {
  for (const ClassRun& run : runs)
    for (int k = run.first; k <= run.last; ++k) table[k] = value;
}

constexpr ClassTable MakeKinds() {
  ClassTable t{};
  for (uint8_t& k : t) k = 4;  // infantry unless listed
  Fill(t, 1, {{0, 0}, {11, 15}, {17, 19}, {21, 22}, {30, 30}, {35, 39}, {44, 44}, {50, 50},
              {52, 53}, {57, 57}, {59, 59}, {62, 62}, {102, 108}, {128, 132}, {134, 135},
              {137, 139}, {159, 159}, {175, 175}, {203, 205}, {214, 215}, {221, 223}, {253, 253}});
  Fill(t, 2, {{23, 25}, {32, 34}, {41, 41}, {47, 47}, {120, 127}, {133, 133}, {136, 136},
              {217, 217}, {219, 220}, {237, 239}, {245, 245}, {251, 251}});
  Fill(t, 3, {{5, 6}, {8, 9}, {16, 16}, {151, 154}, {157, 158}, {184, 184}, {196, 196},
              {200, 202}, {236, 236}, {252, 252}, {255, 255}});
  Fill(t, 5, {{2, 2}, {4, 4}, {7, 7}, {29, 29}, {165, 165}, {176, 177}, {193, 194}, {206, 209},
              {212, 213}, {244, 244}, {254, 254}});
  Fill(t, 6, {{26, 28}, {42, 42}, {48, 48}, {56, 56}, {60, 61}, {109, 109}, {167, 167},
              {180, 183}});
  Fill(t, 7, {{10, 10}, {31, 31}, {43, 43}, {46, 46}, {155, 156}, {197, 199}, {210, 211}});
  t[216] = 0;  // the error class
  return t;
}

constexpr ClassTable MakeLocomotion() {
  ClassTable t{};  // foot or static unless listed
  Fill(t, 1, {{26, 28}, {48, 49}, {56, 56}, {109, 109}, {136, 136}, {172, 172}, {181, 181},
              {187, 188}});
  Fill(t, 2, {{11, 11}, {23, 23}, {30, 30}, {52, 52}, {108, 108}, {126, 126}, {167, 167},
              {183, 183}, {217, 217}, {219, 220}, {237, 238}});
  Fill(t, 3, {{12, 15}, {17, 19}, {21, 22}, {24, 25}, {32, 32}, {36, 39}, {57, 57}, {59, 59},
              {102, 107}, {120, 125}, {127, 133}, {135, 135}, {137, 139}, {159, 159}, {175, 175},
              {180, 180}, {245, 245}, {251, 251}});
  Fill(t, 4, {{41, 41}, {43, 43}, {46, 46}, {197, 199}});
  Fill(t, 5, {{42, 42}});
  Fill(t, 6, {{33, 35}, {239, 239}});
  Fill(t, 7, {{44, 44}, {47, 47}, {50, 50}, {53, 53}, {60, 62}, {203, 205}, {214, 215},
              {221, 223}, {253, 253}});
  Fill(t, 8, {{216, 216}});
  return t;
}

}  // namespace

constinit const std::array<uint8_t, 256> ClassKindTable = MakeKinds();
constinit const std::array<uint8_t, 256> ClassLocomotionTable = MakeLocomotion();
