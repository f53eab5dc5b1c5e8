/*
 * Reads a starter scenario's comma-separated text into settings and an ordered list of steps,
 * stopping at the first line it cannot accept. ReadScenarioSource splits each line into cells and
 * hands them to Reader, where Header, MapStep and ForceStep look at the line's first word in turn
 * and pass on what they do not know. The title line has to come first, and steps that concern
 * forces need the battle and map lines before them. Formation and unit type names are resolved
 * against the order of battle while reading, so this code loads those files and writes gScenario
 * as it goes. A scenario also takes its briefing from a text file beside the source; a tournament
 * does not.
 */
#include "programs/starter_scenarios/scenario_source.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>

#include "core/scenario_record.h"
#include "flow/tables.h"
#include "forces/oob_loading.h"
#include "forces/purchase_engine.h"
#include "forces/tables.h"
#include "location/hex_painter.h"
#include "screens/map_edit_screen.h"
#include "oobfiles/obat_image.h"
#include "oobfiles/unit_names.h"
#include "screens/tables.h"

namespace {

namespace F = ObatFormationColumns;
namespace U = ObatUnitColumns;

// The name of a location, as the scenario utility's data dialog keeps it.
constexpr size_t kLocationChars = 15;
// The slot names the save lists let a designer type.
constexpr size_t kCommentChars = 32;
constexpr size_t kPasswordChars = 9;
constexpr int kMostTurns = 90;
// The most cells a line of points may have: room for a route of all its
// way-points.
constexpr size_t kAnyCount = 2 + 2 * kWayPointsPerFormation;

// The casts matter: isspace is undefined for negative values, which a plain char can hold. A text
// of blanks alone leaves a equal to b and gives an empty string.
std::string Trim(const std::string& s) {
  size_t a = 0, b = s.size();
  while (a < b && std::isspace(static_cast<unsigned char>(s[a]))) ++a;
  while (b > a && std::isspace(static_cast<unsigned char>(s[b - 1]))) --b;
  return s.substr(a, b - a);
}

std::string Lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// Splits at commas and trims each cell, so "buy, 1 ,A" gives "buy", "1" and "A". There is no
// quoting; texts that may hold commas are joined again by Rest.
std::vector<std::string> Cells(const std::string& line) {
  std::vector<std::string> cells;
  std::stringstream in(line);
  for (std::string cell; std::getline(in, cell, ',');) cells.push_back(Trim(cell));
  // getline reports no cell after a final comma, so the empty one is added here. "ally,1," then
  // counts as three cells, and the empty value is refused by its own check.
  if (!line.empty() && line.back() == ',') cells.emplace_back();
  return cells;
}

// The readable texts only: the game's text pages skip everything else.
bool PlainText(const std::string& s) {
  // Bytes above 126 fail whether char is signed or not, since a signed one is negative and so
  // below 32. Tabs fail too. An empty text passes, which is why callers that need one test for it
  // separately.
  return std::all_of(s.begin(), s.end(), [](char c) { return c >= 32 && c <= 126; });
}

// Reads one line after the other, failing with the file and line.
class Reader {
 public:
  // The headquarters labels are known from the start because no "buy" line makes them:
  // OpenPurchase buys the headquarters and files its formations under the same HeadquartersLabel.
  // Steps such as "place" can therefore name "HQ 1". Both arguments are kept by reference and must
  // outlive the reader.
  Reader(ScenarioSource* source, std::string* error) : s_(*source), error_(*error) {
    for (int side = 0; side < 2; ++side) labelSide_[HeadquartersLabel(side)] = side;
  }

  bool Line(int number, const std::vector<std::string>& cells);
  bool Finish();

