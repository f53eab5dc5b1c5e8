// The map edit screen's commands by button id and its keys.
#include <algorithm>
#include <cstdio>
#include <cstring>

#include "core/scenario_record.h"
#include "flow/tables.h"
#include "screens/map_edit_screen.h"
#include "platform/window.h"
#include "saves/slot_lists.h"
#include "saves/tables.h"
#include "screens/help_screen.h"
#include "shell/map_drawing.h"
#include "core/map_objects.h"
#include "shell/map_view.h"
#include "shell/menus.h"
#include "shell/palette.h"
#include "shell/screen.h"
#include "shell/tables.h"
#include "core/terrain_overlays.h"
#include "shell/text.h"
#include "shell/waits.h"
#include "terrain/buildings.h"
#include "terrain/fixups.h"
#include "terrain/generator_passes.h"
#include "terrain/generator_state.h"
#include "core/hex_map.h"
#include "terrain/map_generator.h"

namespace {

// AskHexValue compares with this exact value, so other negative numbers count as answers there;
// the region prompts take any negative number as a cancel.
constexpr int16_t kEscaped = -9999;  // what the number prompt gives for Esc
constexpr int16_t kHighestRegion = 250;
// Lies above kHighestRegion, so it can't be mistaken for a region, but it must be tested before
// the code is held to 250.
constexpr int16_t kGeneratorAnswer = 500;
constexpr int kFirstFlagRow = kLocVictoryFlagFirst;
// Each victory hex has its flag among the map objects, in the rows from kFirstFlagRow on.
constexpr int kVictoryHexCount = 21;

void CentreOnCursor() { CentreView(CursorHex.col, CursorHex.row, false, ActiveSide); }

// --- Tools

// The ids that make themselves the tool.
void ChooseOwnTool(MapEditState& s, int id) { s.tool = static_cast<int16_t>(id); }

// For the buttons whose id is not itself the tool number. Several ids may share a tool, as the
// three kinds of rough do.
void ChooseTool(MapEditState& s, int id) {
  switch (id) {
    case kEditSummerRough:
    case kEditDesertRough:
    case kEditWinterRough: s.tool = kToolRough; break;
    case kEditBeachHex: s.tool = kToolBeach; break;
    case kEditLightDamage: s.tool = kToolLightDamage; break;
    case kEditHeavyDamage: s.tool = kToolHeavyDamage; break;
    case kEditTopHill: s.tool = static_cast<int16_t>(s.topLevel + 32); break;
    // Steps the level through 5 to 15 and selects it at once: from 14 it goes to 15, tool 47, and
    // from 15 back to 5, tool 37. kEditTopHill selects the present level without stepping.
    case kEditNextTopLevel:
      s.topLevel = static_cast<int16_t>(s.topLevel >= 15 ? 5 : s.topLevel + 1);
      s.tool = static_cast<int16_t>(s.topLevel + 32);
      break;
    case kEditPavement:
      s.tool = kToolPavement;
      PavingType = 47;
      break;
    case kEditThickIce:
      // Ice needs season 2, a month no later than 2 and no jungle; otherwise the tool in hand
      // stays.
      if (gScenario.Season == 2 && GenJungle != 1 && gScenario.Month <= 2) s.tool = kToolThickIce;
      break;
    // The ids from kEditOrchard to kEditMapText map on to the tools from kToolOrchard in the same
    // order, so id 303 gives kToolOrchard + 2. Both runs must keep the same order. An id outside
    // the run leaves the tool alone.
    default:
      // 301..307: orchards to map text.
      if (id >= kEditOrchard && id <= kEditMapText) s.tool = static_cast<int16_t>(id - kEditOrchard + kToolOrchard);
      break;
  }
  s.redraw = true;
}

// Line tools remember where a line has got to. Choosing one, even the same one again, forgets the
// begun line and its direction, so that the next line starts afresh.
void StartLineTool(MapEditState& s, int16_t tool) {
  s.tool = tool;
  s.lineStarted = false;
  s.lastDirection = -1;
}

void ChooseLineTool(MapEditState& s, int id) {
  switch (id) {
    case kEditHedgerow: StartLineTool(s, kToolHedgerow); break;
    case kEditTrench: StartLineTool(s, kToolTrench); break;
    case kEditRailway: StartLineTool(s, kToolRailway); break;
    case kEditTramline: StartLineTool(s, kToolTramline); break;
    // A frozen stream is drawn with the ordinary stream tool. Out of season neither the tool nor a
    // line already begun is touched.
    case kEditFrozenStream:
      if (gScenario.Season == 2 && GenJungle != 1 && gScenario.Month <= 2) StartLineTool(s, kToolStream);
      break;
    // Secondary road, paved road and stream come here; their ids are the tool numbers.
    default: StartLineTool(s, static_cast<int16_t>(id)); break;
  }
  s.redraw = true;
}

// Each press flips the building mode, from 2 to 1 and from anything else to 2, also when it
// changes from the wooden to the stone button. A pattern locked with HouseLockKey is released.
void ChooseHouse(MapEditState& s, int id) {
  BuildingMode = BuildingMode == 2 ? 1 : 2;
  s.tool = static_cast<int16_t>(id);
  LockedBuildingPattern = -1;
  s.redraw = true;
}

void ChooseSpecialBuilding(MapEditState& s, int) {
  // Goes round the kinds 0 to 3: 1 becomes 2, while 3 and a negative value become 0. The tool is
  // kToolSpecialFirst plus the kind, so the four special tools must have consecutive numbers.
  SpecialBuildingKind = static_cast<int16_t>(SpecialBuildingKind >= 3 || SpecialBuildingKind < 0 ? 0 : SpecialBuildingKind + 1);
  BuildingMode = 2;
  s.tool = static_cast<int16_t>(kToolSpecialFirst + SpecialBuildingKind);
  LockedBuildingPattern = -1;
  s.redraw = true;
}

void Zoom(MapEditState& s, int id) {
  const int level = MapViewState.zoomLevel + (id == kEditZoomIn ? 1 : -1);
  // The clamp keeps the level in 0 to 5, so zooming in at 5 asks for 6 and stays at 5.
  SetZoom(std::clamp(level, 0, 5));
  CentreOnCursor();
  s.redraw = true;
}

// --- Whole-map commands

void StreamsToRivers(MapEditState& s, int) {
  // Set before the question, so that the prompt is wiped from the map whichever way the command
  // ends. The other commands that ask do the same.
  s.redraw = true;
  MapEditMessage(0, 2, 2, "Are you sure you wish to convert all streams to rivers? Y/N");
  if (MapEditKey() != 'y') return;
  PrintAt(2, 12, "How wide do you want to make it? ( range is 0 - 9 ):   ");
  PrintAt(2, 22,
          "NOTE: Rivers will be twice as wide as the number entered. Entering 0 will convert the stream to swampland.");
  UpdateScreen();
  const int key = MapEditKey();
  // The width passed on is the digit plus one: '0' gives 1 and '9' gives 10. Any other key gives
  // 2, the same as '1', so the only way to back out is at the Y/N question before.
  const int16_t width = static_cast<int16_t>(key >= '0' && key <= '9' ? key - '0' + 1 : 2);
  // BeforeMapChange goes with the undoable changes, as in AskHexValue. It comes after the last
  // question, so a cancelled command does not reach it, and before the first write, while the old
  // map is still whole.
  BeforeMapChange();
  WidenRivers(width);
  BuildTerrainTransitions();
  KeepCursorWellInView();
}

void BeachStrip(MapEditState& s, int) {
  s.redraw = true;
  MapEditMessage(0, 2, 2, "Make a beach on the Left or the Right? L/R");
  const int key = MapEditKey();
  if (key != 'l' && key != 'r') return;
  BeforeMapChange();
  // The strip goes on the left edge for 0 and on the right for 1.
  AddBeachStrip(key == 'l' ? 0 : 1);
}

void CityGrid(MapEditState& s, int) {
  s.redraw = true;
  // The grid is placed with building mode 0; the mode the user had is put back straight
  // afterwards, so the house buttons go on from where they were.
  const int16_t kept = BuildingMode;
  BuildingMode = 0;
  // Whatever is typed ends up in 1 to 99: 0 or a negative number becomes 1, and 150 becomes 99.
  const int16_t size = std::clamp<int16_t>(AskNumber(kPaneInfoLine, "Enter how large a city grid you want to place: "), 1, 99);
  BeforeMapChange();
  PlaceCityGrid(CursorHex.col, CursorHex.row, size);
  BuildingMode = kept;
  // The water and shores are put right first, so that the transitions are built from the final
  // terrain. Fill keeps the same order.
  FixWaterAndShores();
  BuildTerrainTransitions();
  KeepCursorWellInView();
  s.tool = 0;
}

void Quit(MapEditState& s, int) {
  MapEditMessage(0, 2, 2, "Really exit (have you saved your edits?) Y/N ");
  // Only sets the flag; the screen that runs the commands does the leaving.
  if (MapEditKey() == 'y') s.leave = true;
  else s.redraw = true;
}

void Erase(MapEditState& s, int) {
  s.redraw = true;
  MapEditMessage(0, 2, 2, "Erase the Map  Y/N ");
  if (MapEditKey() != 'y') return;
  BeforeMapChange();
  ClearMap();
  // An empty map is neither a river crossing nor a beach landing, so both flags go with the
  // terrain.
  gWideRiver = 0;
  gBeach = 0;
  ShowMapText = 1;
}

void SaveMap(MapEditState& s, int) {
  // Palette cycling stands still while the save list has the screen and must be started again
  // afterwards. Help wraps its screen in the same way.
  StopPaletteCycling();
  SaveMapList();
  ClearScreen(0);
  KeepCursorWellInView();
  StartPaletteCycling();
  s.redraw = true;
  s.fullRedraw = true;
}

void Fill(MapEditState& s, int) {
  s.redraw = true;
  // Roads and streams are laid as lines from hex to hex and cannot fill an area, so with these
  // tools the command does nothing.
  if (s.tool == kToolSecondaryRoad || s.tool == kToolPavedRoad || s.tool == kToolStream) return;
  BeforeMapChange();
  PaintHexRange(CursorHex.col, CursorHex.row, s.tool, s.fillRange);
  FixWaterAndShores();
  BuildTerrainTransitions();
  CentreOnCursor();
}

void FillRange(MapEditState& s, int) {
  s.redraw = true;
  const int16_t range = MapEditAskNumber("New Fill Range: ");
  // Esc keeps the range: a cancelled entry must not paint the whole map.
  if (range != kEscaped) s.fillRange = range;
}

void JungleSwitch(MapEditState& s, int) {
  GenJungle = GenJungle == 1 ? 0 : 1;
  // Jungle forces climate 3; switching it off brings back the climate kept in entryClimate. The
  // ground cover is set afterwards, when both values are final.
  gScenario.Climate = GenJungle == 1 ? 3 : s.entryClimate;
  SetGroundCoverBySeason();
  s.redraw = true;
}

void NextPage(MapEditState& s, int) {
  // There are two pages, 0 and 1, and the button swaps them.
  s.page = static_cast<int16_t>(1 - s.page);
  s.redraw = true;
}

void Generator(MapEditState& s, int) {
  RunGeneratorFromEdit(s);
  ClearScreen(0);
  s.fullRedraw = true;
}

// The region code typed at the prompt, held to 250; false when cancelled.
bool AskRegion(const char* format) {
  // The format must hold exactly one %d, which is filled with kHighestRegion, so the range shown
  // always matches the limit applied.
  char prompt[100];
  std::snprintf(prompt, sizeof prompt, format, kHighestRegion);
  const int16_t code = MapEditAskNumber(prompt);
  if (code < 0) return false;
  // A code above the limit is lowered rather than refused: 300 is stored as 250.
  gScenario.MapRegionCode = static_cast<uint16_t>(std::min(code, kHighestRegion));
  LocUrbanisation = -1;
  return true;
}

void RegionCode(MapEditState& s, int) {
  s.redraw = true;
  // Unlike RegionKey this asks nothing more: once a code is given, the present map is replaced.
  if (!AskRegion("Enter map region (0..%d) : ")) return;
  ShowLocationLine("");
  GenerateMapForRegion(1);
  ShowMapText = 1;
  // The redraw would wipe the location line, so it is left standing for two seconds.
  WaitMs(2000);
}

void Help(MapEditState& s, int) {
  StopPaletteCycling();
  HelpScreen(4);
  ClearScreen(0);
  StartPaletteCycling();
  s.redraw = true;
  s.fullRedraw = true;
}

// --- Keys

void EnterKey(MapEditState& s, int) {
  BeforeMapChange();
  PaintAtCursor(s, false);
}

void ClearMapTexts(MapEditState& s, int) {
  s.redraw = true;
  MapEditMessage(0, 2, 2, "Clear all map text strings? Y/N");
  if (MapEditKey() != 'y') return;
  BeforeMapChange();
  // The strings and the hexes' references to them are cleared together; otherwise a hex would
  // still point at a text that is gone.
  std::memset(gMapText, 0, sizeof gMapText);
  for (auto& column : gBlock)
    for (HexRec& h : column) h.mapTextSlot = 0;
  ShowMapText = 1;
}

// After a beach or river crossing map was switched on while neither side
// assaults: the user may give the assault to one side.
void AskAssaultingSide(bool beach) {
  const char* kind = beach ? "this is a BEACH map!" : "this is a RIVER CROSSING ASSAULT map!";
  MapEditMessage(0, 5, 5, "NEITHER side is assigned the assault, and %s", kind);
  PrintAt(5, 15, "Please choose a side to assault 0 for %s or 1 for %s [0 or 1]", SideNationName(0), SideNationName(1));
  UpdateScreen();
  const int key = MapEditKey();
  // Both missions are written as a pair, so one side attacks and the other defends: '1' gives side
  // 1 the assault and side 0 the defence. Any other key leaves the missions as they were and shows
  // a warning.
  if (key == '0' || key == '1') {
    const int attacker = key - '0';
    gScenario.Mission[attacker] = kMissionAssault;
    gScenario.Mission[1 - attacker] = kMissionDefend;
    MapEditMessage(0, 5, 5, beach ? "%s will conduct an amphibious assault against %s"
                                  : "%s will conduct a river crossing assault against %s",
                   SideNationName(attacker), SideNationName(1 - attacker));
  } else {
    MapEditMessage(0, 5, 5, "%s",
                   beach ? "NOBODY will conduct an amphibious assault though this is a BEACH ASSAULT map"
                         : "NOBODY will conduct an assault though this is a RIVER CROSSING ASSAULT map");
    PrintAt(5, 15, "This MAY cause problems with your scenario design!");
    UpdateScreen();
    WaitMs(1000);
  }
  WaitMs(1000);
}

void SwitchMapKind(MapEditState& s, bool beach) {
  s.redraw = true;
  // References to the two globals let one body serve both keys: flag is the kind being switched,
  // other the kind that has to give way.
  uint8_t& flag = beach ? gBeach : gWideRiver;
  uint8_t& other = beach ? gWideRiver : gBeach;
  const char* kind = beach ? "BEACH LANDING" : "RIVER CROSSING ASSAULT";
  if (flag == 1) MapEditMessage(0, 5, 5, "This is a %s map - change to a normal map (Y/N)?", kind);
  else MapEditMessage(0, 5, 5, "This is a normal map - change to a %s map (Y/N)?", kind);
  if (MapEditKey() == 'y') {
    flag = flag == 1 ? 0 : 1;
    // A map is a beach landing or a river crossing, not both, so switching one on switches the
    // other off. Switching one off leaves the other alone.
    if (flag == 1) other = 0;
  }
  // Tested whatever the answer was, so a map that was already of this kind and stays so also
  // brings up the question while no side assaults.
  if (flag == 1 && gScenario.Mission[0] != kMissionAssault && gScenario.Mission[1] != kMissionAssault)
    AskAssaultingSide(beach);
}

void BeachKey(MapEditState& s, int) { SwitchMapKind(s, true); }
void RiverKey(MapEditState& s, int) { SwitchMapKind(s, false); }

// The height, obstacle height and density keys; Esc changes nothing.
void AskHexValue(MapEditState& s, const char* prompt, int16_t HexRec::*field, bool undoable) {
  s.redraw = true;
  const int16_t value = MapEditAskNumber(prompt);
  // The cursor is checked before the hex is written, as it could lie outside the map array. Other
  // negative entries, such as -5, are stored.
  if (value == kEscaped || !InMapArray(CursorHex.col, CursorHex.row)) return;
  if (undoable) BeforeMapChange();
  gBlock[CursorHex.col][CursorHex.row].*field = value;
}

void HeightKey(MapEditState& s, int) { AskHexValue(s, "Set hex height > ", &HexRec::height, true); }
void ObstacleKey(MapEditState& s, int) { AskHexValue(s, "Set Obstacle height > ", &HexRec::obstacleHeight, false); }
void DensityKey(MapEditState& s, int) { AskHexValue(s, "Set Density of terrain > ", &HexRec::density, false); }

void RegionKey(MapEditState& s, int) {
  s.redraw = true;
  char prompt[100];
  std::snprintf(prompt, sizeof prompt, "Enter map region (0..%d) or 500 for the Map Generator: ", kHighestRegion);
  const int16_t code = MapEditAskNumber(prompt);
  // Tested before the limit is applied, as 500 would otherwise be turned into region 250.
  if (code == kGeneratorAnswer) {
    RunGeneratorFromEdit(s);
    ClearScreen(0);
    s.fullRedraw = true;
    return;
  }
  // Up to here nothing has changed, so a cancel keeps the old region and map.
  if (code < 0) return;
  gScenario.MapRegionCode = static_cast<uint16_t>(std::min(code, kHighestRegion));
  LocUrbanisation = -1;
  ShowLocationLine("");
  WaitMs(1000);
  MapEditMessage(0, 16, 2, "Do you want to generate a new random map?  Y/N ");
  // Only 'n' keeps the map; any other key generates a new one. The region code has been stored by
  // now and stays changed either way.
  if (MapEditKey() == 'n') return;
  ShowLocationLine("");
  GenerateMapForRegion(1);
  ShowMapText = 1;
  WaitMs(1000);
}

void RegenerateKey(MapEditState& s, int) {
  s.redraw = true;
  ShowLocationLine("");
  // The overrides must reach the generator before it runs. Three of them are read back afterwards
  // from LastGenOverrides, so the edit state agrees with the map just made.
  HandOverridesToGenerator(s);
  GenerateMapForRegion(1);
  s.overrides.LocNoPaddies = LastGenOverrides.LocNoPaddies;
  s.overrides.GenArid = LastGenOverrides.GenArid;
  s.overrides.GenSavannah = LastGenOverrides.GenSavannah;
  // The old victory hexes belonged to the old terrain, so all 21 are reset to the same column,
  // row, value and owner. Owner 2 is neither side. Their flag objects go to hex 0,0 in the same
  // pass, so record and flag stay in step.
  for (int i = 0; i < kVictoryHexCount; ++i) {
    gScenario.VictoryHexColumn[i] = 222;
    gScenario.VictoryHexRow[i] = 222;
    gScenario.VictoryHexValue[i] = 50;
    gScenario.VictoryHexOwner[i] = 2;
    SetObjectHex(kFirstFlagRow + i, 0, 0);
  }
  ShowMapText = 1;
  WaitMs(1000);
}

void HexGridKey(MapEditState& s, int) {
  // This changes the game's own preference, not a setting of the edit screen; VictoryHexKey does
  // so too.
  gPref[kPrefHexSides] = gPref[kPrefHexSides] ? 0 : 1;
  CentreOnCursor();
  s.redraw = true;
}

void VictoryHexKey(MapEditState& s, int) {
  gPref[kPrefObjectiveFlags] = gPref[kPrefObjectiveFlags] ? 0 : 1;
  MapEditMessage(0, 5, 5, "%s", gPref[kPrefObjectiveFlags] ? "Victory hex display ENABLED" : "DISABLED Victory hex display");
  // The message is drawn over the map and the redraw wipes it, so the wait gives time to read it.
  WaitMs(1000);
  s.redraw = true;
}

void MapTextKey(MapEditState& s, int) {
  ShowMapText = ShowMapText ? 0 : 1;
  MapEditMessage(0, 5, 5, "%s", ShowMapText ? "Map text ENABLED" : "Map text OFF");
  WaitMs(1000);
  s.redraw = true;
}

void HouseLockKey(MapEditState& s, int) {
  // Locks only when nothing is locked and a pattern has already been used; it then holds that last
  // pattern. In every other case the key unlocks, so before the first house it just reports houses
  // unlocked.
  if (LockedBuildingPattern == -1 && LastBuildingPattern >= 0) {
    LockedBuildingPattern = LastBuildingPattern;
    MapEditMessage(0, 5, 5, "Locked house to type %d", LockedBuildingPattern);
  } else {
    LockedBuildingPattern = -1;
    MapEditMessage(0, 5, 5, "Houses UNLOCKED ");
  }
  WaitMs(333);
  s.redraw = true;
}

void LocationKey(MapEditState& s, int) {
  ShowLocationLine("Currently ");
  WaitMs(2000);
  s.redraw = true;
}

}  // namespace

