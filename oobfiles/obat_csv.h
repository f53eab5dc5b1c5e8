// The spreadsheet dump of the loaded order of battle: units, weapons and
// formations as three comma-separated files named after the OOB number,
// with names looked up for classes, movement classes, formation types,
// purchase pages and sub-units. Nothing reads them back.
#pragma once

#include <string>
#include <vector>

#include "oobfiles/obat_image.h"

// "obatDUMP" + n in two digits: the three files add "unit.csv", "wpns.csv"
// and "fmns.csv".
std::string ObatCsvBaseName(int n);

// Writes the three files into the folder (a game path), units first. Each
// file that cannot be written adds its warning; the others are still tried.
// True when all three were written.
bool DumpObatCsv(int n, const std::string& folder, std::vector<ObatMessage>* messages = nullptr);
bool WriteUnitCsv(const std::string& path, ObatMessage* message = nullptr);
bool WriteWeaponCsv(const std::string& path, ObatMessage* message = nullptr);
bool WriteFormationCsv(const std::string& path, ObatMessage* message = nullptr);
