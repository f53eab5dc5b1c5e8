/*
 * Reads the type byte of a formation's template from the order-of-battle file of its side's
 * nation, which must load first; each failed check gives 1.
 */
#include "movement/formation_template.h"

#include "flow/tables.h"
#include "forces/oob_loading.h"
#include "forces/tables.h"
#include "oobfiles/obat_image.h"

int FormationTemplateKind(int formation) {
  if (formation < 0 || formation >= kFormationRows) return 1;
  const FormationRec& f = gForm[formation];
  const int slot = f.oobSlot;
  if (!f.inUse || slot < 1 || slot >= kObatFormationSlots) return 1;
  if (!LoadOobFile(gScenario.Nation[f.side == 1 ? 1 : 0])) return 1;
  return OobByte(ObatFormationColumns::kType, slot, kObatFormationSlots);
}
