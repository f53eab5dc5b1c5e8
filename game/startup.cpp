#include "game/game_tables.h"
#include "game/startup.h"

#include <cstdio>
#include <cstring>
#include <exception>
#include <string>
#include <unistd.h>

#include "core/scenario_record.h"
#include "flow/start_menu.h"
#include "forces/oob_loading.h"
#include "location/location_picker.h"
#include "location/side_forces.h"
#include "saves/auto_save.h"
#include "platform/gamepath.h"
#include "platform/screensize.h"
#include "core/game_records.h"
#include "saves/pbem_store.h"
#include "saves/preferences.h"
#include "combat/opfire_filters.h"
#include "screens/tables.h"
#include "shell/cutscene.h"
#include "shell/info_line.h"
#include "shell/input_state.h"
#include "shell/map_view.h"
#include "shell/palette.h"
#include "core/rescache.h"
#include "shell/screen.h"
#include "core/settings.h"
#include "shell/sound.h"
#include "game/startup_loading.h"
#include "core/name_tables.h"
#include "shell/tables.h"
#include "core/hex_map.h"

void (*gMapEditorMainMenu)() = nullptr;
void (*gMapEditorInit)() = nullptr;
int32_t gLayerShutDown = 0;
uintptr_t gHeartbeatTimer = 0;

namespace {

constexpr uintptr_t kHeartbeatTimerId = 8;

const char* Title() {
  return gProgram == ProgramKind::MapEditor ? "The Varn Workshops Map Editor" : "The Varn WorkShop's WinQXZUV";
}

std::string InGameFolder(const char* path) { return std::string(GameFolder) + path; }

void HeartbeatTimerProc(void*, uint32_t, uintptr_t, uint32_t) {}

void LoadCursors() {
  if (gSettings.UseWindowsCrossHairIcon) {
    CursorHandles[1] = LoadSystemCursor(kCursorCross);
    return;
  }
  CursorHandles[1] = LoadCursorFile(InGameFolder("\\game data\\pictures\\interface\\Gunsight.cur").c_str(), 32, 32);
  CursorHandles[0] = LoadCursorFile(InGameFolder("\\game data\\pictures\\interface\\arrow.cur").c_str(), 32, 32);
  CursorHandles[2] = LoadCursorFile(InGameFolder("\\game data\\pictures\\interface\\hourglass.cur").c_str(), 32, 32);
}

// An exception that leaves the start menu ends the game as a normal return
// would, but leaves a trace of what happened.
void ReportEscapedException(const char* what) {
  std::string line = std::string("The start menu ended on an exception: ") + what + "\n";
  std::fputs(line.c_str(), stderr);
  DebugLog(line.c_str());
}

void RunGuarded(void (*screen)()) {
  try {
    screen();
  } catch (const std::exception& e) {
    ReportEscapedException(e.what());
  } catch (...) {
    ReportEscapedException("an unknown exception");
  }
}

}  // namespace

void DebugLog(const char* text) {
  if (!gSettings.FLAGDebugFileOn) return;
  if (FILE* f = OpenGameFile("debug.txt", "ab")) {
    std::fputs(text, f);
    std::fclose(f);
  }
}

int WinMain(void* instance, void*, const char*, int) {
  // Sound and video go through SDL, so there is no COM to initialise.
  if (!getcwd(GameFolder, sizeof GameFolder)) GameFolder[0] = 0;
  SetGameFolderRoot(GameFolder);
  GameSettings();
  gScreen.fullScreenClientWidth = GetSystemMetric(kMetricFullScreenWidth);
  gScreen.fullScreenClientHeight = GetSystemMetric(kMetricFullScreenHeight);
  gScreen.frameWidth = GetSystemMetric(kMetricFrameWidth);
  if (gSettings.DesktopMode > 0) GetDesktopSize(&gScreen.desktopWidth, &gScreen.desktopHeight);
  CursorHandles[0] = LoadSystemCursor(kCursorArrow);
  CursorHandles[2] = LoadSystemCursor(kCursorWait);
  LoadCursors();

  int width = gSettings.ScreenWidth, height = 480;
  setScreenSizes(width, height, gScreen.offsetX, gScreen.offsetY);
  gScreen.requestedWidth = width;
  gScreen.requestedHeight = height;
  gScreen.fullScreen = gSettings.LaunchInFullScreen;
  LayoutScreen();
  CreateScreenSurfaces();

  // Without a window there is no game: say so by the exit code as well as
  // in the window layer's message.
  if (!StartWindowLayer(instance, Title(), 0, OnWindowLayerExit)) return kNoWindowExitCode;
  WindowClassRec record;
  record.size = 48;
  record.style = 515;
  record.proc = MainWindowProc;
  record.instance = instance;
  record.icon = LoadIconFile(InGameFolder("\\game data\\pictures\\interface\\small.ico").c_str(), 32, 32);
  record.className = Title();
  gMainWindow = CreateMainWindow(&record);
  if (!gMainWindow) {
    std::fprintf(stderr, "The game's window could not be opened.\n");
    StopWindowLayer();
    return kNoWindowExitCode;
  }
  if (gProgram == ProgramKind::Game && gSettings.ShowIntro) PlayCutscene("game data\\pictures\\interface\\splash.jpg");
  SetWindowProcedure(MainWindowProc);
  ResetSoundChannels();
  RunGame();
  ShutDownProgram();
  return 0;
}

