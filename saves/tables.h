// The tables in play of saved games, play by e-mail and campaigns: the
// tables the save container stores that no other folder owns, the preference
// record, the campaign values and the turn recorder's streams. Each comment
// gives the value at start; ResetSavesTables puts every table back to it.
#pragma once

#include <cstddef>
#include <cstdint>

#include "shell/tables.h"

#include "screens/tables.h"

// The extra block of every saved game (block 59), stored byte for byte.
// Bytes 2..25,001 are the units' op-fire filters (OpFireFilters of
// screens/tables.h, which resets them); the rest is carried as stored and
// read by nothing, all zero at start.
#pragma pack(push, 1)
struct ExtraBlockRec {
  uint8_t lead[2] = {};
  OpFireFilterRec opFireFilters[kOpFireFilterRows];
  uint8_t rest[961000] = {};
};
#pragma pack(pop)
static_assert(sizeof(ExtraBlockRec) == 986002);
static_assert(offsetof(ExtraBlockRec, opFireFilters) == 2);
static_assert(offsetof(ExtraBlockRec, rest) == 25002);
extern ExtraBlockRec gExtraBlock;
// The preference record: 100 signed 16-bit words, edited by the preferences
// screen and kept in "game data/Game Preferences.ini" (saves/preferences.h).
// All 0 at start, until the start-up reads the file.
extern int16_t gPref[100];
// The words of gPref, each named for the key of "Game Preferences.ini" that
// keeps it; the words not named here are kept in no key and read by nothing.
enum PrefWord : int {
  kPrefMusic = 0,             // PREF_MUSIC
  kPrefObjectiveFlags = 1,    // PREF_OBJ_FLAGS
  kPrefSound = 2,             // PREF_SOUND
  kPrefIdTags = 3,            // PREF_ID_TAG
  kPrefHexSides = 4,          // PREF_HEX_SIDE
  kPrefAutoRally = 5,         // PREF_AUTO_RALLY
  kPrefAnimation = 6,         // PREF_ANIMATION
  kPrefMoveRadius = 7,        // PREF_MOVE_RADIUS
  kPrefUserPref = 8,          // PREF_USER_PREF
  kPrefBreak = 9,             // PREF_BREAK
  kPrefAmmo = 10,             // PREF_AMMO
  kPrefCommand = 11,          // PREF_COMMAND
  kPrefMorale = 12,           // PREF_MORALE
  kPrefSpotter = 13,          // PREF_SPOTTER
  kPrefMoveShoot = 14,        // PREF_MOVE_SHOOT
  kPrefMines = 15,            // PREF_MINES
  kPrefCountryExp = 16,       // PREF_COUNTRY_EXP
  kPrefSoundVolume = 17,      // PREF_SOUND_VOL
  kPrefAnimLevel = 18,        // PREF_ANIM_LEVEL
  kPrefDelay = 19,            // PREF_DELAY
  kPrefSpot0 = 20,            // PREF_SPOT0
  kPrefSpot1 = 21,            // PREF_SPOT1
  kPrefHit0 = 22,             // PREF_HIT0
  kPrefHit1 = 23,             // PREF_HIT1
  kPrefRout0 = 24,            // PREF_ROUT0
  kPrefRout1 = 25,            // PREF_ROUT1
  kPrefTroopQuality0 = 26,    // PREF_TROOP_QUAL0
  kPrefTroopQuality1 = 27,    // PREF_TROOP_QUAL1
  kPrefTankTough0 = 28,       // PREF_TANK_TOUGH0
  kPrefTankTough1 = 29,       // PREF_TANK_TOUGH1
  kPrefInfantryTough0 = 30,   // PREF_INF_TOUGH0
  kPrefInfantryTough1 = 31,   // PREF_INF_TOUGH1
  kPrefArtilleryEffect = 32,  // PREF_ARTY_EFFECT
  kPrefMapWidth = 33,         // PREF_MAP_WIDTH
  kPrefFastArt = 34,          // PREF_FAST_ART
  kPrefHiddenFire = 35,       // PREF_HIDDEN_FIRE
  kPrefAir0 = 38,             // PREF_AIR0
  kPrefAir1 = 39,             // PREF_AIR1
  kPrefAiTankHeavy = 40,   // PREF_AITKHVY
  kPrefMapHeight = 41,        // PREF_MAP_HEIGHT
  kPrefPoint0 = 80,           // PREF_POINT0
  kPrefPoint1 = 81,           // PREF_POINT1
};
// The security mode of play by e-mail, 0 at start: kBasicPbemSecurity checks
// the order-of-battle files only, any other value is full security.
extern int32_t gPBEMMode;
constexpr int32_t kBasicPbemSecurity = 333;
// The e-mail game record with the two players' passwords; all zero at start.
extern uint8_t gEmail[27];
// The definition of the user campaign being played or edited (its fields
// are in core/game_records.h); all zero at start.
struct UserCampaignFileRec;
extern UserCampaignFileRec UserCampaignRec;
// The word kept right after the campaign; 0 at start, read by nothing.
extern uint16_t UserCampaignTrailer;
// The number of that user campaign, 0 at start.
extern int16_t gUsrCampNum;

// Points of older files, 16 bits wide; a load turns them into gAllowed and
// gSpent and clears them. 0 at start.
extern int16_t OldgAllowed;
extern int16_t OldgSpent;
// Tables that files carry as they were stored; nothing else reads them. All
// zero at start.
extern uint8_t gMech[2];
extern char gMapName[100];
extern char gScenName[100];
extern uint8_t gScenNotes[2];
extern uint8_t gHQ[780];

