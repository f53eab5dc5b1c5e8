#include "saves/save_container.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <memory>

#include "ai/computer_purchase.h"
#include "forces/nation_tables.h"
#include "combat/tables.h"
#include "flow/tables.h"
#include "core/scenario_record.h"
#include "forces/formation_table.h"
#include "forces/leaders.h"
#include "forces/type_caches.h"
#include "forces/unit_creation.h"
#include "forces/unit_links.h"
#include "forces/unit_slots.h"
#include "saves/campaign_state.h"
#include "core/unit_classes.h"
#include "platform/gamepath.h"
#include "core/game_records.h"
#include "saves/pbem_fair_play.h"
#include "saves/pbem_passwords.h"
#include "saves/recorder.h"
#include "saves/run_packing.h"
#include "saves/scrambler.h"
#include "combat/opfire_filters.h"
#include "screens/tables.h"
#include "screens/tables.h"
#include "core/map_objects.h"
#include "shell/menus.h"
#include "core/pool.h"
#include "shell/screen.h"
#include "forces/figure_sets.h"
#include "core/turn_events.h"
#include "shell/text.h"
#include "core/hex_map.h"

const char kSaveMagic[kSaveHeaderSize] = "QXVTS_SAVE_V100";

SaveBlockRow SaveBlockTable[kSaveBlockRows] = {
    {1, gUnit, 261000, "gUnit"},
    {2, gTerrain, 64000, "gTerrain"},
    {3, gRiver, 64000, "gRiver"},
    {4, gRoad, 64000, "gRoad"},
    {5, gPaved, 64000, "gPaved"},
    {6, gField, 64000, "gField"},
    {7, gSmoke, 64000, "gSmoke"},
    {8, gBlock, 480000, "gBlock"},
    {9, gMine, 32000, "gMine"},
    {10, gMineBuy2, 4, "gMineBuy2"},
    {11, gLosList, 1000000, "gLosList"},
    {12, &gMineBuy, 2, "gMineBuy"},
    {13, &OldgAllowed, 2, "OldgAllowed"},
    {14, &OldgSpent, 2, "OldgSpent"},
    {15, &gCamp, 2, "gCamp"},
    {16, &gBeach, 1, "gBeach"},
    {17, gLoc, 608000, "gLoc"},
    {18, gWay, 200000, "gWay"},
    {19, gFormCon, 400, "gFormCon"},
    {20, &gWideRiver, 1, "gWideRiver"},
    {21, &gCampNum, 1, "gCampNum"},
    {22, gMech, 2, "gMech"},
    {23, gNameUsed, 10000, "gNameUsed", 9900},
    {24, gLeadExp, 8000, "gLeadExp", 4000},
    {25, gUnitExp, 2000, "gUnitExp", 1000},
    {26, &gMoney, 4, "gMoney"},
    {27, &gSpecialBattle, 2, "gSpecialBattle"},
    {28, gEdge, 416000, "gEdge"},
    {29, gTerId, 64000, "gTerId"},
    {30, gMapName, 100, "gMapName"},
    {31, gScenName, 100, "gScenName"},
    {32, gScenNotes, 2, "gScenNotes"},
    {33, gEmail, 27, "gEmail"},
    {34, gLeader, 40000, "gLeader"},
    {35, gForm, 24000, "gForm"},
    {36, gHQ, 780, "gHQ"},
    {37, &gScenario, 594, "gScenario"},
    {38, &gMaxX, 4, "gMaxX"},
    {39, &gMaxY, 4, "gMaxY"},
    {40, gPri, 120, "gPri"},
    {41, gPref, 200, "gPref"},
    {42, gCompDeploy, 2, "gCompDeploy"},
    {43, gCompBuy, 2, "gCompBuy"},
    {48, gRecChannel, 72, "gRecChannel"},
    {49, nullptr, -2, "NULL"},
    {50, nullptr, -2, "NULL-2"},
    {51, gAirControl, 2, "gAirControl"},
    {52, gDragon, 32000, "gDragon"},
    {53, &gUsrCampNum, 2, "gUsrCampNum"},
    {54, gMapText, 6400, "gMapText"},
    {55, &PbemBlock, 552, "PBEM BLOCK"},
    {56, gWire, 32000, "gWire"},
    {57, gMineDetect, 32000, "gMineDetect"},
    {58, &gPBEMMode, 4, "gPBEMMode"},
    {59, &gExtraBlock, 986002, "gExtraBlock"},
    {60, gMoney2, 8, "gMoney2"},
    {61, &gSpent, 4, "gSpent"},
    {62, &gAllowed, 4, "gAllowed"},
    {0, nullptr, 0, ""},
    {0, nullptr, 0, ""},
    {0, nullptr, 0, ""},
};

