/*
 * Turns a built-in table of nations into the text files of leader names and rank titles.
 * LeaderNameFiles walks the table, has LeaderNameLines stretch each nation's surnames to a hundred
 * lines, and passes names and ranks through EncodeLines to get the bytes. The table is the only
 * shared state and is not changed after it is built, so the same files come out on each run.
 */
#include "datakit/leader_names.h"

#include <cstdio>
#include <cstring>
#include <string>

// The surnames are made up for the game, or common family names of the
// country: they sound right for each army without naming anyone. Ranks run from recruit (0) to general (10); the
// battalion commander holds rank 8.
const std::vector<NationNames>& StarterNationNames() {
  // Built on the first call and kept until the program ends, so the returned reference stays
  // valid. Each entry holds the nation's number, which goes into its file names, then the
  // surnames, then the ranks. A rank's position is its value, so all eleven must be given: a
  // missing one would be a null pointer, which EncodeLines cannot measure. The length limits are
  // kept by hand here; titles such as "Mujannad" use all eight characters.
  static const std::vector<NationNames> kNations = {
      {1,  // Egypt
       {"Abdel-Aziz",  "Badawi",      "Darwish",     "El-Gamal",   "Fahmy",       "Ghoneim",    "Hegazy",
        "Ibrahim",     "Khalaf",      "Mahfouz",     "Mansour",    "Nassar",      "Osman",      "Qandil",
        "Ragab",       "Sabry",       "Shafik",      "Tawfik",     "Wahba",       "Zaki",       "Amer",
        "Bakr",        "Dessouki",    "El-Masry",    "Farag",      "Galal",       "Hamdy",      "Kamel",
        "Labib",       "Metwally",    "Nour",        "Radwan",     "Salem",       "Soliman",    "Tantawi",
        "Yousry",      "Zohdy",       "Ashour",      "Fouad",      "Hosny"},
       {"Mujannad", "Jundi", "Areef", "Raqib", "Mulazim", "Mulazim1", "Naqib", "Raid", "Muqaddam", "Aqid", "Amid"}},
      {3,  // Syria
       {"Al-Atassi",   "Barakat",     "Dabbagh",     "Haddad",     "Hamawi",      "Halabi",     "Jabri",
        "Kassab",      "Khatib",      "Mardam",      "Nahhas",     "Qabbani",     "Raslan",     "Sabbagh",
        "Shami",       "Tarabishi",   "Youssef",     "Zein",       "Aswad",       "Bitar",      "Daher",
        "Farhat",      "Ghazal",      "Hakim",       "Idlibi",     "Jazairi",     "Kurdi",      "Laham",
        "Masri",       "Najjar",      "Omari",       "Rifai",      "Saadi",       "Tamer",      "Wehbe",
        "Yaziji",      "Zahra",       "Akkad",       "Hourani",    "Safadi"},
       {"Mujannad", "Jundi", "Areef", "Raqib", "Mulazim", "Mulazim1", "Naqib", "Raid", "Muqaddam", "Aqid", "Amid"}},
      {4,  // Israel
       {"Avidan",      "Bar-Lev",     "Carmeli",     "Dayagi",     "Eilon",       "Galili",     "Harel",
        "Inbar",       "Kedmi",       "Lavi",        "Meron",      "Nahari",      "Ofek",       "Peled",
        "Rimon",       "Sharon-Tal",  "Tamir",       "Yaari",      "Zohar",       "Amitai",     "Ben-Dor",
        "Carmon",      "Dror",        "Eshel",       "Golan",      "Hadar",      "Itzhaki",    "Kfir",
        "Levanon",     "Maoz",        "Negbi",       "Oren",       "Porat",       "Raviv",      "Shaked",
        "Tavor",       "Yarden",      "Zamir",       "Barak-Hen",  "Gilboa"},
       {"Tironi", "Turai", "Rabat", "Samal", "Segen-M", "Segen", "Seren", "Rav-Sern", "Sgan-Alf", "Aluf-Mis",
        "Tat-Aluf"}},
      {6,  // France
       {"Aubertin",    "Beaulac",     "Chabrier",    "Delorme",    "Esnault",     "Fauvel",     "Gasquet",
        "Herbelin",    "Jaouen",      "Kerlouan",    "Lagarde",    "Marchand",    "Nivelle-Roy", "Orsini",
        "Perrault",    "Quillet",     "Rochefort",   "Savignac",   "Thibault",    "Vasseur",    "Arnaudet",
        "Bertillon",   "Cazenave",    "Duplessis",   "Ferrandi",   "Guerlain",    "Hautecoeur", "Lacoste-Bey",
        "Montclair",   "Noiret",      "Pasquier",    "Ravel-Dupin", "Sarrazin",   "Tessier",    "Valmont",
        "Bourdonnais", "Charvet",     "Deschamps",   "Gauthereau", "Lemarquis"},
       {"Recrue", "Sdt", "Cal", "Sgt", "S/Lt", "Lt", "Cne", "Cdt", "LCL", "Col", "Gal"}},
      {7,  // GB
       {"Ashworthy",   "Brackenby",  "Caddington",   "Dunmorrow",  "Elsford",     "Fairbrook",  "Garrowby",
        "Hollinsby",   "Ickerham",   "Jessaway",     "Kettlewood", "Larkhollow",  "Marchbank",  "Netherfold",
        "Oakhurst",    "Pellingham", "Quarrendon",   "Ravensmoor", "Saltmarsh",   "Thistlecombe", "Underhay",
        "Verrington",  "Wainscott",  "Yarrowby",     "Alderwick",  "Birchall",    "Coldharbour", "Drayford",
        "Eversleigh",  "Fenwright",  "Gillingford",  "Harcastle",  "Ingleby-Rowe", "Kingsmere", "Lowesby",
        "Mortwell",    "Northcote",  "Penwarden",    "Rushbrook",  "Stanbridge"},
       {"Rct", "Pte", "Cpl", "Sgt", "2Lt", "Lt", "Capt", "Maj", "Lt Col", "Col", "Brig"}},
      {11,  // Russia
       {"Abrashkin", "Belozyorov", "Chernyatin", "Dubrovkin", "Yefremtsev", "Fedoshin",   "Gorelikov",
        "Ignatyuk",  "Kalinovsky", "Lapshinov",  "Malygin",   "Nekrasin",   "Ostapenko",  "Pankratov",
        "Rudnyev",   "Savelkin",   "Tikhomirov", "Ulyanin",   "Vorontin",   "Zhdanko",    "Akhmetov",
        "Bortsov",   "Chistyakin", "Dyomin",     "Gavrilkin", "Kuzmichev",  "Lebedinsky", "Mokhov",
        "Nazarkin",  "Orlovets",   "Pyryev",     "Ryazantsev", "Sokolkin",  "Trofimets",  "Ustinko",
        "Vasnitsyn", "Yakushin",   "Zaytsevich", "Gromykin",  "Shcherbin"},
       {"Ryad.", "Efr.", "Ml.Srzh", "Srzh.", "Ml.Lt", "Lt.", "Kpt.", "Mayor", "Podpolk", "Polk.", "Gen."}},
      {12,  // U.S. Army
       {"Ballantine", "Caraway",    "Delancey",  "Eckhart",   "Fenwick",   "Galloway",    "Hargrove",
        "Isbell",     "Jernigan",   "Kittredge", "Landry",    "McAllister", "Norwood",    "Oberlin",
        "Pettibone",  "Quintero",   "Rutledge",  "Sandoval",  "Tolliver",  "Underhill",   "Vandermeer",
        "Whitlock",   "Yarbrough",  "Zimmerly",  "Abernathy", "Beaumont",  "Castellano",  "Dempsey-Ward",
        "Esparza",    "Fitzhugh",   "Grisby",    "Holloway",  "Ingram",    "Jessup",      "Kowalczyk",
        "Lindqvist",  "Montero",    "Nakamura",  "O'Rourke",  "Prewitt"},
       {"PV1", "PV2", "CPL", "SGT", "2LT", "1LT", "CPT", "MAJ", "LTC", "COL", "BG"}},
      {30,  // Canada
       {"Archambault", "Beauchesne", "Cormier",   "Desrochers", "Fitzallan", "Gagnon-Hale", "Hebert",
        "Lachance",    "MacInnes",   "Nadeau",    "Ouellette",  "Pelletier", "Robichaud",   "St-Onge",
        "Thibodeau",   "Vaillancourt", "Whitcombe", "Bergeron", "Caldwell",  "Drummond",    "Ferland",
        "Gallant",     "Harwood",    "Kinross",   "Lapointe",   "McTavish",  "Normandin",   "Paquette",
        "Rideout",     "Sauve",      "Tremblay-Ross", "Vachon", "Wetherall", "Beaulieu",    "Carmichael",
        "Dufresne",    "Fraser-Lee", "Gauthier",  "Lefebvre",   "Morrisette"},
       {"Rct", "Pte", "Cpl", "Sgt", "2Lt", "Lt", "Capt", "Maj", "LCol", "Col", "BGen"}},
      {44,  // Germany
       {"Achterberg", "Brunnmeier", "Dellbrueck", "Eichenau",    "Falkenrath", "Grossheim",   "Hollweger",
        "Ingelmann",  "Jaschke",    "Kettner",    "Lindenau",    "Mahlberg",   "Nettelbeck",  "Oberreit",
        "Pfannkuch",  "Quedenfeld", "Rothkirch",  "Schellhorn",  "Tiedemann",  "Uhlenbrock",  "Vogelsang",
        "Wendtland",  "Zehnacker",  "Altenkamp",  "Bergmeister", "Dornhagen",  "Eschweiler",  "Frickemann",
        "Gehrmann",   "Hasselbach", "Kiesewald",  "Lemmerhirt",  "Moosbrugger", "Niederhof",  "Ostendorp",
        "Pietzsch",   "Reinholdt",  "Steinhoevel", "Trautwein",  "Wolfskehl"},
       {"Rekr.", "Schtz.", "Gefr.", "Uffz.", "Lt.", "Oblt.", "Hptm.", "Maj.", "Obstlt.", "Oberst", "Gen."}},
  };
  return kNations;
}

