#include "game/game_tables.h"
#include "programs/starter_scenarios/scenario_builder.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>

#include "ai/auto_deploy.h"
#include "movement/occupancy.h"
#include "combat/strength_icons.h"
#include "flow/battle_menus.h"
#include "flow/battle_setup.h"
#include "core/scenario_record.h"
#include "flow/scenario_setup.h"
#include "flow/tables.h"
#include "forces/cost_rules.h"
#include "forces/formation_table.h"
#include "forces/oob_loading.h"
#include "forces/purchase_engine.h"
#include "forces/tables.h"
#include "forces/unit_slots.h"
#include "core/unit_classes.h"
#include "location/hex_painter.h"
#include "screens/map_edit_screen.h"
#include "location/side_forces.h"
#include "location/tables.h"
#include "movement/reinforcements.h"
#include "saves/pbem_passwords.h"
#include "saves/preferences.h"
#include "saves/save_container.h"
#include "saves/slot_comments.h"
#include "saves/tables.h"
#include "scenutil/scenario_data.h"
#include "screens/build_screen.h"
#include "ai/formation_placement.h"
#include "screens/map_edge_staging.h"
#include "combat/opfire_filters.h"
#include "screens/tables.h"
#include "forces/unit_helpers.h"
#include "screens/victory_flags.h"
#include "core/hex_geometry.h"
#include "core/map_objects.h"
#include "forces/unit_pictures.h"
#include "core/random.h"
#include "forces/figure_sets.h"
#include "shell/tables.h"
#include "core/terrain_overlays.h"
#include "terrain/fixups.h"
#include "terrain/generator_state.h"
#include "core/hex_map.h"
#include "terrain/line_features.h"
#include "terrain/line_tiles.h"
#include "terrain/map_generator.h"
#include "terrain/streams_roads.h"
#include "terrain/tables.h"

