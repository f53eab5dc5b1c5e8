// Groups of unit classes that the combat and movement rules name, and the
// membership test they are written with.
#pragma once

#include <algorithm>
#include <initializer_list>

#include "oobfiles/unit_class_codes.h"

inline bool Among(int value, std::initializer_list<int> list) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

// Commandos and rangers: through wire and over broken ground more lightly.
inline bool IsRaiderClass(int c) {
  return (c >= kClassCommandos && c <= kClassCommandoScouts) || c == kClassRangers || c == kClassRangerSupportSquad ||
         (c >= kClassCommandoEngineers && c <= kClassCommandoSniper) ||
         (c >= kClassRangerLtInfSquad && c <= kClassRangerPioneer);
}
// Motorcycles and the two motorcycle infantry classes.
inline bool IsMotorcycleClass(int c) {
  return Among(c, {kClassMotorcycle, kClassMotorcycleLightInf, kClassMotorcycleHeavyInf});
}
// Foot units that move like vehicles: motorcycles and wagons.
inline bool IsMotorFootClass(int c) { return IsMotorcycleClass(c) || c == kClassWagon; }
