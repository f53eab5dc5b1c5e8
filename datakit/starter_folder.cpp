/*
 * Fills a game folder in one pass: the directories first, then settings, palette, colour cycles,
 * the files made in memory, the orders of battle and last the pick lists. A step that fails sets
 * the message and returns false, which ends the chain; what earlier steps wrote stays on disk.
 * Most steps hand whole byte vectors to WriteBytes, while the settings go through the profile
 * functions and the orders of battle through SaveObat. Those two work on paths relative to the
 * root given to SetGameFolderRoot, so that call must come before them.
 */
#include "datakit/starter_folder.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <vector>

#include "datakit/campaign_texts.h"
#include "datakit/closing_quotes.h"
#include "datakit/editor_settings.h"
#include "datakit/effects_art.h"
#include "datakit/font_writer.h"
#include "datakit/help_texts.h"
#include "datakit/interface_shapes.h"
#include "datakit/launcher_art.h"
#include "datakit/launcher_pages.h"
#include "datakit/lbm_writer.h"
#include "datakit/outcome_texts.h"
#include "datakit/leader_names.h"
#include "datakit/palette_design.h"
#include "datakit/terrain_art.h"
#include "datakit/sound_synth.h"
#include "datakit/splash_picture.h"
#include "datakit/start_menu_art.h"
#include "datakit/starter_oobs.h"
#include "datakit/starter_picklists.h"
#include "datakit/screen_art.h"
#include "datakit/preference_art.h"
#include "datakit/type_pictures.h"
#include "datakit/unit_art.h"
#include "platform/gamepath.h"
#include "platform/profile.h"

namespace fs = std::filesystem;

// The loop in WriteStarterFolder stops at the closing nullptr, so new entries go before it.
// WriteBytes makes no directories: a folder that a data file goes into has to be listed here.
const char* const kStarterFolders[] = {
    "game data",
    "game data/fonts",
    "game data/graphics",
    "game data/pictures",
    "game data/pictures/interface",
    "game data/sounds",
    "game data/text",
    "game data/oobs",
    "game data/oobs/default oobs",
    "game data/oobs/custom oobs",
    "game data/names",
    "game data/ranks",
    "game data/picklists",
    "saved games",
    "PBEM Games",
    "Tournaments",
    "scenarios",
    "maps",
    "campaigns",
    "tolvane",
    "game notes",
    nullptr,
};

namespace {

// The bytes go to a second file that is then renamed over the target, so when opening or writing
// is seen to fail, the existing file is still as it was. The target's folder must exist.
bool WriteBytes(const fs::path& path, const std::vector<uint8_t>& bytes, std::string* error) {
  fs::path temp = path;
  // += appends to the file name where / would add a path part: cycle.dat becomes cycle.dat.new in
  // the same folder, which keeps the rename within one file system.
  temp += ".new";
  {
    // The enclosing block closes the stream before the rename, since Windows will not rename a
    // file that is open for writing this way. Binary mode keeps line ends as the caller gave them.
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out) {
      *error = "cannot write " + path.string();
      return false;
    }
  }
  std::error_code ec;
  // With the error_code form a failure comes back in ec instead of as an exception, and an
  // existing target is replaced.
  fs::rename(temp, path, ec);
  if (ec) {
    *error = "cannot write " + path.string() + ": " + ec.message();
    return false;
  }
  return true;
}

// The launcher's "Reset Default Settings" values, so a new game folder starts
// as a reset one does.
struct SettingValue {
  const char* section;
  const char* key;
  const char* value;
};
// The values are text because the profile functions write strings. Nations 12 and 11 are both in
// kStarterNations and kPickListNations, so the same run also makes their orders of battle and pick
// lists.
constexpr SettingValue kResetSettings[] = {
    {"Screen", "ShowIntro", "1"},          {"Screen", "LaunchInFullScreen", "1"},
    {"Screen", "ScreenWidth", "800"},      {"Screen", "UseDXInWindows", "1"},
    {"game", "QXVPlayer0", "12"},          {"game", "QXVPlayer1", "11"},
    {"game", "QXVScenarioMonth", "6"},     {"game", "QXVScenarioYear", "67"},
    {"game", "ScrollSensitivity", "12"},   {"game", "ScrollSpeed", "250"},
    {"game", "QXVShowIDNos", "0"},         {"game", "QXVRangeCode", "1"},
    {"game", "QXVShotgunpercent", "50"},   {"game", "QXVInterfaceClick", "1"},
    {"game", "AIAdjustPercent", "100"},    {"graphics", "Graphdelay", "40"},
    {"graphics", "UnitMoveDelay", "50"},
};

