// The starter orders of battle, made from the readable source tables in
// datakit/oobs/: one weapon table and one table of formation templates that
// every nation shares, and a unit table per nation (nationNNN/units.csv).
// The tables use the column names of the data editor's spreadsheet dump;
// a column left out, or a cell left empty, takes the value the unit's
// class usually has (see the class defaults in starter_oobs.cpp).
//
// Every nation keeps its unit types of one role in the same slots, so the
// shared formations name a unit slot per role and the purchase picks the
// type of that class in service at the battle date. A formation is offered
// over the years in which every class it names has a type in service; a
// nation whose tables leave a role's slot empty does without the formations
// that name it.
#pragma once

#include <set>
#include <string>
#include <vector>

// The nations shipped: 12 is loaded at every start, 7 and 11 are the
// game's default pairing, 12 and 11 the launcher's, 44 side 1's nation
// before the settings are read; Egypt (1), Syria (3), Israel (4) and France
// (6) give the Middle East wars and a fourth western army.
constexpr int kStarterNationCount = 8;
extern const int kStarterNations[kStarterNationCount];

// Builds nation n's order of battle into the order-of-battle tables and
// image (oobfiles/obat_image.h) from the tables in `sourceFolder`. False
// with a message naming the file, line and column of any bad cell.
bool BuildStarterOob(int nation, const std::string& sourceFolder, std::string* error);

// Writes every starter nation as "game data/oobs/obat%.3d.obf" and the same
// files into "game data/oobs/default oobs", inside the current game folder
// root; collects the icon and picture numbers the units use.
bool WriteStarterOobs(const std::string& sourceFolder, std::set<int>* icons, std::set<int>* pictures,
                      std::string* error);