namespace {

namespace U = ObatUnitColumns;

// What the editor's purchase allows a designer, and what a lot of
// engineering points costs there.
constexpr int32_t kEditorAllowance = 65000;
constexpr int kPointsPerLot = 5, kLotCost = 10;
// Formations placed together stand this many rows apart along the front.
constexpr int kPlaceSpacing = 3;
constexpr int kPlaceTries = 20;
// The reinforcement button's chance of arrival: they come for sure.
constexpr int kSureArrival = 100;
// The byte of the e-mail record that says player 2's tournament password
// was typed on the tournament password screen.
constexpr int kTournamentPasswordTyped = 25;

// The formation rows each label's purchases made.
std::map<std::string, std::vector<int>> gLabelForms;
// The map text the next map text tool takes, as if typed.
std::string gPendingMapText;

void TypePendingMapText(char* text) { std::snprintf(text, kMapTextEntrySize, "%s", gPendingMapText.c_str()); }

bool Fail(const ScenarioSource& s, const ScenarioStep& step, const std::string& what, std::string* error) {
  *error = s.path + ":" + std::to_string(step.line) + ": " + what;
  return false;
}

// The editor's entry, with the designer's choices of the set-up screen: the
// nations' flags, the date arrows, the battle type, the terrain button,
// visibility, timed objectives, the map size in the preferences and the map
// sides locked.
void EnterEditor(const ScenarioSource& s) {
  ResetGameTables();
  ForgetLoadedOob();
  ClockSeedingOn = 0;
  SeedRandom(s.seed);
  // The map places as the game's start-up leaves them: nothing on the map.
  for (LocRec& place : gLoc) place = LocRec{-1, -1, 0, -1, -1, 5, -1, 0, 0, 0, 1};
  ScenarioEditorActive = 1;
  // The preferences every new player starts with, the map size set to the
  // scenario's.
  DefaultPreferences();
  gPref[kPrefMapWidth] = static_cast<int16_t>(s.columns);
  gPref[kPrefMapHeight] = static_cast<int16_t>(s.rows);
  gMaxX = s.columns;
  gMaxY = s.rows;
  ClearMap();
  MapSidesFixed = 0;
  EntryTurn = 1;
  BombardmentTurn = 0;
  ShowMapText = 1;
  ScenarioRec& g = gScenario;
  g.WindDirection = static_cast<uint8_t>(RandomBelow(6));
  ResetEditorBattleOptions();
  for (int side = 0; side < 2; ++side) {
    ClearSideFormations(side);
    ClearSideUnits(side);
  }
  gMineBuy2[0] = gMineBuy2[1] = 0;
  g.IsScenario = 1;
  GroundCover = 1;
  g.TimedObjectiveValue = 0;
  g.SideScore[0] = g.SideScore[1] = 0;
  std::memset(g.LocationName, 0, sizeof g.LocationName);
  ResetAllOpFireFilters();

  for (int side = 0; side < 2; ++side) {
    g.Nation[side] = static_cast<uint8_t>(s.nation[side]);
    g.Mission[side] = static_cast<uint8_t>(s.mission[side]);
    HomeNation[side] = g.Nation[side];
  }
  CapturedPurchaseOn = 0;
  g.Year = static_cast<uint8_t>(s.year);
  g.Month = static_cast<uint8_t>(s.month);
  g.Season = static_cast<uint8_t>(s.season);
  SetSideFigureSets();
  g.Visibility = static_cast<uint8_t>(s.visibility);
  g.TimedObjectiveValue = static_cast<uint8_t>(s.timedObjectives);
  g.HomeEdge[0] = static_cast<uint8_t>(s.homeEdge);
  g.HomeEdge[1] = static_cast<uint8_t>(1 - s.homeEdge);
  MapSidesFixed = 1;
  // Player 2 is the computer on the editor's screen.
  PlayerControl = kControlSide1Computer;
  SetComputerSide1();
}

// RANDOM: the region's map, as the location choice would set its climate,
// with no victory hexes yet.
void RandomMap(const ScenarioSource& s) {
  ScenarioRec& g = gScenario;
  g.MapRegionCode = static_cast<uint16_t>(s.region);
  const int climate = RegionTerrainTable[s.region][kRegionClimate];
  g.Climate = static_cast<uint8_t>(climate == 0 ? 0 : climate == 1 ? 3 : 2);
  LocUrbanisation = 0;
  LocUrbanisationKept = -1;
  gWideRiver = 0;
  gBeach = 0;
  GenerateMapForRegion(0);
  ClearScenarioObjectives();
}

// EDIT: the map edit screen's entry, then its passes after every change.
void EnterMapEditing() {
  GenJungle = gScenario.Climate == 3 ? 1 : 0;
  BuildingMode = 1;
  SetGroundCoverBySeason();
  ShowMapText = 1;
  EnterMapText = TypePendingMapText;
}

void AfterPainting() {
  RelinkLineTiles();
  FixWaterAndShores();
  BuildTerrainTransitions();
}

int16_t Trace(int tool, HexPoint a, HexPoint b, int16_t last) {
  switch (tool) {
    case kToolSecondaryRoad: return TraceSecondaryRoad(a.column, a.row, b.column, b.row, last);
    case kToolPavedRoad: return TracePavedRoad(a.column, a.row, b.column, b.row, last);
    case kToolStream: return TraceStream(a.column, a.row, b.column, b.row, last);
    case kToolHedgerow: return TraceHedgerow(a.column, a.row, b.column, b.row, last);
    case kToolTrench: return TraceTrench(a.column, a.row, b.column, b.row, last);
    case kToolRailway: return TraceRailway(a.column, a.row, b.column, b.row, last);
    case kToolTramline: return TraceTramline(a.column, a.row, b.column, b.row, last);
    default: return -1;
  }
}

// A line tool clicked on each point in turn: every segment from the hex
// before, as the edit screen lays it.
bool PaintLine(const ScenarioStep& step) {
  int16_t last = -1;
  for (size_t i = 1; i < step.points.size(); ++i) {
    const HexPoint a = step.points[i - 1], b = step.points[i];
    gBlock[a.column][a.row].mark = 1;
    last = Trace(step.tool, a, b, last);
    ClearHexMarks();
    // A tracer that stops short leaves what it laid and drops the tool.
    if (static_cast<uint16_t>(last) == 65535) return false;
  }
  return true;
}

void PaintMapStep(const ScenarioStep& step) {
  switch (step.kind) {
    case StepKind::Paint:
      PaintHexRange(step.points[0].column, step.points[0].row, step.tool, static_cast<int16_t>(step.number));
      break;
    case StepKind::Area: {
      const HexPoint a = step.points[0], b = step.points[1];
      for (int c = std::min(a.column, b.column); c <= std::max(a.column, b.column); ++c)
        for (int r = std::min(a.row, b.row); r <= std::max(a.row, b.row); ++r)
          PaintHex(static_cast<int16_t>(c), static_cast<int16_t>(r), step.tool);
      break;
    }
    case StepKind::MapText:
      gPendingMapText = step.text;
      PaintHex(step.points[0].column, step.points[0].row, kToolMapText);
      break;
    default:
      break;
  }
}

// --- The purchase screen --------------------------------------------------------

struct PurchaseRec {
  bool open = false;
  int side = 0;
};

// BUY of the set-up screen up to the purchase screen's first page.
void OpenPurchase(PurchaseRec* p, int side) {
  p->open = true;
  p->side = side;
  gSpent = 0;
  gMineBuy = 0;
  gAllowed = kEditorAllowance;
  if (FirstUnitOfSide(side) < 0) {
    BuyHeadquarters(side);
    for (int f = 0; f < kFormationRows; ++f)
      if (gForm[f].inUse && gForm[f].side == side) gLabelForms[HeadquartersLabel(side)].push_back(f);
  }
  HomeNation[side] = gScenario.Nation[side];
  CapturedPurchaseOn = 0;
  PurchaseExitHidden = 1;
  PurchaseDiscountMode = 0;
  gScenario.ArtilleryOverload[side] = 0;
  PurchaseSide = static_cast<int16_t>(side);
  ForceBroken[0] = ForceBroken[1] = 0;
  LoadOobFile(gScenario.Nation[side]);
  BuildTypeAvailability(side);
}

// DONE, and what the set-up screen does after it: the force staged at its
// edge, shown, and the engineering points kept for the deploy map.
void ClosePurchase(PurchaseRec* p) {
  if (!p->open) return;
  const int side = p->side;
  gScenario.Nation[side] = HomeNation[side];
  CapturedPurchaseOn = 0;
  int32_t penalty = 0;
  ArtilleryOverLimit(side, &penalty);
  gScenario.ArtilleryOverload[side] = penalty;
  PlaceUnitsAtMapEdge(side);
  SetForceVisibility(0);
  gMoney = 100;
  gMineBuy2[side] = static_cast<int16_t>(gMineBuy2[side] + gMineBuy);
  PurchaseExitHidden = 0;
  p->open = false;
}

// The ally button: the nation's pages until another is chosen.
void ChooseAlly(const ScenarioStep& step) {
  const int s = step.side;
  gScenario.Nation[s] = static_cast<uint8_t>(step.number == 0 ? HomeNation[s] : step.number);
  CapturedPurchaseOn = 0;
  LoadOobFile(gScenario.Nation[s]);
  BuildTypeAvailability(s);
}

// A formation's unit list: its types chosen by the type buttons, then BUY
// as many times as asked.
bool BuyStep(const ScenarioSource& s, const ScenarioStep& step, std::string* error) {
  const int side = step.side;
  std::vector<int>& forms = gLabelForms[step.label];
  for (int n = 0; n < step.number; ++n) {
    if (CountFormationsOfSide(side) >= kFormationsPerSide) return Fail(s, step, "the side has all its formations", error);
    LoadOobFile(gScenario.Nation[side]);
    BuildFormationBuyList(step.formation, side);
    for (int type : step.types) {
      const int c = OobByte(U::kClass, type, kObatUnitSlots);
      for (FormationBuyEntry& e : FormationBuyList)
        if (e.unit > 0 && OobByte(U::kClass, e.unit, kObatUnitSlots) == c) e.unit = static_cast<int16_t>(type);
    }
    bool before[kFormationRows];
    for (int f = 0; f < kFormationRows; ++f) before[f] = gForm[f].inUse != 0;
    BuyFormation(side, step.formation);
    bool bought = false;
    for (int f = 0; f < kFormationRows; ++f)
      if (gForm[f].inUse && !before[f]) {
        forms.push_back(f);
        bought = true;
      }
    if (!bought) return Fail(s, step, "the formation could not be bought", error);
    CreateFormation(side);
    LoadOobFile(gScenario.Nation[side]);
  }
  return true;
}

// --- The deploy map -------------------------------------------------------------

// DEPLOY or AUTO of the set-up screen up to the deploy map.
bool OpenDeployMap(int side, bool automatic) {
  if (RecountUnits(side) < 1) return false;
  SetSideFigureSets();
  for (int r = 0; r < gUnitRowCount && r < kUnitRows; ++r) {
    SetUnitIcon(gUnit[r].side, r);
    SetStrengthIcon(r);
  }
  if (automatic) AutoDeploySide(side);
  DeploymentActive = 1;
  BuildOccupancyGrid(side);
  RefreshIdTags();
  ActiveSide = static_cast<int16_t>(side);
  ViewSide = static_cast<uint8_t>(side);
  PlaceVictoryFlagMarkers();
  return true;
}

void CloseDeployMap() {
  ClearHexMarks();
  DeploymentActive = 0;
}

// The units of the label's formations.
template <typename Act>
void ForEachUnit(const std::string& label, Act act) {
  const std::vector<int>& forms = gLabelForms[label];
  for (int u = 0; u < UnitRowLimit(); ++u) {
    // The record is packed: its fields are read by value.
    const int formation = gUnit[u].formation;
    if (gUnit[u].inPlay && std::find(forms.begin(), forms.end(), formation) != forms.end()) act(u);
  }
}

// What keeps the unit off the hex it stands on, as the deploy map refuses
// such a placement; nullptr when it may stand there.
const char* BadGround(int u) {
  const UnitRec& unit = gUnit[u];
  const HexRec& h = gBlock[gLoc[u].column][gLoc[u].row];
  const int locomotion = ClassLocomotionTable[unit.unitClass];
  const bool bridge = (h.flags & (kHexStoneBridge | kHexWoodenBridge)) != 0;
  if ((h.flags & kHexWater) && h.height < -1 && locomotion <= 3 && unit.swimSpeed == 0 && !bridge) return "water";
  if (locomotion == 0) return nullptr;
  if (h.flags & (kHexStoneBuilding | kHexWoodenBuilding)) return "a building";
  if (h.flags & (kHexSwamp | kHexMud | kHexImpassable)) return "ground no vehicle can stand on";
  return nullptr;
}

bool OnMapUncarried(int u) {
  const UnitRec& unit = gUnit[u];
  const int16_t c = gLoc[u].column, r = gLoc[u].row;
  return unit.inPlay && unit.carrier < 0 && !unit.offMap && c >= 0 && c < gMaxX && r >= 0 && r < gMaxY;
}

bool FormationStandsWell(int formation) {
  for (int u = 0; u < UnitRowLimit(); ++u)
    if (gUnit[u].formation == formation && OnMapUncarried(u) && BadGround(u)) return false;
  return true;
}

// Deploy Entire Formation on the cursor hex. The layout is drawn anew each
// time: a designer presses the button again while a unit of the formation
// stands where it cannot.
void DeployFormation(int formation) {
  CurrentFormation = static_cast<int16_t>(formation);
  for (int tries = 0; tries < kPlaceTries; ++tries) {
    DeployFormationAtHex(formation);
    if (FormationStandsWell(formation)) return;
  }
}

// The label's formations on the cursor hex, one formation after the other
// along the front.
void PlaceLabel(const ScenarioStep& step) {
  const std::vector<int>& forms = gLabelForms[step.label];
  for (size_t i = 0; i < forms.size(); ++i) {
    const int k = static_cast<int>(i + 1) / 2;
    const int offset = (i % 2 == 1 ? 1 : -1) * k * kPlaceSpacing;
    CursorHex.col = step.points[0].column;
    CursorHex.row = static_cast<int16_t>(std::clamp(step.points[0].row + offset, 2, gMaxY - 3));
    DeployFormation(forms[i]);
  }
}

// A right click toward the hex for each unit: its facing, and its turret's
// unless it is infantry.
void FaceLabel(const ScenarioStep& step) {
  const HexPoint t = step.points[0];
  ForEachUnit(step.label, [&](int u) {
    LocRec& place = gLoc[u];
    if (place.column < 0 || (place.column == t.column && place.row == t.row)) return;
    const int16_t d = DirectionTo(place.column, place.row, t.column, t.row);
    place.direction1 = d;
    if (ClassKindTable[gUnit[u].unitClass] != kKindInfantry) place.direction2 = d;
    const int16_t b = HexBearing(place.column, place.row, t.column, t.row);
    gUnit[u].hullFacing = gUnit[u].turretFacing = b;
  });
}

// The hexes from a to b, each a step nearer to b.
std::vector<HexPoint> HexesBetween(HexPoint a, HexPoint b) {
  std::vector<HexPoint> hexes{a};
  HexPoint at = a;
  while (at.column != b.column || at.row != b.row) {
    HexPoint best = at;
    int bestDistance = HexDistance(at.column, at.row, b.column, b.row);
    for (int16_t d = 0; d < 6; ++d) {
      HexPoint next;
      HexStep(d, 1, at.column, at.row, &next.column, &next.row);
      const int distance = HexDistance(next.column, next.row, b.column, b.row);
      if (distance < bestDistance) {
        best = next;
        bestDistance = distance;
      }
    }
    at = best;
    hexes.push_back(at);
  }
  return hexes;
}

// The build screen's command on every hex of the line; false when none took.
bool BuildAlong(const ScenarioStep& step, int command) {
  ActiveSide = static_cast<int16_t>(step.side);
  BuildOccupancyGrid(step.side);
  bool any = false;
  for (HexPoint h : HexesBetween(step.points[0], step.points[1])) {
    BuildStateRec b;
    b.column = h.column;
    b.row = h.row;
    any = RunBuildCommand(b, command) || any;
  }
  return any;
}

// The reinforcement button for each unit, where the label stands.
void ArriveLabel(const ScenarioStep& step) {
  CursorHex.col = step.points[0].column;
  CursorHex.row = step.points[0].row;
  for (int f : gLabelForms[step.label]) DeployFormation(f);
  ForEachUnit(step.label, [&](int u) {
    if (gUnit[u].carrier < 0) ApplyReinforcementEntry(u, step.number, kSureArrival);
  });
}

void RouteLabel(const ScenarioStep& step) {
  for (int f : gLabelForms[step.label]) {
    for (WayPointRec& w : gWay[f]) w = {-1, -1};
    for (size_t j = 0; j < step.points.size(); ++j) gWay[f][j] = {step.points[j].column, step.points[j].row};
  }
}

bool PlaceObjective(const ScenarioSource& s, const ScenarioStep& step, int* next, std::string* error) {
  if (*next >= kLocVictoryFlags) return Fail(s, step, "a scenario has 21 objectives", error);
  const int i = (*next)++;
  ScenarioRec& g = gScenario;
  g.VictoryHexColumn[i] = static_cast<uint8_t>(step.points[0].column);
  g.VictoryHexRow[i] = static_cast<uint8_t>(step.points[0].row);
  g.VictoryHexValue[i] = static_cast<uint8_t>(step.value);
  g.VictoryHexOwner[i] = static_cast<uint8_t>(step.number);
  gPref[kPrefObjectiveFlags] = 1;
  PlaceVictoryFlagMarkers();
  return true;
}

bool ForcesStandWell(const ScenarioSource& s, std::string* error) {
  for (int u = 0; u < UnitRowLimit(); ++u) {
    if (!OnMapUncarried(u)) continue;
    const UnitRec& unit = gUnit[u];
    const int16_t c = gLoc[u].column, r = gLoc[u].row;
    if (const char* what = BadGround(u)) {
      std::string label = "?";
      const int formation = unit.formation;
      for (const auto& [name, forms] : gLabelForms)
        if (std::find(forms.begin(), forms.end(), formation) != forms.end()) label = name;
      *error = s.path + ": a " + unit.name + " of " + label + " (player " + std::to_string(unit.side + 1) +
               ") stands on " + what + " at " + std::to_string(c) + "," + std::to_string(r);
      return false;
    }
  }
  return true;
}

}  // namespace

