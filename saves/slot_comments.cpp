/*
 * Moves slot comments between small files and one shared text buffer per family. A read or write
 * turns kind and slot into a file name, then fills or stores that family's buffer. A write stores
 * whatever the buffer holds, so callers must fill it for the same slot first. The last two
 * functions make a default description and recognise it later by its final character.
 */
#include "saves/slot_comments.h"

#include <cstdio>
#include <cstring>
#include <vector>

#include "flow/tables.h"
#include "core/scenario_record.h"
#include "oobfiles/unit_names.h"
#include "platform/gamepath.h"
#include "saves/save_container.h"

namespace {

void ReadComment(int kind, int slot, char (&buffer)[kSlotCommentSize + 1]) {
  // Cleared before anything can fail, so a missing file reads as empty instead of showing the
  // previous slot's text.
  std::memset(buffer, 0, sizeof buffer);
  std::vector<uint8_t> bytes;
  const std::string name = SlotCommentFileName(kind, slot);
  if (name.empty() || !ReadGameFileBytes(name, &bytes, kSlotCommentSize) || bytes.empty()) return;
  std::memcpy(buffer, bytes.data(), bytes.size());
}

// A comment file that cannot be written is skipped: the game it describes is
// saved already.
void WriteComment(int kind, int slot, const char (&buffer)[kSlotCommentSize + 1]) {
  const std::string name = SlotCommentFileName(kind, slot);
  if (!name.empty()) ReplaceGameFile(name, buffer, kSlotCommentSize);
}

int GameKind(int pbem) { return pbem ? kSaveKindPbem : kSaveKindGame; }

}  // namespace

std::string SlotCommentFileName(int kind, int slot) {
  if (kind != kSaveKindGame && kind != kSaveKindPbem && kind != kSaveKindMap && kind != kSaveKindScenario &&
      kind != kSaveKindTournament)
    return {};
  std::string name = SaveFileName(kind, slot, 0);
  // Without this check a shorter name would make size() - 4 wrap around and replace() throw.
  if (name.size() < 4) return {};
  return name.replace(name.size() - 4, 4, ".cmt");
}

// Saved and PBEM games share SaveComment, so reading one discards the other's text.
void ReadSaveComment(int slot, int pbem) { ReadComment(GameKind(pbem), slot, SaveComment); }
void WriteSaveComment(int slot, int pbem) { WriteComment(GameKind(pbem), slot, SaveComment); }
void ReadMapComment(int slot) { ReadComment(kSaveKindMap, slot, MapComment); }
void WriteMapComment(int slot) { WriteComment(kSaveKindMap, slot, MapComment); }
void ReadScenarioComment(int slot) { ReadComment(kSaveKindScenario, slot, ScenarioComment); }
void WriteScenarioComment(int slot) { WriteComment(kSaveKindScenario, slot, ScenarioComment); }

void ReadTournamentComment(int slot) {
  ReadComment(kSaveKindTournament, slot, TournamentComment);
  // The placeholder goes into the buffer itself, so a write without an edit would store it.
  if (TournamentComment[0] == 0)
    std::snprintf(TournamentComment, sizeof TournamentComment, "Tournament-%d (empty)", slot);
}

void WriteTournamentComment(int slot) { WriteComment(kSaveKindTournament, slot, TournamentComment); }

std::string SavedGameDescription() {
  char text[kSlotCommentSize + 1];
  std::snprintf(text, sizeof text, "T%d%s, %3.3s vs %3.3s, %d/%d%c", gScenario.CurrentTurn,
                gSpecialBattle != 0 ? "(S)" : "", NationNameOrEmpty(gScenario.Nation[0]),
                NationNameOrEmpty(gScenario.Nation[1]), gScenario.Month, gScenario.Year + 1900, 1);
  return text;
}

bool CommentIsGenerated(const char* comment) {
  // The length is tested first because comment[n - 1] needs a character: "T3" followed by code 1
  // gives n = 3 and checks comment[2].
  const size_t n = strnlen(comment, kSlotCommentSize);
  return n == 0 || comment[n - 1] == 1;
}
