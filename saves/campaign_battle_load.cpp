#include "saves/campaign_battle_load.h"

#include <algorithm>
#include <cstring>

#include "ai/tables.h"
#include "combat/strength_icons.h"
#include "flow/tables.h"
#include "forces/tables.h"
#include "forces/type_caches.h"
#include "forces/unit_creation.h"
#include "forces/unit_slots.h"
#include "saves/save_container.h"
#include "saves/tables.h"
#include "shell/animation.h"
#include "core/map_objects.h"
#include "forces/unit_pictures.h"
#include "shell/palette.h"
#include "core/pool.h"
#include "forces/figure_sets.h"
#include "terrain/fixups.h"
#include "core/hex_map.h"
#include "terrain/line_tiles.h"


namespace {

constexpr uint8_t kUserCampaignGame = 3;
// gScenario bytes the campaign keeps over every battle file: the campaign
// fields from CampaignBattles on, the battle totals and loss rows, and the
// campaign totals of both sides.
constexpr size_t kKeptFirst = offsetof(ScenarioRec, CampaignBattles);
constexpr size_t kKeptEnd = offsetof(ScenarioRec, RecordingSide);
static_assert(kKeptFirst == 253 && kKeptEnd == 447);

// The tables as they were before the call (the carried force, and what a
// failed merge puts back) and the tables being built.
struct WorkTables {
  UnitRec* oldUnit = nullptr;
  LeaderRec* oldLeader = nullptr;
  FormationRec* oldForm = nullptr;
  LocRec* oldLoc = nullptr;
  UnitRec* newUnit = nullptr;
  LeaderRec* newLeader = nullptr;
  FormationRec* newForm = nullptr;
  LocRec* newLoc = nullptr;
  uint8_t oldFormCon[kFormationRows] = {};
  uint8_t newFormCon[kFormationRows] = {};
  ScenarioRec oldScenario{};
  int units = 0;       // new unit rows filled
  int formations = 0;  // new formation rows filled
};

void FreeWork(WorkTables* w) {
  for (void* p : {static_cast<void*>(w->oldUnit), static_cast<void*>(w->oldLeader), static_cast<void*>(w->oldForm),
                  static_cast<void*>(w->oldLoc), static_cast<void*>(w->newUnit), static_cast<void*>(w->newLeader),
                  static_cast<void*>(w->newForm), static_cast<void*>(w->newLoc)})
    if (p) PoolFree(p);
  *w = WorkTables{};
}

bool GetWork(WorkTables* w) {
  w->oldUnit = static_cast<UnitRec*>(PoolAlloc(sizeof gUnit));
  w->oldLeader = static_cast<LeaderRec*>(PoolAlloc(sizeof gLeader));
  w->oldForm = static_cast<FormationRec*>(PoolAlloc(sizeof gForm));
  w->oldLoc = static_cast<LocRec*>(PoolAlloc(sizeof gLoc));
  w->newUnit = static_cast<UnitRec*>(PoolCalloc(kUnitRows, sizeof(UnitRec)));
  w->newLeader = static_cast<LeaderRec*>(PoolCalloc(kLeaderRows, sizeof(LeaderRec)));
  w->newForm = static_cast<FormationRec*>(PoolCalloc(kFormationRows, sizeof(FormationRec)));
  w->newLoc = static_cast<LocRec*>(PoolAlloc(sizeof gLoc));
  if (!w->oldUnit || !w->oldLeader || !w->oldForm || !w->oldLoc || !w->newUnit || !w->newLeader || !w->newForm ||
      !w->newLoc) {
    FreeWork(w);
    return false;
  }
  std::memcpy(w->oldUnit, gUnit, sizeof gUnit);
  std::memcpy(w->oldLeader, gLeader, sizeof gLeader);
  std::memcpy(w->oldForm, gForm, sizeof gForm);
  std::memcpy(w->oldLoc, gLoc, sizeof gLoc);
  std::memcpy(w->oldFormCon, gFormCon, sizeof gFormCon);
  w->oldScenario = gScenario;
  return true;
}

// A unit's place row when it is not on the map.
LocRec OffMapPlace(int side) {
  LocRec place{};
  place.column = place.row = -1;
  place.picture1 = place.picture2 = -1;
  place.ownerSide = static_cast<int16_t>(side);
  return place;
}

// The unit-related rows of the loaded battle start empty: the rows the
// battle's own units held would otherwise stand for whatever unit takes
// their row number now.
void ClearUnitPlaces(LocRec* loc) {
  for (int u = 0; u < kUnitRows; ++u)
    for (int row : {u, WreckRow(u), EntrenchRow(u), TargetMarkerRow(u), IdTagRow(u)}) loc[row] = OffMapPlace(0);
}

// One group of units copied into the new tables: where its units and
// formations come from, and the row maps of the group.
struct CopyGroup {
  const UnitRec* units;
  const LeaderRec* leaders;
  const FormationRec* formations;
  int16_t* formationMap;  // source formation row -> new row
  int16_t unitMap[kUnitRows];
};

void StartUnitMap(CopyGroup* g) { std::fill(std::begin(g->unitMap), std::end(g->unitMap), int16_t{-1}); }

// Copies unit `old` of the group into the next new row with its leader and
// (once per formation) its formation; the new row, or -1 when a table is
// full or the unit names no formation of the table.
int CopyUnit(WorkTables* w, CopyGroup* g, int old, const LocRec& place, uint8_t formCon) {
  const int f = g->units[old].formation;
  if (w->units >= kUnitRows || f >= kFormationRows) return -1;
  if (g->formationMap[f] < 0) {
    if (w->formations >= kFormationRows) return -1;
    g->formationMap[f] = static_cast<int16_t>(w->formations);
    w->newForm[w->formations] = g->formations[f];
    w->newFormCon[w->formations] = formCon;
    ++w->formations;
  }
  const int k = w->units++;
  UnitRec& u = w->newUnit[k];
  u = g->units[old];
  u.formation = static_cast<uint16_t>(g->formationMap[f]);
  u.leader = static_cast<int16_t>(k);
  w->newLeader[k] = g->leaders[old];
  w->newLeader[k].unit = static_cast<int16_t>(k);
  w->newLoc[k] = place;
  g->unitMap[old] = static_cast<int16_t>(k);
  return k;
}

int16_t Mapped(const CopyGroup& g, int16_t row) {
  if (row < 0) return row;
  return row < kUnitRows ? g.unitMap[row] : int16_t{-1};
}

// The carrier, passenger and crew links of new rows first..last-1 through
// the group's map: a link to a unit that was not copied becomes -1.
void RemapLinks(WorkTables* w, const CopyGroup& g, int first, int last, bool crews) {
  for (int k = first; k < last; ++k) {
    UnitRec& u = w->newUnit[k];
    u.carrier = Mapped(g, u.carrier);
    u.nextPassenger = Mapped(g, u.nextPassenger);
    if (crews) u.crewLink = Mapped(g, u.crewLink);
  }
}

// The unit rows a formation names, through the map of the group that
// brought it; RelinkLeadersAndFormations repairs what is left at -1.
void RemapFormations(WorkTables* w, const CopyGroup& g, int first, int last) {
  for (int f = first; f < last; ++f) {
    FormationRec& form = w->newForm[f];
    form.head = Mapped(g, form.head);
    form.commander = Mapped(g, form.commander);
    form.referenceUnit = Mapped(g, form.referenceUnit);
  }
}

bool Side0InPlay(const UnitRec& u) { return u.inPlay && u.side == 0; }

// Player 1's force: the file's own core units in the first battle of a
// fixed-core campaign, else the carried units; from the second node on, the
// file's auxiliaries join it (not on the second read). False when it does
// not fit.
bool CopyPlayerOneForce(WorkTables* w, CopyGroup* battle, CopyGroup* carried, bool takeCore, bool auxiliaries) {
  const int firstForm = w->formations;
  CopyGroup* core = takeCore ? battle : carried;
  for (int old = 0; old < kUnitRows; ++old) {
    const UnitRec& u = core->units[old];
    if (!Side0InPlay(u) || (takeCore && u.campaignStatus != 0)) continue;
    const LocRec place = takeCore ? gLoc[old] : OffMapPlace(0);
    const int k = CopyUnit(w, core, old, place, 0);
    if (k < 0) return false;
    if (takeCore) {
      UnitRec& n = w->newUnit[k];
      n.core = 1;
      n.entryColumn = n.entryRow = n.reserved234 = 0;
    }
  }
  const int coreUnits = w->units;
  const int coreForms = w->formations;
  if (auxiliaries) {
    // The battle's map starts again: its core units (a fixed core) are
    // mapped through it too, so aux links to them stay.
    for (int old = 0; old < kUnitRows; ++old) {
      const UnitRec& u = battle->units[old];
      if (!Side0InPlay(u) || u.campaignStatus == 0) continue;
      const int k = CopyUnit(w, battle, old, gLoc[old], 0);
      if (k < 0) return false;
    }
    for (int f = coreForms; f < w->formations; ++f) w->newForm[f].letterNumber = static_cast<int16_t>(f);
  }
  // Each unit's links through the map of the group it came from.
  RemapLinks(w, *core, 0, coreUnits, true);
  RemapFormations(w, *core, firstForm, coreForms);
  RemapLinks(w, *battle, coreUnits, w->units, true);
  RemapFormations(w, *battle, coreForms, w->formations);
  return true;
}

// Player 2's force from the file, with its entrenchment markers, under
// computer control.
bool CopyPlayerTwoForce(WorkTables* w, CopyGroup* battle) {
  StartUnitMap(battle);
  const int firstUnit = w->units, firstForm = w->formations;
  for (int old = 0; old < kUnitRows; ++old) {
    const UnitRec& u = battle->units[old];
    if (!u.inPlay || u.side != 1) continue;
    const int k = CopyUnit(w, battle, old, gLoc[old], 1);
    if (k < 0) return false;
    w->newLoc[EntrenchRow(k)] = gLoc[EntrenchRow(old)];
  }
  RemapLinks(w, *battle, firstUnit, w->units, false);
  RemapFormations(w, *battle, firstForm, w->formations);
  return true;
}

// The campaign's own values over those of the battle file.
void KeepCampaignValues(const ScenarioRec& kept) {
  ScenarioRec& s = gScenario;
  s.Nation[0] = kept.Nation[0];
  std::memcpy(s.VictoryHexTotal, kept.VictoryHexTotal, sizeof s.VictoryHexTotal);
  s.LastResult[0] = kept.LastResult[0];
  s.UserCampaignNode = kept.UserCampaignNode;
  s.BattlesFought = kept.BattlesFought;
  s.MapRegionCode = kept.MapRegionCode;
  std::memcpy(s.DecisiveDefeats, kept.DecisiveDefeats, offsetof(ScenarioRec, LocationName) -
                                                           offsetof(ScenarioRec, DecisiveDefeats));
  std::memcpy(reinterpret_cast<uint8_t*>(&s) + kKeptFirst, reinterpret_cast<const uint8_t*>(&kept) + kKeptFirst,
              kKeptEnd - kKeptFirst);
  s.HomeEdge[1] = static_cast<uint8_t>(1 - s.HomeEdge[0]);
}

void PutBack(const WorkTables& w) {
  std::memcpy(gUnit, w.oldUnit, sizeof gUnit);
  std::memcpy(gLeader, w.oldLeader, sizeof gLeader);
  std::memcpy(gForm, w.oldForm, sizeof gForm);
  std::memcpy(gLoc, w.oldLoc, sizeof gLoc);
  std::memcpy(gFormCon, w.oldFormCon, sizeof gFormCon);
  gScenario = w.oldScenario;
}

void TakeNewTables(const WorkTables& w) {
  std::memcpy(gUnit, w.newUnit, sizeof gUnit);
  std::memcpy(gLeader, w.newLeader, sizeof gLeader);
  std::memcpy(gForm, w.newForm, sizeof gForm);
  std::memcpy(gLoc, w.newLoc, sizeof gLoc);
  std::memcpy(gFormCon, w.newFormCon, sizeof gFormCon);
  RecountUnits(-1);
  FileAllUnitPlaces();
  RelinkLeadersAndFormations();
  RebuildTypeCaches(false);
  SetSideFigureSets();
  for (int row = 0; row < gUnitRowCount; ++row) {
    SetUnitIcon(gUnit[row].side, row);
    SetStrengthIcon(row);
  }
}

}  // namespace

