// The one pick list every "..." button of the data editor opens: the lines
// of each kind, and the number a choice returns.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

enum PickListKind : uint8_t {
  kPickUnit = 0,
  kPickFormation = 1,
  kPickMoveClass = 2,
  kPickFormationType = 3,
  kPickNationality = 4,
  kPickUnitClass = 5,
  kPickWeapon = 6,
  kPickWeaponClass = 7,
  kPickPurchasePage = 8,
};

constexpr int32_t kPickCancelled = -2;
inline constexpr char kInvalidChoice[] = "XX INVALID CHOICE XX";

// The window caption of a kind ("Pick List : Unit").
std::string PickListCaption(uint8_t kind);
// FillPickList: one line per value of the kind, from its first value up;
// the formation list marks formations that may not be a sub-formation of
// the formation page's type (PageFormationType).
std::vector<std::string> PickListLines(uint8_t kind);
// The result of a closed list: kPickCancelled on Cancel, else the line's
// number, 0 for an invalid choice.
int32_t PickResult(bool accepted, int selectedLine, const std::vector<std::string>& lines);
