// The source of one starter scenario: a small table, one command a line, in
// the order a designer works in the scenario editor (the battle, the map and
// its painting, each side's purchase and deployment, the objectives, the
// computer's orders), and a briefing text beside it. Reading checks every
// line against the game's own names (map edit tools, the formations and unit
// types of each nation's order of battle at the battle's date), so a
// scenario that cannot be made is refused before anything is written.
//
// Lines starting with "#" are comments; cells are separated by commas and
// trimmed; a text cell is the last of its line.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct HexPoint {
  int16_t column = 0, row = 0;
};

// What one step of the making does; each is named by the first cell of its
// line.
enum class StepKind {
  Paint,     // paint,TOOL,COLUMN,ROW[,RANGE]: the tool on the hexes nearer than RANGE (1: the hex alone)
  Area,      // area,TOOL,C0,R0,C1,R1: the tool on every hex of the box
  Line,      // line,TOOL,C,R,C,R[,C,R...]: a line tool's segments from point to point
  MapText,   // text,COLUMN,ROW,TEXT
  Ally,      // ally,SIDE,NATION: the side's next purchases from an allied nation (0: its own again)
  Buy,       // buy,SIDE,LABEL,COUNT,FORMATION[,TYPE...]: the formation bought COUNT times (the
             // side's first purchase buys its headquarters first, labelled HQ 1 or HQ 2)
  Build,     // build,SIDE,LOTS: engineering points, five a lot
  Deploy,    // deploy,SIDE: the side placed by the computer (AUTO)
  Place,     // place,LABEL,COLUMN,ROW: the label's formations placed around the hex, 3 rows apart
  Face,      // face,LABEL,COLUMN,ROW: every unit of the label turned toward the hex
  Entrench,  // entrench,SIDE: the side's units dig in where they stand
  Mines,     // mines,SIDE,C0,R0,C1,R1: a minefield on every hex of the line
  Wire,      // wire,SIDE,C0,R0,C1,R1
  Teeth,     // teeth,SIDE,C0,R0,C1,R1
  Arrive,    // arrive,LABEL,TURN,COLUMN,ROW: the label enters at the hex on the turn
  Hold,      // hold,LABEL,TURN: the computer keeps the label in place until the turn (98 always)
  Route,     // route,LABEL,C,R[,C,R...]: the way-points the computer moves the label along
  Objective, // objective,COLUMN,ROW,VALUE,HOLDER (1, 2 or none)
};

struct ScenarioStep {
  StepKind kind = StepKind::Paint;
  int line = 0;       // of the source, for messages
  int side = 0;
  std::string label;
  int16_t tool = 0;
  int number = 0;     // range, count, lots, turn, value, holder or nation
  int value = 0;      // objective value
  int formation = 0;  // order-of-battle formation slot
  int nation = 0;     // the nation the formation and types were found in
  std::vector<int> types;  // unit type slots replacing the formation's types of their class
  std::vector<HexPoint> points;
  std::string text;
};

struct ScenarioSource {
  std::string path;
  bool tournament = false;
  int slot = 0;
  std::string comment;   // the slot's title in the lists
  std::string password;  // a tournament's player 2 initial password
  int nation[2] = {0, 0};
  int year = 0;          // minus 1900
  int month = 0;
  int mission[2] = {0, 0};
  int turns = 0;
  int visibility = 0;
  int region = 0;
  int season = 1;        // 0 desert, 1 summer, 2 winter
  int columns = 0, rows = 0;
  uint64_t seed = 0;
  int homeEdge = 0;      // player 1's: 0 left, 1 right
  std::string location;
  int timedObjectives = 0;
  std::vector<ScenarioStep> steps;
  std::vector<std::string> briefing;  // lines of the briefing text, as written
};

// Reads the table and, for a scenario, the briefing beside it (the same name
// with ".txt"). The game folder must hold the orders of battle. False with a
// message naming the file and line.
bool ReadScenarioSource(const std::string& path, ScenarioSource* source, std::string* error);

// The label of the headquarters every side's first purchase buys: "HQ 1"
// and "HQ 2".
std::string HeadquartersLabel(int side);

// The map edit tool whose name the edit screens show ("Water", "Paved Road",
// "Level 2 Hill"...), in any letter case; -1 when none has it.
int16_t MapEditToolByName(const std::string& name);
