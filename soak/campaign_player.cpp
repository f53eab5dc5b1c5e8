#include "soak/campaign_player.h"

#include <algorithm>
#include <chrono>
#include <random>
#include <set>

#include "ai/auto_deploy.h"
#include "ai/computer_side.h"
#include "datakit/starter_oobs.h"
#include "flow/battle_report.h"
#include "flow/campaign_setup.h"
#include "core/scenario_record.h"
#include "flow/service_dates.h"
#include "flow/special_battles.h"
#include "flow/tables.h"
#include "forces/purchase_engine.h"
#include "ai/computer_purchase.h"
#include "forces/tables.h"
#include "core/unit_classes.h"
#include "location/battle_location.h"
#include "movement/side_turn_end.h"
#include "flow/campaign_between.h"
#include "flow/campaign_runs.h"
#include "flow/generated_campaign.h"
#include "saves/tables.h"
#include "shell/menus.h"
#include "core/random.h"
#include "shell/tables.h"
#include "soak/battle_player.h"
#include "oobfiles/unit_names.h"
#include "terrain/tables.h"

namespace {

// The campaign being played: its set-up, what it has found so far.
struct CampaignPlayRec {
  CampaignSpecRec spec;
  CampaignOptionsRec options;
  CampaignRunRec* run = nullptr;
  int lostFaults = 0;
  std::set<std::string> kinds;
};
CampaignPlayRec gCampaign;

// The first fault of each kind is kept (a kind is its text without its
// numbers); the others are counted.
void NoteFault(const std::string& when, const std::string& what) {
  std::string kind = what;
  for (char& c : kind)
    if (c >= '0' && c <= '9') c = '#';
  if (!gCampaign.kinds.insert(kind).second ||
      static_cast<int>(gCampaign.run->faults.size()) >= gCampaign.options.maxFaults)
    ++gCampaign.lostFaults;
  else
    gCampaign.run->faults.push_back(when + ": " + what);
}

// Battle N (from 1) at its turn, or, with the force settled, before it.
std::string BattleNow(bool settled) {
  if (settled) return SoakFormat("before battle %d", gScenario.BattlesFought + 1);
  return SoakFormat("battle %d turn %d", gScenario.BattlesFought + 1, gScenario.CurrentTurn);
}

void CheckNow(const std::string& when, bool settled = false) {
  for (const std::string& f : CheckBattleTables(!settled)) NoteFault(BattleNow(settled) + " " + when, f);
}

void RoundTripNow(const std::string& when, bool settled = false) {
  const std::string fault = SaveLoadSaveFault();
  if (fault.empty())
    ++gCampaign.run->roundTrips;
  else
    NoteFault(BattleNow(settled) + " " + when + " round trip", fault);
}

// --- Player 1's screens, played by the computer ---

// The set-up screen's values from the seed, then CONTINUE; both sides are
// the computer's from here on.
bool SeededCampaignSetUp() {
  CampaignSetupStateRec st;
  EnterCampaignSetup(&st);
  const CampaignSpecRec& s = gCampaign.spec;
  for (int p = 0; p < 4; ++p) SetupCampaignNations[p] = s.nations[p];
  st.startMonth = s.startMonth;
  st.startYear = s.startYear;
  st.endMonth = s.endMonth;
  st.endYear = s.endYear;
  st.battles = static_cast<int16_t>(gCampaign.options.battles);
  st.difficulty = s.difficulty;
  gScenario.CampaignRegion = s.region;
  WriteCampaignPlan(st);
  PlayerControl = kControlBothComputer;
  SideIsComputer[0] = SideIsComputer[1] = 1;
  gCompBuy[0] = gCompBuy[1] = 1;
  gCompDeploy[0] = gCompDeploy[1] = 1;
  gMaxX = s.columns;
  gMaxY = s.rows;
  gPref[kPrefMapWidth] = s.columns;
  gPref[kPrefMapHeight] = s.rows;
  if (s.startPoints > 0) gPref[kPrefPoint0] = s.startPoints;
  return true;
}

// The computer buys with the points the purchase was opened with.
int ComputerPurchase(int side) {
  BuyComputerForce(side);
  return 1;
}

// The rebuild menu left by Fix All and Continue.
void FixAllAndContinue(int side) {
  AddBattlePointsToPool(side);
  FixAllUnits(side);
  LeaveRebuildMenu(side);
}

uint8_t AutoDeployOnly(int side) {
  AutoDeploySide(side);
  return 1;
}

void CheckedComputerTurn(int side) {
  ComputerSideTurn(side);
  ++gCampaign.run->sideTurns;
  CheckNow(SoakFormat("side %d computer turn", side));
}

void CheckedTurnEnd(int side) {
  EndSideTurn(side);
  CheckNow(SoakFormat("side %d turn end", side));
}

// The tally and the report screens, left with Esc as a player would; the
// battle is counted and the tables checked.
void TallyAndLeaveReport() {
  PassWithEscape(TallyBattleEnd);
  CampaignBattleRec b;
  b.nation = gScenario.Nation[1];
  b.month = gScenario.Month;
  b.year = gScenario.Year;
  b.turns = gScenario.CurrentTurn;
  b.result = std::clamp<int>(gScenario.LastResult[0], -2, 2);
  for (int u = 0; u < kUnitRows; ++u) {
    const UnitRec& x = gUnit[u];
    if (!x.inPlay || x.side > 1) continue;
    ++b.units[x.side];
    if (x.status >= kStatusAbandoned) ++b.lost[x.side];
  }
  gCampaign.run->fought.push_back(b);
  CheckNow("after the tally");
}

// Every interlude is answered with its Continue (or Attack); a kind the
// game shows no screen for goes to the real one, which clears it.
int16_t ContinueInterlude(int kind) {
  if (kind == kSpecialCommanderLost) gCampaign.run->commanderLost = true;
  char file[40];
  if (!*SpecialBattleTextFile(kind, file, sizeof file)) return SpecialBattleScreen(kind);
  return kSpecialContinue;
}

// Where the player would save after the tally: the game is saved, loaded
// and saved again.
void BattleTallied(int) { RoundTripNow("after the tally"); }

// The summary between battles, once the force is settled for the next:
// checked and round-tripped again; the final one ends the campaign.
void SummaryReached(bool final) {
  CheckNow(final ? "at the end" : "with the force settled", true);
  RoundTripNow(final ? "at the end" : "with the force settled", true);
  if (final) gCampaign.run->finished = true;
}

const GeneratedCampaignCallsRec kComputerPlayerOne = {
    .CampaignSetUp = SeededCampaignSetUp,
    .PurchaseScreen = ComputerPurchase,
    .RebuildMenu = FixAllAndContinue,
    .DeployMenu = AutoDeployOnly,
    .ComputerSideTurn = CheckedComputerTurn,
    .EndSideTurn = CheckedTurnEnd,
    .TallyBattleEnd = TallyAndLeaveReport,
    .SpecialBattleScreen = ContinueInterlude,
    .SaveGameList = BattleTallied,
    .CampaignFinishedScreen = SummaryReached,
};

}  // namespace