// A settings file that exists is left entirely alone, even if some of the keys above are absent
// from it.
bool WriteSettings(const fs::path& root, std::string* error) {
  fs::path ini = root / "game data" / "Varngame.ini";
  if (fs::exists(ini)) return true;
  // The profile functions work on game paths inside the game folder.
  SetGameFolderRoot(fs::absolute(root).string());
  // The path given here is relative to the root set above, and must name the same file as ini,
  // which the existence test uses.
  for (const SettingValue& s : kResetSettings)
    if (!WritePrivateProfileString(s.section, s.key, s.value, "\\game data\\Varngame.ini")) {
      *error = "cannot write " + ini.string();
      return false;
    }
  return true;
}

// The palette picture: its colour map is what the game reads; the body shows
// the 256 colours as a 16 by 16 swatch.
bool WritePalette(const fs::path& root, std::string* error) {
  uint8_t palette[768];
  BuildGamePalette(palette);
  std::vector<uint8_t> swatch(16 * 16);
  // Pixel i has colour i, so the first row shows 0 to 15, the second starts at 16, and each
  // palette entry appears once.
  for (int i = 0; i < 256; ++i) swatch[i] = static_cast<uint8_t>(i);
  return WriteBytes(root / "game data" / "pictures" / "interface" / "palette.lbm",
                    EncodePbm(16, 16, swatch.data(), palette), error);
}

// In each line the third number is the length of the range given by the first two, both ends
// included: 240 to 243 is 4 colours, 120 to 127 is 8. A changed range needs its count changed too.
bool WriteCycleRanges(const fs::path& root, std::string* error) {
  const char* text =
      "240 243 4 0\n244 249 6 0\n250 255 6 0\n112 116 5 0\n224 228 5 0\n"
      "117 119 3 0\n229 231 3 0\n120 127 8 0\n232 239 8 0\n";
  std::string s(text);
  return WriteBytes(root / "game data" / "cycle.dat", std::vector<uint8_t>(s.begin(), s.end()), error);
}

// The fonts, the interface shapes, the start menu's title picture, the
// terrain tile sets of every zoom level, the shot effects, the splash
// picture, the leader names and ranks, the sounds, the closing quotes, the
// launcher's tab pictures and the pages it opens: files made whole in memory
// from our own tables and drawings.
bool WriteMadeFiles(const fs::path& root, std::string* error) {
  // Everything is collected before the first write, so a maker that fails leaves none of this
  // step's files on disk.
  std::vector<DataFile> files;
  if (!StarterFontFiles(&files, error)) return false;
  DataFile splash;
  if (!SplashPictureFile(&splash, error)) return false;
  files.push_back(std::move(splash));
  DataFile title;
  if (!StartMenuArtFile(&title, error)) return false;
  files.push_back(std::move(title));
  for (DataFile& f : InterfaceShapeFiles()) files.push_back(std::move(f));
  for (DataFile& f : TerrainArtFiles()) files.push_back(std::move(f));
  for (DataFile& f : ScaledTerrainArtFiles()) files.push_back(std::move(f));
  for (DataFile& f : EffectsArtFiles()) files.push_back(std::move(f));
  for (DataFile& f : LeaderNameFiles()) files.push_back(std::move(f));
  for (DataFile& f : SoundFiles()) files.push_back(std::move(f));
  for (DataFile& f : UnitIconFiles()) files.push_back(std::move(f));
  for (DataFile& f : ScreenArtFiles()) files.push_back(std::move(f));
  for (DataFile& f : PreferenceArtFiles()) files.push_back(std::move(f));
  for (DataFile& f : UnitNoteFiles()) files.push_back(std::move(f));
  files.push_back(EditorSettingsFile());
  for (DataFile& f : HelpTextFiles()) files.push_back(std::move(f));
  for (DataFile& f : OutcomeTextFiles()) files.push_back(std::move(f));
  for (DataFile& f : CampaignTextFiles()) files.push_back(std::move(f));
  for (DataFile& f : ClosingQuoteFiles()) files.push_back(std::move(f));
  std::vector<DataFile> tabPictures = TabPictureFiles();
  // TabPictureFiles has no error argument; an empty result is its sign of failure, so it is held
  // in a variable and tested before the pictures are moved out.
  if (tabPictures.empty()) {
    *error = "cannot encode the launcher's tab pictures";
    return false;
  }
  for (DataFile& f : tabPictures) files.push_back(std::move(f));
  for (DataFile& f : LauncherPageFiles()) files.push_back(std::move(f));
  for (const DataFile& f : files)
    if (!WriteBytes(root / f.path, f.bytes, error)) return false;
  return true;
}