namespace {

// The blocks' sizes are the tables' sizes: a table that changes shape
// changes the file format, so it must not do so unnoticed.
static_assert(sizeof gUnit == 261000 && sizeof gLoc == 608000 && sizeof gEdge == 416000);
static_assert(sizeof gForm == 24000 && sizeof gLeader == 40000 && sizeof gScenario == 594);
static_assert(sizeof gPri == 120 && sizeof gPref == 200 && sizeof gTerId == 64000);
static_assert(sizeof gMaxX == 4 && sizeof gMineBuy2 == 4 && sizeof gPBEMMode == 4 && sizeof gMoney2 == 8);
static_assert(sizeof gSpent == 4 && sizeof gAllowed == 4 && sizeof gMoney == 4 && sizeof gUsrCampNum == 2);
static_assert(sizeof gWay == 200000 && sizeof gFormCon == 400 && sizeof gAirControl == 2);
static_assert(sizeof gNameUsed == 10000 && sizeof gLeadExp == 8000 && sizeof gUnitExp == 2000);

SaveBlockList MakeList(std::initializer_list<std::pair<int, int>> ranges) {
  SaveBlockList list{};
  for (const auto& [first, last] : ranges)
    for (int id = first; id <= last; ++id) AddSaveBlockId(id, &list);
  return list;
}

SaveBlockList Extended(const SaveBlockList& base, std::initializer_list<int> ids) {
  SaveBlockList list = base;
  for (int id : ids) AddSaveBlockId(id, &list);
  return list;
}

std::string gError;
// The last write was refused in a password game, and the refusal shown.
bool gRefusalShown = false;

bool Fail(const std::string& why) {
  gError = why;
  std::printf("%s\n", why.c_str());
  return false;
}

std::string Format(const char* format, int a, int b = 0) {
  char text[64];
  std::snprintf(text, sizeof text, format, a, b);
  return text;
}

// The table bytes a read may put into a block: the table's size, or a
// recorder stream's whole buffer.
int32_t BlockCapacity(const SaveBlockRow& row) {
  if (row.id == kRecorderStreamBlock0 || row.id == kRecorderStreamBlock1) return kRecorderStreamSize;
  return row.size;
}

bool SizeFitsRow(const SaveBlockRow& row, size_t bytes) {
  return bytes == static_cast<size_t>(row.size) || (row.olderSize > 0 && bytes == static_cast<size_t>(row.olderSize));
}

bool PasswordOf(const uint8_t* email, int player) { return email[player == 0 ? 4 : 14] != 0; }

}  // namespace

void ShowSaveRefusal(const char* message) {
  const int pane = TextState.pane;
  FillPane(PaneTable[kPaneRightPanel].pane, 15);
  SetCurrentPane(kPaneRightPanel);
  PrintAt(16, 8, "%s", message);
  UpdateScreen();
  WaitForKey();
  SetCurrentPane(pane);
}

namespace {

// Writes through to the file, scrambling on the way when asked.
class SaveWriter {
 public:
  SaveWriter(GameFileWriter& out, bool scramble, int16_t slot) : out_(out), scramble_(scramble), slot_(slot) {
    if (scramble_) key_ = CurrentScrambleKey();
  }
  bool Write(const void* data, size_t size) {
    if (!scramble_) return out_.Write(data, size);
    const uint8_t* p = static_cast<const uint8_t*>(data);
    while (size > 0) {
      const size_t n = std::min(size, sizeof chunk_);
      std::memcpy(chunk_, p, n);
      ScrambleBytes(chunk_, n, static_cast<uint32_t>(out_.written()), slot_, key_);
      if (!out_.Write(chunk_, n)) return false;
      p += n;
      size -= n;
    }
    return true;
  }