// Ties each button id to its handler. The handler is given the id, so one function can serve many
// rows. A row with ChooseOwnTool is right only if the id is also the tool's number; otherwise the
// id needs a case in ChooseTool or ChooseLineTool.
const MapEditCommandRec GameMapEditCommands[] = {
    {kEditZoomIn, Zoom},
    {kEditZoomOut, Zoom},
    {kEditClear, ChooseOwnTool},
    {kEditSwamp, ChooseOwnTool},
    {kEditHill1, ChooseOwnTool},
    {kEditHill2, ChooseOwnTool},
    {kEditWater, ChooseOwnTool},
    {kEditTrees, ChooseOwnTool},
    {kEditHighGrass, ChooseOwnTool},
    {kEditWheat, ChooseOwnTool},
    {kEditCrops, ChooseOwnTool},
    {kEditHill3, ChooseOwnTool},
    {kEditHill4, ChooseOwnTool},
    {kEditVolcanicSand, ChooseOwnTool},
    {kEditSoftSand, ChooseOwnTool},
    {kEditTilledField, ChooseOwnTool},
    {kEditMidWinterFields, ChooseOwnTool},
    {kEditLightSnowFields, ChooseOwnTool},
    {kEditWinterSwamp, ChooseOwnTool},
    {kEditJungleSwamp, ChooseOwnTool},
    {kEditRedSand, ChooseOwnTool},
    {kEditGreySand, ChooseOwnTool},
    {kEditGreyRough, ChooseOwnTool},
    {kEditStubble, ChooseOwnTool},
    {kEditRedSandRough, ChooseOwnTool},
    {kEditContourClear, ChooseOwnTool},
    {kEditBareEarth, ChooseOwnTool},
    {kEditBeachSand, ChooseOwnTool},
    {kEditBrickCobbles, ChooseOwnTool},
    {kEditStoneCobbles, ChooseOwnTool},
    {kEditShortGrassA, ChooseOwnTool},
    {kEditShortGrassB, ChooseOwnTool},
    {kEditForestGround, ChooseOwnTool},
    {kEditRedEarth, ChooseOwnTool},
    {kEditSummerRough, ChooseTool},
    {kEditDesertRough, ChooseTool},
    {kEditWinterRough, ChooseTool},
    {kEditBeachHex, ChooseTool},
    {kEditLightDamage, ChooseTool},
    {kEditHeavyDamage, ChooseTool},
    {kEditOrchard, ChooseTool},
    {kEditWinterGrass, ChooseTool},
    {kEditSnowDrifts, ChooseTool},
    {kEditPaddy, ChooseTool},
    {kEditImpassable, ChooseTool},
    {kEditMud, ChooseTool},
    {kEditMapText, ChooseTool},
    {kEditTopHill, ChooseTool},
    {kEditNextTopLevel, ChooseTool},
    {kEditPavement, ChooseTool},
    {kEditThickIce, ChooseTool},
    {kEditSecondaryRoad, ChooseLineTool},
    {kEditPavedRoad, ChooseLineTool},
    {kEditStream, ChooseLineTool},
    {kEditHedgerow, ChooseLineTool},
    {kEditTrench, ChooseLineTool},
    {kEditRailway, ChooseLineTool},
    {kEditTramline, ChooseLineTool},
    {kEditFrozenStream, ChooseLineTool},
    {kEditWoodenHouse, ChooseHouse},
    {kEditStoneBuilding, ChooseHouse},
    {kEditSpecialBuilding, ChooseSpecialBuilding},
    {kEditStreamsToRivers, StreamsToRivers},
    {kEditBeachStrip, BeachStrip},
    {kEditCityGrid, CityGrid},
    {kEditQuit, Quit},
    {kEditErase, Erase},
    {kEditSaveMap, SaveMap},
    {kEditFill, Fill},
    {kEditFillRange, FillRange},
    {kEditJungle, JungleSwitch},
    {kEditNextPage, NextPage},
    {kEditGenerator, Generator},
    {kEditRegionCode, RegionCode},
    {kEditHelp, Help},
};
// Worked out from the table, so a row can be added without changing a number here.
const size_t GameMapEditCommandCount = sizeof GameMapEditCommands / sizeof GameMapEditCommands[0];

// The keys outside the button table. These handlers take the same arguments as the button commands
// but ignore the second one.
const MapEditKeyRec GameMapEditKeys[] = {
    {kKeyEnter, EnterKey},   {'#', ClearMapTexts}, {'$', BeachKey},      {'^', RiverKey},
    {'*', HeightKey},        {'<', ObstacleKey},   {'>', DensityKey},    {',', RegionKey},
    {'=', RegenerateKey},    {'.', HexGridKey},    {'_', VictoryHexKey}, {'m', MapTextKey},
    {';', HouseLockKey},     {'|', LocationKey},
};
const size_t GameMapEditKeyCount = sizeof GameMapEditKeys / sizeof GameMapEditKeys[0];
