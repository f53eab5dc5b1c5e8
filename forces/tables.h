// The forces tables in play: units, formations, leaders, the unit-type and
// weapon caches, and the purchase's working values. Each comment gives the
// value at start; ResetForcesTables puts every table back to it.
#pragma once

#include <cstddef>
#include <cstdint>

// --- Units ---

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
  uint8_t dismountedMark;        // 1: bought dismounted by the computer; automatic loading leaves it alone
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
// The units in play, one row each; all zero (no unit in play) at start.
// Saved games store the table raw, so the row layout is a file format:
// little-endian, packed, every offset fixed.
extern UnitRec gUnit[kUnitRows];
// One past the highest row in play (0 when none): the bound of every walk
// over the units. 0 at start.
extern int16_t gUnitRowCount;

// --- Formations ---

#pragma pack(push, 1)
struct FormationRec {
  char name[16];
  int16_t oobSlot;
  int16_t referenceUnit;  // a unit row of the same side the formation screens refer to
  int16_t head;           // unit row of the formation head, -1 none
  int16_t commandState;
  int16_t deploymentState;
  int16_t commander;      // unit row whose leader commands, -1 none
  int16_t side;
  int16_t letterNumber;   // 0..399, shown as letters
  uint8_t campaignFlag;
  uint8_t orders;
  uint8_t reserved34;
  uint8_t inUse;
  uint8_t rallyColumn;
  uint8_t rallyRow;
  uint8_t reserved38[2];
  uint8_t value40;
  uint8_t reserved41[7];
  int16_t value48;
  uint8_t kind;           // 0 ordinary, 1 parent of sub-formations, 3 the force's headquarters
  int8_t experienceModifier;
  int8_t moraleModifier;
  uint8_t reserved53[7];
};
#pragma pack(pop)
static_assert(sizeof(FormationRec) == 60);
static_assert(offsetof(FormationRec, oobSlot) == 16);
static_assert(offsetof(FormationRec, referenceUnit) == 18);
static_assert(offsetof(FormationRec, head) == 20);
static_assert(offsetof(FormationRec, commandState) == 22);
static_assert(offsetof(FormationRec, deploymentState) == 24);
static_assert(offsetof(FormationRec, side) == 28);
static_assert(offsetof(FormationRec, campaignFlag) == 32);
static_assert(offsetof(FormationRec, orders) == 33);
static_assert(offsetof(FormationRec, rallyColumn) == 36);
static_assert(offsetof(FormationRec, rallyRow) == 37);
static_assert(offsetof(FormationRec, value40) == 40);
static_assert(offsetof(FormationRec, experienceModifier) == 51);
static_assert(offsetof(FormationRec, moraleModifier) == 52);
static_assert(offsetof(FormationRec, reserved53) == 53);
static_assert(offsetof(FormationRec, commander) == 26);
static_assert(offsetof(FormationRec, letterNumber) == 30);
static_assert(offsetof(FormationRec, inUse) == 35);
static_assert(offsetof(FormationRec, value48) == 48);
static_assert(offsetof(FormationRec, kind) == 50);

constexpr int kFormationRows = 400;
constexpr int kFormationsPerSide = 200;
// The formations in play (saved raw, so the row layout is a file format);
// all zero (no row in use) at start.
extern FormationRec gForm[kFormationRows];

// --- Leaders ---

#pragma pack(push, 1)
struct LeaderRec {
  char name[16];
  int16_t unit;               // unit row the leader belongs to
  uint8_t nation;             // nation whose tables made the leader
  uint8_t rank;               // 2..4 unit leaders, 3..7 formation heads, 8 commander, 0 released
  uint8_t rally;
  uint8_t command[3];         // infantry, artillery, armour command
  uint8_t reserved24;
  uint8_t promotionPoints;    // gathered between campaign battles
  uint8_t rallyAttempts;      // rally strain of this turn
  uint16_t kills;
  uint8_t inUse;
  uint8_t reserved30[10];
};
#pragma pack(pop)
static_assert(sizeof(LeaderRec) == 40);
static_assert(offsetof(LeaderRec, unit) == 16);
static_assert(offsetof(LeaderRec, nation) == 18);
static_assert(offsetof(LeaderRec, rank) == 19);
static_assert(offsetof(LeaderRec, rally) == 20);
static_assert(offsetof(LeaderRec, command) == 21);
static_assert(offsetof(LeaderRec, promotionPoints) == 25);
static_assert(offsetof(LeaderRec, rallyAttempts) == 26);
static_assert(offsetof(LeaderRec, kills) == 27);
static_assert(offsetof(LeaderRec, inUse) == 29);
static_assert(offsetof(LeaderRec, reserved30) == 30);