 private:
  GameFileWriter& out_;
  bool scramble_;
  int16_t slot_;
  ScrambleKeyRec key_{};
  uint8_t chunk_[65536];
};

// One block of a file being read, checked and held until every block is in.
struct StagedBlock {
  int row;
  bool taken;                  // the reader's list holds it
  const uint8_t* raw = nullptr;  // a raw block: its bytes in the file image
  size_t rawSize = 0;
  // A packed block, expanded: unpackedSize bytes of a buffer of the table's
  // capacity, left unfilled beyond what the block gives (clearing the whole
  // capacity first cost nearly as much as the unpacking itself).
  std::unique_ptr<uint8_t[]> unpacked;
  size_t unpackedSize = 0;
  uint8_t* stream = nullptr;      // a recorder stream block: its new pool buffer
  int32_t streamBytes = 0;
  const uint8_t* bytes() const { return raw ? raw : unpacked.get(); }
  size_t size() const { return raw ? rawSize : unpackedSize; }
};

// Every unit in play of a unit block that is taken links only rows of the
// tables (or none): a file that says otherwise is damaged, and is refused
// before anything indexes by it.
bool UnitLinksHold(const std::string& name, const std::vector<StagedBlock>& staged) {
  for (const StagedBlock& b : staged) {
    if (SaveBlockTable[b.row].id != 1 || !b.taken || b.stream) continue;
    const size_t rows = std::min(b.size() / sizeof(UnitRec), static_cast<size_t>(kUnitRows));
    for (size_t u = 0; u < rows; ++u) {
      UnitRec unit;
      std::memcpy(&unit, b.bytes() + u * sizeof(UnitRec), sizeof unit);
      if (const char* bad = BadUnitLink(unit))
        return Fail(name + Format(" is damaged: unit %d has a link out of range", static_cast<int>(u)) + " (" + bad + ")");
    }
  }
  return true;
}

// The buffers packed blocks are expanded into, one of each row's capacity,
// kept from one read to the next: a scenario's packed tables come to
// megabytes, and mapping and clearing fresh buffers for them on every read
// cost more than the expanding. A block a file holds twice takes a fresh one.
std::unique_ptr<uint8_t[]> KeptUnpackBuffer[kSaveBlockRows];

std::unique_ptr<uint8_t[]> UnpackBuffer(int row, int32_t capacity) {
  if (KeptUnpackBuffer[row]) return std::move(KeptUnpackBuffer[row]);
  return std::make_unique_for_overwrite<uint8_t[]>(static_cast<size_t>(capacity));
}

// Gives back what the staged blocks hold once the read is over.
void FreeStaged(std::vector<StagedBlock>& staged) {
  for (StagedBlock& b : staged) {
    if (b.stream) b.stream = static_cast<uint8_t*>(PoolFree(b.stream));
    if (b.unpacked) KeptUnpackBuffer[b.row] = std::move(b.unpacked);
  }
}

// The game-rule entries of the preferences, which a saved game between two
// players takes from the file.
constexpr int kRuleEntries[] = {9,  10, 11, 12, 13, 14, 15, 16, 20, 21, 22, 23, 24, 25, 26,
                                27, 28, 29, 30, 31, 32, 33, 35, 38, 39, 41, 80, 81};

// The blocks every file of a kind carries: those of the list its writers
// use. Recorder streams are written only while they hold a recording, so
// their block 48 records say whether they belong to the file.
const SaveBlockList& KindWriteList(int kind) {
  switch (kind) {
    case kSaveKindGame: return SavedGameBlockList;
    case kSaveKindMap: return MapWriteBlockList;
    case kSaveKindPbem: return PbemBlockList;
    default: return DefaultBlockList;
  }
}

bool StreamIsWritten(int32_t id, const RecorderStreamRec (&records)[kRecorderStreams]) {
  const RecorderStreamRec& c = records[id == kRecorderStreamBlock0 ? 0 : 1];
  return c.open && c.writePos > 0;
}

// The first block of the kind's list that the reader takes over and the file
// lacks, 0 when none: a file cut at a block boundary would otherwise load as
// a mix of two games. Files with the older header never carried some of the
// blocks and are taken as they are.
int32_t FirstMissingBlock(int kind, const SaveBlockList& taken, const std::vector<int32_t>& present,
                          const RecorderStreamRec (&records)[kRecorderStreams], bool haveRecords) {
  for (int32_t id : KindWriteList(kind)) {
    if (id == 0 || !BlockListHas(id, taken)) continue;
    if (std::find(present.begin(), present.end(), id) != present.end()) continue;
    const bool stream = id == kRecorderStreamBlock0 || id == kRecorderStreamBlock1;
    if (stream && !(haveRecords && StreamIsWritten(id, records))) continue;
    return id;
  }
  return 0;
}

// The type caches of a game in progress are filled again from its units,
// and the game stays the one saved: applying the types anew would put
// units that had left the map (held back, retreated off, flown out) back
// on it, roll some classes' smoke rounds again and refresh every
// identification tag, hiding those of enemies already seen until the next
// spotting. The cached rows go back where the saved units name them; only
// when those do not agree are the rebuilt rows taken.
// One cache's rows as the rebuild filled them (from) and as the saved units
// name them (to): every rebuilt row goes to one saved row and no two to the
// same one, or the saved rows are not taken.
template <int Rows>
struct CacheRowMap {
  int16_t to[Rows];
  int16_t from[Rows];
  CacheRowMap() {
    std::fill(std::begin(to), std::end(to), int16_t{-1});
    std::fill(std::begin(from), std::end(from), int16_t{-1});
  }
  bool Pair(int rebuilt, int saved) {
    if (rebuilt < 0 || saved < 0) return rebuilt == saved;
    if (rebuilt >= Rows || saved >= Rows) return false;
    if (to[rebuilt] < 0 && from[saved] < 0) {
      to[rebuilt] = static_cast<int16_t>(saved);
      from[saved] = static_cast<int16_t>(rebuilt);
    }
    return to[rebuilt] == saved;
  }
  // The table with each rebuilt row moved to its saved row; a row in use
  // that no unit names (the explosion weapon) keeps its place when free.
  template <typename Rec>
  bool Move(Rec (&table)[Rows]) {
    static Rec moved[Rows];
    std::memset(moved, 0, sizeof moved);
    bool taken[Rows] = {};
    for (int r = 0; r < Rows; ++r)
      if (to[r] >= 0) {
        moved[to[r]] = table[r];
        taken[to[r]] = true;
      }
    for (int r = 0; r < Rows; ++r) {
      if (to[r] >= 0 || !table[r].inUse) continue;
      if (taken[r]) return false;
      moved[r] = table[r];
      taken[r] = true;
    }
    std::memcpy(table, moved, sizeof moved);
    return true;
  }
};

// After the rebuild the cached types and weapons go back to the rows the
// saved units name, so that the game is the one saved to the byte; false
// (nothing moved) when the saved rows do not agree with what the units are.
bool TakeSavedCacheRows(const UnitRec (&saved)[kUnitRows]) {
  static CacheRowMap<kUnitTypeRows> types;
  static CacheRowMap<kWeaponRows> weapons;
  types = {};
  weapons = {};
  for (int u = 0; u < kUnitRows; ++u) {
    if (!gUnit[u].inPlay) continue;
    if (!types.Pair(gUnit[u].typeRow, saved[u].typeRow)) return false;
    for (int slot = 0; slot < 4; ++slot)
      if (!weapons.Pair(gUnit[u].weapons[slot], saved[u].weapons[slot])) return false;
  }
  static UnitTypeRec typeTable[kUnitTypeRows];
  std::memcpy(typeTable, UnitTypeTable, sizeof typeTable);
  if (!types.Move(UnitTypeTable)) return false;
  if (!weapons.Move(WeaponTable)) {
    std::memcpy(UnitTypeTable, typeTable, sizeof typeTable);
    return false;
  }
  return true;
}

void RebuildCachesOfAGameInProgress() {
  static UnitRec units[kUnitRows];
  static LocRec tags[kUnitRows];
  std::memcpy(units, gUnit, sizeof units);
  std::memcpy(tags, &gLoc[kLocIdTagFirst], sizeof tags);
  RebuildTypeCaches(0);
  const bool savedRows = TakeSavedCacheRows(units);
  for (int u = 0; u < kUnitRows; ++u) {
    const int16_t typeRow = gUnit[u].typeRow;
    int16_t weapons[4];
    std::memcpy(weapons, gUnit[u].weapons, sizeof weapons);
    gUnit[u] = units[u];
    if (savedRows) continue;
    gUnit[u].typeRow = typeRow;
    std::memcpy(gUnit[u].weapons, weapons, sizeof weapons);
  }
  std::memcpy(&gLoc[kLocIdTagFirst], tags, sizeof tags);
}

void RepairAfterLoad(int kind, const int16_t (&savedPref)[100]) {
  switch (kind) {
    case kSaveKindGame:
    case kSaveKindPbem: {
      int16_t filePref[100];
      std::memcpy(filePref, gPref, sizeof gPref);
      std::memcpy(gPref, savedPref, sizeof gPref);
      if (!gEmail[2] && !gEmail[3])
        for (int e : kRuleEntries) gPref[e] = filePref[e];
      RebuildCachesOfAGameInProgress();
      break;
    }
    case kSaveKindScenario:
      std::memcpy(gPref, savedPref, sizeof gPref);
      RebuildTypeCaches(0);
      RelinkLeadersAndFormations();
      std::memset(gFormCon, 0, sizeof gFormCon);
      gScenario.CurrentTurn = 0;
      break;
    case kSaveKindMap:
      for (int u = 0; u < kUnitRows; ++u)
        if (!gUnit[u].inPlay) gLoc[u].column = gLoc[u].row = -1;
      break;
    case kSaveKindCampaignBattle:
      std::memcpy(gPref, savedPref, sizeof gPref);
      RebuildTypeCaches(0);
      SetSideFigureSets();
      std::memset(gFormCon, 0, sizeof gFormCon);
      break;
    default:
      break;
  }
}

}  // namespace