#pragma pack(push, 1)
// The fair-play counters and folders a PBEM game file carries; all zero at
// start.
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

// Campaign values, all 0 at start.
// 0 outside campaigns; 1 while a campaign force is bought (new units are
// core); above 1 the purchase speaks of support points.
extern int16_t gCamp;
// Game kind: 0 battle or scenario, 1 generated, 3 user, 4 long, 5 e-mail
// campaign.
extern uint8_t gCampNum;
enum GameKindValue : uint8_t {
  kGameBattle = 0,
  kGameGeneratedCampaign = 1,
  kGameUserCampaign = 3,
  kGameLongCampaign = 4,
  kGamePbemCampaign = 5,
};
// 1 when the player left a campaign battle from its menus: the campaign
// driver then goes back to the start menu. 0 at start.
extern uint8_t LeaveRequested;
// 1 while the campaign rebuild menu is open: the artillery limit is off.
extern uint8_t RebuildMenuOpen;
// 1 while the rebuild menu buys new core troops through the purchase screen.
extern uint8_t RebuildPurchaseOn;
// 1 for a fixed-core campaign, 0 for an open-core one.
extern int16_t FixedCoreCampaign;
// Campaign repair and build points, and each side's copy in an e-mail
// campaign.
extern int32_t gMoney;
extern int32_t gMoney2[2];
// The current PBEM slot of an e-mail game. Any game saved from a slot list
// sets it, so its uses check that it is a PBEM slot (0..249).
extern int16_t CurrentPbemSlot;

// The live fair-play state of the PBEM game being played (saves/
// pbem_fair_play.h): each player's loads, quits and failed checks, the byte
// sums of both players' order-of-battle files, the hand-over flag of the
// player-control screen and both players' folder fingerprints
// (zero-terminated). All 0 at start.
struct PbemCountersRec {
  int32_t loads[2];
  int32_t quits[2];
  int32_t fails[2];
  int32_t oobSum[2];
  int32_t handover;
  char folder[2][256];
};
extern PbemCountersRec PbemCounters;

// One record of the PBEM record store (saves/pbem_store.h), 394 words; the
// one record held in memory is all zero at start.
constexpr int kStoreRecordWords = 394;
struct PbemSecurityRec {
  int32_t words[kStoreRecordWords];
};
static_assert(sizeof(PbemSecurityRec) == 1576);
extern PbemSecurityRec StoreRecord;

// The slot comment buffers (saves/slot_comments.h), one per family: saved
// and PBEM games share one. Each has a 201st byte that stays zero. All zero
// at start.
constexpr int kSlotCommentSize = 200;
extern char SaveComment[kSlotCommentSize + 1];
extern char MapComment[kSlotCommentSize + 1];
extern char ScenarioComment[kSlotCommentSize + 1];
extern char TournamentComment[kSlotCommentSize + 1];

#pragma pack(push, 1)
// One stream record; the four of gRecChannel are stored as they are.
struct RecorderStreamRec {
  int32_t capacity;   // bytes the buffer holds
  int32_t writePos;   // bytes recorded so far
  int32_t readPos;    // next byte playback reads
  uint32_t bufferRef; // always 0: the buffer is RecorderBuffers[stream]
  uint8_t open;
  uint8_t recording;  // events are appended only while set
};
#pragma pack(pop)
static_assert(sizeof(RecorderStreamRec) == 18);
static_assert(offsetof(RecorderStreamRec, open) == 16);

// Streams 0 and 1 record side 0's and side 1's turns; stream 2 keeps the
// present state during a replay; stream 3 is never opened.
constexpr int kRecorderStreams = 4;
constexpr int32_t kRecorderStreamSize = 6000000;
// The turn recorder's streams (saves/recorder.h); all zero (closed) at start.
extern RecorderStreamRec gRecChannel[kRecorderStreams];
static_assert(sizeof(gRecChannel) == 72);
// Set while events are played back; nothing is recorded then. 0 at start.
extern uint8_t PlaybackRunning;
// The system time (ms) when the latest computer turn began; 0 at start.
extern uint32_t ComputerTurnStartTime;

// True only during the second read of a battle's set-up, after player 1's
// extra purchase: the auxiliaries joined at the first read are then part of
// the carried force. False at start.
extern bool CampaignSecondPass;

// --- Hooks: tests put their own here; the reset puts back the default ---
// The summary box ChooseBattleLocation (location/battle_location.h) shows
// (side 0); it waits for input. The presenter's BattleSummary at start.
extern void (*BattleSummaryBox)(int side);
// Shows a refused write and waits for a key; ShowSaveRefusal
// (saves/save_container.h) at start, and ResetSavesHooks puts it back (it
// lives beside its default).
extern void (*SaveRefusalNotice)(const char* message);
void ResetSavesHooks();

// --- Menu records of the screens ---
// Closed (slot -1) at start, as every menu record; ResetSavesMenuRecords
// (beside them, saves/menu_records.cpp) closes them without giving back their
// slots, which the menus' reset empties.
extern MenuRec LoadListMenu;  // the saved games list
void ResetSavesMenuRecords();

// Every table above back to its value at start.
void ResetSavesTables();

// --- Caches ---
// Content that can be rebuilt, or working buffers written whole before every
// use: not tables, but a fresh game starts them empty as a fresh process does;
// ResetGameTables calls each after the table resets.
// The save files' last error and refusal, and the kept expansion buffers
// (saves/save_container.cpp).
void ResetSaveContainerCache();
// The PBEM record store's image while it is written, its last error and the
// kept filler of a reseed (saves/pbem_store.cpp).
void ResetPbemStoreCache();
