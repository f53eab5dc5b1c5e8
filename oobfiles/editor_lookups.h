// The data editor's names and small services that the file code and the
// forms share: weapon class, movement class, purchase page and formation
// type texts; the nation and unit class names of its settings file; the
// transparent colour of icon pictures; the clamp of numeric edit boxes; and
// whether a unit is part of any formation.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

// Nation 1..99 (entry 0 unused) and unit class 0..255, from "TLZUV.ini".
extern std::array<std::string, 100> NationNames;
extern std::array<std::string, 256> UnitClassArray;
// The palette index that stands for "transparent" in icon pictures.
extern uint8_t TransparentColour;

// Reads the sections "NationNames" (keys "obat1".."obat99") and
// "UnitClassNames" ("UnitClass0".."UnitClass255") of the settings file at
// the game path, a missing value reading "*NO INI FILE!*", and
// "Tolvane"/"TransparentColour" (default 240, kept within 0..255).
void ReadEditorSettings(const std::string& iniGamePath);

std::string WeaponClassName(uint8_t weaponClass);
std::string MoveClassName(uint8_t moveClass);
std::string BuyPageName(uint8_t page);
std::string FormationTypeName(uint8_t type);
// "Unknown" outside 1..99.
std::string NationName(int16_t n);
std::string UnitClassName(uint8_t unitClass);

// The characters 0..9 and "-" of the text in their order; "0" when none.
std::string DigitsOnly(const std::string& text);
// The number in the text kept within low..high, as decimal text; nullopt
// when the kept characters do not form a number ("-" alone, "5-3").
std::optional<std::string> ClampEditValue(int32_t low, int32_t high, const std::string& text);
// True when any sub-unit of formation slots 1..999 equals the value.
bool UnitUsedInFormations(int32_t value);