void ResetSaveContainerCache() {
  gError.clear();
  gRefusalShown = false;
  for (std::unique_ptr<uint8_t[]>& kept : KeptUnpackBuffer) kept.reset();
}

const SaveBlockList DefaultBlockList = MakeList({{1, 43}, {51, 54}, {56, 57}, {59, 62}});
const SaveBlockList SavedGameBlockList = Extended(DefaultBlockList, {48, 49, 50});
const SaveBlockList PbemBlockList = Extended(DefaultBlockList, {48, 49, 50, 55, 58});
const SaveBlockList MapWriteBlockList = MakeList({{2, 8}, {16, 16}, {20, 20}, {28, 29}, {38, 39}, {48, 48}, {54, 54}});
const SaveBlockList MapReadBlockList =
    MakeList({{2, 8}, {16, 17}, {20, 20}, {28, 29}, {38, 39}, {48, 48}, {54, 54}});
const SaveBlockList CampaignMapBlockList = MakeList({{2, 9}, {16, 17}, {20, 20}, {28, 29}, {38, 39}, {52, 52}});


const std::string& SaveFileError() { return gError; }

bool SaveRefusalShown() { return gRefusalShown; }

size_t LargestSaveFileBytes() {
  size_t bytes = kSaveHeaderSize;
  for (const SaveBlockRow& row : SaveBlockTable)
    if (row.id > 0) bytes += sizeof(SaveBlockHeader) + static_cast<size_t>(std::max(BlockCapacity(row), 0));
  return bytes;
}

