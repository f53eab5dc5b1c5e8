// Every place name the battle location can give, in one table. The rules
// name a place by its text through Place(), which finds it here while the
// program is compiled, so a name that is not in the table does not build.
// Names are kept exactly as players have always seen them, misspellings and
// trailing spaces included: saved games and scenario texts carry them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "location/tables.h"

// Sorted by their bytes, so Place() can search by halves.
inline constexpr std::string_view kPlaceNames[] = {
    "Aarhus, Denmark", "Abkhazia", "Afghanistan", "Afghanistan (green zone)", "Afghanistan (town)",
    "Afghanistan (villages)", "Al Jahra, Kuwait", "Al Khafji, Saudi Arabia", "Algeria", "Algeria - Town",
    "Algeria - Urban", "Algeria - Villages", "Alishang Valley", "Aller Plateau, Algeria", "Alsace-Lorraine",
    "Alsfeld", "Andarab Valley", "Andes Mountains", "Andkhoy", "Angola", "Angola - Town", "Angola - Urban",
    "Angola - Villages", "Arghandab Area", "Arvika, Sweden ", "Asadabad City, Kunar Province",
    "Atlas Mountains", "Australian Outback", "Austria", "Austria - Danube Basin", "Austria - Town",
    "Austria - Tyrol", "Austria - Urban", "Austria - Villages", "Bad Homburg", "Bad Kreuznach",
    "Bad Nenndorf", "Bad Pyrmont", "Baghdad City", "Baghdad City - Airport Area", "Balad City",
    "Basra City, Iraq", "Basra Province, Iraq", "Bavaria", "Bayreuth", "Beirut", "Beirut City", "Belgium",
    "Bielefeld", "Bischofsheim", "Borneo", "Bostan, Iran", "Braunschweig", "Bulgaria", "Bulgaria (City)",
    "Bulgaria (Town)", "Bulgaria (Villages)", "Byelorussia", "Byelorussia (City)", "Byelorussia (Town)",
    "Byelorussia (Villages)", "Cambodia", "Cambodia (Highlands)", "Cambodia - Town", "Cambodia - Urban",
    "Cambodia - Villages", "Cenepa Region", "Central Africa", "Central Africa - Highlands",
    "Central Africa - Town", "Central Africa - Urban", "Central Africa - Villages", "Central America",
    "Central America - Town", "Central America - Urban", "Central America - Villages", "Chad", "Chad - Town",
    "Chad - Urban", "Chad - Villages", "Chechenya", "Chechenya - Town", "Chechenya - Villages",
    "China (Town)", "China - Farmland", "China - Mountains", "China - Town", "China - Urban",
    "China - Villages", "Colmar", "Cuba", "Cyprus", "Cyprus - Farmland", "Cyprus - Town", "Cyprus - Villages",
    "Czech Republic", "Czech Republic (City)", "Czech Republic (Town)", "Czech Republic (Villages)",
    "Czechoslovakia", "Czechoslovakia (City)", "Czechoslovakia (Town)", "Czechoslovakia (Villages)", "DDR",
    "DDR (City)", "DDR (Town)", "DDR (Villages)", "Dalsland", "Darmstadt", "Darwin, Australia",
    "Darwin/Goose Green", "Dasman Palace, Kuwait City", "Denmark", "Denmark - Town", "Denmark - Villages",
    "Detmold", "Diepholz", "Dortmund", "East Pakistan", "Eastern Europe", "Eastern Europe - City",
    "Eastern Europe - Town", "Egyptian Border", "Entebbe, Uganda", "Eritrea", "Eritrea - Villages",
    "Ethiopia", "FUSSR (Villages)", "FUSSR (city)", "FUSSR (town)", "Fallujah City", "Fao Peninsula, Iraq",
    "Farah City", "Farah Province", "Farah Province - Town", "Finland", "Finland - Town", "Finland - Urban",
    "Finland - Villages", "Former USSR", "Former USSR (City)", "Former USSR (Town)", "Former USSR (Villages)",
    "France (Town)", "France (Urban)", "France - Urban", "France City", "Franco-German Border",
    "Frankfurt am Main", "Freiburg", "Fulda", "Fulda Gap", "Gardez City, Paktia Province", "Gaza",
    "Gaza Strip", "Gelnhausen", "Georgia", "Georgia (City)", "Georgia (Town)", "Georgia (Villages)",
    "German City", "Germany (City)", "Germany (Town)", "Germany (Urban)", "Germany (Villages)",
    "Ghazni Province", "Ghazni Province (Town)", "Giessen", "Golan", "Golan Heights", "Greece",
    "Greece - Town", "Greece - Urban", "Greece - Villages", "Grozny", "Hameln", "Hamm", "Hanau", "Hannover",
    "Haparanda", "Hebron", "Heilbronn", "Herat City", "Herat Province", "Herat Province - Town", "Hilders",
    "Hildesheim", "Himalayas", "Hof Gap", "Hothagen", "Huenfeld", "Hungary", "Hungary (City)",
    "Hungary (Town)", "Hungary (Villages)", "India", "India - City", "India - Town", "India - Villages",
    "Indo-China", "Indo-China (City)", "Indo-China (Highlands)", "Indo-China (Town)", "Indo-China (Villages)",
    "Indonesia", "Indonesia (Highlands)", "Indonesia - Town", "Indonesia - Urban", "Indonesia - Villages",
    "Iran", "Iran - Town", "Iran - Urban", "Iraq", "Iraq - City", "Iraq - Town", "Iraq - Urban",
    "Islam Qata City, Herat Province", "Israel (Farmland)", "Italy", "Italy - Town", "Italy - Urban",
    "Italy - Villages", "Jalalabad City", "Japan - Town", "Jenin", "Jerusalem", "Jinja Region, Uganda",
    "Jordan", "Jordan (Farmland)", "Jordan (Town)", "Jordan (Villages)", "Kabul", "Kagera Region, Tanzania",
    "Kamchatka", "Kandahar", "Kandahar City", "Kandahar Province", "Kandahar Province (Town)", "Karbala City",
    "Karlsruhe", "Kenya", "Kenya - Villages", "Khan Yunis", "Khejob Valley", "Khorramshahr, Iran",
    "Khost City", "Khost City, Paktia Province", "Khuzestan Province, Iran", "Khuzestan province, Iran",
    "Kiruna, Sweden", "Koenigslutter", "Korea", "Korea - Town", "Korea - Urban", "Korea - Villages",
    "Korea, North of the Yalu", "Kunar", "Kunar Valley", "Kunar Valley (Town)", "Kurdistan",
    "Kurdistan (Town)", "Kuriles", "Kuwait", "Kuwait (Urban)", "Kuwait City", "Kyaka town, Tanzania",
    "Laghman Valley", "Lebanon", "Lebanon (Farmland)", "Lebanon (Town)", "Lebanon (Villages)", "Libya",
    "Libya - Benghazi City", "Libya - Sirte City", "Libya - Town", "Libya - Villages", "Libyan Border",
    "Lowgar Valley", "Lowgar Valley (Town)", "Lowgar Valley Offensive", "Lueneburg", "Lukaya Region, Uganda",
    "Lukaya, Uganda", "Maidan Valley", "Majnun Island, Iraq", "Malaya", "Malaysia", "Malaysia - Town",
    "Malaysia - Urban", "Malaysia - Villages", "Mehran, Iran", "Mekong Delta Area", "Middle East",
    "Middle East (City)", "Middle East (Town)", "Middle East (Villages)", "Mogadishu", "Montcornet",
    "Mount Harriet", "Mount Longdon", "Mount Tumbledown", "Mozambique", "Mozambique - Town",
    "Mozambique - Urban", "Mozambique - Villages", "Muenster", "Mulhouse", "Munich", "Musaka, Uganda",
    "Nablus", "Naizan Valley", "Namib Desert", "Namibia (Hills)", "Nangarhar Province",
    "Nangarhar Province (Town)", "Nangarhar Province - Town", "Near Abadan, Iran", "Near Ahvaz, Iran",
    "Near Amara, Iraq", "Near Basra, Iraq", "Near Dehloran, Iran", "Near Dezful, Iran",
    "Near Entebbe, Uganda", "Near Hajj Omran, Kurdistan", "Near Khorramshahr, Iran", "Near Mandali, Iraq",
    "Near Mehran, Iran", "Near Musian, Iran", "Near Penjwin, Iraq", "Near Quasr-e Shirin, Iran",
    "Near Shalamcheh, Iraq", "Near Susangerd, Iran", "North Eastern Sweden", "North Germany",
    "North Korea - Town", "North Korea - Urban", "North Korea - Villages", "Northern Australia",
    "Northern Australia (Town)", "Northern Georgia", "Northern Germany", "Northern Greece", "Northern India",
    "Northern Iran", "Northern Iraq", "Northern Italy", "Northern Japan", "Northern Pakistan",
    "Northern Sweden", "Offenbach", "Op Karbala II (Kurdistan)", "Op Karbala II (Mehran)",
    "Op Karbala VII (Kurdistan)", "Op. Jerusalem Way", "Op. Undeniable Victory", "Operation Badr",
    "Operation Before Dawn", "Operation Dawn", "Operation Dawn II", "Operation Dawn III", "Operation Dawn IV",
    "Operation Dawn IX", "Operation Dawn V/VI", "Operation Dawn VII", "Operation Dawn VIII",
    "Operation Jerusalem", "Operation Karbala III", "Operation Karbala IV/V", "Operation Karbala VIII",
    "Operation Khaibar", "Operation Magistral (Paktia)", "Operation Muharram", "Operation Muslim Ibn Aqil",
    "Operation Ramadan", "Osnabrueck", "Outskirts of Kampala, Uganda", "Paderborn", "Padereborn",
    "Paghman Hills", "Pakistan", "Pakistan - Town", "Pakistan - Urban", "Pakistan - Villages",
    "Paktia Province", "Paktia Province (Town)", "Pandshir I - Town", "Pandshir I Operation",
    "Pandshir III - Town", "Pandshir III Operation", "Pandshir IV - Town", "Pandshir IV Operation",
    "Pandshir IX - Town", "Pandshir IX Operation", "Pandshir V - Town", "Pandshir V Operation",
    "Pandshir VI - Town", "Pandshir VI Operation", "Pandshir VII - Town", "Pandshir VII Operation",
    "Pandshir VIII - Town", "Pandshir VIII Operation", "Pandshir Valley", "Pandshir Valley (Town)",
    "Patagonia", "Pforzheim", "Poland", "Poland (City)", "Poland (Town)", "Poland (Villages)",
    "Poland/Byelorussia Border", "Portugal", "Portugal - Town", "Portugal - Urban",
    "Pyongyang City, N. Korea", "Quasr-e-Shirin, Iran", "Rafah", "Ramadi City", "Ramallah", "Ramstein",
    "Recklinghausen", "Reims", "Rethel", "Rheine", "Riksgransen", "Romania", "Romania (City)",
    "Romania (Town)", "Romania (Villages)", "Ruhr", "Ruhr (Town)", "Russia", "Russia (City)", "Russia (Town)",
    "Russia (Villages)", "Russian Forest", "SE Asia", "SE Asia (Highlands)", "SE Asia - City",
    "SE Asia - Town", "SE Asia - Villages", "Sahel", "Sahel (Town)", "Sahel (Villages)", "Salang Tunnel Area",
    "Samarra City", "Seesen", "Selestat", "Seoul City, Korea", "Shalamcheh, Iraq", "Shindand",
    "Shomali Valley", "Sinai", "Sissone", "Slovakia", "Slovakia (City)", "Slovakia (Town)",
    "Slovakia (Villages)", "Soltau", "Solthau", "Somalia", "Somalia - Villages", "South America",
    "South America - Town", "South America - Urban", "South America - Villages", "South China",
    "South China - Town", "South China - Urban", "South China - Villages", "South Osssetia",
    "South Osssetia - Town", "South Vietnam", "South Vietnam (Highlands)", "South Vietnam - Town",
    "South Vietnam - Urban", "South Vietnam - Villages", "Southern Africa", "Southern Africa - Town",
    "Southern Africa - Urban", "Southern Africa - Villages", "Southern Germany", "Southern Iraq", "Spain",
    "Spain - Town", "Spain - Urban", "Stadthagen", "Starsbourg", "Steinau", "Sudan", "Sudan - Town",
    "Sudan - Urban", "Sudan - Villages", "Suffield Ranges, Alberta", "Sunni Triangle, Iraq",
    "Susangerd, Iran", "Sweden (Forests)", "Sweden (Hills)", "Sweden (Mountains)", "Sweden (Town)",
    "Sweden (Villages)", "Switzerland", "Switzerland (Town)", "Switzerland - Alpine",
    "Switzerland - Farmland", "Switzerland - Town", "Switzerland - Urban", "Switzerland - Villages", "Taiwan",
    "Taiwan - Town", "Taiwan - Urban", "Taiwan - Villages", "Tanzania", "Tet 68 - Hue City",
    "Teutoburger Wald", "The Balkans", "The Balkans (City)", "The Balkans (Town)", "The Balkans (Villages)",
    "The Baltic", "Tikrit City", "Timor", "Turkey", "Turkey (Hills)", "Turkey - Town", "Turkey - Urban",
    "Turkey - Villages", "Two Sisters", "Uganda", "Ugandan Border", "Ukraine", "Ukraine (City)",
    "Ukraine (Town)", "Ukraine (Villages)", "Ukraine/Byelorussia Border", "Ukraine/Russia Border", "Unna",
    "Ural Mountains", "Urgun, Paktia Province", "Vechta", "Vietnam", "Vietnam (Highlands)", "Vietnam - Town",
    "Vietnam - Urban", "Vietnam - Villages", "Vogelsang", "W. Africa (agricultural)", "Weserbergland",
    "West Africa", "West Africa (City)", "West Africa (Town)", "West Africa (Villages)", "West Bank",
    "Western Sahara", "Western Sahara - Villages", "Wetzlar", "Wiesbaden", "Wireless Ridge", "Yemen",
    "Yemen - Urban", "Zawahr City, Paktia Province",
};
// Taken from the array itself, so a new name needs no second edit. It is a signed int because the
// search in Place() does arithmetic on indexes that can drop to -1. The count must also stay
// within what PlaceId, an int16_t, can hold, since Place() narrows its index to that type.
constexpr int kPlaceNameCount = static_cast<int>(std::size(kPlaceNames));

