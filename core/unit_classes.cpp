/*
 * Holds the lookup tables that give each unit class its kind, locomotion and armour flag, together
 * with the status names and the helicopter test. The tables are built at compile time from runs of
 * class numbers and indexed directly by class, 0..255.
 */
#include "core/unit_classes.h"

#include <algorithm>
#include <array>
#include <initializer_list>

#include "oobfiles/unit_class_kinds.h"

namespace {

bool Among(int value, std::initializer_list<int> set) {
  return std::find(set.begin(), set.end(), value) != set.end();
}

using ClassTable = std::array<uint8_t, 256>;
// Runs of classes first..last that share one value.
using unit_class_kinds::Fill;

// Both ends of a run are included, so {11, 19} marks nine classes; classes in no run stay 0.
constexpr ClassTable MakeArmour() {
  ClassTable t{};
  Fill(t, 1, {{0, 0}, {11, 19}, {22, 25}, {30, 30}, {32, 39}, {41, 41}, {43, 43}, {46, 46},
              {52, 52}, {57, 57}, {59, 59}, {102, 108}, {120, 137}, {159, 159}, {175, 175},
              {181, 181}, {197, 199}, {215, 215}, {217, 217}, {219, 220}, {237, 239}, {245, 245},
              {251, 251}});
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

constinit const std::array<uint8_t, 256> ClassKindTable = MakeUnitClassKinds();
constinit const std::array<uint8_t, 256> ClassLocomotionTable = MakeLocomotion();
constinit const std::array<uint8_t, 256> ClassArmourTable = MakeArmour();

// Indexed by number, so the order is fixed; the last three have no UnitStatus value.
const char* const UnitStatusNames[10] = {
    "Ready", "Pinned", "Retreating", "Routed", "Abandoned",
    "Destroyed", "Destroyed-Burning", "Buttoned", "Immobilised", "Passenger",
};

// A list of its own, not derived from the tables above, so a new helicopter class has to be added
// here as well.
bool IsHelicopterClass(int unitClass) {
  return Among(unitClass, {kClassHelicopter, kClassAttackHelicopter, kClassLightHelicopter, kClassHeavyHelicopter,
                           kClassLtAttackHelicopter, kClassCoinArmedHelo});
}
