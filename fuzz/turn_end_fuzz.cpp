// A saved game from another machine carries every link the end of a turn
// follows: unit, formation, leader, type and weapon rows, carriers and
// passengers, crews, nations and owner sides. Whatever a loaded game holds,
// both sides' turn ends and the battle's tally must stay inside every table.
//
// An input that reads as a saved game is loaded as one. Any other input
// describes a battle on a plain 30 x 30 map: its first three bytes the
// battle's turn, nations, year and missions, then eight bytes for each unit,
// its links and indexes taken as they come (sides and owner sides beyond 1,
// carriers, passengers and crews that loop or point nowhere, formations and
// weapon rows outside their tables, places off the map), so that short
// inputs reach every link.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "no_disk_waits.h"
#include "process_folder.h"
#include "flow/battle_report.h"
#include "flow/tables.h"
#include "forces/tables.h"
#include "forces/unit_slots.h"
#include "game/game_tables.h"
#include "movement/side_turn_end.h"
#include "platform/gamepath.h"
#include "saves/save_container.h"
#include "shell/menus.h"
#include "core/pool.h"
#include "core/random.h"
#include "shell/tables.h"
#include "core/hex_map.h"
#include "terrain/tables.h"

namespace {

// A link of a few bits: -1 (none), another unit, or past the table.
int16_t Link(int bits) { return bits == 0 ? -1 : bits == 15 ? 1000 : static_cast<int16_t>(bits - 1); }

// The plain map, made once: the hex records and terrain types a cleared
// 30 x 30 map has. Only the start of each table up to its last byte that is
// not zero is copied in: the reset has already cleared the rest, and the
// whole tables are several times the plain map.
struct PlainMap {
  HexRec blocks[kMapColumns][kMapRows];
  int16_t types[kMapColumns][kMapRows];
  size_t blocksUsed, typesUsed;
};

// The length of the start of a table that holds every byte not zero.
size_t UsedLength(const void* table, size_t size) {
  const auto* bytes = static_cast<const unsigned char*>(table);
  while (size > 0 && bytes[size - 1] == 0) --size;
  return size;
}

const PlainMap& Plain() {
  static const PlainMap* map = [] {
    ResetGameTables();
    gMaxX = 30;
    gMaxY = 30;
    ClearMap();
    auto* m = new PlainMap;
    std::memcpy(m->blocks, gBlock, sizeof gBlock);
    std::memcpy(m->types, gTerId, sizeof gTerId);
    m->blocksUsed = UsedLength(m->blocks, sizeof m->blocks);
    m->typesUsed = UsedLength(m->types, sizeof m->types);
    return m;
  }();
  return *map;
}

bool ResetLeavesMapZero() {
  const auto zero = [](const void* table, size_t size) { return UsedLength(table, size) == 0; };
  return zero(gBlock, sizeof gBlock) && zero(gTerId, sizeof gTerId);
}

void DescribedBattle(const uint8_t* data, size_t size) {
  gMaxX = 30;
  gMaxY = 30;
  // The reset left both tables zero (checked once at start-up).
  std::memcpy(gBlock, Plain().blocks, Plain().blocksUsed);
  std::memcpy(gTerId, Plain().types, Plain().typesUsed);
  constexpr size_t kHead = 3, kPerUnit = 8;
  if (size < kHead) return;
  ScenarioRec& s = gScenario;
  s.CurrentTurn = data[0] & 63;
  s.TimedObjectiveValue = data[0] >> 6;
  s.Nation[0] = data[1] & 15;
  s.Nation[1] = data[1] >> 4;
  s.Year = static_cast<uint8_t>(46 + data[2] % 75);
  s.Mission[0] = data[2] & 3;
  s.Mission[1] = (data[2] >> 2) & 3;
  s.TurnCount = 30;
  for (int i = 0; i < 21; ++i) s.VictoryHexOwner[i] = static_cast<uint8_t>(data[i % kHead] % 3);
  data += kHead;
  size -= kHead;
  for (int u = 0; u < kUnitRows && size >= kPerUnit; ++u, data += kPerUnit, size -= kPerUnit) {
    UnitRec& r = gUnit[u];
    LocRec& at = gLoc[u];
    r.inPlay = 1;
    r.side = data[0] & 3;
    at.ownerSide = static_cast<int16_t>((data[0] >> 2) & 3);
    at.hidden = (data[0] >> 4) & 1;
    r.offMap = (data[0] >> 5) & 1;
    r.airborne = (data[0] >> 6) & 1;
    r.vehicle = r.crewed = data[0] >> 7;
    r.unitClass = data[1];
    r.status = data[2] & 7;
    r.suppression = static_cast<uint8_t>((data[2] >> 3) * 4);
    at.column = static_cast<int16_t>(static_cast<int8_t>(data[3]) % 32);
    at.row = static_cast<int16_t>(static_cast<int8_t>(data[4]) % 32);
    r.men = data[5] & 15;
    r.reinforcementTurn = data[5] >> 6;
    r.carrier = Link(data[6] & 15);
    r.nextPassenger = Link(data[6] >> 4);
    r.crewLink = Link(data[7] & 15);
    r.formation = static_cast<uint16_t>(data[7] >> 4 == 15 ? 400 : data[7] >> 4);
    r.leader = Link(data[7] >> 4);
    r.weapons[0] = data[3] & 0x80 ? 600 : -1;
    r.typeRow = -1;
    r.speed = 6;
    r.morale = r.experience = 60;
    r.orderWord = static_cast<int16_t>(data[2] & 0x80 ? 1001 : -1);
    r.rounds[0][0] = r.men;
    r.slotActive[0] = 1;
    FormationRec& f = gForm[u % 16];
    f.inUse = 1;
    f.side = r.side;
    f.head = Link(data[6] >> 4);
    f.commander = f.head;
    f.rallyColumn = data[3] >> 5;
    f.rallyRow = data[4] >> 5;
  }
}

// Every place off the map, as the start-up loading leaves them: made once
// and copied in, since 32,000 rows set one by one cost more than the turn
// ends of a small battle.
const LocRec* OffMap() {
  static const LocRec* places = [] {
    auto* p = new LocRec[kLocRows]{};
    for (int i = 0; i < kLocRows; ++i) p[i].column = p[i].row = -1;
    return p;
  }();
  return places;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::filesystem::path root = [] {
    const std::filesystem::path& p = ProcessFuzzFolder("varn-fuzz-turn-end");
    std::filesystem::create_directories(p / "saved games");
    SetGameFolderRoot(p.string());
    PoolInit(40000000);
    Plain();
    OffMap();
    ResetGameTables();
    if (!ResetLeavesMapZero()) std::abort();
    return p;
  }();
  ResetGameTables();
  std::memcpy(gLoc, OffMap(), sizeof gLoc);
  SeedRandom(size);
  // The saved game's real path, found once: the reader resolves the name
  // itself.
  static const std::string saved = ResolveGamePath(SaveFileName(kSaveKindGame, 1, 0)).value_or("");
  if (FILE* f = std::fopen(saved.c_str(), "wb")) {
    std::fwrite(data, 1, size, f);
    std::fclose(f);
  }
  if (!ReadSaveFile(kSaveKindGame, 1, 0, &SavedGameBlockList)) DescribedBattle(data, size);
  RecountUnits(-1);
  UsePresenter(QuietPresenter());
  EndSideTurn(0);
  EndSideTurn(1);
  // Ended from the orders screen: the tally counts, and no report waits for
  // a player.
  GameEndedByPlayer = 1;
  BattleQuit = 0;
  TallyBattleEnd();
  ReleaseRecorderStreams();
  return 0;
}