constexpr int kLeaderRows = 1000;
// One leader row per unit row (the leader of unit n is row n), saved raw with
// the game; all zero at start.
extern LeaderRec gLeader[kLeaderRows];

// Used-name flags, nation x 100 + name number; 1 = given. Every nation code
// 0..99 has its row (a save written with 99 rows simply leaves nation 99's
// flags clear). All zero at start.
constexpr int kNameUsedBytes = 100 * 100;
extern uint8_t gNameUsed[kNameUsedBytes];

// --- The type caches ---

#pragma pack(push, 1)
struct UnitTypeRec {
  int32_t key;
  char name[16];            // the first 15 bytes are the name
  uint8_t unitClass;
  int16_t icon;
  uint8_t size;
  uint8_t crew;
  uint8_t weapons[4];       // weapon slots of weapons 1..4
  uint8_t rounds[8];        // weapon 1 HE, weapon 1 AP, weapon 2 HE ...
  uint8_t speed;
  uint8_t armour[14];       // 7 steel (HF, HS, HR, TF, TS, TR, top), then 7 HEAT
  uint8_t era[7];
  uint8_t slopes[6];
  uint8_t radio;            // chance in percent
  uint8_t firstYear;
  uint8_t lastYear;
  int16_t cost;
  uint8_t nation;
  int16_t picture;
  uint8_t vision;
  uint8_t fireControl;
  uint8_t sabotRounds;      // of weapon 1
  uint8_t heatRounds;       // of weapon 1
  uint8_t rateOfFire;
  uint8_t stabiliser;
  uint8_t rangeFinder;
  uint8_t electronicWarfare;
  uint8_t liftCapacity;
  uint8_t survivability;
  uint8_t loadCost;
  uint8_t swimSpeed;
  uint8_t moveClass;
  uint8_t dischargers;      // 0 for infantry, support weapons and off-map classes
  uint8_t inUse;
  uint8_t firstMonth;
  uint8_t lastMonth;
  uint8_t unitSound;
  uint8_t weaponSounds[4];
  uint8_t spare1;           // kept, not used
  uint8_t spare2;           // kept, not used
  int16_t winterIcon;
  int16_t desertIcon;
};

struct WeaponRec {
  int32_t key;
  char name[16];
  uint8_t weaponClass;      // 1..26
  uint8_t spare;            // kept, not used
  uint8_t size;
  uint8_t warhead;
  uint8_t penetration[4];   // by AmmoKind
  uint8_t kill[4];          // by AmmoKind: SABOT repeats AP, HEAT is the warhead
  uint8_t accuracy;
  uint8_t range;            // hexes
  uint8_t sabotRange;
  uint8_t inUse;
};
#pragma pack(pop)

static_assert(sizeof(UnitTypeRec) == 101);
static_assert(offsetof(UnitTypeRec, name) == 4);
static_assert(offsetof(UnitTypeRec, unitClass) == 20);
static_assert(offsetof(UnitTypeRec, icon) == 21);
static_assert(offsetof(UnitTypeRec, size) == 23);
static_assert(offsetof(UnitTypeRec, crew) == 24);
static_assert(offsetof(UnitTypeRec, weapons) == 25);
static_assert(offsetof(UnitTypeRec, rounds) == 29);
static_assert(offsetof(UnitTypeRec, speed) == 37);
static_assert(offsetof(UnitTypeRec, armour) == 38);
static_assert(offsetof(UnitTypeRec, era) == 52);
static_assert(offsetof(UnitTypeRec, slopes) == 59);
static_assert(offsetof(UnitTypeRec, radio) == 65);
static_assert(offsetof(UnitTypeRec, cost) == 68);
static_assert(offsetof(UnitTypeRec, nation) == 70);
static_assert(offsetof(UnitTypeRec, picture) == 71);
static_assert(offsetof(UnitTypeRec, vision) == 73);
static_assert(offsetof(UnitTypeRec, sabotRounds) == 75);
static_assert(offsetof(UnitTypeRec, rateOfFire) == 77);
static_assert(offsetof(UnitTypeRec, liftCapacity) == 81);
static_assert(offsetof(UnitTypeRec, swimSpeed) == 84);
static_assert(offsetof(UnitTypeRec, moveClass) == 85);
static_assert(offsetof(UnitTypeRec, dischargers) == 86);
static_assert(offsetof(UnitTypeRec, inUse) == 87);
static_assert(offsetof(UnitTypeRec, firstMonth) == 88);
static_assert(offsetof(UnitTypeRec, unitSound) == 90);
static_assert(offsetof(UnitTypeRec, weaponSounds) == 91);
static_assert(offsetof(UnitTypeRec, spare1) == 95);
static_assert(offsetof(UnitTypeRec, spare2) == 96);
static_assert(offsetof(UnitTypeRec, winterIcon) == 97);
static_assert(offsetof(UnitTypeRec, desertIcon) == 99);
static_assert(sizeof(WeaponRec) == 36);
static_assert(offsetof(WeaponRec, name) == 4);
static_assert(offsetof(WeaponRec, weaponClass) == 20);
static_assert(offsetof(WeaponRec, spare) == 21);
static_assert(offsetof(WeaponRec, size) == 22);
static_assert(offsetof(WeaponRec, warhead) == 23);
static_assert(offsetof(WeaponRec, penetration) == 24);
static_assert(offsetof(WeaponRec, kill) == 28);
static_assert(offsetof(WeaponRec, accuracy) == 32);
static_assert(offsetof(WeaponRec, range) == 33);
static_assert(offsetof(WeaponRec, sabotRange) == 34);
static_assert(offsetof(WeaponRec, inUse) == 35);