std::vector<uint8_t> EncodeLines(const std::vector<const char*>& lines) {
  std::vector<uint8_t> out;
  for (const char* line : lines) {
    // Copies the characters without the terminating zero. An empty text still gives a line of its
    // own, while an empty list gives an empty file.
    out.insert(out.end(), line, line + std::strlen(line));
    out.push_back('\n');
  }
  return out;
}

// The game draws every leader's name from a hundred lines a nation: a line
// left out gives a leader no name. The surnames come first, then the same
// families with a given name's initial until the hundred are full.
std::vector<std::string> LeaderNameLines(const NationNames& n) {
  static constexpr char kInitials[] = "ABCDEFGHJKLMNPRSTW";
  // Leaves out the terminating zero, which gives 18 letters. Were it counted, the index could
  // reach the zero and put it inside a name.
  constexpr size_t kInitialCount = sizeof kInitials - 1;
  // The plain surnames go in first, unchecked and in table order, so they must already fit
  // kLeaderNameLength, and there should be no more than kMaxLeaderNames of them, as nothing is
  // trimmed afterwards.
  std::vector<std::string> lines(n.surnames.begin(), n.surnames.end());
  // Taken from the table and not from lines, which grows in the loop; the count must stay fixed
  // for the division and remainder below to walk the families in rounds.
  const size_t families = n.surnames.size();
  // The test on families keeps an empty table from dividing by zero and returns no lines. The
  // counter i moves on even when a name is refused, so the next family gets its turn. The loop
  // ends only if some surname has at most 12 characters, because the initial, full stop and space
  // take three of the fifteen.
  for (size_t i = 0; families > 0 && lines.size() < size_t(kMaxLeaderNames); ++i) {
    // A family's lines differ in their initials: 7 * 40 + 1 steps leave each
    // round of the families on other letters.
    const char initial = kInitials[(i * 7 + i / families) % kInitialCount];
    // With 40 families, step 0 gives "A. Abdel-Aziz" for Egypt. Step 40 comes back to the same
    // family with (280 + 1) % 18 = 11, which is M, so the line reads "M. Abdel-Aziz".
    std::string name = std::string(1, initial) + ". " + n.surnames[i % families];
    // A name that is too long is skipped, not cut. "Tremblay-Ross" with an initial would take 16
    // characters, so it appears only as a plain surname and the Canadian loop runs one step longer
    // to reach a hundred.
    if (name.size() <= size_t(kLeaderNameLength)) lines.push_back(std::move(name));
  }
  return lines;
}

// Gives two files for each nation, names before ranks, in the order of the table.
std::vector<DataFile> LeaderNameFiles() {
  std::vector<DataFile> files;
  for (const NationNames& n : StarterNationNames()) {
    char names[64], ranks[64];
    // The number is padded to two digits, so nation 1 becomes "ldr01.dat" and nation 44
    // "ldr44.dat". The buffers have ample room for these paths.
    std::snprintf(names, sizeof names, "game data/names/ldr%02d.dat", n.nation);
    std::snprintf(ranks, sizeof ranks, "game data/ranks/rnk%02d.dat", n.nation);
    const std::vector<std::string> lines = LeaderNameLines(n);
    // Holds pointers into the strings of lines, not copies. So lines must stay alive and unchanged
    // until EncodeLines has copied the text.
    std::vector<const char*> texts;
    for (const std::string& line : lines) texts.push_back(line.c_str());
    files.push_back({names, EncodeLines(texts)});
    // The two pointers mark the start and the end of the fixed array, so exactly kRankCount titles
    // are written, rank 0 on the first line.
    files.push_back({ranks, EncodeLines(std::vector<const char*>(n.ranks, n.ranks + kRankCount))});
  }
  return files;
}
