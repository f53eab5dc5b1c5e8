/*
 * Keeps the data editor's shared state and the logic behind its main form: folders, settings, the
 * obat list, opening an obat and stepping through records. SetEditorFolders has to run before the
 * settings are read or an obat is listed, because the paths are built from the folders it sets.
 * ObatListLines and OpenObatLine share one numbering, list index plus one being the obat number.
 * Opening an obat puts the current weapon, unit and formation back to 1.
 */
#include "dataeditor/editor_state.h"

#include <cstdio>

#include "dataeditor/formation_page.h"
#include "dataeditor/paste_dialog.h"
#include "dataeditor/picture_browser.h"
#include "dataeditor/record_commands.h"
#include "dataeditor/small_dialogs.h"
#include "oobfiles/editor_lookups.h"
#include "oobfiles/icon_choice.h"
#include "oobfiles/obat_image.h"
#include "platform/gamepath.h"
#include "platform/profile.h"

uint8_t ActivePage = kLoadSavePage;
uint16_t CurrentWeapon = 1;
uint16_t CurrentUnit = 1;
uint16_t EditorCurrentFormation = 1;
std::string ProgramFolder;
std::array<bool, 100> OobPresent{};
bool HintsOn = true;
int32_t HintDelayMs = 3000;

// Leaves the folders, CurrentOob and OobLoaded alone.
void ResetEditorState() {
  ActivePage = kLoadSavePage;
  CurrentWeapon = CurrentUnit = EditorCurrentFormation = 1;
  OobPresent.fill(false);
  HintsOn = true;
  HintDelayMs = 3000;
  PageFormationType = 0;
  AllowSubFormations = SectionsOnly = false;
  UnitXferRecord = {};
  WeaponXferRecord = {};
  FormationXferRecord = {};
  PasteOptions = {};
  PasterKind = kWeaponBuffer;
  PasterMode = kPasteMode;
  FindHistory.clear();
  TablesAsSaved.clear();
  Browser = {};
  ColourDialog = {};
  DeleteDialog = {};
}

// Joined without a separator, relying on the trailing slash that SetEditorFolders gives
// ProgramFolder.
std::string DataEditorSettingsFile() { return ProgramFolder + "TLZUV.ini"; }

void readinifile() {
  const std::string path = DataEditorSettingsFile();
  ReadEditorSettings(path);
  // A missing key counts as 1 and turns hints on; any value other than 1 turns them off.
  HintsOn = GetPrivateProfileInt("Tolvane", "Hints", 1, path.c_str()) == 1;
  // The setting counts half seconds, so 6 gives 3000 ms and a missing key 500 ms. With hints off
  // the old delay stays.
  if (HintsOn) HintDelayMs = GetPrivateProfileInt("Tolvane", "HintDelay", 1, path.c_str()) * 500;
}

namespace {

// Compares the whole component, ignoring the case of ASCII letters; a longer name that merely
// begins the same way fails on its length.
bool IsTolvane(const std::string& component) {
  static const char kName[] = "tolvane";
  if (component.size() != sizeof kName - 1) return false;
  for (size_t i = 0; i < component.size(); ++i) {
    char c = component[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != kName[i]) return false;
  }
  return true;
}

// The size test keeps the root folder "/" from becoming empty.
std::string WithoutTrailingSlash(std::string folder) {
  while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
  return folder;
}

}  // namespace

// Returns the folder that contains the matching component, or the current folder when none
// matches. For "/games/Tolvane/data" the component starts at 7, so cut - 1 = 6 characters remain:
// "/games".
std::string EditorGameFolder(const std::string& currentFolder) {
  const std::string folder = WithoutTrailingSlash(currentFolder);
  // Components end at each "/"; the last one named "tolvane" wins.
  size_t cut = std::string::npos;
  size_t start = 0;
  // Runs one past the end so that the last component, which has no slash after it, is tested too.
  for (size_t i = 0; i <= folder.size(); ++i) {
    if (i == folder.size() || folder[i] == '/') {
      if (i > start && IsTolvane(folder.substr(start, i - start))) cut = start;
      start = i + 1;
    }
  }
  if (cut == std::string::npos) return folder;
  return cut <= 1 ? std::string("/") : folder.substr(0, cut - 1);
}

