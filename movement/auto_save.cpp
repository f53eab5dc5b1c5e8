#include "movement/auto_save.h"

#include <cstring>

#include "forces/unit_slots.h"
#include "core/unit_classes.h"
#include "platform/gamepath.h"
#include "core/game_records.h"
#include "saves/save_container.h"
#include "core/map_objects.h"
#include "shell/menus.h"
#include "shell/screen_resources.h"
#include "shell/text.h"

namespace {

constexpr int kAutoSaveSlot = 0;
constexpr int kCommentBytes = 120;
constexpr int kCrewClass = 54;
const char* const kAutoSaveComment = ">> Auto-Saved Game";
const char* const kAutoSaveCommentFile = "saved games/QxSv000.cmt";

void TellAutoSaveFailure(const char* what) {
  ClearMessagePane();
  PrintAt(18, 4, "Auto-save failed: %.80s", what);
  UpdateScreen();
}

}  // namespace

bool AutoSaveGame() {
  if (PlayerHasPassword(0) || PlayerHasPassword(1)) return true;
  SaveBlockList list = DefaultBlockList;
  for (int id : {kRecorderBlock, kRecorderStreamBlock0, kRecorderStreamBlock1}) AddSaveBlockId(id, &list);
  // A comment beside a game that was never written would name a game that
  // is not there, so the game goes first.
  if (!WriteSaveFile(kSaveKindGame, kAutoSaveSlot, 0, &list)) {
    TellAutoSaveFailure(SaveFileError().c_str());
    return false;
  }
  uint8_t comment[kCommentBytes] = {};
  std::memcpy(comment, kAutoSaveComment, std::strlen(kAutoSaveComment));
  if (ReplaceGameFile(kAutoSaveCommentFile, comment, sizeof comment)) return true;
  TellAutoSaveFailure("the slot description could not be written");
  return false;
}

void RemoveCrewsAndLosses(int side) {
  for (int row = 0; row < kUnitRows; ++row) {
    UnitRec& u = gUnit[row];
    if (!u.inPlay || u.side != side) continue;
    if (u.unitClass != kCrewClass && u.status < kStatusDestroyed) continue;
    ClearObjectHex(row);
    u.offMap = 1;
    u.nextPassenger = u.carrier = -1;
    u.orderWord = -1;
    u.missionColumn = u.missionRow = 0;
    u.reinforcementTurn = 0;
    u.dugIn = 0;
    u.suppression = 0;
    if (u.status <= kStatusRouted) u.status = kStatusReady;
  }
}

int NextUnitInUse(int row, bool wrap) {
  const int count = UnitRowLimit();
  int r = row;
  // One pass over the used rows at most, so a start outside them ends too.
  for (int step = 0; step <= count; ++step) {
    ++r;
    if (r >= count) {
      if (!wrap) return -1;
      r = 0;
    }
    if (r < count && gUnit[r].inPlay) return r;
    if (r == row) return -1;
  }
  return -1;
}