// An index into kPlaceNames; kNoPlace names nothing.
using PlaceId = int16_t;
// Zero could not serve here, being the index of the first name, "Aarhus, Denmark". As -1 lies
// below each valid index, the range test in PlaceName() turns it into an empty text, and
// SetPlace() given this value leaves an empty name override.
constexpr PlaceId kNoPlace = -1;

// Comparing neighbours is enough, because the order is transitive: if each entry is below the
// next, the whole table is in order. Bytes decide, not dictionary habits: capitals come before
// small letters, so "DDR" precedes "Dalsland" and "FUSSR (Villages)" precedes "FUSSR (city)". A
// space sorts before any bracket, dash or letter, and a name that begins another comes first, as
// "Algeria" before "Algeria - Town".
constexpr bool PlaceNamesSorted() {
  // Starts at 1 because each round looks back at i - 1. Negating "less than" rejects equal
  // neighbours as well as swapped ones, which is how a duplicate is caught.
  for (int i = 1; i < kPlaceNameCount; ++i)
    if (!(kPlaceNames[i - 1] < kPlaceNames[i])) return false;
  return true;
}
// Place() throws away half of the remaining table at each comparison, so one misplaced entry could
// hide names that are present. A duplicate would give one text two indexes. Adding a name in its
// sorted position moves the index of each name after it, so a PlaceId written down as a bare
// number would then mean another place; get ids through Place() instead.
static_assert(PlaceNamesSorted(), "place names must stay sorted and unique");