void SetEditorFolders(const std::string& gameFolder, const std::string& programFolder) {
  SetGameFolderRoot(gameFolder);
  const std::string root = GameFolderRoot();
  // An empty base for the root keeps the paths below from starting with two slashes.
  const std::string base = root == "/" ? "" : root;
  OobFolder = base + "/game data/oobs";
  PicturesFolder = base + "/game data/pictures";
  GraphicsFolder = base + "/game data/graphics";
  ProgramFolder = programFolder;
  if (!ProgramFolder.empty() && ProgramFolder.back() != '/') ProgramFolder += '/';
  AllowFolderOutsideRoot(ProgramFolder);
}

void AllowChosenFolder(const std::string& folder) { AllowFolderOutsideRoot(folder); }

std::vector<std::string> ObatListLines(int* selected) {
  bool any = false;
  // Assigns each flag and gathers them in the same step; all 99 are refreshed even when the list
  // then comes back empty.
  for (int n = 1; n <= 99; ++n) any |= OobPresent[n] = ObatExists(n);
  *selected = -1;
  std::vector<std::string> lines;
  if (!any) return lines;
  for (int n = 1; n <= 99; ++n) {
    char head[16];
    std::snprintf(head, sizeof head, "obat%02d - ", n);
    // Absent obats keep their line, marked with a question mark, since OpenObatLine works out the
    // number from the line's position.
    lines.push_back((OobPresent[n] ? "" : " ? ") + std::string(head) + NationName(static_cast<int16_t>(n)));
    if (OobPresent[n] && *selected < 0) *selected = n - 1;
  }
  return lines;
}

OpenOutcome OpenObatLine(int selectedIndex, const std::string& lineText) {
  OpenOutcome out;
  if (selectedIndex < 0) return out;
  // Indexes 0..98 stand for obats 1..99; anything above becomes 9999, a number no list line has.
  const int n = selectedIndex <= 98 ? selectedIndex + 1 : 9999;
  if (!ObatExists(n)) {
    out.messages.push_back({MessageKind::Error, "File Not Found", "Try changing your current directory !"});
    return out;
  }
  ObatMessage m;
  const int failed = LoadObat(n, &m);
  // A load can succeed and still bring a message, which is then shown as a warning while opening
  // goes on.
  if (!m.caption.empty())
    out.messages.push_back({failed ? MessageKind::Error : MessageKind::Warning, m.caption, m.text});
  // Leaving here keeps CurrentOob and the current record numbers as they were.
  if (failed) return out;
  CurrentOob = static_cast<uint16_t>(n);
  out.opened = true;
  out.caption = "Tolvane for WinZUV : - " + lineText;
  CurrentWeapon = CurrentUnit = EditorCurrentFormation = 1;
  out.status = "Loaded " + OobFolder + "/" + lineText;
  OobLoaded = true;
  NoteTablesAsSaved();
  return out;
}

// Any page other than weapons and units is read as formations. The number is padded to three
// digits, so record 7 starts with "007".
std::string RecordListLine(uint8_t page, int n) {
  std::string name;
  if (page == kWeaponsPage) name = OobWeapons[n].name;
  else if (page == kUnitsPage) name = OobUnits[n].name;
  else name = TrimName(OobFormations[n].name);
  char head[16];
  std::snprintf(head, sizeof head, "%3.3d  ", n);
  return head + name;
}

std::vector<std::string> RecordListLines(uint8_t page) {
  std::vector<std::string> lines;
  const int last = LastRecordOf(page);
  for (int n = 1; n <= last; ++n) lines.push_back(RecordListLine(page, n));
  return lines;
}

// Gives the variable itself, so a caller can move the page's current record through it; null for a
// page without records.
uint16_t* CurrentRecordOf(uint8_t page) {
  switch (page) {
    case kWeaponsPage: return &CurrentWeapon;
    case kUnitsPage: return &CurrentUnit;
    case kFormationsPage: return &EditorCurrentFormation;
    default: return nullptr;
  }
}

// Formations share the limit of the units.
int LastRecordOf(uint8_t page) { return page == kWeaponsPage ? kLastWeapon : kLastUnit; }

// Stops at the last record: from 95 by 10 with last 100 gives 100.
int StepForward(int current, int last, int step) { return current + step > last ? last : current + step; }

// Unlike StepForward, a step that would go below 1 is not taken at all: by 10, 11 goes to 1 but 10
// stays at 10.
int StepBack(int current, int step) { return current > step ? current - step : current; }
