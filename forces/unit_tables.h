// The units in play: one fixed table of unit rows that all of the game
// reads and writes directly. Saved games store the table raw, so the row
// layout is a file format: little-endian, packed, every offset fixed.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#pragma pack(push, 1)
struct UnitRec {
  char name[16];                 // at most 15 characters, zero-terminated
  uint8_t unitClass;             // 0..255, names in the class tables
  uint8_t reserved17;
  int16_t icon;                  // summer and default icon number
  uint16_t formation;            // gForm row
  uint8_t place;                 // running number within its purchase; 0 heads the formation
  uint8_t rangingCount;          // shots in a row at the current target
  uint8_t lastStepDirection;     // 0..5, 9 none
  uint8_t size;                  // target size 1..6
  int16_t weapons[4];            // weapon table rows of the four slots, -1 empty
  uint8_t slotKnockedOut[4];
  uint8_t slotActive[4];
  int8_t shotsThisTurn[4];
  uint8_t rounds[4][4];          // [slot][AmmoKind]
  uint8_t armour[9][4];          // [hit location]: three steel values, one HEAT value
  uint8_t era[9];                // reactive armour; above 10 advanced with value - 10 charges
  uint8_t slopes[6];
  uint8_t reserved113[3];
  uint8_t men;
  uint8_t speed;                 // 0 immobilised
  uint8_t suppression;
  uint8_t experience;
  uint8_t morale;
  uint8_t status;                // 0 Ready .. 6 Destroyed-Burning; 4 and above out of the fight
  uint16_t damage;
  int16_t orderWord;             // -1 none, 0..999 unit row targeted, 1001+ plotted missions and other orders
  uint8_t reserved126;
  uint8_t fireRange;
  uint8_t vision;
  int16_t nextPassenger;         // chain of units carried, -1 none
  uint8_t movementUsed;
  uint8_t radio;
  uint8_t fireControl;           // 100 and above: radar
  uint16_t cost;
  int16_t leader;                // gLeader row or -1
  uint8_t missionColumn;         // plotted mission, landing zone or observation area; 255 none
  uint8_t missionRow;
  uint8_t missionDelay;
  int16_t spotter;               // -1 none
  uint8_t commandLink;           // 0 out of contact, 1 radio, 2 in contact
  uint8_t smokeRounds;
  uint8_t riverKit;
  uint16_t picture;
  int16_t hullFacing;            // bearing in degrees
  int16_t turretFacing;
  uint8_t hexesMoved;
  uint8_t bargeCount;
  uint8_t bombardCount;
  int16_t computerLink;
  uint8_t computerDone;
  uint8_t spotMark;
  uint16_t battleCount;
  uint8_t edited;
  uint8_t nation;
  uint16_t oobSlot;
  int16_t typeRow;               // unit type table row, -1 none
  int16_t reservedWeaponRows[4];
  int16_t carrier;               // row of the unit carrying it, -1 none
  uint8_t inPlay;                // 1 = the row is a unit in play
  uint8_t dugIn;
  uint8_t reserved179;
  uint8_t offMap;                // 1 = not on the map at present
  uint8_t core;
  uint8_t side;                  // 0 or 1
  uint8_t rateOfFire;
  uint8_t stabiliser;
  uint8_t rangeFinder;
  uint8_t electronicWarfare;
  uint8_t liftCapacity;
  uint8_t reserved188;
  uint8_t loadCost;
  int16_t crewLink;              // -1 none
  uint8_t swimSpeed;
  uint8_t fireCount;             // 9 blocks further fire
  uint8_t hasFired;
  uint8_t survivability;
  uint8_t moveClass;
  uint8_t airborne;
  uint8_t carriesInside;         // 1 passengers ride inside, 0 on top
  uint8_t offMapType;            // 1 aircraft or off-map artillery class
  uint8_t supportFire;
  uint8_t landingState;
  uint8_t vehicle;
  uint8_t crewed;
  uint8_t weaponNation[4];
  uint8_t weaponSlot[4];
  uint8_t dischargers;
  uint8_t approachDirection;
  uint8_t exitDirection;
  int16_t flightLevel;           // helicopters: 0 landed, 1 low, 2 high
  uint8_t reserved217[2];
  uint8_t unitSound;
  uint8_t weaponSounds[4];
  uint8_t tagNation;             // nation whose identification tag the unit shows
  uint8_t campaignStatus;        // 0 normal, 1 auxiliary, 2 fixed
  uint8_t retreatMark;
  uint8_t reserved227;
  uint8_t planningValue1;
  uint8_t planningValue2;
  uint8_t reinforcementTurn;     // 0 none
  uint8_t reinforcementChance;
  uint8_t entryColumn;
  uint8_t entryRow;
  uint8_t reserved234;
  uint8_t unloaded;
  uint8_t boughtMounted;
  uint8_t reserved237;
  uint8_t fireMovementCharge;
  int16_t edgeMark;
  int16_t landingColumn;
  int16_t landingRow;
  uint8_t marker;
  uint8_t dischargerMode;
  uint8_t planningValue3;
  uint16_t winterIcon;           // 0 none
  uint16_t desertIcon;           // 0 none
  uint8_t casualties;
  uint8_t supportType;           // 0 none, 1 direct, 2 general support
  uint8_t reserved254[7];
};
#pragma pack(pop)