// The orders of battle from the source tables, then the icon files of the
// type pictures and a photo for every picture number their units use.
bool WriteOrdersOfBattle(const fs::path& root, std::string* error) {
  // Needed again here, because WriteSettings returns before its own call when the settings file
  // already exists, and WriteStarterOobs saves to relative paths.
  SetGameFolderRoot(fs::absolute(root).string());
  std::vector<TypePicture> typePictures;
  // Read first, so a bad picture table stops the step before any order of battle is saved.
  // VARN_DATAKIT_SOURCES must be a string literal, as the next uses join it to "/oobs" at compile
  // time.
  if (!ReadTypePictures(VARN_DATAKIT_SOURCES, &typePictures, error)) return false;
  std::set<int> icons, pictures;
  if (!WriteStarterOobs(VARN_DATAKIT_SOURCES "/oobs", &icons, &pictures, error)) return false;
  std::set<int> drawn;
  for (const TypePicture& p : typePictures) drawn.insert(p.icon);
  // The icon numbers are known only once every nation has been built, so this check runs after the
  // order of battle files are saved.
  for (int icon : icons)
    if (!drawn.count(icon)) {
      *error = "no picture in oobs/pictures.csv for icon " + std::to_string(icon);
      return false;
    }
  for (const DataFile& f : TypeArtFiles(typePictures, pictures))
    if (!WriteBytes(root / f.path, f.bytes, error)) return false;
  return true;
}

// The computer purchase's pick lists, checked against the orders of battle.
bool WritePickLists(const fs::path& root, std::string* error) {
  // The lists are checked against orders of battle built afresh from the source tables, not
  // against the saved files. All of them must pass before one is written.
  std::vector<DataFile> files;
  if (!MakeStarterPickLists(VARN_DATAKIT_SOURCES "/picklists", VARN_DATAKIT_SOURCES "/oobs", &files, error))
    return false;
  for (const DataFile& f : files)
    if (!WriteBytes(root / f.path, f.bytes, error)) return false;
  return true;
}

}  // namespace

bool WriteStarterFolder(const std::string& rootText, std::string* error) {
  fs::path root(rootText);
  std::error_code ec;
  for (const char* const* f = kStarterFolders; *f; ++f) {
    // An existing folder makes this return false without setting ec, so ec is what gets tested and
    // a second run over the same folder works.
    fs::create_directories(root / *f, ec);
    if (ec) {
      *error = "cannot make the folder " + (root / *f).string() + ": " + ec.message();
      return false;
    }
  }
  return WriteSettings(root, error) && WritePalette(root, error) && WriteCycleRanges(root, error) &&
         WriteMadeFiles(root, error) && WriteOrdersOfBattle(root, error) &&
         WritePickLists(root, error);
}
