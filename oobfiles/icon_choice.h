// Which shape shows a unit type's icon in the data editor: the hull and
// turret pictures of an icon number, or an infantry figure chosen from the
// class, crew and nation. Shape code c is entry c mod 100 + 1 of the file
// "Icon%.4d.shp" number c div 100 in the graphics folder.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "oobfiles/icon_pairs.h"
#include "oobfiles/picture_readers.h"

// The editor's pictures of icons 0..8383 (made from the shared list).
extern const std::array<IconCodes, kIconNumbers> IconShapeTable;
// Infantry picture set 0..3 of each nation 0..99.
extern const std::array<uint8_t, 100> NationUniformSet;

// The folders as game paths.
extern std::string GraphicsFolder;  // "game data\graphics"
extern std::string PicturesFolder;  // "game data\pictures"
// The index entry the shape reader decodes next.
extern uint8_t ShapeToLoad;

// The shape of the icon's hull (or turret) picture. False when the icon has
// no such picture or its file is missing (no error), or when the file is
// refused (error set, image unchanged).
bool LoadIconShape(uint16_t icon, bool turret, EightBitImage* image, std::string* error = nullptr);
// The shape of code c: entry c mod 100 + 1 of file c div 100, as above.
bool LoadShapeCode(int code, EightBitImage* image, std::string* error = nullptr);
// The infantry figure of a unit of kind 4 or 5 by its crew (at most 13)
// and its nation's uniform set; false when the class has none.
bool LoadInfantryIcon(int32_t unitClass, int32_t crew, int32_t nation, EightBitImage* image,
                      std::string* error = nullptr);
// The shape code LoadInfantryIcon loads, or -1 for none.
int InfantryShapeCode(int32_t unitClass, int32_t crew, int32_t nation);
// Kind of a unit class (1..7): kind 4 infantry, 5 infantry support weapon;
// a class above 255 is kind 1, and kind 0 reads as 1.
uint8_t ClassKindOf(int32_t unitClass);
// The editor's copy of the game's class kinds.
extern const std::array<uint8_t, 256> EditorClassKinds;