bool BuildScenario(const ScenarioSource& s, std::string* error) {
  gLabelForms.clear();
  EnterEditor(s);
  RandomMap(s);
  EnterMapEditing();
  PurchaseRec purchase;
  int deploySide = -1, objectives = 0;
  bool ok = true;
  for (const ScenarioStep& step : s.steps) {
    // Another side's purchase ends the one before; the deploy map closes
    // before the next purchase or the other side's deployment.
    const bool buying = step.kind == StepKind::Ally || step.kind == StepKind::Buy || step.kind == StepKind::Build;
    if (buying && deploySide >= 0) {
      CloseDeployMap();
      deploySide = -1;
    }
    if (buying && purchase.open && purchase.side != step.side) ClosePurchase(&purchase);
    if (buying && !purchase.open) OpenPurchase(&purchase, step.side);
    if (!buying) ClosePurchase(&purchase);
    switch (step.kind) {
      case StepKind::Paint:
      case StepKind::Area:
      case StepKind::MapText:
        PaintMapStep(step);
        AfterPainting();
        break;
      case StepKind::Line:
        ok = PaintLine(step);
        AfterPainting();
        if (!ok) return Fail(s, step, "the line stops short of its next point", error);
        break;
      case StepKind::Ally: ChooseAlly(step); break;
      case StepKind::Buy:
        if (!BuyStep(s, step, error)) return false;
        break;
      case StepKind::Build:
        gMineBuy = static_cast<int16_t>(gMineBuy + kPointsPerLot * step.number);
        gSpent += kLotCost * step.number;
        break;
      case StepKind::Deploy:
        if (deploySide >= 0) CloseDeployMap();
        if (!OpenDeployMap(step.side, true)) return Fail(s, step, "the side has no troops to deploy", error);
        deploySide = step.side;
        break;
      case StepKind::Objective:
        if (!PlaceObjective(s, step, &objectives, error)) return false;
        break;
      default: {
        // The deploy map's own commands: it opens for the step's side when
        // it is not open already (the editor lets either side be handled).
        if (deploySide < 0) {
          if (!OpenDeployMap(step.side, false)) return Fail(s, step, "the side has no troops yet", error);
          deploySide = step.side;
        }
        ActiveSide = static_cast<int16_t>(step.side);
        switch (step.kind) {
          case StepKind::Place: PlaceLabel(step); break;
          case StepKind::Face: FaceLabel(step); break;
          case StepKind::Entrench: EntrenchSide(step.side); break;
          case StepKind::Mines:
          case StepKind::Wire:
          case StepKind::Teeth: {
            const int command = step.kind == StepKind::Mines ? kBuildAddMine
                                : step.kind == StepKind::Wire ? kBuildAddWire
                                                              : kBuildAddTeeth;
            if (!BuildAlong(step, command)) return Fail(s, step, "not one hex of the line took it", error);
            break;
          }
          case StepKind::Arrive: ArriveLabel(step); break;
          case StepKind::Hold:
            for (int f : gLabelForms[step.label]) gForm[f].orders = static_cast<uint8_t>(step.number);
            break;
          case StepKind::Route: RouteLabel(step); break;
          default: break;
        }
        break;
      }
    }
  }
  ClosePurchase(&purchase);
  if (deploySide >= 0) CloseDeployMap();
  if (!ForcesStandWell(s, error)) return false;
  gScenario.TurnCount = static_cast<uint8_t>(s.turns);
  std::memset(gScenario.LocationName, 0, sizeof gScenario.LocationName);
  std::snprintf(gScenario.LocationName, 30, "%s", s.location.c_str());
  EnterMapText = TypeMapText;
  ScenarioEditorActive = 0;
  return true;
}

