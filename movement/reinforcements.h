// Units that arrive later in the battle. On the deployment screen a unit is
// given a reinforcement turn and a chance of arrival, and its hex becomes its
// entry hex. Before play such units are held off the map; from their turn on
// each of their side's turns rolls for arrival, and they appear at their
// entry hex (or become available off the map). A transport's passengers
// share its settings.
#pragma once

// The deployment screen's two prompts, applied to the unit and its
// passengers.
void SetReinforcementEntry(int unit);
// What the two prompts' answers do: a turn of 0 or less (or an abandoned
// prompt) clears turn, chance and entry hex; otherwise the turn (at most 50)
// and, when 10 or more, the chance (at most 100) are set, and the unit's hex
// becomes its entry hex.
void ApplyReinforcementEntry(int unit, int turn, int chance);
// The unit and every passenger in its chain (at most 12) get the turn.
void SetPassengersReinforcement(int unit, int turn);
// Before play: every unit with a reinforcement turn leaves the map, and the
// units based off it stand nowhere.
void HoldBackReinforcements();
// The side's due reinforcements roll for arrival; one that fails tries again
// at each later turn of its side.
void ArriveReinforcements(int side);
// The passengers of an arriving carrier arrive with it.
void ArrivePassengers(int carrier);
// Every loaded transport of the side on the map puts its passengers down.
void UnloadSideTransports(int side);

// The longest wait and the range of a typed chance of arrival.
constexpr int kLastReinforcementTurn = 50;
constexpr int kLeastArrivalChance = 10;
constexpr int kSureArrival = 100;
