// Groups of unit classes that the combat and movement rules name, and the
// membership test they are written with.
#pragma once

#include <algorithm>
#include <initializer_list>

// Classes with rules of their own throughout.
constexpr int kDemolitionClass = 134;  // a demolition charge standing on a hex
constexpr int kHovercraftClass = 239;

inline bool Among(int value, std::initializer_list<int> list) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

// Commandos and rangers: through wire and over broken ground more lightly.
inline bool IsRaiderClass(int c) {
  return (c >= 83 && c <= 88) || c == 111 || c == 114 || (c >= 145 && c <= 147) || (c >= 246 && c <= 250);
}
// Motorcycles and the two motorcycle infantry classes.
inline bool IsMotorcycleClass(int c) { return Among(c, {49, 187, 188}); }
// Foot units that move like vehicles: motorcycles and wagons.
inline bool IsMotorFootClass(int c) { return IsMotorcycleClass(c) || c == 109; }
