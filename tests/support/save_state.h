// A game state for the save container's tests and benchmarks: every table
// the blocks carry filled with a pattern of runs and noise, consistent with
// what a load repairs, so that saving, loading and saving again gives the
// same bytes.
#pragma once

#include <cstdint>
#include <cstring>
#include <vector>

#include "ai/computer_purchase.h"
#include "forces/nation_tables.h"
#include "core/scenario_record.h"
#include "forces/type_caches.h"
#include "forces/unit_creation.h"
#include "core/unit_classes.h"
#include "core/game_records.h"
#include "saves/recorder.h"
#include "saves/save_container.h"
#include "core/map_objects.h"
#include "core/hex_map.h"

// Rows whose tables a pattern fills: every fixed block but the preferences
// (which loads put back by kind) and the recorder rows.
inline bool PatternedRow(const SaveBlockRow& row) {
  const bool recorder = row.id >= kRecorderBlock && row.id <= kRecorderStreamBlock1;
  return row.id > 0 && row.size > 0 && row.id != 41 && !recorder;
}

inline void FillSaveState(uint32_t seed) {
  for (const SaveBlockRow& row : SaveBlockTable) {
    if (!PatternedRow(row)) continue;
    auto* p = static_cast<uint8_t*>(row.data);
    uint32_t x = seed * 2654435761u + static_cast<uint32_t>(row.id);
    for (int32_t i = 0; i < row.size; ++i) {
      x = x * 1103515245u + 12345u;
      // Long stretches of one value with some noise: both piece kinds occur.
      p[i] = (x >> 20) % 5 == 0 ? static_cast<uint8_t>(x >> 24) : static_cast<uint8_t>(seed + i / 300);
    }
  }
  gMaxX = 100 + static_cast<int32_t>(seed % 50);
  gMaxY = 80 + static_cast<int32_t>(seed % 100);
  std::memset(gEmail, 0, sizeof gEmail);
  std::memset(gFormCon, 0, sizeof gFormCon);
  OldgAllowed = OldgSpent = 0;
  gScenario.CurrentTurn = 0;
  for (int u = 0; u < kUnitRows; ++u) {
    UnitRec& x = gUnit[u];
    x.inPlay = static_cast<uint8_t>(u % 3 == 0);
    if (!x.inPlay) {
      gLoc[u].column = gLoc[u].row = -1;
      continue;
    }
    // A unit in play links rows of the tables only: a load refuses others.
    x.formation = static_cast<uint16_t>(x.formation % kFormationRows);
    x.leader = static_cast<int16_t>(u % 2 ? u : -1);
    x.carrier = x.nextPassenger = x.crewLink = x.spotter = -1;
    for (int s = 0; s < 4; ++s) x.weapons[s] = -1;
    x.typeRow = -1;
  }
  // What a load rebuilds from the units (type caches, leader and formation
  // links) is rebuilt here once, so the loaded state is this state again.
  RebuildTypeCaches(false);
  RelinkLeadersAndFormations();
  // Stream 0 holds a recorded turn; the others are closed.
  for (int s = 0; s < kRecorderStreams; ++s) FreeRecorderStream(s);
  if (OpenRecorderStream(kRecorderStreamSize, 0, true)) {
    for (int i = 0; i < 40; ++i) RecordEvent(kEventUnit, static_cast<int>((seed + i) % 50));
    RecordEvent(kEventWait, static_cast<int>(seed));
  }
}

// The bytes of every table the blocks carry (or the listed ones), to compare
// before and after.
inline std::vector<uint8_t> SaveStateBytes(const SaveBlockList* list = nullptr) {
  std::vector<uint8_t> out;
  for (const SaveBlockRow& row : SaveBlockTable) {
    if (row.id <= 0 || row.size <= 0 || !row.data) continue;
    if (list && !BlockListHas(row.id, *list)) continue;
    if (row.id == kRecorderStreamBlock0 || row.id == kRecorderStreamBlock1) continue;
    const auto* p = static_cast<const uint8_t*>(row.data);
    out.insert(out.end(), p, p + row.size);
  }
  for (int s = 0; s < kRecorderStreams && (!list || BlockListHas(kRecorderStreamBlock0, *list)); ++s)
    if (RecorderBuffers[s] && gRecChannel[s].writePos > 0)
      out.insert(out.end(), RecorderBuffers[s], RecorderBuffers[s] + gRecChannel[s].writePos);
  return out;
}
