/*
 * Holds the storage of the unit table and the constant tables that turn a unit class, status or
 * nation number into a property or a name. The class tables are worked out at compile time from
 * runs of class numbers, with 0 for a class in no run. They have 256 entries, so a unit's one-byte
 * class can index them without a range check. Kind, locomotion and armour are separate answers
 * about a class, and none can be derived from another.
 */
#include "forces/unit_tables.h"

#include <array>

#include "oobfiles/unit_class_kinds.h"

// Static storage starts as zeros, so no row is in play at first. The row references are then 0
// too, which is a real row and not the -1 that means none, so a row has to be prepared by
// AllocUnitSlot before it is used.
UnitRec gUnit[kUnitRows];
// A bound and not a number of units: with just rows 3 and 7 in play it is 8, and a walk must still
// test inPlay on the rows between.
int16_t gUnitRowCount = 0;

namespace {

using ClassTable = std::array<uint8_t, 256>;
// Runs of classes first..last that share one value.
using unit_class_kinds::Fill;

// Both ends of a run belong to it: {11, 19} marks nine classes, Armoured Car to SP ATGM. Class 20,
// Engineer, and class 21, SP Artillery, fall between two runs and stay 0.
constexpr ClassTable MakeArmour() {
  ClassTable t{};
  Fill(t, 1, {{0, 0}, {11, 19}, {22, 25}, {30, 30}, {32, 39}, {41, 41}, {43, 43}, {46, 46},
              {52, 52}, {57, 57}, {59, 59}, {102, 108}, {120, 137}, {159, 159}, {175, 175},
              {181, 181}, {197, 199}, {215, 215}, {217, 217}, {219, 220}, {237, 239}, {245, 245},
              {251, 251}});
  return t;
}

// No class stands in two of these lists, so the order of the calls does not matter. To move a
// class, take it out of its old run as well, splitting the run if needed, as 16 is left out
// between {12, 15} and {17, 19}.
constexpr ClassTable MakeLocomotion() {
  ClassTable t{};  // foot or static unless listed
  // Soft wheeled says nothing about armour values: 136, Improvised APC, and 181, AA Truck, are in
  // this list and in the armour table too.
  Fill(t, 1, {{26, 28}, {48, 49}, {56, 56}, {109, 109}, {136, 136}, {172, 172}, {181, 181},
              {187, 188}});
  // The reverse case: 167, Snow Vehicle, and 183, Light Truck, move as armoured wheeled but have 0
  // in the armour table.
  Fill(t, 2, {{11, 11}, {23, 23}, {30, 30}, {52, 52}, {108, 108}, {126, 126}, {167, 167},
              {183, 183}, {217, 217}, {219, 220}, {237, 238}});
  Fill(t, 3, {{12, 15}, {17, 19}, {21, 22}, {24, 25}, {32, 32}, {36, 39}, {57, 57}, {59, 59},
              {102, 107}, {120, 125}, {127, 133}, {135, 135}, {137, 139}, {159, 159}, {175, 175},
              {180, 180}, {245, 245}, {251, 251}});
  Fill(t, 4, {{41, 41}, {43, 43}, {46, 46}, {197, 199}});
  // The assault boat has a value of its own, so a test for vessels (4) does not include it.
  Fill(t, 5, {{42, 42}});
  Fill(t, 6, {{33, 35}, {239, 239}});
  // Must stay equal to kLocomotionAircraft. Helicopters (53, 203 to 205) and the glider (47) count
  // as aircraft here; 215, Gunship Aircraft, is the one class of this list with armour values.
  Fill(t, 7, {{44, 44}, {47, 47}, {50, 50}, {53, 53}, {60, 62}, {203, 205}, {214, 215},
              {221, 223}, {253, 253}});
  // kErrorClass gets its own value, since the default 0 would make it look like a foot unit.
  Fill(t, 8, {{216, 216}});
  return t;
}

}  // namespace

// constinit makes the build fail if a table cannot be computed at compile time, so start-up code
// in other files can read these tables whatever the order of initialisation.
constinit const std::array<uint8_t, 256> ClassKindTable = MakeUnitClassKinds();
constinit const std::array<uint8_t, 256> ClassLocomotionTable = MakeLocomotion();
constinit const std::array<uint8_t, 256> ClassArmourTable = MakeArmour();

