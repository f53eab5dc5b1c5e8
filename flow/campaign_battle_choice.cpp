/*
 * Draws the next campaign battle as one number, where a high roll makes player 1 attack and a low
 * one makes him defend. ChooseCampaignBattleType adds the bias of nations and date and a bonus for
 * force to a random roll, turns it into missions, then draws a special battle or a wide river.
 * Campaigns other than the user campaign may have the roll replaced for a strong player 1, and
 * their opening battles are forced to plain meeting engagements. Results are left in gScenario and
 * the global switches.
 */
#include "flow/campaign_battle_choice.h"

#include <initializer_list>

#include "core/scenario_record.h"
#include "forces/cost_rules.h"
#include "location/tables.h"
#include "saves/tables.h"
#include "core/random.h"
#include "terrain/tables.h"
#include "core/hex_geometry.h"

namespace {

// Nation codes of the rules.
enum : int {
  kFrance = 6, kBritain = 7, kPlo = 8, kRussia = 11, kUsa = 12, kUsmc = 13, kChina = 14, kAustralia = 15,
  kIraq = 17, kMujahideen = 22, kNorthVietnam = 23, kAfghanistan = 26, kArgentina = 45, kCyprus = 47,
  kAlgeria = 50, kSouthAfrica = 52, kSwitzerland = 53, kAngola = 56, kCambodia = 58, kChechnya = 70,
  kVietCong = 72, kMozambique = 81, kRhodesia = 86,
};

bool Among(int code, std::initializer_list<int> codes) {
  for (int c : codes)
    if (c == code) return true;
  return false;
}

bool ChanceOf(int percent) { return RandomFrom1(100) <= percent; }

void SetSpecial(int kind) {
  // The first special battle set stays until something clears it, so later calls change neither
  // the kind nor the notice.
  if (gSpecialBattle != 0) return;
  gSpecialBattle = static_cast<int16_t>(kind);
  if (kind == 1) SpecialBattleNotice = 1;
}

void Missions(uint8_t player1, uint8_t player2) {
  gScenario.Mission[0] = player1;
  gScenario.Mission[1] = player2;
}

bool CampaignAgainstComputerOrByMail() { return gCampNum > 0 && gCampNum != kGameUserCampaign; }

// A strong player 1 is pushed to attack: a defender of 26000 points or a
// delayer of 32500 draws a new roll.
int16_t StrongPlayerRoll(int16_t roll, uint32_t force) {
  // The values returned land in the bands of SetMissionsForRoll: 99 assault, 75 advance against
  // delay, 50 meeting engagement, 25 delay.
  const int m1 = gScenario.Mission[0];
  if (m1 == kMissionDefend && force >= 26000) {
    switch (RandomFrom1(7)) {
      case 1: case 2: return 99;
      case 3: case 4: return 75;
      case 5: return 25;
      default: return 50;
    }
  }
  if (m1 == kMissionDelay && force >= 32500) {
    switch (RandomFrom1(7)) {
      case 1: case 2: return 99;
      case 3: return 75;
      default: return 50;
    }
  }
  return roll;
}

}  // namespace

// The order of the rules matters, as the first match returns: Russia against Chechnya gives 55 and
// never reaches the 20 for that opponent further down.
int16_t CampaignBattleBias() {
  const int a = gScenario.Nation[0], b = gScenario.Nation[1], y = gScenario.Year;
  const bool usSide = Among(a, {kUsa, kUsmc, kAustralia});
  if ((a == kRussia && Among(b, {kChechnya, kMujahideen})) || (a == kBritain && b == kArgentina && y == 82) ||
      (usSide && Among(b, {kVietCong, kAlgeria, kCambodia})) || (a == kFrance && b == kAlgeria))
    return 55;
  // The random number is drawn only when year and opponent match; when it comes up 1, the later
  // rules still apply.
  if (y == 91 && b == kIraq && RandomFrom1(10) > 1) return 45;
  if (usSide && b == kNorthVietnam) return 45;
  if (a == kArgentina && b == kBritain && y == 82) return -50;
  if (Among(a, {kNorthVietnam, kAfghanistan})) return -30;
  if (Among(a, {kVietCong, kAlgeria, kCambodia, kChechnya, kPlo, kMujahideen, kMozambique, kAngola})) return -40;
  if (Among(a, {kSouthAfrica, kRhodesia})) return 35;
  if (Among(b, {kMujahideen, kChechnya, kPlo, kMozambique, kAngola, kAlgeria, kCambodia, kVietCong, kSwitzerland,
                kCyprus, kAfghanistan}))
    return 20;
  if (DateInRange(10, 50, 12, 50) && b == kChina) return -10;
  return 0;
}

