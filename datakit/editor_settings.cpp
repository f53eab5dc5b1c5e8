/*
 * Builds the text of an INI file in memory from two fixed name tables and hands it back with its
 * path, and answers look-ups in the first table. The nation table serves both EditorSettingsFile,
 * which writes one key per entry, and StarterNationName, which returns a single entry, so a
 * changed name shows up in both places. The position in a table is the number itself: inserting or
 * removing an entry in the middle renumbers everything behind it. Nothing is cached or changed
 * between calls, so the functions can be called in any order.
 */
#include "datakit/editor_settings.h"

#include <string>

namespace {

// The nations' short names, by nation number 0..99.
const char* const kNationNames[100] = {
    "Germany", "Egypt", "Poland", "Syria", "Israel", "Japan", "France", "GB", "PLO", "Jordan", "Iran",
    "Russia", "U.S.Army", "U.S.M.C.", "China", "Australia", "Gulf States", "Iraq", "India", "N.Korea",
    "S.Korea", "Taiwan", "Mujahideen", "N.Vietnam", "S.Vietnam", "Pakistan", "Afghanistan", "Belgium",
    "Netherlands", "Norway", "Canada", "Greece", "Turkey", "Spain", "Italy", "Denmark", "DDR",
    "Czechoslovakia", "Hungary", "Romania", "Libya", "Yugoslavia", "Green", "Red", "Germany", "Argentina",
    "Austria", "Cyprus", "Brazil", "Cuba", "Algeria", "Slovakia", "South Africa", "Switzerland", "Thailand",
    "Albania", "Angola", "Bosnia-Herzegovina", "Cambodia", "Chile", "Croatia", "Nigeria", "Chad", "Ethiopia",
    "Saudi Arabia", "Finland", "Sweden", "Sudan", "Lebanon", "Kenya", "Chechnya", "Indonesia", "Viet Cong",
    "Portugal", "Malaysia", "Zimbabwe", "South Yemen", "Yemen", "Eritrea", "Ukraine", "United Nations",
    "Mozambique", "Ecuador", "El Salvador", "Nicaragua", "Peru", "Rhodesia", "Bulgaria", "Somalia",
    "Tanzania", "Uganda", "Uruguay", "Paraguay", "93", "94", "95", "96", "97", "98", "99",
};

// The unit class names, by class 0..255.
const char* const kUnitClassNames[256] = {
    "Fortifications", "Infantry", "Inf-AT", "Cavalry", "Machinegun", "Mortar", "Anti-Tank Gun", "Auto GL",
    "Flak", "Field Gun", "Off-Map Artillery", "Armoured Car", "Light Tank", "Medium Tank", "Heavy Tank",
    "CS-Tank", "Area SAM", "Flame Tank", "Assault Gun", "SP ATGM", "Engineer", "SP Artillery", "SP Flak",
    "APC-wheeled", "Halftrack", "APC-tracked", "Utility Vehicle", "Medium Truck", "Heavy Truck",
    "Infantry SAM", "SP SAM", "Off-map Rocket", "Scout Vehicle", "Amphib", "Heavy Amphib", "Amphib Tank",
    "Mineclear Tank", "Engineer Tank", "SP Mortar", "SP Gun", "Heavy Infantry", "Landing Barge",
    "Assault Boat", "LCS (Rocket)", "Fighter-Bomber", "Sniper", "LCG", "Glider", "Barge-Carrier",
    "Motorcycle", "Light Aircraft", "Light Infantry", "Wheeled SP ATGM", "Helicopter", "Crew", "HQ",
    "Ammo Carrier", "FO Vehicle", "Scout", "Main Battle Tank", "Paratroop Transport", "Transport Aircraft",
    "Level Bomber", "Forward Observer", "Medium Infantry", "LMG Section", "SMG Section", "Rifle Section",
    "Rifle Squad", "Mechanised Infantry", "Heavy Mech Infantry", "Medium Mech Infantry",
    "Light Mech Infantry", "Mech Support Squad", "Mech SMG Squad", "Irregulars", "Partisans",
    "Partisan Support", "Partisan Band", "Native Troops", "Partisan Scouts", "Mech Scouts", "Patrol",
    "Commandos", "Commando Support", "Light Commandos", "Medium Commandos", "Heavy Commandos",
    "Commando Scouts", "Guards Infantry", "Guards Squad", "Light Guards Squad", "Medium Guards Squad",
    "Heavy Guards Squad", "Guards Scouts", "Guards Support Squad", "Paratroops", "Paratroop Support",
    "Para Light Infantry", "Para Medium Infantry", "Para SMG Squad", "Paratroop Scouts", "Obsolete Tank",
    "Medium Tank", "CS MBT", "Infantry Tank", "CS Infantry Tank", "Obsolete Heavy Tank", "Heavy Armoured Car",
    "Wagon", "Marines", "Rangers", "Marine Light Infantry", "Marine Support Squad", "Ranger Support Squad",
    "Airmobile Section", "Airmobile Spt Section", "Legionnaires", "Legion SMG Squad", "Legion Support Wpns",
    "Heavy APC", "Light APC", "Light Support APC", "Airborne APC", "Airborne Support APC", "Gun APC",
    "Gun APC", "Gun APC", "Light SPAA Vehicle", "Light SP ATGM", "SP Howitzer", "Cavalry Tank",
    "Light Cavalry Tank", "Light SP Mortar", "Demolition", "Main Battle Tank", "Improvised APC",
    "SP Rocket Launcher", "Heavy Transporter", "Self Propelled Gun", "Pioneers", "Para Engineers",
    "Para Inf-AT", "Para Sniper", "Para MG", "Commando Engineers", "Commando Inf-AT", "Commando Sniper",
    "Motorised Inf Section", "Para MG Section", "Cavalry Scouts", "Rocket Launcher", "Heavy Mortar",
    "Light Mortar", "Howitzer", "Off-map Medium Arty", "Off-map Heavy Arty", "Light AT Gun", "Heavy AT Gun",
    "Captured Tank", "Reserve Infantry", "Reserve Support Squad", "Ski Troops", "Heavy Ski Troops",
    "Ski Sniper", "Ski Inf-AT", "Ski Pioneers", "Snow Vehicle", "Ski Scouts", "Ski SMG Squad",
    "Guards Engineers", "Marine Engineers", "Bicycle Squad", "Para Mortar Team", "Airmobile Engineer",
    "Airborne Light Tank", "Heavy MG", "Heavy MG Section", "Police", "Hvy Bicycle Squad",
    "Artillery Prime Mover", "AA Truck", "Pack Animals", "Light Truck", "Airborne Field Howitzer",
    "Airmobile Hvy Infantry", "Airmobile Rifle Squad", "Motorcycle(Light Inf)", "Motorcycle(Heavy Inf)",
    "Militia", "Light Militia", "Heavy Militia", "Militia Support Squad", "MG Unit", "MG Section",
    "Engineer Support Squad", "Pack Howitzer", "Rivercraft", "Torpedo Boat", "Patrol Boat", "Mortar",
    "Mortar", "Mortar", "Attack Helicopter", "Light Helicopter", "Heavy Helicopter", "Inf ATGM", "Para ATGM",
    "Recoilless Rifle", "Para RCL", "Off-map Minelet MRL", "Off-map Minelet Arty", "Heavy Inf-ATGM",
    "Para Hy Inf_ATGM", "SEAD Aircraft", "Gunship Aircraft", "No Unit - ERROR!", "MRV APC", "Mercenaries",
    "Light MRV APC", "Heavy MRV APC", "Lt Attack Helicopter", "COIN Armed Helo", "COIN Fighter",
    "COIN Infantry Squad", "COIN Lt Inf Squad", "COIN Hvy Inf Squad", "COIN Inf Support Sqd", "COIN Scout",
    "Para FO", "Guerrilla Inf Squad", "Guerrilla Lt Inf Squad", "Guerrilla Hvy Inf Squad",
    "Guerrilla Inf Support", "Guerrilla Scout", "Guerrilla Sniper", "Guerrilla Rocket", "MRV IFV",
    "MRV Light IFV", "Hovercraft", "Marine Heavy Infantry", "Marine Scout", "Marine Sniper", "Marine FO",
    "Marine Infantry AT", "Rocket APC", "Ranger Lt Inf Squad", "Ranger Hvy Inf Squad", "Ranger Scout",
    "Ranger Sniper", "Ranger Pioneer", "APC", "Field Gun", "COIN Bomber", "Machinegun Team", "Mortar",
};

}  // namespace

