/*
 * Copies the scenario's settings between the gScenario table and the dialog's value struct, reads
 * and rewrites a slot's briefing file, and runs two bulk edits over gUnit. The edits go straight
 * into the shared tables in memory; here just the briefing writer touches the disk. Names pass
 * through the text field helpers, so their lengths are counted in bytes.
 */
#include "scenutil/scenario_data.h"

#include <algorithm>
#include <cstdint>
#include <optional>

#include "flow/tables.h"
#include "forces/tables.h"
#include "platform/gamepath.h"
#include "scenutil/slot_files.h"
#include "scenutil/text_fields.h"

namespace {

constexpr size_t kBriefingLimit = 1 << 20;
constexpr int kLocationLength = 15;
constexpr int kMostTurns = 90;

}  // namespace

ScenarioDataValues ScenarioDataFromTables() {
  ScenarioDataValues v;
  v.location = LatinName(gScenario.LocationName, sizeof gScenario.LocationName);
  v.endTurn = std::to_string(gScenario.TurnCount);
  // Table bytes outside the dialog's ranges are pulled to the nearest end: month 0 comes out as 1,
  // year 40 as 46.
  v.p1Side = std::clamp<int>(gScenario.HomeEdge[0], 0, 1);
  v.p2Side = std::clamp<int>(gScenario.HomeEdge[1], 0, 1);
  v.month = std::clamp<int>(gScenario.Month, 1, 12);
  v.year = std::clamp<int>(gScenario.Year, 46, 120);
  v.visibility = gScenario.Visibility;
  return v;
}

void StoreScenarioData(const ScenarioDataValues& v) {
  // The helper copies at most size - 1 bytes, so passing 16 keeps 15 characters and a closing
  // zero.
  StoreLatinName(v.location, gScenario.LocationName, kLocationLength + 1);
  // Held to the game's limits before it is stored: a byte of 300 would be 44.
  if (std::optional<int> turns = CellInteger(v.endTurn))
    gScenario.TurnCount = static_cast<uint8_t>(std::clamp(*turns, 1, kMostTurns));
  gScenario.HomeEdge[0] = static_cast<uint8_t>(v.p1Side);
  gScenario.HomeEdge[1] = static_cast<uint8_t>(v.p2Side);
  gScenario.Month = static_cast<uint8_t>(v.month);
  gScenario.Year = static_cast<uint8_t>(v.year);
  gScenario.Visibility = static_cast<uint8_t>(v.visibility);
}

std::string ReadScenarioBriefing(int slot) {
  std::vector<uint8_t> bytes;
  // A slot without a file and a failed read both come back as empty text.
  if (!GameFileExists(ScenarioBriefingName(slot)) ||
      !ReadGameFileBytes(ScenarioBriefingName(slot), &bytes, kBriefingLimit))
    return {};
  return std::string(bytes.begin(), bytes.end());
}

bool WriteScenarioBriefing(int slot, const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return ReplaceGameFile(ScenarioBriefingName(slot), text.data(), text.size());
}

void ApplyNationChange(const NationChange& change) {
  const uint8_t to = static_cast<uint8_t>(change.to);
  for (UnitRec& unit : gUnit) {
    if (!unit.inPlay || unit.nation != change.from) continue;
    unit.nation = to;
    // The tag takes the new nation even where it differed from the unit's old one.
    if (change.idTags) unit.tagNation = to;
  }
  if (change.players)
    for (uint8_t& nation : gScenario.Nation)
      if (nation == change.from) nation = to;
}

void RenameUnits(std::string* target, std::string* name) {
  *target = TrimSpaces(*target);
  *name = TrimSpaces(*name);
  // Just the comparison uses the lowered copy; the new name is stored in the case it was typed,
  // cut to fit the field.
  const std::string wanted = LowerLatin(*target);
  for (UnitRec& unit : gUnit)
    if (LowerLatin(LatinName(unit.name, sizeof unit.name)) == wanted) StoreLatinName(*name, unit.name, sizeof unit.name);
}