 private:
  // The result is false in every case, so a check can report and give up in one expression.
  bool Fail(const std::string& what) {
    error_ = s_.path + ":" + std::to_string(line_) + ": " + what;
    return false;
  }
  // Both limits include the keyword in cell 0, so the message takes one off: Count(4, 5) says
  // "takes 3 to 4 values". Call this before the other helpers, because they index cells_ without
  // checking its size.
  bool Count(size_t low, size_t high) {
    if (cells_.size() >= low && cells_.size() <= high) return true;
    return Fail("\"" + cells_[0] + "\" takes " + std::to_string(low - 1) +
                (high > low ? (high == kAnyCount ? " or more" : " to " + std::to_string(high - 1)) : "") + " values");
  }
  // The whole cell must be a number: "12x" leaves end on the x and is refused. A value too large
  // for strtol comes back as the limit of long, which lies outside the ranges used here. The
  // output is written only on success.
  bool Number(size_t i, long low, long high, int* out) {
    const std::string& cell = cells_[i];
    char* end = nullptr;
    const long v = std::strtol(cell.c_str(), &end, 10);
    if (cell.empty() || *end != '\0' || v < low || v > high)
      return Fail("\"" + cell + "\" is no number from " + std::to_string(low) + " to " + std::to_string(high));
    *out = static_cast<int>(v);
    return true;
  }
  // A text made of the cells from i on (a text may hold commas).
  std::string Rest(size_t i) const {
    // The cells were trimmed, so blanks beside a comma are not restored: "Hill 30, north" comes
    // back as "Hill 30,north".
    std::string t;
    for (size_t k = i; k < cells_.size(); ++k) t += (k > i ? "," : "") + cells_[k];
    return t;
  }
  // Sources count players from 1, the tables count sides from 0.
  bool Side(size_t i, int* side) {
    int player = 0;
    if (!Number(i, 1, 2, &player)) return false;
    *side = player - 1;
    return true;
  }
  bool Point(size_t i, HexPoint* p);
  bool Points(size_t from, ScenarioStep* step);
  bool Tool(size_t i, int16_t* tool);
  bool Mission(size_t i, int* mission);
  bool Label(size_t i, ScenarioStep* step);
  bool NeedMap() { return haveMap_ || Fail("the map comes first (a \"map\" line)"); }
  bool NeedBattle() { return haveBattle_ || Fail("the battle comes first (a \"battle\" line)"); }
  bool Formation(const std::string& name, int side, ScenarioStep* step);
  bool Type(const std::string& name, int side, const ScenarioStep& step, const std::vector<int>& classes, int* type);

  bool Header();
  bool MapStep();
  bool ForceStep();