// The position is the class number, so entries must not be moved or dropped. A name does not
// identify a class: 125, 126 and 127 are all "Gun APC", yet 126 is wheeled and the other two are
// tracked.
const char* const UnitClassNameTable[256] = {
    "Fortifications", "Infantry", "Inf-AT", "Cavalry", "Machinegun", "Mortar", "Anti-Tank Gun",
    "Auto GL", "Flak", "Field Gun", "Off-Map Artillery", "Armoured Car", "Light Tank",
    "Medium Tank", "Heavy Tank", "CS-Tank", "Area SAM", "Flame Tank", "Assault Gun", "SP ATGM",
    "Engineer", "SP Artillery", "SP Flak", "APC-wheeled", "Halftrack", "APC-tracked",
    "Utility Vehicle", "Medium Truck", "Heavy Truck", "Infantry SAM", "SP SAM", "Off-map Rocket",
    "Scout Vehicle", "Amphib", "Heavy Amphib", "Amphib Tank", "Mineclear Tank", "Engineer Tank",
    "SP Mortar", "SP Gun", "Heavy Infantry", "Landing Barge", "Assault Boat", "LCS (Rocket)",
    "Fighter-Bomber", "Sniper", "LCG", "Glider", "Barge-Carrier", "Motorcycle", "Light Aircraft",
    "Light Infantry", "Wheeled SP ATGM", "Helicopter", "Crew", "HQ", "Ammo Carrier", "FO Vehicle",
    "Scout", "Main Battle Tank", "Paratroop Transport", "Transport Aircraft", "Level Bomber",
    "Forward Observer", "Medium Infantry", "LMG Section", "SMG Section", "Rifle Section",
    "Rifle Squad", "Mechanised Infantry", "Heavy Mech Infantry", "Medium Mech Infantry",
    "Light Mech Infantry", "Mech Support Squad", "Mech SMG Squad", "Irregulars", "Partisans",
    "Partisan Support", "Partisan Band", "Native Troops", "Partisan Scouts", "Mech Scouts",
    "Patrol", "Commandos", "Commando Support", "Light Commandos", "Medium Commandos",
    "Heavy Commandos", "Commando Scouts", "Guards Infantry", "Guards Squad", "Light Guards Squad",
    "Medium Guards Squad", "Heavy Guards Squad", "Guards Scouts", "Guards Support Squad",
    "Paratroops", "Paratroop Support", "Para Light Infantry", "Para Medium Infantry",
    "Para SMG Squad", "Paratroop Scouts", "Obsolete Tank", "Medium Tank", "CS MBT",
    "Infantry Tank", "CS Infantry Tank", "Obsolete Heavy Tank", "Heavy Armoured Car", "Wagon",
    "Marines", "Rangers", "Marine Light Infantry", "Marine Support Squad", "Ranger Support Squad",
    "Airmobile Section", "Airmobile Spt Section", "Legionnaires", "Legion SMG Squad",
    "Legion Support Wpns", "Heavy APC", "Light APC", "Light Support APC", "Airborne APC",
    "Airborne Support APC", "Gun APC", "Gun APC", "Gun APC", "Light SPAA Vehicle", "Light SP ATGM",
    "SP Howitzer", "Cavalry Tank", "Light Cavalry Tank", "Light SP Mortar", "Demolition",
    "Main Battle Tank", "Improvised APC", "SP Rocket Launcher", "Heavy Transporter",
    "Self Propelled Gun", "Pioneers", "Para Engineers", "Para Inf-AT", "Para Sniper", "Para MG",
    "Commando Engineers", "Commando Inf-AT", "Commando Sniper", "Motorised Inf Section",
    "Para MG Section", "Cavalry Scouts", "Rocket Launcher", "Heavy Mortar", "Light Mortar",
    "Howitzer", "Off-map Medium Arty", "Off-map Heavy Arty", "Light AT Gun", "Heavy AT Gun",
    "Captured Tank", "Reserve Infantry", "Reserve Support Squad", "Ski Troops", "Heavy Ski Troops",
    "Ski Sniper", "Ski Inf-AT", "Ski Pioneers", "Snow Vehicle", "Ski Scouts", "Ski SMG Squad",
    "Guards Engineers", "Marine Engineers", "Bicycle Squad", "Para Mortar Team",
    "Airmobile Engineer", "Airborne Light Tank", "Heavy MG", "Heavy MG Section", "Police",
    "Hvy Bicycle Squad", "Artillery Prime Mover", "AA Truck", "Pack Animals", "Light Truck",
    "Airborne Field Howitzer", "Airmobile Hvy Infantry", "Airmobile Rifle Squad",
    "Motorcycle(Light Inf)", "Motorcycle(Heavy Inf)", "Militia", "Light Militia", "Heavy Militia",
    "Militia Support Squad", "MG Unit", "MG Section", "Engineer Support Squad", "Pack Howitzer",
    "Rivercraft", "Torpedo Boat", "Patrol Boat", "Mortar", "Mortar", "Mortar", "Attack Helicopter",
    "Light Helicopter", "Heavy Helicopter", "Inf ATGM", "Para ATGM", "Recoilless Rifle",
    "Para RCL", "Off-map Minelet MRL", "Off-map Minelet Arty", "Heavy Inf-ATGM",
    "Para Hy Inf_ATGM", "SEAD Aircraft", "Gunship Aircraft", "No Unit - ERROR!", "MRV APC",
    "Mercenaries", "Light MRV APC", "Heavy MRV APC", "Lt Attack Helicopter", "COIN Armed Helo",
    "COIN Fighter", "COIN Infantry Squad", "COIN Lt Inf Squad", "COIN Hvy Inf Squad",
    "COIN Inf Support Sqd", "COIN Scout", "Para FO", "Guerrilla Inf Squad",
    "Guerrilla Lt Inf Squad", "Guerrilla Hvy Inf Squad", "Guerrilla Inf Support",
    "Guerrilla Scout", "Guerrilla Sniper", "Guerrilla Rocket", "MRV IFV", "MRV Light IFV",
    "Hovercraft", "Marine Heavy Infantry", "Marine Scout", "Marine Sniper", "Marine FO",
    "Marine Infantry AT", "Rocket APC", "Ranger Lt Inf Squad", "Ranger Hvy Inf Squad",
    "Ranger Scout", "Ranger Sniper", "Ranger Pioneer", "APC", "Field Gun", "COIN Bomber",
    "Machinegun Team", "Mortar",
};