CampaignSpecRec CampaignSpecOfSeed(uint64_t seed) {
  std::mt19937_64 r(seed * 0xD1B54A32D192ED03ull + 7);
  CampaignSpecRec s;
  s.seed = seed;
  // Four nations of the starter folder, player 1's three opponents other
  // than himself, with some years in which all four exist.
  for (;;) {
    s.nations[0] = static_cast<uint8_t>(kStarterNations[r() % kStarterNationCount]);
    for (int p = 1; p < 4; ++p) {
      do s.nations[p] = static_cast<uint8_t>(kStarterNations[r() % kStarterNationCount]);
      while (s.nations[p] == s.nations[0]);
    }
    ServicePeriod p;
    CommonServicePeriod(s.nations[0], s.nations[1], s.nations[2], s.nations[3], &p.firstMonth, &p.firstYear,
                        &p.lastMonth, &p.lastYear);
    const int first = p.firstYear * 12 + p.firstMonth - 1, last = p.lastYear * 12 + p.lastMonth - 1;
    if (last - first < 6) continue;
    // A start anywhere in the period, an end 3 to 24 months on (within it).
    const int start = first + static_cast<int>(r() % static_cast<uint64_t>(last - first - 3));
    const int end = std::min(last, start + 3 + static_cast<int>(r() % 22));
    s.startMonth = static_cast<int16_t>(start % 12 + 1);
    s.startYear = static_cast<int16_t>(start / 12);
    s.endMonth = static_cast<int16_t>(end % 12 + 1);
    s.endYear = static_cast<int16_t>(end / 12);
    break;
  }
  s.difficulty = static_cast<int8_t>(static_cast<int>(r() % 7) - 3);
  s.region = r() % 2 ? kDefaultCampaignRegion : static_cast<int16_t>(r() % 5);
  static const int16_t kSizes[][2] = {{30, 30}, {40, 40}, {60, 40}, {60, 60}};
  const size_t size = r() % 4;
  s.columns = kSizes[size][0];
  s.rows = kSizes[size][1];
  // A starting force of some hundred to a few thousand points: the later
  // battles' points grow from it and from the results.
  s.startPoints = static_cast<int16_t>(600 + r() % 2400);
  return s;
}