static_assert(sizeof(UnitRec) == 261);
static_assert(offsetof(UnitRec, unitClass) == 16);
static_assert(offsetof(UnitRec, icon) == 18);
static_assert(offsetof(UnitRec, formation) == 20);
static_assert(offsetof(UnitRec, weapons) == 26);
static_assert(offsetof(UnitRec, slotKnockedOut) == 34);
static_assert(offsetof(UnitRec, slotActive) == 38);
static_assert(offsetof(UnitRec, shotsThisTurn) == 42);
static_assert(offsetof(UnitRec, rounds) == 46);
static_assert(offsetof(UnitRec, armour) == 62);
static_assert(offsetof(UnitRec, era) == 98);
static_assert(offsetof(UnitRec, slopes) == 107);
static_assert(offsetof(UnitRec, men) == 116);
static_assert(offsetof(UnitRec, status) == 121);
static_assert(offsetof(UnitRec, damage) == 122);
static_assert(offsetof(UnitRec, orderWord) == 124);
static_assert(offsetof(UnitRec, fireRange) == 127);
static_assert(offsetof(UnitRec, nextPassenger) == 129);
static_assert(offsetof(UnitRec, cost) == 134);
static_assert(offsetof(UnitRec, leader) == 136);
static_assert(offsetof(UnitRec, missionColumn) == 138);
static_assert(offsetof(UnitRec, spotter) == 141);
static_assert(offsetof(UnitRec, commandLink) == 143);
static_assert(offsetof(UnitRec, picture) == 146);
static_assert(offsetof(UnitRec, hullFacing) == 148);
static_assert(offsetof(UnitRec, turretFacing) == 150);
static_assert(offsetof(UnitRec, hexesMoved) == 152);
static_assert(offsetof(UnitRec, computerLink) == 155);
static_assert(offsetof(UnitRec, spotMark) == 158);
static_assert(offsetof(UnitRec, battleCount) == 159);
static_assert(offsetof(UnitRec, edited) == 161);
static_assert(offsetof(UnitRec, nation) == 162);
static_assert(offsetof(UnitRec, oobSlot) == 163);
static_assert(offsetof(UnitRec, typeRow) == 165);
static_assert(offsetof(UnitRec, reservedWeaponRows) == 167);
static_assert(offsetof(UnitRec, carrier) == 175);
static_assert(offsetof(UnitRec, inPlay) == 177);
static_assert(offsetof(UnitRec, dugIn) == 178);
static_assert(offsetof(UnitRec, offMap) == 180);
static_assert(offsetof(UnitRec, side) == 182);
static_assert(offsetof(UnitRec, rateOfFire) == 183);
static_assert(offsetof(UnitRec, loadCost) == 189);
static_assert(offsetof(UnitRec, crewLink) == 190);
static_assert(offsetof(UnitRec, swimSpeed) == 192);
static_assert(offsetof(UnitRec, airborne) == 197);
static_assert(offsetof(UnitRec, offMapType) == 199);
static_assert(offsetof(UnitRec, crewed) == 203);
static_assert(offsetof(UnitRec, weaponNation) == 204);
static_assert(offsetof(UnitRec, weaponSlot) == 208);
static_assert(offsetof(UnitRec, dischargers) == 212);
static_assert(offsetof(UnitRec, flightLevel) == 215);
static_assert(offsetof(UnitRec, unitSound) == 219);
static_assert(offsetof(UnitRec, weaponSounds) == 220);
static_assert(offsetof(UnitRec, tagNation) == 224);
static_assert(offsetof(UnitRec, campaignStatus) == 225);
static_assert(offsetof(UnitRec, planningValue1) == 228);
static_assert(offsetof(UnitRec, reinforcementTurn) == 230);
static_assert(offsetof(UnitRec, entryColumn) == 232);
static_assert(offsetof(UnitRec, unloaded) == 235);
static_assert(offsetof(UnitRec, fireMovementCharge) == 238);
static_assert(offsetof(UnitRec, edgeMark) == 239);
static_assert(offsetof(UnitRec, landingColumn) == 241);
static_assert(offsetof(UnitRec, landingRow) == 243);
static_assert(offsetof(UnitRec, marker) == 245);
static_assert(offsetof(UnitRec, planningValue3) == 247);
static_assert(offsetof(UnitRec, winterIcon) == 248);
static_assert(offsetof(UnitRec, desertIcon) == 250);
static_assert(offsetof(UnitRec, casualties) == 252);
static_assert(offsetof(UnitRec, supportType) == 253);
static_assert(offsetof(UnitRec, reserved254) == 254);