std::string SaveFileName(int kind, int slot, int second) {
  char name[64];
  switch (kind) {
    case kSaveKindGame:
      std::snprintf(name, sizeof name, "saved games/QxSv%3.3d.dat", slot);
      break;
    case kSaveKindScenario:
      std::snprintf(name, sizeof name, "scenarios/qxscn%3.3d.dat", slot);
      break;
    case kSaveKindMap:
      std::snprintf(name, sizeof name, "maps/qxmap%2.2d.dat", slot);
      break;
    case kSaveKindCampaignBattle:
    case kSaveKindCampaignMap:
      std::snprintf(name, sizeof name, "campaigns/C%.3ds%.3d.dat", slot, second);
      break;
    case kSaveKindPbem:
      std::snprintf(name, sizeof name, "PBEM Games/QxEml%.3d.dat", slot);
      break;
    case kSaveKindTournament:
      std::snprintf(name, sizeof name, "Tournaments/QxTScn%3.3d.dat", slot);
      break;
    default:
      return {};
  }
  return name;
}

int FindSaveBlock(int32_t id) {
  if (id <= 0) return -1;
  for (int r = 0; r < kSaveBlockRows; ++r)
    if (SaveBlockTable[r].id == id) return r;
  return -1;
}

bool BlockListHas(int32_t id, const SaveBlockList& list) {
  return id != 0 && std::find(list.begin(), list.end(), id) != list.end();
}

bool AddSaveBlockId(int32_t id, SaveBlockList* list) {
  if (BlockListHas(id, *list)) return true;
  for (int32_t& entry : *list)
    if (entry == 0) {
      entry = id;
      return true;
    }
  return false;
}

int SaveHeaderLengthOf(const uint8_t* bytes, size_t size) {
  if (size < kSaveHeaderSize) return -1;
  // The header is compared as a zero-terminated text.
  if (std::memcmp(bytes, kSaveMagic, 15) == 0 && bytes[15] == 0) return kSaveHeaderSize;
  if (std::memcmp(bytes, kSaveMagic, 11) == 0) return kOldSaveHeaderSize;
  return -1;
}