  // Error messages take the path from the source, so it has to be set before the first line is
  // read.
  ScenarioSource& s_;
  std::string& error_;
  std::vector<std::string> cells_;
  int line_ = 0;
  bool haveHeader_ = false, haveBattle_ = false, haveMap_ = false;
  // The nation each side buys from at this point of the source: set by "battle", changed by
  // "ally", used by Formation to look up names.
  int buyingNation_[2] = {0, 0};
  // The side that owns each label. Steps that name a label carry no player number and get their
  // side from here. Labels are matched exactly, unlike formation and type names, which ignore
  // case.
  std::map<std::string, int> labelSide_;
};

// The outermost ring of hexes is refused: on a map 20 columns wide a column may be 1 to 18. The
// limits come from the "map" line, so callers must have passed NeedMap.
bool Reader::Point(size_t i, HexPoint* p) {
  int c = 0, r = 0;
  if (!Number(i, 1, s_.columns - 2, &c) || !Number(i + 1, 1, s_.rows - 2, &r)) return false;
  p->column = static_cast<int16_t>(c);
  p->row = static_cast<int16_t>(r);
  return true;
}

// Takes every cell from the given one to the end of the line as column and row pairs. The callers'
// Count fixes how many there are: "area" with six cells gives the two corners that PaintMapStep
// reads.
bool Reader::Points(size_t from, ScenarioStep* step) {
  if ((cells_.size() - from) % 2 != 0) return Fail("a hex takes a column and a row");
  for (size_t i = from; i + 1 < cells_.size(); i += 2) {
    HexPoint p;
    if (!Point(i, &p)) return false;
    step->points.push_back(p);
  }
  return true;
}

bool Reader::Tool(size_t i, int16_t* tool) {
  *tool = MapEditToolByName(cells_[i]);
  return *tool >= 0 || Fail("no map edit tool is called \"" + cells_[i] + "\"");
}

// The position in the list is the value stored, so "delay" gives 2. The order of the names must
// not change.
bool Reader::Mission(size_t i, int* mission) {
  static const char* const kNames[kMissionCount] = {"assault", "advance", "delay", "defend"};
  for (int m = 0; m < kMissionCount; ++m)
    if (Lower(cells_[i]) == kNames[m]) {
      *mission = m;
      return true;
    }
  return Fail("\"" + cells_[i] + "\" is no mission (assault, advance, delay or defend)");
}

// Fills in the side as well as the label. A label is known only after its "buy" line, so a step
// cannot refer to a later purchase.
bool Reader::Label(size_t i, ScenarioStep* step) {
  const auto found = labelSide_.find(cells_[i]);
  if (found == labelSide_.end()) return Fail("nothing was bought as \"" + cells_[i] + "\"");
  step->label = cells_[i];
  step->side = found->second;
  return true;
}

// The formation of the buying nation's order of battle with that name that
// serves at the battle's date.
bool Reader::Formation(const std::string& name, int side, ScenarioStep* step) {
  const int nation = buyingNation_[side];
  const uint8_t* image = LoadOobFile(nation);
  if (!image) return Fail(OobLoadError());
  // ChooseAlly sets the same field when the steps are carried out, so the lookup here works with
  // the buying nation in place, ally or not.
  gScenario.Nation[side] = static_cast<uint8_t>(nation);
  for (int slot = 1; slot < kObatFormationSlots; ++slot) {
    // A formation of the right name but the wrong date is passed over, so a later slot with the
    // same name can still match.
    if (Lower(ObatName(image, F::kName, slot)) != Lower(name) || !FormationAvailableAtDate(slot)) continue;
    step->formation = slot;
    step->nation = nation;
    return true;
  }
  return Fail(std::string(NationNameOrEmpty(nation)) + " has no formation \"" + name + "\" in " +
              std::to_string(s_.month) + "/" + std::to_string(1900 + s_.year));
}

// A unit type in service at the date whose class the formation holds, as the
// purchase's type buttons offer them.
bool Reader::Type(const std::string& name, int side, const ScenarioStep& step, const std::vector<int>& classes,
                  int* type) {
  const uint8_t* image = LoadOobFile(step.nation);
  // Fills TypeAvailable, which the loop below reads, so it has to run first.
  BuildTypeAvailability(side);
  for (int slot = 1; slot < kObatUnitSlots; ++slot) {
    if (!TypeAvailable[slot] || Lower(ObatName(image, U::kName, slot)) != Lower(name)) continue;
    const int c = OobByte(U::kClass, slot, kObatUnitSlots);
    // The first available type of that name decides. If the formation has no unit of its class the
    // line fails here, since BuyStep swaps a type in only where the classes agree and would
    // otherwise leave the list unchanged.
    if (std::find(classes.begin(), classes.end(), c) == classes.end())
      return Fail("\"" + name + "\" is of no class the formation holds");
    *type = slot;
    return true;
  }
  return Fail(std::string(NationNameOrEmpty(step.nation)) + " has no unit type \"" + name + "\" in service in " +
              std::to_string(s_.month) + "/" + std::to_string(1900 + s_.year));
}

// Settings go straight into the source; anything else falls through to MapStep and becomes a step.
// The order of settings among themselves is free, apart from the title.
bool Reader::Header() {
  const std::string& kind = cells_[0];
  if (kind == "scenario" || kind == "tournament") {
    if (haveHeader_) return Fail("a source holds one scenario");
    if (!Count(3, kAnyCount) || !Number(1, kind == "scenario" ? 1 : 0, 998, &s_.slot)) return false;
    s_.tournament = kind == "tournament";
    s_.comment = Rest(2);
    if (s_.comment.empty() || s_.comment.size() > kCommentChars || !PlainText(s_.comment))
      return Fail("a title has 1 to 32 plain characters");
    haveHeader_ = true;
    return true;
  }
  if (!haveHeader_) return Fail("the source starts with a \"scenario\" or \"tournament\" line");
  if (kind == "password") {
    if (!s_.tournament) return Fail("only a tournament has player 2's initial password");
    if (!Count(2, 2)) return false;
    s_.password = cells_[1];
    if (s_.password.empty() || s_.password.size() > kPasswordChars || !PlainText(s_.password))
      return Fail("a password has 1 to 9 plain characters");
    return true;
  }
  if (kind == "battle") {
    int year = 0;
    if (!Count(9, 9) || !Number(1, 0, 99, &s_.nation[0]) || !Number(2, 0, 99, &s_.nation[1]) ||
        !Number(3, 1946, 2020, &year) || !Number(4, 1, 12, &s_.month) || !Mission(5, &s_.mission[0]) ||
        !Mission(6, &s_.mission[1]) || !Number(7, 1, kMostTurns, &s_.turns) || !Number(8, 1, 90, &s_.visibility))
      return false;
    // Years are kept as an offset from 1900, so 1946 becomes 46 and 2020 becomes 120, which fits
    // the byte in gScenario.
    s_.year = year - 1900;
    for (int side = 0; side < 2; ++side) {
      // Loading both files now reports a missing order of battle at the line that names the
      // nation, not at some later purchase.
      if (!LoadOobFile(s_.nation[side])) return Fail(OobLoadError());
      buyingNation_[side] = s_.nation[side];
    }
    // The names of the order of battle are looked up at the battle's date.
    gScenario.Year = static_cast<uint8_t>(s_.year);
    gScenario.Month = static_cast<uint8_t>(s_.month);
    for (int side = 0; side < 2; ++side) gScenario.Mission[side] = static_cast<uint8_t>(s_.mission[side]);
    haveBattle_ = true;
    return true;
  }
  if (kind == "map") {
    static const char* const kSeasons[3] = {"desert", "summer", "winter"};
    int seed = 0;
    if (!Count(6, 6) || !Number(1, 0, kRegionCount - 1, &s_.region) || !Number(3, 20, kMapColumns, &s_.columns) ||
        !Number(4, 20, kMapRows, &s_.rows) || !Number(5, 0, 1 << 30, &seed))
      return false;
    // The index found is the season's value, so "winter" gives 2.
    const auto season = std::find(kSeasons, kSeasons + 3, Lower(cells_[2]));
    if (season == kSeasons + 3) return Fail("\"" + cells_[2] + "\" is no terrain (desert, summer or winter)");
    s_.season = static_cast<int>(season - kSeasons);
    s_.seed = static_cast<uint64_t>(seed);
    haveMap_ = true;
    return true;
  }
  if (kind == "sides") {
    if (!Count(2, 2)) return false;
    if (Lower(cells_[1]) != "left" && Lower(cells_[1]) != "right") return Fail("player 1 starts on the left or the right");
    // This is player 1's edge; EnterEditor gives player 2 the other one as 1 minus this value.
    s_.homeEdge = Lower(cells_[1]) == "left" ? 0 : 1;
    return true;
  }
  if (kind == "location") {
    s_.location = Rest(1);
    if (s_.location.empty() || s_.location.size() > kLocationChars || !PlainText(s_.location))
      return Fail("a location name has 1 to 15 plain characters");
    return true;
  }
  if (kind == "timed") {
    if (!Count(2, 2) || !Number(1, 0, 30, &s_.timedObjectives)) return false;
    if (s_.timedObjectives % 3 != 0) return Fail("timed objectives are worth 0, 3, 6 ... 30 points");
    return true;
  }
  return MapStep();
}

// A step joins the list only once its whole line has passed, and the list keeps the order of the
// source because BuildScenario carries it out in that order.
bool Reader::MapStep() {
  const std::string& kind = cells_[0];
  ScenarioStep step;
  step.line = line_;
  if (kind == "paint") {
    step.kind = StepKind::Paint;
    HexPoint p;
    if (!NeedMap() || !Count(4, 5) || !Tool(1, &step.tool) || !Point(2, &p)) return false;
    step.points.push_back(p);
    // The fifth cell is optional; without it the number handed to PaintHexRange is 1.
    step.number = 1;
    if (cells_.size() == 5 && !Number(4, 1, 160, &step.number)) return false;
  } else if (kind == "area") {
    step.kind = StepKind::Area;
    if (!NeedMap() || !Count(6, 6) || !Tool(1, &step.tool) || !Points(2, &step)) return false;
  } else if (kind == "line") {
    step.kind = StepKind::Line;
    if (!NeedMap() || !Count(6, kAnyCount) || !Tool(1, &step.tool) || !Points(2, &step)) return false;
    if (!IsLineTool(step.tool)) return Fail("\"" + cells_[1] + "\" is no line tool");
  } else if (kind == "text") {
    step.kind = StepKind::MapText;
    HexPoint p;
    if (!NeedMap() || !Count(4, kAnyCount) || !Point(1, &p)) return false;
    step.points.push_back(p);
    step.text = Rest(3);
    if (step.text.empty() || step.text.size() > 63 || !PlainText(step.text))
      return Fail("a map text has 1 to 63 plain characters");
  } else if (kind == "objective") {
    step.kind = StepKind::Objective;
    HexPoint p;
    if (!NeedMap() || !Count(5, 5) || !Point(1, &p) || !Number(3, 0, 250, &step.value)) return false;
    step.points.push_back(p);
    // Stored as the owner: 0 for player 1, 1 for player 2 and 2 for nobody. The value's limit of
    // 250 keeps it within the byte PlaceObjective writes.
    const std::string holder = Lower(cells_[4]);
    if (holder == "1" || holder == "2")
      step.number = holder[0] - '1';
    else if (holder == "none")
      step.number = 2;
    else
      return Fail("an objective is held by player 1, 2 or none");
  } else {
    return ForceStep();
  }
  s_.steps.push_back(step);
  return true;
}

// The last of the three, so a word unknown here is unknown altogether. The battle is needed for
// the nations and the date, the map for the limits of a hex.
bool Reader::ForceStep() {
  const std::string& kind = cells_[0];
  ScenarioStep step;
  step.line = line_;
  if (!NeedBattle() || !NeedMap()) return false;
  if (kind == "ally") {
    step.kind = StepKind::Ally;
    if (!Count(3, 3) || !Side(1, &step.side) || !Number(2, 0, 99, &step.number)) return false;
    // The step keeps the 0 that means the side's own nation, and ChooseAlly resolves it again when
    // building. Only buyingNation_ needs the real number here.
    const int nation = step.number == 0 ? s_.nation[step.side] : step.number;
    if (!LoadOobFile(nation)) return Fail(OobLoadError());
    buyingNation_[step.side] = nation;
  } else if (kind == "buy") {
    step.kind = StepKind::Buy;
    if (!Count(5, kAnyCount) || !Side(1, &step.side) || !Number(3, 1, 20, &step.number)) return false;
    step.label = cells_[2];
    if (step.label.empty()) return Fail("a purchase needs a label");
    // One label may gather several purchases of the same side, and later steps then act on all of
    // them. It cannot span both sides, because Label derives the side from it.
    const auto known = labelSide_.find(step.label);
    if (known != labelSide_.end() && known->second != step.side)
      return Fail("\"" + step.label + "\" names player " + std::to_string(known->second + 1) + "'s purchases already");
    if (!Formation(cells_[4], step.side, &step)) return false;
    std::vector<int> classes;
    // Formation must have succeeded first, as it sets the slot used here. The classes are those of
    // the list's filled entries, and each type named on the line must belong to one of them. If
    // two types share a class, BuyStep applies them in order and the later one stands.
    BuildFormationBuyList(step.formation, step.side);
    for (const FormationBuyEntry& e : FormationBuyList)
      if (e.unit > 0) classes.push_back(OobByte(U::kClass, e.unit, kObatUnitSlots));
    for (size_t i = 5; i < cells_.size(); ++i) {
      int type = 0;
      if (!Type(cells_[i], step.side, step, classes, &type)) return false;
      step.types.push_back(type);
    }
    labelSide_[step.label] = step.side;
  } else if (kind == "build") {
    step.kind = StepKind::Build;
    if (!Count(3, 3) || !Side(1, &step.side) || !Number(2, 1, 200, &step.number)) return false;
  } else if (kind == "deploy" || kind == "entrench") {
    step.kind = kind == "deploy" ? StepKind::Deploy : StepKind::Entrench;
    if (!Count(2, 2) || !Side(1, &step.side)) return false;
  } else if (kind == "place" || kind == "face") {
    step.kind = kind == "place" ? StepKind::Place : StepKind::Face;
    if (!Count(4, 4) || !Label(1, &step) || !Points(2, &step)) return false;
  } else if (kind == "mines" || kind == "wire" || kind == "teeth") {
    step.kind = kind == "mines" ? StepKind::Mines : kind == "wire" ? StepKind::Wire : StepKind::Teeth;
    if (!Count(6, 6) || !Side(1, &step.side) || !Points(2, &step)) return false;
  } else if (kind == "arrive") {
    step.kind = StepKind::Arrive;
    // The number goes to ApplyReinforcementEntry for each uncarried unit, and the last two cells
    // are the hex where the formations are set out.
    if (!Count(5, 5) || !Label(1, &step) || !Number(2, 1, 50, &step.number) || !Points(3, &step)) return false;
  } else if (kind == "hold") {
    step.kind = StepKind::Hold;
    if (!Count(3, 3) || !Label(1, &step) || !Number(2, 0, 99, &step.number)) return false;
  } else if (kind == "route") {
    step.kind = StepKind::Route;
    // The upper limit is the keyword, the label and two cells for each way-point. That also bounds
    // the index with which RouteLabel writes into gWay[f].
    if (!Count(4, kAnyCount) || !Label(1, &step) || !Points(2, &step)) return false;
    if (step.points.size() > kWayPointsPerFormation)
      return Fail("a route holds at most " + std::to_string(kWayPointsPerFormation) + " way-points");
  } else {
    return Fail("\"" + kind + "\" is no step of a scenario");
  }
  s_.steps.push_back(step);
  return true;
}

// Needs at least one cell, since Header reads the first without asking. ReadScenarioSource ensures
// this by skipping blank lines.
bool Reader::Line(int number, const std::vector<std::string>& cells) {
  line_ = number;
  cells_ = cells;
  return Header();
}

bool Reader::Finish() {
  line_ = 0;
  if (!haveHeader_ || !haveBattle_ || !haveMap_) return Fail("a scenario needs its \"scenario\", \"battle\" and \"map\" lines");
  if (s_.location.empty()) return Fail("the battle's location has no name (a \"location\" line)");
  if (s_.tournament && s_.password.empty()) return Fail("a tournament needs player 2's initial password");
  bool objective = false;
  for (const ScenarioStep& step : s_.steps) objective = objective || step.kind == StepKind::Objective;
  if (!objective) return Fail("the scenario has no objective");
  return true;
}

}  // namespace

