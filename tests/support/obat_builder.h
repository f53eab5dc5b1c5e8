// An order-of-battle file image filled field by field, for tests that need a
// nation's file in a game folder.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

#include "oobfiles/obat_image.h"
#include "temp_folder.h"

// Fills a zeroed order-of-battle image of kObatFileSize bytes in memory and writes it into a
// test's game folder. The image is stored by column: a field's values for all slots lie together,
// so a record is scattered over many columns. The setters for weapons, units and formations place
// their values through the three small writers at the top. They may be called in any order, and
// slots left unset stay zero. Writing to the folder comes last, since it saves the bytes as they
// stand then.
struct ObatBuilder {
  std::vector<uint8_t> bytes = std::vector<uint8_t>(kObatFileSize);

  // Here width is the bytes one slot takes in the column and index the byte within them; only the
  // low eight bits of value are kept.
  void Byte(int column, int slot, int value, int width = 1, int index = 0) {
    bytes[column + slot * width + index] = static_cast<uint8_t>(value);
  }
  // Stores the low byte first, so 300 becomes 44, 1. Unlike index, which counts words, width
  // counts bytes and must span a slot's whole array.
  void Word(int column, int slot, int value, int width = 2, int index = 0) {
    bytes[column + slot * width + 2 * index] = static_cast<uint8_t>(value);
    bytes[column + slot * width + 2 * index + 1] = static_cast<uint8_t>(value >> 8);
  }
  // A shorter name is padded with zeros, wiping any older one; a name of kObatNameBytes or more
  // fills the field with no ending zero.
  void Name(int column, int slot, const char* name) {
    std::strncpy(reinterpret_cast<char*>(&bytes[column + slot * kObatNameBytes]), name, kObatNameBytes);
  }

  struct Weapon {
    const char* name;
    int weaponClass, size, warhead, hePen, apPen, heKill, apKill, accuracy, range;
    int sabotRange = 0, sabotPen = 0, heatPen = 0;
  };
  void SetWeapon(int slot, const Weapon& w) {
    using namespace ObatWeaponColumns;
    Name(kName, slot, w.name);
    Byte(kClass, slot, w.weaponClass);
    Byte(kSize, slot, w.size);
    Byte(kWarhead, slot, w.warhead);
    // HE and AP share one column in pairs: for slot 5 they land at offsets 10 and 11.
    Byte(kPenetration, slot, w.hePen, 2, 0);
    Byte(kPenetration, slot, w.apPen, 2, 1);
    Byte(kKill, slot, w.heKill, 2, 0);
    Byte(kKill, slot, w.apKill, 2, 1);
    Byte(kAccuracy, slot, w.accuracy);
    Byte(kRange, slot, w.range);
    Byte(kSabotRange, slot, w.sabotRange);
    Byte(kSabotPenetration, slot, w.sabotPen);
    Byte(kHeatPenetration, slot, w.heatPen);
  }

  struct Unit {
    const char* name;
    int unitClass, nation, crew, size, speed, cost;
    int weapons[4] = {};
    // Alternates by weapon, so rounds[2] is the HE of weapon 2.
    int rounds[8] = {};  // HE, AP of weapons 1..4
    int steel[7] = {};   // HF HS HR TF TS TR Top
    int heat[7] = {};
    int era[7] = {};
    int radio = 0, icon = 0, picture = 0, vision = 0, fireControl = 0, sabotRounds = 0, heatRounds = 0;
    int rateOfFire = 0, stabiliser = 0, rangeFinder = 0, ew = 0, lift = 0, survivability = 0, loadCost = 0;
    int swimSpeed = 0, moveClass = 0, dischargers = 0, unitSound = 0, winterIcon = 0, desertIcon = 0;
    int weaponSounds[4] = {};
  };
  void SetUnit(int slot, const Unit& u) {
    using namespace ObatUnitColumns;
    Name(kName, slot, u.name);
    Byte(kClass, slot, u.unitClass);
    Byte(kNation, slot, u.nation);
    Byte(kCrew, slot, u.crew);
    Byte(kSize, slot, u.size);
    Byte(kSpeed, slot, u.speed);
    Word(kCost, slot, u.cost);
    for (int i = 0; i < 4; ++i) Byte(kWeapons, slot, u.weapons[i], 4, i);
    for (int i = 0; i < 8; ++i) Byte(kRounds, slot, u.rounds[i], 8, i);
    for (int i = 0; i < 7; ++i) {
      // Each unit has 14 armour bytes, seven steel then seven heat: for slot 2, heat[0] lands at
      // offset 35.
      Byte(kArmour, slot, u.steel[i], 14, i);
      Byte(kArmour, slot, u.heat[i], 14, 7 + i);
      Byte(kEra, slot, u.era[i], 7, i);
    }
    for (int i = 0; i < 4; ++i) Byte(kWeaponSounds, slot, u.weaponSounds[i], 4, i);
    Byte(kRadio, slot, u.radio);
    Word(kIcon, slot, u.icon);
    Word(kPicture, slot, u.picture);
    Byte(kVision, slot, u.vision);
    Byte(kFireControl, slot, u.fireControl);
    Byte(kSabotRounds, slot, u.sabotRounds);
    Byte(kHeatRounds, slot, u.heatRounds);
    Byte(kRateOfFire, slot, u.rateOfFire);
    Byte(kStabiliser, slot, u.stabiliser);
    Byte(kRangeFinder, slot, u.rangeFinder);
    Byte(kEw, slot, u.ew);
    Byte(kLiftCapacity, slot, u.lift);
    Byte(kSurvivability, slot, u.survivability);
    Byte(kLoadCost, slot, u.loadCost);
    Byte(kSwimSpeed, slot, u.swimSpeed);
    Byte(kMoveClass, slot, u.moveClass);
    Byte(kSmokeDischargers, slot, u.dischargers);
    Byte(kUnitSound, slot, u.unitSound);
    Word(kWinterIcon, slot, u.winterIcon);
    Word(kDesertIcon, slot, u.desertIcon);
  }
  // Members beyond those listed keep their earlier values. The list must not exceed kObatSubUnits,
  // or it runs into the next slot.
  void SetFormationMembers(int slot, std::initializer_list<int> members) {
    int i = 0;
    for (int m : members) Word(ObatFormationColumns::kSubUnits, slot, m, 2 * kObatSubUnits, i++);
  }

  // Built from the byte range, so zero bytes do not cut it short.
  std::string Contents() const { return std::string(bytes.begin(), bytes.end()); }
  void WriteTo(const TempGameFolder& folder, int nation) const {
    char name[40];
    // Pads the nation to three digits: 7 gives obat007.obf.
    std::snprintf(name, sizeof name, "game data/oobs/obat%.3d.obf", nation);
    folder.Write(name, Contents());
  }
};
