/*
 * Rebuilds FormationRoster for one side from gForm and gUnit. The whole record is first reset to
 * unused values, then the units are scanned once per formation in use, which is what groups the
 * lines by formation.
 */
#include "screens/formation_roster.h"

#include <cstring>

#include "forces/tables.h"
#include "forces/unit_slots.h"


namespace {
void CopyName(char (&to)[16], const char* from) {
  // Zeroing 16 bytes and copying at most 15 guarantees a terminator, however long the name is.
  std::memset(to, 0, sizeof to);
  std::strncpy(to, from, 15);
}
}  // namespace

void BuildFormationRoster(int side) {
  FormationRosterRec& r = FormationRoster;
  std::memset(&r, 0, sizeof r);
  for (RosterFormationRec& f : r.formations) {
    f.level = -1;
    f.commandedBy = -1;
    f.commanding = -1;
    CopyName(f.name, "Unused");
  }
  for (RosterUnitLineRec& line : r.lines) line.formation = line.unit = -1;
  const int units = UnitRowLimit();
  for (int f = 0; f < kFormationRows; ++f) {
    const FormationRec& form = gForm[f];
    if (!form.inUse || form.side != side) continue;
    RosterFormationRec& out = r.formations[f];
    out.level = form.kind;
    CopyName(out.name, form.name);
    out.commandedBy = form.referenceUnit;
    out.commanding = form.head;
    ++r.formationCount;
    for (int u = 0; u < units; ++u) {
      if (gUnit[u].formation != f || gUnit[u].side != side) continue;
      // A full roster does not stop the walk: later formations still get their header, but their
      // units are neither listed nor counted.
      if (r.unitLineCount >= kRosterLines) continue;
      ++out.unitCount;
      RosterUnitLineRec& line = r.lines[r.unitLineCount++];
      line.formation = static_cast<int16_t>(f);
      line.unit = static_cast<int16_t>(u);
      CopyName(line.name, gUnit[u].name);
    }
  }
}
