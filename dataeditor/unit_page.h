// The Units page: one unit type of the open file, its fields, the weapon
// rules by unit class checked before a commit, the class rules a commit
// applies, the erase defaults and the pick buttons.
#pragma once

#include <array>
#include <initializer_list>
#include <string>
#include <vector>

#include "dataeditor/editor_messages.h"
#include "dataeditor/page_fields.h"
#include "oobfiles/unit_class_codes.h"

enum UnitField {
  kUnitName,
  kUnitClass,
  kUnitIcon,
  kUnitPicture,
  kUnitSize,
  kUnitCrew,
  kUnitWeapon1,  // .. kUnitWeapon1 + 3
  kUnitRounds1 = kUnitWeapon1 + 4,  // HE1, AP1, HE2, AP2, .. AP4
  kUnitSpeed = kUnitRounds1 + 8,
  kUnitSteel1,  // HF HS HR TF TS TR Top
  kUnitHeat1 = kUnitSteel1 + 7,
  kUnitEra1 = kUnitHeat1 + 7,
  kUnitRadio = kUnitEra1 + 7,
  kUnitFirstYear,
  kUnitLastYear,
  kUnitCost,
  kUnitNation,
  kUnitFireControl,
  kUnitSabotRounds,
  kUnitHeatRounds,
  kUnitStabiliser,
  kUnitSurvivability,
  kUnitVision,
  kUnitSwim,
  kUnitSmokeDischargers,
  kUnitRateOfFire,
  kUnitCarry,
  kUnitWeight,
  kUnitEw,
  kUnitRangeFinder,
  kUnitMoveClass,
  kUnitFirstMonth,
  kUnitLastMonth,
  kUnitSound,
  kUnitWeaponSound1,  // .. + 3
  kUnitWinterIcon = kUnitWeaponSound1 + 4,
  kUnitDesertIcon,
  kUnitFieldCount
};
using UnitTexts = std::array<std::string, kUnitFieldCount>;
extern const std::array<PageField<OobUnitRec>, kUnitFieldCount> UnitPageFields;

// Unit class sets of the unit rules.
constexpr int kBigIconClasses[] = {kClassFighterBomber,      kClassGlider,
                                   kClassLightAircraft,      kClassHelicopter,
                                   kClassParatroopTransport, kClassTransportAircraft,
                                   kClassLevelBomber,        kClassAttackHelicopter,
                                   kClassLightHelicopter,    kClassHeavyHelicopter,
                                   kClassSeadAircraft,       kClassGunshipAircraft,
                                   kClassLtAttackHelicopter, kClassCoinArmedHelo,
                                   kClassCoinFighter,        kClassCoinBomber};
constexpr int kNoIconClasses[] = {kClassOffMapArtillery, kClassOffMapRocket,     kClassOffMapMediumArty,
                                  kClassOffMapHeavyArty, kClassOffMapMineletMrl, kClassOffMapMineletArty};
constexpr int kEwExemptClasses[] = {kClassAreaSam, kClassSpFlak, kClassSpSam, kClassFighterBomber, kClassGlider,
                                    kClassLightAircraft, kClassHelicopter, kClassParatroopTransport,
                                    kClassTransportAircraft, kClassLevelBomber, kClassLightSpaaVehicle, kClassAaTruck,
                                    kClassAttackHelicopter, kClassLightHelicopter, kClassHeavyHelicopter,
                                    kClassSeadAircraft, kClassGunshipAircraft, kClassNoUnitError,
                                    kClassLtAttackHelicopter, kClassCoinArmedHelo, kClassCoinFighter, kClassCoinBomber};
constexpr int kArtilleryLaserClasses[] = {kClassFoVehicle, kClassForwardObserver, kClassParaFo, kClassMarineFo};
// The classes that carry air weapons of class 11.
constexpr int kAirWeaponClasses[] = {kClassFighterBomber,    kClassHelicopter,      kClassLevelBomber,
                                     kClassAttackHelicopter, kClassLightHelicopter, kClassHeavyHelicopter,
                                     kClassSeadAircraft,     kClassGunshipAircraft, kClassLtAttackHelicopter,
                                     kClassCoinArmedHelo,    kClassCoinFighter,     kClassCoinBomber};
template <size_t N>
bool InClassSet(int c, const int (&set)[N]) {
  for (int k : set)
    if (k == c) return true;
  return false;
}
bool IsBigIconClass(int c);

struct UnitPage {
  UnitTexts edits;
  std::string numberLabel;                   // UnitNumLabel
  ColourRole numberColour = ColourRole::Navy;
  bool nameUsedInFormations = false;         // the name edit bold and underlined
  std::string nationLabel, classLabel, moveClassLabel;
  std::array<std::string, 4> weaponNameLabels;
};

// The name of weapon n for a weapon label: empty for 0 and past the table.
std::string WeaponLabelName(int n);

// ShowUnit: the page of unit n (1..999).
UnitPage ShowUnit(int n);
// CheckWeaponForClass for slot k (1..4): true when the slot is legal for
// the class in the class edit; every breach and advisory adds a message.
bool CheckWeaponForClass(const UnitTexts& edits, int k, std::vector<EditorMessage>* messages);
// All four slots, always all four.
bool CheckUnitWeapons(const UnitTexts& edits, std::vector<EditorMessage>* messages);
// SaveUnit: stores the page into unit n and applies the class rules.
// False, with the conversion error and the unit untouched, when an edit
// is no number.
bool SaveUnit(const UnitPage& page, int n, std::string* error);
// The class rules a commit applies to a stored unit.
void ApplyUnitClassRules(OobUnitRec* u);
// ClearUnitPage: the erase defaults.
void ClearUnitPage(UnitPage* page);

// The pick buttons of the page and what their result sets.
enum class UnitPick { Nation, MoveClass, UnitClass, Weapon1, Weapon2, Weapon3, Weapon4 };
void ApplyUnitPick(UnitPage* page, UnitPick pick, int result);