// The first seven follow the order of UnitStatus. The last three are picked by fixed index in the
// status texts: 7 for a pinned vehicle, 8 for one without speed, 9 for a carried unit.
const char* const UnitStatusNames[10] = {
    "Ready", "Pinned", "Retreating", "Routed", "Abandoned",
    "Destroyed", "Destroyed-Burning", "Buttoned", "Immobilised", "Passenger",
};

// Indexed by nation number, with "Germany" at both 0 and 44, so a name cannot be turned back into
// a number. 93 to 99 show their own number. A nation byte can hold up to 255, so check it is below
// 100 first.
const char* const NationShortNames[100] = {
    "Germany", "Egypt", "Poland", "Syria", "Israel", "Japan", "France", "GB", "PLO", "Jordan",
    "Iran", "Russia", "U.S.Army", "U.S.M.C.", "China", "Australia", "Gulf States", "Iraq", "India",
    "N.Korea", "S.Korea", "Taiwan", "Mujahideen", "N.Vietnam", "S.Vietnam", "Pakistan",
    "Afghanistan", "Belgium", "Netherlands", "Norway", "Canada", "Greece", "Turkey", "Spain",
    "Italy", "Denmark", "DDR", "Czechoslovakia", "Hungary", "Romania", "Libya", "Yugoslavia",
    "Green", "Red", "Germany", "Argentina", "Austria", "Cyprus", "Brazil", "Cuba", "Algeria",
    "Slovakia", "South Africa", "Switzerland", "Thailand", "Albania", "Angola",
    "Bosnia-Herzegovina", "Cambodia", "Chile", "Croatia", "Nigeria", "Chad", "Ethiopia",
    "Saudi Arabia", "Finland", "Sweden", "Sudan", "Lebanon", "Kenya", "Chechnya", "Indonesia",
    "Viet Cong", "Portugal", "Malaysia", "Zimbabwe", "South Yemen", "Yemen", "Eritrea", "Ukraine",
    "United Nations", "Mozambique", "Ecuador", "El Salvador", "Nicaragua", "Peru", "Rhodesia",
    "Bulgaria", "Somalia", "Tanzania", "Uganda", "Uruguay", "Paraguay", "93", "94", "95", "96",
    "97", "98", "99",
};