// Measures in chars without a terminator, because size() of a string_view counts only the text.
// Trailing spaces count too: "Arvika, Sweden " is 15 long, not 14.
constexpr size_t LongestPlaceName() {
  size_t n = 0;
  // Keeps a running maximum; a name of equal length changes nothing, so ties do not matter.
  for (std::string_view s : kPlaceNames) n = s.size() > n ? s.size() : n;
  return n;
}
// Characters of the longest name ("Islam Qata City, Herat Province"): the
// location's name override holds every name whole.
constexpr size_t kLongestPlaceName = LongestPlaceName();
// The test is for equality, so the build stops both when a longer name is added and when the
// longest one is removed or shortened; kLocationNameChars has to change together with the table.
// The longest name has 31 characters and so needs 32 bytes with its terminator. SetPlace() cuts
// whatever does not fit, so without this check a longer name could lose its end with no error.
static_assert(kLongestPlaceName == kLocationNameChars);

// The index of a name of the table; a text the table does not hold stops the
// build (the throw cannot be evaluated at compile time).
consteval PlaceId Place(std::string_view name) {
  // Both bounds are inclusive: the name, if present, lies in lo..hi. They are signed because hi
  // becomes -1 when the text sorts before the first entry.
  int lo = 0, hi = kPlaceNameCount - 1;
  // The equal case must stay in the test, since a range of one entry still has to be looked at.
  // Each round leaves mid out of the next range, so the range shrinks until the name is found or
  // lo passes hi.
  while (lo <= hi) {
    // Rounds down, so mid stays inside the range: lo 4 and hi 7 give 5. The sum cannot overflow an
    // int with indexes small enough for a PlaceId.
    const int mid = (lo + hi) / 2;
    // Every byte has to match, including case, punctuation and trailing spaces. "Khuzestan
    // Province, Iran" and "Khuzestan province, Iran" are two entries with two ids, as are "France
    // (Urban)" and "France - Urban".
    if (kPlaceNames[mid] == name) return static_cast<PlaceId>(mid);
    // Uses the same comparison as PlaceNamesSorted(); changing the order in one place only would
    // make the search miss names. If the table held just its first five names, a search for
    // "Abkhazia" would try index 2, "Afghanistan", and set hi to 1, then try index 0, "Aarhus,
    // Denmark", and set lo to 1, then match at index 1.
    if (kPlaceNames[mid] < name) lo = mid + 1;
    else hi = mid - 1;
  }
  // Reached only when the range is empty. The build error depends on the function being consteval:
  // as plain constexpr, a call outside a constant expression could compile and throw while the
  // program runs.
  throw "not a place name of the table";
}

// The text of a place, empty for kNoPlace or an index off the table.
constexpr std::string_view PlaceName(PlaceId id) {
  // The range test has to come before the indexing, and it covers ids that reach this function at
  // run time, unlike Place(). Index 2 gives "Afghanistan"; -1 or kPlaceNameCount gives an empty
  // view. The text belongs to the table, so the view stays valid for the whole run. Readers should
  // go by its size rather than look for a terminator, as SetPlace() does when it copies size()
  // characters and adds its own.
  return id >= 0 && id < kPlaceNameCount ? kPlaceNames[id] : std::string_view{};
}
