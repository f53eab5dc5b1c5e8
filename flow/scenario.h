// The scenario record: the one record that describes the battle being played.
// It is stored byte for byte in every saved game, so its layout is a file
// format: little-endian, packed, every offset fixed.
#pragma once

#include <cstddef>
#include <cstdint>

#pragma pack(push, 1)
struct ScenarioRec {
  uint8_t EndRequestCarry;
  uint8_t Climate;
  uint16_t MapRegionCode;
  uint8_t Month;
  uint8_t Year;    // year minus 1900
  uint8_t Season;  // 0 desert, 1 summer, 2 winter
  uint8_t CampaignStarted;
  uint8_t Phase;
  uint8_t Nation[2];
  uint8_t Reserved11[2];
  uint8_t Mission[2];
  uint8_t TurnCount;
  uint8_t CurrentTurn;
  uint8_t VictoryHexColumn[21];
  uint8_t VictoryHexRow[21];
  uint8_t VictoryHexValue[21];
  uint8_t VictoryHexOwner[21];
  uint8_t HomeEdge[2];
  uint8_t Visibility;
  uint8_t WindDirection;
  int16_t TournamentWordA;
  int16_t TournamentWordB;
  int16_t LastResult[2];
  uint16_t UserCampaignNode;
  uint16_t BattlesFought;
  uint16_t DecisiveDefeats[2];
  uint16_t MarginalDefeats[2];
  uint16_t Draws[2];
  uint16_t MarginalVictories[2];
  uint16_t DecisiveVictories[2];
  char LocationName[110];
  int16_t LinkCopyRole;
  int16_t LinkCopySides[2];
  int16_t CampaignBattles;
  int16_t CampaignStartMonth;
  int16_t CampaignStartYear;
  int16_t CampaignEndMonth;
  int16_t CampaignEndYear;
  int16_t MonthStep;
  int16_t MonthCarry;
  int16_t CampaignNations[4];
  uint16_t MenLostTotal[2];
  int32_t LossesByKind[2][10];
  int32_t BattleMenLost[2];
  int32_t BattleLossesByKind[2][10];
  int16_t RecordingSide;
  int16_t CampaignRegion;
  uint32_t VictoryHexTotal[2];
  uint8_t SavedWithPassword;
  uint16_t LongCampaignWordA;
  uint16_t LongCampaignWordB;
  uint16_t UserCampaignNumber;
  uint8_t SpecialBattleKind;
  int16_t UserCampaignSideValue[2];
  uint8_t IsScenario;
  uint8_t ReservedFlag472;
  uint16_t ReservedWord473;
  int8_t CampaignDifficulty;
  int32_t ArtilleryOverload[2];
  uint8_t TimedObjectiveValue;
  int32_t SideScore[2];
  uint8_t Reserved493[101];
};
#pragma pack(pop)

static_assert(sizeof(ScenarioRec) == 594);
static_assert(offsetof(ScenarioRec, Nation) == 9);
static_assert(offsetof(ScenarioRec, Mission) == 13);
static_assert(offsetof(ScenarioRec, VictoryHexColumn) == 17);
static_assert(offsetof(ScenarioRec, HomeEdge) == 101);
static_assert(offsetof(ScenarioRec, TournamentWordA) == 105);
static_assert(offsetof(ScenarioRec, LastResult) == 109);
static_assert(offsetof(ScenarioRec, DecisiveVictories) == 133);
static_assert(offsetof(ScenarioRec, LocationName) == 137);
static_assert(offsetof(ScenarioRec, LinkCopyRole) == 247);
static_assert(offsetof(ScenarioRec, CampaignBattles) == 253);
static_assert(offsetof(ScenarioRec, CampaignNations) == 267);
static_assert(offsetof(ScenarioRec, MenLostTotal) == 275);
static_assert(offsetof(ScenarioRec, LossesByKind) == 279);
static_assert(offsetof(ScenarioRec, BattleMenLost) == 359);
static_assert(offsetof(ScenarioRec, BattleLossesByKind) == 367);
static_assert(offsetof(ScenarioRec, RecordingSide) == 447);
static_assert(offsetof(ScenarioRec, VictoryHexTotal) == 451);
static_assert(offsetof(ScenarioRec, SavedWithPassword) == 459);
static_assert(offsetof(ScenarioRec, UserCampaignNumber) == 464);
static_assert(offsetof(ScenarioRec, SpecialBattleKind) == 466);
static_assert(offsetof(ScenarioRec, UserCampaignSideValue) == 467);
static_assert(offsetof(ScenarioRec, IsScenario) == 471);
static_assert(offsetof(ScenarioRec, CampaignDifficulty) == 475);
static_assert(offsetof(ScenarioRec, ArtilleryOverload) == 476);
static_assert(offsetof(ScenarioRec, TimedObjectiveValue) == 484);
static_assert(offsetof(ScenarioRec, SideScore) == 485);
static_assert(offsetof(ScenarioRec, Reserved493) == 493);

extern ScenarioRec gScenario;

// The Phase byte: how far the battle has come. A saved game resumes at the
// phase stored in it.
enum BattlePhase : uint8_t {
  kPhaseNewBattle = 0,            // set-up, map, points, player 1's purchase
  kPhasePlayer2Deploys = 1,       // in a hot-seat game player 1 deploys here
  kPhasePlayer1Deploys = 2,
  kPhaseSide0Turn = 3,
  kPhaseSide1Turn = 4,
  kPhaseTallied = 5,
  kPhasePlayer2Buys = 6,
  kPhaseStaging = 7,              // both have bought; units go to their edges
  kPhaseOverPlayer1Text = 8,      // a password game is over
  kPhaseOverPlayer2Text = 9,
  kPhaseHotSeatSecondDeploy = 10, // hot-seat: player 2 has bought and deploys
  kPhaseScenarioHandover = 222,   // a loaded two-human scenario waits to be handed over
};
// The Mission bytes: 0 Assault, 1 Advance, 2 Delay, 3 Defend. Both at 1 is a
// meeting engagement.
enum BattleMission : uint8_t { kMissionAssault = 0, kMissionAdvance = 1, kMissionDelay = 2, kMissionDefend = 3 };
constexpr int kMissionCount = 4;
// LastResult of a player: the five-step scale of a battle's result.
enum BattleResult : int16_t {
  kDecisiveDefeat = -2,
  kMarginalDefeat = -1,
  kDrawnBattle = 0,
  kMarginalVictory = 1,
  kDecisiveVictory = 2,
};
// CurrentTurn from 99 on: the battle is over; 100: abandoned in a purchase.
constexpr uint8_t kBattleOverTurn = 99, kBattleAbandonedTurn = 100;
// Loaded and peer games may carry any Mission byte: a value outside 0..3
// reads as this mission wherever it would index a table.
int MissionIndex(int side);
// The short name of a side's nation (NationShortNames), a code past the
// table taken as 0.
const char* SideNationName(int side);
const char* NationShortName(int code);

// Bytes a..b of the record, inclusive, set to zero.
void ZeroScenarioBytes(size_t first, size_t last);