std::string HeadquartersLabel(int side) { return "HQ " + std::to_string(side + 1); }

// Compares without regard to case or outer blanks and gives the first tool that matches, or -1. An
// empty name is refused at once so that it cannot match a tool number whose name is empty.
int16_t MapEditToolByName(const std::string& name) {
  const std::string wanted = Lower(Trim(name));
  if (wanted.empty()) return -1;
  for (int tool = kToolNone + 1; tool < kToolNone + 80; ++tool)
    if (Lower(Trim(MapEditToolName(tool))) == wanted) return static_cast<int16_t>(tool);
  return -1;
}

bool ReadScenarioSource(const std::string& path, ScenarioSource* source, std::string* error) {
  *source = ScenarioSource{};
  source->path = path;
  error->clear();
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    *error = "cannot read " + path;
    return false;
  }
  Reader reader(source, error);
  int number = 0;
  for (std::string line; std::getline(in, line);) {
    // Counted before blank lines and comments are skipped, so messages give the line as a text
    // editor shows it.
    ++number;
    // The file is opened in binary mode, so the carriage return of a Windows line ending is still
    // there and has to go.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const std::string trimmed = Trim(line);
    // Only a "#" at the start of a line makes a comment; further on it belongs to its cell.
    if (trimmed.empty() || trimmed[0] == '#') continue;
    if (!reader.Line(number, Cells(trimmed))) return false;
  }
  if (!reader.Finish()) return false;
  // SaveBuiltScenario writes no briefing for a tournament, so none is asked for.
  if (source->tournament) return true;
  // The briefing: its lines as written, a blank line between paragraphs.
  const std::string briefing = path.substr(0, path.rfind('.')) + ".txt";
  // The name is the source's with its ending replaced: "hill.csv" leads to "hill.txt".
  std::ifstream text(briefing, std::ios::binary);
  if (!text) {
    *error = "cannot read " + briefing + ", the briefing of " + path;
    return false;
  }
  number = 0;
  for (std::string line; std::getline(text, line);) {
    ++number;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!PlainText(line)) {
      *error = briefing + ":" + std::to_string(number) + ": a briefing holds plain characters only";
      return false;
    }
    // Blank lines are kept, because SaveBuiltScenario turns each into the "**" that marks a break
    // in the text page.
    source->briefing.push_back(line);
  }
  if (source->briefing.empty()) {
    *error = briefing + " is empty";
    return false;
  }
  return true;
}