// The outer bands are open-ended, so a roll pushed below 0 or above 99 by the bias still gives a
// valid pair.
void SetMissionsForRoll(int16_t roll) {
  if (roll > 85)
    Missions(kMissionAssault, kMissionDefend);
  else if (roll > 65)
    Missions(kMissionAdvance, kMissionDelay);
  else if (roll > 30)
    Missions(kMissionAdvance, kMissionAdvance);
  else if (roll > 15)
    Missions(kMissionDelay, kMissionAdvance);
  else
    Missions(kMissionDefend, kMissionAssault);
}

void ChooseCampaignBattleType() {
  SpecialBattleNotice = 0;
  gWideRiver = 0;
  gScenario.SideScore[0] = gScenario.SideScore[1] = 0;
  const int16_t bias = CampaignBattleBias();
  int16_t roll = static_cast<int16_t>(RandomBelow(100));
  roll = static_cast<int16_t>(roll + bias);
  const uint32_t force = static_cast<uint32_t>(SideForceCost(0));
  // The steps add up: a force of 45000 gets 20 and one of 51000 gets 30.
  if (force >= 35000) roll = static_cast<int16_t>(roll + 10);
  if (force > 40000) roll = static_cast<int16_t>(roll + 10);
  if (force > 50000) roll = static_cast<int16_t>(roll + 10);
  // 33 lies in the meeting engagement band, so player 1 does not begin a campaign delaying or
  // defending.
  if (gScenario.BattlesFought == 0 && roll < 33) roll = 33;

  SetMissionsForRoll(roll);
  if (roll > 85) {
    const bool pending = gSpecialBattle != 0;
    // ChanceOf stands first, so its random number is used up even when a special battle is
    // pending; such a battle then goes on to the river draw.
    if (ChanceOf(30) && !pending) {
      SetSpecial(2);
    } else if (ChanceOf(9) && (gCampNum == kGameGeneratedCampaign || gCampNum == kGameLongCampaign)) {
      // The roll is taken in every campaign kind; only these two get the river.
      gWideRiver = 1;
      WideRiverRandomCourse = 0;
    }
  } else if (roll > 65) {
    if (ChanceOf(20)) SetSpecial(2);
  } else if (roll > 30) {
    const bool pending = gSpecialBattle != 0;
    if (ChanceOf(10) && !pending)
      SetSpecial(2);
    else if (ChanceOf(10))
      SetSpecial(1);
  } else {
    if (ChanceOf(20)) SetSpecial(1);
  }

  if (!CampaignAgainstComputerOrByMail()) return;
  roll = StrongPlayerRoll(roll, static_cast<uint32_t>(SideForceCost(0)));
  SetMissionsForRoll(roll);
  // BattlesFought counts from 0, so this covers the first three battles by mail and the first one
  // otherwise. It comes last to override the missions, special battle and river drawn above.
  const int opening = gCampNum == kGamePbemCampaign ? 3 : 1;
  if (gScenario.BattlesFought < opening) {
    Missions(kMissionAdvance, kMissionAdvance);
    gSpecialBattle = 0;
    SpecialBattleNotice = 0;
    gWideRiver = 0;
  }
}

// Belongs before ChooseCampaignBattleType; run afterwards it would wipe a wide river just drawn.
void ResetMapSwitches() {
  LocUrbanisation = 0;
  LocationNameOverride[0] = '\0';
  gBeach = 0;
  gWideRiver = 0;
  WideRiverRandomCourse = 0;
}