namespace {
bool ReadHeaderBytes(const std::string& name, uint8_t (&header)[kSaveHeaderSize]) {
  FILE* f = OpenGameFile(name, "rb");
  if (!f) return false;
  const size_t n = std::fread(header, 1, sizeof header, f);
  std::fclose(f);
  return n == sizeof header;
}
}  // namespace

int SaveHeaderLength(const std::string& name) {
  uint8_t header[kSaveHeaderSize];
  return ReadHeaderBytes(name, header) ? SaveHeaderLengthOf(header, sizeof header) : -1;
}

bool IsSaveScrambled(const std::string& name) {
  uint8_t header[kSaveHeaderSize];
  return !ReadHeaderBytes(name, header) || SaveHeaderLengthOf(header, sizeof header) != kSaveHeaderSize;
}

void PrepareRecorderBlocks() {
  for (int s = 0; s < 2; ++s) {
    RecorderStreamRec& c = gRecChannel[s];
    if (!RecorderBuffers[s]) c.writePos = 0;
    SaveBlockRow& row = SaveBlockTable[FindSaveBlock(s == 0 ? kRecorderStreamBlock0 : kRecorderStreamBlock1)];
    row.size = -2;
    row.data = nullptr;
    if (c.writePos > 0 && c.open && RecorderBuffers[s]) {
      row.data = RecorderBuffers[s];
      const int32_t used = c.writePos;
      row.size = std::min(used, kRecorderStreamSize);
    }
  }
}

void ReleaseRecorderStreams() {
  if (!RecorderEnabled) return;
  for (int s = 0; s < kRecorderStreams; ++s) FreeRecorderStream(s);
}

void ConvertOldPoints(int32_t id) {
  if (id == 13) {
    if (OldgAllowed != 0) gAllowed = static_cast<uint16_t>(OldgAllowed);
    OldgAllowed = 0;
  } else if (id == 14) {
    if (OldgSpent != 0) gSpent = static_cast<uint16_t>(OldgSpent);
    OldgSpent = 0;
  }
}

bool WriteSaveFile(int kind, int slot, int second, const SaveBlockList* list) {
  gError.clear();
  gRefusalShown = false;
  if (PasswordGame()) {
    const char* refusal = nullptr;
    if (kind == kSaveKindTournament && PasswordOf(gEmail, 0))
      refusal = "File save failed!.  Press any key to continue ...";
    else if (kind != kSaveKindPbem && kind != kSaveKindTournament)
      refusal = "Email Games may only be saved in first 5 slots.  Press any key to continue playing...";
    if (refusal) {
      if (SaveRefusalNotice) SaveRefusalNotice(refusal);
      gRefusalShown = true;
      return Fail(refusal);
    }
  }
  if (slot < 0) return Fail("A save slot cannot be negative");
  const std::string name = SaveFileName(kind, slot, second);
  if (name.empty()) return Fail(Format("There is no save file of kind %d", kind));
  // A plain password of an older file never goes into a new one.
  SealPlainPasswords();
  PrepareRecorderBlocks();
  const SaveBlockList& blocks = list ? *list : DefaultBlockList;

  const bool scramble = kind == kSaveKindTournament ||
                        (kind == kSaveKindPbem && !SideIsComputer[0] && !SideIsComputer[1] && PasswordOf(gEmail, 0));
  GameFileWriter out;
  bool ok = out.Open(name);
  if (ok) {
    SaveWriter writer(out, scramble, static_cast<int16_t>(slot));
    ok = writer.Write(kSaveMagic, kSaveHeaderSize);
    for (int32_t id : blocks) {
      if (!ok) break;
      const int r = FindSaveBlock(id);
      if (r < 0 || SaveBlockTable[r].size <= 0 || !SaveBlockTable[r].data) continue;
      SaveBlockHeader header{id, SaveBlockTable[r].size, 0};
      const uint8_t* stored = PackRuns(&header.length, &header.packed, static_cast<const uint8_t*>(SaveBlockTable[r].data));
      ok = writer.Write(&header, sizeof header) && writer.Write(stored, static_cast<size_t>(header.length));
    }
    ok = ok && out.Commit();
  }
  FreePackBuffer();
  // The recorder rows point at the streams only while a file is written.
  for (int32_t id : {kRecorderStreamBlock0, kRecorderStreamBlock1}) {
    const int r = FindSaveBlock(id);
    if (r < 0) continue;
    SaveBlockTable[r].data = nullptr;
    SaveBlockTable[r].size = -2;
  }
  if (!ok) return Fail("Could not write " + name + ": the previous file is kept");
  return true;
}