// The text grows in one string, section by section. In an INI file a key belongs to the last
// section header above it, so each loop has to run straight after its own header has been
// appended.
DataFile EditorSettingsFile() {
  // Lines end in CR LF, the Windows text convention, here and in both loops. The literal ends with
  // the header of the nation section, so the first loop's keys fall under it.
  std::string text = "[Tolvane]\r\nTransparentColour=240\r\nHints=1\r\nHintDelay=1\r\n[NationNames]\r\n";
  // Starts at 1, so entry 0 of the table gets no key; the same name stands again at 44 and is
  // written as obat44=Germany. Numbers without a nation carry their own digits as a name, which
  // gives lines such as obat93=93. The table has a fixed size of 100, so a shortened list would
  // still compile but leave null pointers at its end, and appending one of those to a string is
  // undefined.
  for (int n = 1; n <= 99; ++n) text += "obat" + std::to_string(n) + "=" + kNationNames[n] + "\r\n";
  text += "[UnitClassNames]\r\n";
  // Unlike the nations this counts from 0, and the bound has to match the table's size of 256.
  // Names may repeat, as "Mortar" does, because the key's number and not the name tells the
  // classes apart: class 5 becomes UnitClass5=Mortar.
  for (int c = 0; c < 256; ++c) text += "UnitClass" + std::to_string(c) + "=" + kUnitClassNames[c] + "\r\n";
  // The characters are copied one for one into bytes, without a terminating zero, so the file's
  // length is exactly that of the text.
  return {"tolvane/TLZUV.ini", std::vector<uint8_t>(text.begin(), text.end())};
}

// The range test comes before the table is read, so a negative number or one from 100 up takes the
// fallback literal instead of reading outside the array. Number 0 is accepted here although the
// settings file leaves it out. The result points at a string literal, so the caller may keep it
// for the whole run and must not free it.
const char* StarterNationName(int nation) { return nation >= 0 && nation < 100 ? kNationNames[nation] : ""; }
