// Kind of each unit class, shared by the game's class tables and the data
// editor: 0 the error class, 1 armoured vehicle or fortification, 2
// armoured carrier, 3 towed gun or team weapon, 4 infantry, 5 infantry
// support weapon, 6 soft transport, 7 off-map artillery or vessel.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>

namespace unit_class_kinds {
struct ClassRun {
  int first, last;  // inclusive
};
constexpr void Fill(std::array<uint8_t, 256>& table, uint8_t value, std::initializer_list<ClassRun> runs) {
  for (const ClassRun& run : runs)
    for (int k = run.first; k <= run.last; ++k) table[k] = value;
}
}  // namespace unit_class_kinds

constexpr std::array<uint8_t, 256> MakeUnitClassKinds() {
  using unit_class_kinds::Fill;
  std::array<uint8_t, 256> t{};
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
