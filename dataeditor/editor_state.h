// The data editor's main window state without its widgets: which page is in
// front, the record each page shows, the folders, the settings file, the
// list of order-of-battle files and the opening of one, the record lists
// and the record steps of the Back and Fwd buttons. The open file's number,
// its tables, the nation and class names and the icon folders belong to
// oobfiles (CurrentOob, OobLoaded, OobFolder, NationNames, UnitClassArray,
// TransparentColour, GraphicsFolder, PicturesFolder).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "dataeditor/editor_messages.h"

// The page codes of ActivePage.
enum EditorPage : uint8_t {
  kWeaponsPage = 1,
  kUnitsPage = 2,
  kFormationsPage = 3,
  kLoadSavePage = 4,
  kInfoPage = 5,
};

constexpr int kLastWeapon = 249;
constexpr int kLastUnit = 999;
constexpr int kLastFormation = 999;

// Main window state; the start values are those of a window just created.
extern uint8_t ActivePage;         // kLoadSavePage
extern uint16_t CurrentWeapon;     // 1
extern uint16_t CurrentUnit;       // 1
// The formation shown, 1 at start. Named apart from the game's own current
// formation (a signed row of the orders map), which some test programs link
// beside the editor: one name, two types, would be two definitions of it.
extern uint16_t EditorCurrentFormation;
// The program's own folder, ending in "/"; the settings file and the help
// page lie in it.
extern std::string ProgramFolder;
// OobPresent[n]: file n (1..99) exists in OobFolder; entry 0 unused.
extern std::array<bool, 100> OobPresent;
// Hints as the settings file asks: shown at all, and after how long.
extern bool HintsOn;        // true
extern int32_t HintDelayMs;  // 3000 until the settings file is read

// Puts every table of the data editor back to its start value: the state
// above, the formation page's rule state, the transfer records and paste
// options, the find box's list and the dialogs' kept values (the oobfiles
// tables, paste buffers and folders are oobfiles' own).
void ResetEditorState();

// The settings file "TLZUV.ini" in ProgramFolder.
std::string DataEditorSettingsFile();
// Reads the settings file once at start: the nation and unit class names
// and the transparent colour (ReadEditorSettings), then "Hints" and, when
// it is 1, "HintDelay" (times 500 ms). A missing file leaves every default.
void readinifile();

// The game folder of a current folder: cut before its last component named
// "tolvane" (ignoring case), or the whole folder when there is none.
std::string EditorGameFolder(const std::string& currentFolder);
// Makes the game folder the root of game paths and sets OobFolder,
// PicturesFolder and GraphicsFolder below it; ProgramFolder (which may lie
// outside) is allowed as well.
void SetEditorFolders(const std::string& gameFolder, const std::string& programFolder);
// A folder the user chose (order-of-battle folder, Save As): game paths
// take it even outside the game folder.
void AllowChosenFolder(const std::string& folder);

// SetList: fills OobPresent for 1..99 and returns the file list, empty when
// no file exists, else 99 lines "obat07 - <nation>", missing files with
// " ? " in front; *selected is the line of the lowest file that exists.
std::vector<std::string> ObatListLines(int* selected);

// KobListBoxDblClick: opens the file of the selected line (index 0..98;
// -1 none). Messages for a missing or unreadable file; on success the
// tables, CurrentOob, the three record numbers (1) and OobLoaded change
// and *status is the status bar text.
struct OpenOutcome {
  bool opened = false;
  std::vector<EditorMessage> messages;
  std::string caption, status;
};
OpenOutcome OpenObatLine(int selectedIndex, const std::string& lineText);

// The record list of a page: "%3.3d  %s" for weapons 1..249, units or
// formations 1..999 (formation names trimmed first).
std::vector<std::string> RecordListLines(uint8_t page);
std::string RecordListLine(uint8_t page, int n);

// The current record number of a record page, and its last number.
uint16_t* CurrentRecordOf(uint8_t page);
int LastRecordOf(uint8_t page);
// The Back and Fwd steps: +1/+10 up to the last record, -1 above 1, -10
// only above 10.
int StepForward(int current, int last, int step);
int StepBack(int current, int step);