CampaignRunRec PlayComputerCampaign(const CampaignSpecRec& spec, const CampaignOptionsRec& options) {
  CampaignRunRec run;
  run.spec = spec;
  run.battles = options.battles;
  gCampaign.spec = spec;
  gCampaign.options = options;
  gCampaign.run = &run;
  gCampaign.lostFaults = 0;
  gCampaign.kinds.clear();
  const auto start = std::chrono::steady_clock::now();

  StartFreshSoakGame();
  SeedRandom(spec.seed);
  GeneratedCampaignCalls = kComputerPlayerOne;
  int16_t (*interlude)(int) = SpecialBattleInterlude;
  SpecialBattleInterlude = ContinueInterlude;
  // The summary box of the location only holds the screen for a while.
  void (*summary)(int) = BattleSummaryBox;
  BattleSummaryBox = [](int) {};
  CheckBattleTables();  // the first values to compare with
  // The campaign runs unseen: no pause waits and nothing is shown.
  UsePresenter(QuietPresenter());
  RunGeneratedCampaign();
  UsePresenter(ScreenPresenter());
  GeneratedCampaignCalls = kDefaultGeneratedCampaignCalls;
  SpecialBattleInterlude = interlude;
  BattleSummaryBox = summary;

  if (!run.finished) NoteFault("the end", "the campaign did not reach its final summary");
  if (gCampaign.lostFaults > 0 && !run.faults.empty())
    run.faults.push_back(SoakFormat("and %d faults more", gCampaign.lostFaults));
  run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  gCampaign.run = nullptr;
  return run;
}

std::string CampaignLine(const CampaignRunRec& run) {
  static const char* const kResults[5] = {"decisive defeat", "defeat", "draw", "victory", "decisive victory"};
  const CampaignSpecRec& s = run.spec;
  std::string line = SoakFormat("campaign %llu: %s against %s, %s, %s from %d/%d to %d/%d, level %d, region %d, %dx%d;",
                                static_cast<unsigned long long>(s.seed), NationShortNames[s.nations[0]],
                                NationShortNames[s.nations[1]], NationShortNames[s.nations[2]],
                                NationShortNames[s.nations[3]], s.startMonth, 1900 + s.startYear, s.endMonth,
                                1900 + s.endYear, s.difficulty, s.region, s.columns, s.rows);
  int turns = 0;
  for (const CampaignBattleRec& b : run.fought) {
    line += SoakFormat(" %s %d/%d, %d turns, %d:%d units, %d:%d lost, %s;", NationShortNames[b.nation], b.month,
                       1900 + b.year, b.turns, b.units[0], b.units[1], b.lost[0], b.lost[1], kResults[b.result + 2]);
    turns += b.turns;
  }
  const char* end = run.commanderLost                                       ? "the force commander lost"
                    : static_cast<int>(run.fought.size()) >= run.battles ? "every battle fought"
                                                                           : "the end date passed";
  return line + SoakFormat(" %zu %s of %d planned (%s), %d turns (%d side turns), %d round trips; %s; %.1f s",
                           run.fought.size(), run.fought.size() == 1 ? "battle" : "battles", run.battles, end,
                           turns, run.sideTurns, run.roundTrips,
                           run.faults.empty() ? "ok" : "FAILED", run.seconds);
}