constexpr int kUnitRows = 1000;
extern UnitRec gUnit[kUnitRows];
// One past the highest row in play (0 when none): the bound of every walk
// over the units.
extern int16_t gUnitRowCount;

// Unit statuses (UnitRec::status); 4 and above are out of the fight.
enum UnitStatus : uint8_t {
  kStatusReady = 0,
  kStatusPinned = 1,
  kStatusRetreating = 2,
  kStatusRouted = 3,
  kStatusAbandoned = 4,
  kStatusDestroyed = 5,
  kStatusBurning = 6,
};

// Kinds of ammunition: the second index of UnitRec::rounds and of the
// penetration and kill values of a weapon.
enum AmmoKind { kAmmoHe = 0, kAmmoAp = 1, kAmmoSabot = 2, kAmmoHeat = 3 };

// Class kinds (ClassKindTable).
enum ClassKind : uint8_t {
  kKindError = 0,
  kKindArmoured = 1,
  kKindCarrier = 2,
  kKindGun = 3,
  kKindInfantry = 4,
  kKindSupportWeapon = 5,
  kKindSoftTransport = 6,
  kKindOffMapOrVessel = 7,
};
constexpr int kLocomotionAircraft = 7;
constexpr int kErrorClass = 216;

// Names of the 256 unit classes.
extern const char* const UnitClassNameTable[256];
// Status names: 0..6 as held by a unit, 7..9 chosen by UnitStatusText.
extern const char* const UnitStatusNames[10];
// Display names of the nations 0..99.
extern const char* const NationShortNames[100];
// 1 for the classes that carry armour values, else 0.
extern const std::array<uint8_t, 256> ClassArmourTable;

// Kind of each unit class: 0 the error class, 1 armoured vehicle or
// fortification, 2 armoured carrier, 3 towed gun or team weapon, 4 infantry,
// 5 infantry support weapon, 6 soft transport, 7 off-map artillery or vessel.
extern const std::array<uint8_t, 256> ClassKindTable;
// Locomotion of each unit class: 0 foot or static, 1 soft wheeled, 2 armoured
// wheeled, 3 tracked, 4 vessel, 5 assault boat, 6 amphibious, 7 aircraft,
// 8 the error class.
extern const std::array<uint8_t, 256> ClassLocomotionTable;