constexpr int kUnitTypeRows = 300;
constexpr int kWeaponRows = 500;
// The unit types and weapons that units in play depend on, copied out of the
// order-of-battle image and keyed by nation x 1000 + slot; memory only,
// rebuilt from the units after a load. All zero (no row in use) at start.
extern UnitTypeRec UnitTypeTable[kUnitTypeRows];
extern WeaponRec WeaponTable[kWeaponRows];

// --- Loading and buying ---

// Nation of the file in OobImage; -1 (none loaded) at start.
extern int16_t LoadedOobNation;
// Air strikes each side may still buy in this battle; 0 at start.
extern uint8_t gAirControl[2];

// The formation being bought, expanded into unit types: every entry zero at
// start.
struct FormationBuyEntry {
  int16_t unit;      // order-of-battle unit slot, 0 none
  int16_t group;     // 0 the formation's own units, n the units of its n-th sub-formation
  int16_t templ;     // order-of-battle formation slot the new formation row is named after
};
constexpr int kFormationBuyEntries = 60;
extern FormationBuyEntry FormationBuyList[kFormationBuyEntries];
// Entries of the last list that BuildFormationBuyList filled; the purchase
// reads no further. 0 at start.
extern int BuyListLength;

// 1 = unit slot s of the loaded order of battle is a type of the buying
// side's nation in service at the battle date. All 0 at start.
extern uint8_t TypeAvailable[1000];
// Per class the available type with the lowest weighted cost, 0 none (as at
// start).
extern int16_t CheapestTypeOfClass[256];

// The discounted purchase of the purchase screens' support pages and of the
// computer purchase: while on, costs are cut to 75 % (mode 1, direct
// support) or 50 % (mode 2, general support). Both 0 at start.
extern int16_t PurchaseDiscountMode;
extern uint8_t PurchaseDiscountOn;
// 1 when the buying side is player 2 and the other side has no aircraft; 0 at
// start.
extern uint8_t NoEnemyAir;

// 1 while the other nation's units come as captured equipment of the side's
// own nation, 0 while they come as allies (as at start).
extern uint8_t CapturedPurchaseOn;
// The side's own nation while it buys from another nation's list; 0 at start.
extern uint8_t HomeNation[2];

// The experience and morale modifiers of the formation being bought; the
// purchase sets them before it creates the formation's units. 0 at start.
extern int8_t PurchaseExperienceModifier;
extern int8_t PurchaseMoraleModifier;

// The figure set (0..4) each side's units are drawn with, set from the
// nations and the season when a battle starts; 0, 0 at start.
extern uint8_t SideFigureSet[2];

// Every table above back to its value at start.
void ResetForcesTables();

// --- Caches ---
// Content that can be rebuilt, or working buffers written whole before every
// use: not tables, but a fresh game starts them empty as a fresh process does;
// ResetGameTables calls each after the table resets.
// The order-of-battle load's read buffer and last error (forces/oob_loading.cpp).
void ResetOobLoadCache();
// The purchase's grouping of the file's unit slots by class
// (forces/purchase_engine.cpp).
void ResetPurchaseIndexCache();
// The nearest-transport list and the carrier walk's stamps
// (movement/passengers.cpp).
void ResetPassengerSearchCache();
// The status texts' buffer (forces/unit_status.cpp).
void ResetStatusTextCache();
// FormationLetterName's buffer (forces/formation_table.cpp).
void ResetFormationLetterCache();