bool LoadCampaignBattle(int campaign, int node, bool takeCoreFromFile) {
  StopPaletteCycling();
  PauseAnimations();
  const uint8_t campNum = gCampNum;
  const int32_t money = gMoney;
  const int16_t mineBuy = gMineBuy;
  WorkTables w;
  if (!GetWork(&w)) return false;
  if (!ReadSaveFile(kSaveKindCampaignBattle, campaign, node, nullptr)) {
    FreeWork(&w);
    return false;
  }
  std::memcpy(w.newLoc, gLoc, sizeof gLoc);
  ClearUnitPlaces(w.newLoc);
  ResetMapBorder();
  FixWaterAndShores();
  RelinkLineTiles();
  gMoney = money;
  KeepCampaignValues(w.oldScenario);

  int16_t battleForms[kFormationRows], carriedForms[kFormationRows];
  std::fill(std::begin(battleForms), std::end(battleForms), int16_t{-1});
  std::fill(std::begin(carriedForms), std::end(carriedForms), int16_t{-1});
  CopyGroup battle{gUnit, gLeader, gForm, battleForms, {}};
  CopyGroup carried{w.oldUnit, w.oldLeader, w.oldForm, carriedForms, {}};
  StartUnitMap(&battle);
  StartUnitMap(&carried);
  const bool auxiliaries = campNum == kUserCampaignGame && !CampaignSecondPass && node > 0;
  const bool merged = CopyPlayerOneForce(&w, &battle, &carried, takeCoreFromFile, auxiliaries) &&
                      CopyPlayerTwoForce(&w, &battle);
  if (!merged) {
    // The carried force is whole in the copies until the merge is: put
    // everything back as it was before the read.
    PutBack(w);
    gCampNum = campNum;
    gMoney = money;
    gMineBuy = mineBuy;
    FreeWork(&w);
    return false;
  }
  TakeNewTables(w);
  gMineBuy = mineBuy;
  gMineBuy2[0] = gMineBuy;
  FreeWork(&w);
  return true;
}