bool ReadSaveFile(int kind, int slot, int second, const SaveBlockList* list) {
  gError.clear();
  if (slot < 0) return Fail("A save slot cannot be negative");
  int16_t savedPref[100];
  std::memcpy(savedPref, gPref, sizeof gPref);
  const std::string name = SaveFileName(kind, slot, second);
  if (name.empty()) return Fail(Format("There is no save file of kind %d", kind));
  const SaveBlockList& blocks = list ? *list : DefaultBlockList;

  // Bytes past what any writer produces are never looked at: a file that
  // is longer is damaged in its last block, or carries blocks twice.
  std::vector<uint8_t> file;
  if (!ReadGameFileBytes(name, &file, LargestSaveFileBytes())) return Fail(name + " cannot be opened");
  const bool pbemKind = kind == kSaveKindPbem || kind == kSaveKindTournament;
  if (pbemKind && SaveHeaderLengthOf(file.data(), file.size()) != static_cast<int>(kSaveHeaderSize))
    ScrambleBytes(file.data(), file.size(), 0, static_cast<int16_t>(slot), CurrentScrambleKey());
  const int headerLength = SaveHeaderLengthOf(file.data(), file.size());
  if (headerLength <= 0) return Fail(name + " is not a game file");

  std::vector<StagedBlock> staged;
  staged.reserve(kSaveBlockRows);
  std::vector<int32_t> present;
  RecorderStreamRec fileStreams[kRecorderStreams] = {};
  bool haveStreamRecords = false;
  size_t at = static_cast<size_t>(headerLength);
  bool ok = true;
  for (int n = 0; n < kSaveBlockRows && ok && at < file.size(); ++n) {
    if (file.size() - at < sizeof(SaveBlockHeader)) {
      ok = Fail(name + " ends inside a block header");
      break;
    }
    SaveBlockHeader header;
    std::memcpy(&header, file.data() + at, sizeof header);
    at += sizeof header;
    const int r = FindSaveBlock(header.id);
    if (r < 0) {
      ok = Fail(name + Format(" holds block %d, which this game does not know", header.id));
      break;
    }
    const SaveBlockRow& row = SaveBlockTable[r];
    const int32_t capacity = BlockCapacity(row);
    if (header.length < 0 || header.length > capacity || header.packed > 1) {
      ok = Fail(name + Format(" is damaged: block %d has a bad length (%d bytes)", header.id, header.length));
      break;
    }
    if (file.size() - at < static_cast<size_t>(header.length)) {
      ok = Fail(name + Format(" ends inside block %d", header.id));
      break;
    }
    const bool stream = header.id == kRecorderStreamBlock0 || header.id == kRecorderStreamBlock1;
    if (stream && !RecorderEnabled) {
      ok = Fail(name + " holds a turn recording, and this game runs without the recorder");
      break;
    }
    StagedBlock b;
    b.row = r;
    b.taken = BlockListHas(header.id, blocks);
    const uint8_t* stored = file.data() + at;
    const size_t length = static_cast<size_t>(header.length);
    at += length;
    present.push_back(header.id);
    if (header.id == kRecorderBlock) {
      // The stream records say which stream blocks follow, whether or not
      // the reader takes them.
      if (header.packed)
        UnpackRuns(stored, length, reinterpret_cast<uint8_t*>(fileStreams), sizeof fileStreams);
      else
        std::memcpy(fileStreams, stored, std::min(length, sizeof fileStreams));
      haveStreamRecords = true;
    }
    if (!b.taken) continue;
    uint8_t* target = nullptr;
    if (stream) {
      b.stream = static_cast<uint8_t*>(PoolCalloc(kRecorderStreamSize, 1));
      if (!b.stream) {
        ok = Fail("There is no room for the turn recording of " + name);
        break;
      }
      target = b.stream;
    } else if (header.packed) {
      b.unpacked = UnpackBuffer(r, capacity);
      target = b.unpacked.get();
    }
    size_t produced = length;
    if (header.packed) {
      bool whole = true;
      produced = UnpackRuns(stored, length, target, static_cast<size_t>(capacity), &whole);
      if (!whole) {
        staged.push_back(std::move(b));
        ok = Fail(name + Format(" is damaged: packed block %d is cut short", header.id));
        break;
      }
    } else if (stream) {
      std::memcpy(target, stored, length);
    } else {
      b.raw = stored;
      b.rawSize = length;
    }
    if (stream) b.streamBytes = static_cast<int32_t>(produced);
    else if (header.packed) b.unpackedSize = produced;
    staged.push_back(std::move(b));
    // A table's block fills the table, or is the smaller block an earlier
    // version wrote for it; anything else was cut or spoilt, and taking it
    // would leave the rest of the table as the previous game had it.
    if (!stream && !SizeFitsRow(row, produced)) {
      ok = Fail(name + Format(" is damaged: block %d holds ", header.id) + std::to_string(produced) +
                Format(" bytes, its table %d", row.size));
      break;
    }
  }
  if (ok && headerLength == static_cast<int>(kSaveHeaderSize)) {
    if (const int32_t missing = FirstMissingBlock(kind, blocks, present, fileStreams, haveStreamRecords)) {
      const int r = FindSaveBlock(missing);
      ok = Fail(name + Format(" is cut short: block %d", missing) + " (" + SaveBlockTable[r].name + ") is missing");
    }
  }
  if (ok) ok = UnitLinksHold(name, staged);
  if (!ok) {
    FreeStaged(staged);
    return false;
  }

  // A scenario may not be read into a password game; the passwords are the
  // ones the file brings, when it brings them.
  if (kind == kSaveKindScenario) {
    uint8_t email[sizeof gEmail];
    std::memcpy(email, gEmail, sizeof email);
    for (const StagedBlock& b : staged)
      if (SaveBlockTable[b.row].id == 33) std::memcpy(email, b.bytes(), std::min(b.size(), sizeof email));
    if (PasswordOf(email, 0) || PasswordOf(email, 1)) {
      FreeStaged(staged);
      return Fail("A scenario cannot be loaded into a play-by-e-mail game with passwords");
    }
  }

  // Every block is in and checked: the game state changes from here on.
  ReleaseRecorderStreams();
  if (pbemKind) std::memset(&PbemBlock, 0, sizeof PbemBlock);
  ResetAllOpFireFilters();
  bool units = false, places = false, mapSize = false;
  for (const StagedBlock& b : staged) {
    const SaveBlockRow& row = SaveBlockTable[b.row];
    if (b.stream) continue;
    const size_t taken = std::min(b.size(), static_cast<size_t>(row.size));
    std::memcpy(row.data, b.bytes(), taken);
    if (row.olderSize > 0) std::memset(static_cast<uint8_t*>(row.data) + taken, 0, static_cast<size_t>(row.size) - taken);
    if (row.id == 13 || row.id == 14) ConvertOldPoints(row.id);
    units |= row.id == 1;
    places |= row.id == 17;
    mapSize |= row.id == 38 || row.id == 39;
  }
  if (places) FileAllUnitPlaces();
  // The streams take their buffers once their records (block 48) are in.
  for (StagedBlock& b : staged)
    if (b.stream) {
      AdoptLoadedStream(SaveBlockTable[b.row].id == kRecorderStreamBlock0 ? 0 : 1, b.stream, b.streamBytes);
      b.stream = nullptr;
    }
  CloseStreamsWithoutBuffers();
  // Values other tables are indexed by are brought into range at once.
  if (mapSize) ClampMapSize();
  if (units) RecountUnits(-1);
  // The repairs move ID tags and such; a recording loaded with the game must
  // not take them as events of the turn it holds.
  uint8_t recording[kRecorderStreams];
  for (int s = 0; s < kRecorderStreams; ++s) {
    recording[s] = gRecChannel[s].recording;
    gRecChannel[s].recording = 0;
  }
  RepairAfterLoad(kind, savedPref);
  for (int s = 0; s < kRecorderStreams; ++s) gRecChannel[s].recording = recording[s];
  // The fair-play counters come from the game just read, never from a file
  // that was refused.
  if (kind == kSaveKindPbem && PasswordGame()) RestorePbemCounters(slot);
  FreeStaged(staged);
  return true;
}

// The refusal's hook lives beside its default.
void (*SaveRefusalNotice)(const char* message) = ShowSaveRefusal;

void ResetSavesHooks() { SaveRefusalNotice = ShowSaveRefusal; }