void RunGame() {
  SetLayerOption(3, 0);
  SetVideoMode(gSettings.LaunchInFullScreen);
  SetLayerOption(7, gSettings.UseDXInWindows ? 1 : 0);
  UpdateWindowLayer();
  InitGame();
  ServiceMessages();
  if (gProgram == ProgramKind::MapEditor) {
    StartHeartbeatTimer();
    if (gMapEditorMainMenu) gMapEditorMainMenu();
  } else {
    SleepMs(5);
    StartHeartbeatTimer();
    RunGuarded(StartMenu);
  }
  StopTimers();
  TearDownGame();
}

void StartGameData(bool pbemStore) {
  LoadOobFile(12);
  gScenario.Nation[0] = 12;
  gScenario.Nation[1] = 44;
  // The settings file decides these; they start off until it is read.
  gSettings.QXVRangeCode = 0;
  gSettings.QXVShowIDNos = 0;
  if (pbemStore) {
    // The record store is made once; an existing one is never rewritten here.
    if (FILE* f = OpenGameFile(kPbemStoreName, "r"))
      std::fclose(f);
    else
      CreatePbemStore();
    ResetStoreTimestamp();
  }
  ReadGameSettings();
}

void InitGameTables() {
  gSettingsReader = SettingsReader::ScenarioUtility;
  ResetGameTables();
  StartMemoryPool();
  ReadPreferences();
  WritePreferences();
  ReadLeaderNames();
  ReadRankNames();
  StartGameData(true);
}

void InitGame() {
  const bool game = gProgram == ProgramKind::Game;
  // Every table in play takes its start value (the extra block, the view
  // switches, the campaign and score fields, the map switches, the user
  // campaign...); the steps below set only what starts otherwise.
  ResetGameTables();
  if (gSettings.FLAGDebugFileOn) {
    if (FILE* f = OpenGameFile("debug.txt", "wb")) std::fclose(f);
  }
  if (game) ClearTextFile("PBEMPaths.txt");
  GameStartup();
  StartPaletteTimer();
  UpdateWindowLayer();

  gMaxX = gPref[kPrefMapWidth];
  gMaxY = gPref[kPrefMapHeight];
  if (gMaxX < 20 || gMaxX > 160) gMaxX = 160;
  if (gMaxY < 20 || gMaxY > 200) gMaxY = 200;
  ResetMapView();
  gScenario.Season = 1;
  ClearMap();
  if (game) {
    ClearSideUnits(0);
    ClearSideUnits(1);
    ResetAllOpFireFilters();
  } else {
    // The map editor keeps no forces and no op-fire filters; its location
    // pickers follow their own rules.
    SkipClearSideUnits(0);
    SkipClearSideUnits(1);
    MapEditorLocationRules = 1;
  }
  StartGameData(game);
  ReadCycleRanges();
  if (!game && gMapEditorInit) gMapEditorInit();
}

void OnWindowLayerExit() {
  // A close while a player gives his orders keeps them: the game goes into
  // the auto-save slot first, as at the start of every turn, so that the
  // next start resumes the turn where it was left instead of where it began.
  // (Password games write no auto-save; their turn is the hand-over file.)
  if (gProgram == ProgramKind::Game && OrdersScreenOpen) {
    OrdersScreenOpen = 0;
    AutoSaveGame();
  }
  if (!gLayerShutDown) ShutDownWindowLayer();
  std::exit(0);
}

void ShutDownWindowLayer() {
  if (gLayerShutDown) return;
  gLayerShutDown = 1;
  StopWindowLayer();
}

void StartHeartbeatTimer() {
  gHeartbeatTimer = SetWindowTimer(gMainWindow, kHeartbeatTimerId, 1000, HeartbeatTimerProc);
}

void StopTimers() {
  if (gHeartbeatTimer != 0) KillWindowTimer(gMainWindow, kHeartbeatTimerId);
  gHeartbeatTimer = 0;
}

void TearDownGame() {
  const RectRec& info = ScreenLayout[kLayoutInfoLine];
  SetInfoLinePane(info.x0, info.y0, info.x1, info.y1);
  StopPaletteTimer();
  FreeStartupResources();
  CloseResourceCache();
  FreeScreenSurfaces();
}

void ShutDownProgram() {
  StopAllSounds();
  ShutDownWindowLayer();
}
