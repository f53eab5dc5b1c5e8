#include "screens/formation_screens.h"

#include <utility>

#include "forces/tables.h"
#include "forces/unit_tables.h"
#include "shell/palette.h"
#include "shell/text.h"

void FixFormationLeader(int formation) {
  if (formation < 0 || formation >= kFormationRows) return;
  FormationRec& f = gForm[formation];
  const int h = f.head;
  if (h < 0 || h >= kUnitRows || gUnit[h].place == 0) return;
  for (int u = 0; u < kUnitRows; ++u) {
    const UnitRec& c = gUnit[u];
    if (u == h || c.formation != formation || c.men == 0 || c.place != 0) continue;
    f.head = static_cast<int16_t>(u);
    const int16_t leader = gUnit[u].leader;
    gUnit[u].leader = gUnit[h].leader;
    gUnit[h].leader = leader;
    return;
  }
}

void UnitStateCode(int unit) {
  if (unit < 0 || unit >= kUnitRows) return;
  const UnitRec& u = gUnit[unit];
  const int y = TextState.cursorY;
  const uint8_t ink = TextColours[0][9];
  if (u.status == kStatusAbandoned)
    PrintAt(485, y, "AB");
  else if (u.status == kStatusDestroyed)
    PrintAt(485, y, "KO");
  else if (u.speed == 0 && ClassLocomotionTable[u.unitClass] > 0)
    PrintAt(485, y, "IM");
  else if (u.damage >= 10)
    PrintAt(485, y, "%2d", u.damage);
  else if (u.damage >= 1)
    PrintAt(485, y, "-%d", u.damage);
  else
    PrintAt(485, y, "--");
  TextColours[0][9] = static_cast<uint8_t>(u.commandLink >= 2 ? 11 : u.commandLink == 1 ? 14 : 15);
  PrintAt(465, y, u.radio == 1 ? "R" : "*");
  TextColours[0][9] = ink;
  SetTextCursor(TextState.cursorX, y);
}
