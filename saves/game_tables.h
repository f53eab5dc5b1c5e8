// Tables that the save container stores whole and the preferences record
// (read and written by saves/preferences.h).
#pragma once

#include <cstddef>
#include <cstdint>

extern uint8_t gExtraBlock[986002];
extern int16_t gPref[100];
extern int32_t gPBEMMode;  // 333: basic security
extern uint8_t gEmail[27];
struct UserCampaignBytes {
  uint8_t bytes[140905];
  uint16_t trailer;  // the word kept right after the campaign
};
extern UserCampaignBytes UserCampaignRec;
extern int16_t gUsrCampNum;

// Either player's password (bytes 4 and 14 of the e-mail record) makes a
// password game.
bool PasswordGame();
// Player 1's (side 0) or player 2's password field of gEmail: 10 bytes, up to
// 9 characters and a zero. A field without its zero (a damaged or foreign
// file) still reads as at most 9 characters.
constexpr int kPasswordField = 10, kPasswordChars = 9;
char* PasswordField(int side);
bool PlayerHasPassword(int side);
int PasswordLength(int side);

// Points of older files, 16 bits wide; a load turns them into gAllowed and
// gSpent and clears them.
extern int16_t OldgAllowed;
extern int16_t OldgSpent;
// Tables that files carry as they were stored; nothing else reads them.
extern uint8_t gMech[2];
extern char gMapName[100];
extern char gScenName[100];
extern uint8_t gScenNotes[2];
extern uint8_t gHQ[780];

#pragma pack(push, 1)
// The fair-play counters and folders a PBEM game file carries.
struct PbemBlockRec {
  int32_t loads[2];    // player 1, player 2
  int32_t quits2;      // quits of player 2
  int32_t quits1;      // quits of player 1
  int32_t slot;
  int32_t handover;
  int32_t oobSum[2];
  char folder1[256];
  int32_t fails1;
  char folder2[256];
  int32_t fails2;
};
#pragma pack(pop)
static_assert(sizeof(PbemBlockRec) == 552);
static_assert(offsetof(PbemBlockRec, folder1) == 32);
static_assert(offsetof(PbemBlockRec, fails1) == 288);
static_assert(offsetof(PbemBlockRec, folder2) == 292);
static_assert(offsetof(PbemBlockRec, fails2) == 548);
extern PbemBlockRec PbemBlock;

// Each player's loads, quits and failed checks in the PBEM game being
// played (the live copies of PbemBlock's counters); cleared when a game
// starts from the start menu. All 0 at start.
struct PbemCountersRec {
  int32_t loads[2];
  int32_t quits[2];
  int32_t fails[2];
};
extern PbemCountersRec PbemCounters;
void ClearPbemCounters();
