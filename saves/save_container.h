// The save container: the one file format of every game file (saved games,
// scenarios, maps, campaign battles, PBEM games, tournament scenarios). A
// file is the 20-byte magic followed by numbered blocks, each a 9-byte
// header and the byte image of one global table, raw or run-length packed
// (saves/run_packing.h). SaveBlockTable says which id carries which table; a
// SaveBlockList chosen by the caller says which blocks a write produces and
// which a read takes over.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "saves/tables.h"

enum SaveKind {
  kSaveKindGame = 1,
  kSaveKindScenario = 2,
  kSaveKindMap = 3,
  kSaveKindCampaignBattle = 4,  // read with the campaign fix-ups
  kSaveKindCampaignMap = 5,     // the same file, read without them
  kSaveKindPbem = 6,
  kSaveKindTournament = 7,
};

// "QXVTS_SAVE_V100" and five zero bytes.
constexpr size_t kSaveHeaderSize = 20;
constexpr size_t kOldSaveHeaderSize = 12;
extern const char kSaveMagic[kSaveHeaderSize];

#pragma pack(push, 1)
struct SaveBlockHeader {
  int32_t id;
  int32_t length;  // stored bytes that follow
  uint8_t packed;  // 1: the stored bytes are packed runs
};
#pragma pack(pop)
static_assert(sizeof(SaveBlockHeader) == 9);
static_assert(offsetof(SaveBlockHeader, length) == 4);
static_assert(offsetof(SaveBlockHeader, packed) == 8);

struct SaveBlockRow {
  int32_t id;    // 0: empty row
  void* data;    // the table's bytes
  int32_t size;  // bytes; -2: skip (nothing is written)
  char name[32];
  // The smaller size files of earlier versions wrote for a table that has
  // since grown to hold every row, or 0. Such a block fills the table's first
  // rows and the rows it knew nothing of start empty.
  int32_t olderSize = 0;
};
constexpr int kSaveBlockRows = 61;
extern SaveBlockRow SaveBlockTable[kSaveBlockRows];
constexpr int kRecorderBlock = 48, kRecorderStreamBlock0 = 49, kRecorderStreamBlock1 = 50;

// 61 block ids in file order; 0 marks an empty entry.
using SaveBlockList = std::array<int32_t, 61>;
extern const SaveBlockList DefaultBlockList;
extern const SaveBlockList SavedGameBlockList;  // saved games: DefaultBlockList, 48, 49, 50
extern const SaveBlockList PbemBlockList;       // DefaultBlockList, 48, 49, 50, 55, 58
extern const SaveBlockList MapWriteBlockList;
extern const SaveBlockList MapReadBlockList;
extern const SaveBlockList CampaignMapBlockList;

// The file name of a kind and slot, relative to the game folder (kinds 4 and
// 5: the slot is the campaign number, second the battle number); empty for
// any other kind.
std::string SaveFileName(int kind, int slot, int second);

// Writes the listed blocks (nullptr: DefaultBlockList) into the kind's file.
// The file is replaced only once it is written whole: on any failure the
// previous file stays as it was. PBEM files of two human players with
// player 1's password, and tournament files, are written scrambled. In a
// password game only PBEM and tournament files may be written (the refusal
// is shown through SaveRefusalNotice). True when the file was written whole.
bool WriteSaveFile(int kind, int slot, int second, const SaveBlockList* list);

// Reads the kind's file and takes over the listed blocks (nullptr:
// DefaultBlockList), then repairs the game state by kind. Every block is
// read and checked before any table changes: a file that is missing,
// damaged, or refused (a scenario in a password game) leaves every table as
// it was and returns false, with the reason in SaveFileError. A file with the
// current header must hold every block of its kind's list that the reader
// takes (a recorder stream only when its record says it was written): one
// cut short at a block boundary is refused, a header alone included. Files
// with the older header may lack blocks later versions added. Scrambled PBEM
// and tournament files are unscrambled in memory; the file is never changed.
bool ReadSaveFile(int kind, int slot, int second, const SaveBlockList* list);

// The most bytes a game file can hold: the header and each block of the
// table once, the recorder streams whole. Readers of files from outside read
// no more than this.
size_t LargestSaveFileBytes();

// Why the last read or write failed; empty after a success.
const std::string& SaveFileError();

// Shows a refused write and waits for a key: the default of the hook
// SaveRefusalNotice (saves/tables.h), where tests put in their own.
void ShowSaveRefusal(const char* message);
// True when the last write was refused in a password game: the refusal was
// shown already, and callers do not report it again.
bool SaveRefusalShown();

// The row of SaveBlockTable holding the id, -1 when none (and for ids <= 0).
int FindSaveBlock(int32_t id);
// Puts the id into the first empty entry unless the list holds it; true
// when the list holds it afterwards, false when the list was full.
bool AddSaveBlockId(int32_t id, SaveBlockList* list);
bool BlockListHas(int32_t id, const SaveBlockList& list);

// 20 for the current header, 12 for the older one, -1 for anything else,
// for a file shorter than 20 bytes or one that cannot be opened.
int SaveHeaderLength(const std::string& name);
int SaveHeaderLengthOf(const uint8_t* bytes, size_t size);
// False only when the file's header is the plain magic.
bool IsSaveScrambled(const std::string& name);

// Points the recorder rows (49, 50) at the used part of streams 0 and 1.
void PrepareRecorderBlocks();
void ReleaseRecorderStreams();
// Blocks 13 and 14: older 16-bit points become gAllowed and gSpent.
void ConvertOldPoints(int32_t id);

