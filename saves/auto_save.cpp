#include "saves/auto_save.h"

#include <cstring>

#include "core/presenter.h"
#include "platform/gamepath.h"
#include "core/game_records.h"
#include "saves/save_container.h"

namespace {

constexpr int kAutoSaveSlot = 0;
constexpr int kCommentBytes = 120;
const char* const kAutoSaveComment = ">> Auto-Saved Game";
const char* const kAutoSaveCommentFile = "saved games/QxSv000.cmt";

void TellAutoSaveFailure(const char* what) {
  PresentPlain(MessageSpot::kMsgEvent, "Auto-save failed: %.80s", what);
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