bool SaveBuiltScenario(const ScenarioSource& s, std::string* error) {
  ScenarioEditorActive = 1;
  PrepareScenarioSave();
  bool written;
  if (s.tournament) {
    // The tournament password screen: player 2's initial password typed.
    PlayerControl = kControlBothHuman;
    gScenario.TournamentWordA = gScenario.TournamentWordB = kTournamentUnset;
    // A salt of the scenario's own, so the same sources give the same file.
    SetPlayerPasswordWithSalt(1, s.password.c_str(), s.comment);
    gEmail[kTournamentPasswordTyped] = 1;
    written = WriteSaveFile(kSaveKindTournament, s.slot, 0, &DefaultBlockList);
    if (written) {
      std::memset(TournamentComment, 0, sizeof TournamentComment);
      std::snprintf(TournamentComment, sizeof TournamentComment, "%s", s.comment.c_str());
      WriteTournamentComment(s.slot);
    }
  } else {
    written = WriteSaveFile(kSaveKindScenario, s.slot, 0, &DefaultBlockList);
    if (written) {
      std::memset(ScenarioComment, 0, sizeof ScenarioComment);
      std::snprintf(ScenarioComment, sizeof ScenarioComment, "%s", s.comment.c_str());
      WriteScenarioComment(s.slot);
    }
  }
  ScenarioEditorActive = 0;
  if (!written) {
    *error = s.path + ": " + SaveFileError();
    return false;
  }
  if (s.tournament) return true;
  // The briefing as the scenario utility writes it: the text page's line
  // breaks for the source's blank lines between paragraphs.
  std::vector<std::string> lines;
  for (const std::string& line : s.briefing) lines.push_back(line.empty() ? "**" : line);
  if (!WriteScenarioBriefing(s.slot, lines)) {
    *error = s.path + ": cannot write the briefing of scenario slot " + std::to_string(s.slot);
    return false;
  }
  return true;
}
