// The data editor's three paste buffers (units, weapons, formations) and
// their comma-separated files, through which records travel between order
// of battle files and installations.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "oobfiles/obat_image.h"

template <typename Rec>
struct PasteSlotRec {
  Rec record;
  int32_t sourceOob = 100;  // the OOB the record came from
  uint8_t used = 0;
};
constexpr int kPasteSlots = 1000;  // 1..999 in use

extern std::array<PasteSlotRec<OobUnitRec>, kPasteSlots> UnitPasteBuffer;
extern std::array<PasteSlotRec<OobWeaponRec>, kPasteSlots> WeaponPasteBuffer;
extern std::array<PasteSlotRec<OobFormationRec>, kPasteSlots> FormationPasteBuffer;

// Every slot unused with source 100.
void ClearPasteBuffers();

// Write the buffer as a file at the game path: a title line, the column
// headers, then one line for each slot 1..999. A name holding a comma or a
// line break is refused (the file has no quoting) and nothing is written.
bool ExportUnitPasteCsv(const std::string& path, ObatMessage* message = nullptr);
bool ExportWeaponPasteCsv(const std::string& path, ObatMessage* message = nullptr);
bool ExportFormationPasteCsv(const std::string& path, ObatMessage* message = nullptr);

// Read such a file (or a dump of the same kind) into the buffer. The whole
// file is read and checked first and the buffer changes only when all of it
// is good; a cell that is not a number within its field's range is refused
// with a message naming its line and cell. A slot whose line says
// "XUNUSEDX", or that the file does not reach, is left as it was.
bool ImportUnitPasteCsv(const std::string& path, ObatMessage* message = nullptr);
bool ImportWeaponPasteCsv(const std::string& path, ObatMessage* message = nullptr);
bool ImportFormationPasteCsv(const std::string& path, ObatMessage* message = nullptr);
