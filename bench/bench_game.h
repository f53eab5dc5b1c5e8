// What the benchmarks share: a copy of the starter game folder (written at
// build time) for the art and the orders of battle, the game's tables put
// back to their start before each benchmark sets up its own state, and a
// battle on a generated map with real units spread over it.
#pragma once

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "../tests/support/region_map.h"
#include "core/scenario_record.h"
#include "forces/oob_loading.h"
#include "forces/type_caches.h"
#include "forces/unit_creation.h"
#include "forces/unit_slots.h"
#include "core/unit_classes.h"
#include "game/game_tables.h"
#include "platform/gamepath.h"
#include "platform/window.h"
#include "saves/save_container.h"
#include "core/map_objects.h"
#include "forces/unit_pictures.h"
#include "shell/map_view.h"
#include "core/random.h"
#include "shell/screen.h"
#include "game/startup.h"
#include "shell/input_state.h"
#include "core/settings.h"
#include "game/startup_loading.h"
#include "shell/tables.h"
#include "shell/zoom_art.h"
#include "terrain/generator_state.h"
#include "core/hex_map.h"
#include "terrain/map_generator.h"

// The starter folder copied once a run under the system's temporary folder;
// the game's paths resolve inside it.
inline const std::filesystem::path& BenchGameFolder() {
  static const std::filesystem::path folder = [] {
    const auto path = std::filesystem::temp_directory_path() / ("varn-bench-" + std::to_string(::getpid()));
    std::filesystem::remove_all(path);
    std::filesystem::copy(VARN_STARTER_TEMPLATE, path, std::filesystem::copy_options::recursive);
    SetGameFolderRoot(path.string());
    std::strncpy(GameFolder, path.c_str(), sizeof GameFolder - 1);
    return path;
  }();
  return folder;
}

// SDL's drivers without a display or sound, unless the caller's
// environment names others: every benchmark runs headless by itself.
inline void BenchHeadlessDrivers() {
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
}

// SDL's headless window, opened once a run.
inline bool BenchWindow() {
  static const bool up = [] {
    BenchHeadlessDrivers();
    if (!StartWindowLayer(nullptr, "varn bench", 0, nullptr)) return false;
    WindowClassRec record;
    record.className = "varn bench";
    gMainWindow = CreateMainWindow(&record);
    return gMainWindow != nullptr;
  }();
  return up;
}

// The game started once a run over the starter folder in the 1280 by 1024
// layout, headless, with its memory pool, fonts, shapes and palette, as a
// player's game starts.
inline bool StartBenchGame() {
  static const bool up = [] {
    BenchGameFolder();
    if (!BenchWindow()) return false;
    gScreen = ScreenSizeRec{};
    gScreen.requestedWidth = 1280;
    gScreen.requestedHeight = 1024;
    gScreen.fullScreenClientWidth = 1920;
    gScreen.fullScreenClientHeight = 1080;
    SetVideoMode(0);
    GameStartup();
    return true;
  }();
  // The presentation benchmark sets modes of its own sizes; the game's
  // frames are shown through a texture of the game's layout.
  if (up) SetDisplayMode(gScreen.width, gScreen.height, 8, 1, 1);
  return up;
}

// Every table in play back to its start, and the map view as the game sets
// it up (which takes every place off the map).
inline void ResetBattleTables() {
  ResetGameTables();
  ResetMapView();
  FileAllUnitPlaces();
  ForgetLoadedOob();
}

// A battle of `units` units of the starter nations 12 and 11, side 0's
// first as the purchase makes them, each side's made from every unit type
// its file holds in turn and spread over the whole map in small groups, with
// their tags beside them.
inline void MakeBenchBattle(int units) {
  BenchGameFolder();
  ResetBattleTables();
  gScenario.Nation[0] = 12;
  gScenario.Nation[1] = 11;
  GenerateRegionMap(0, kMapColumns, kMapRows, 7);
  gScenario.CurrentTurn = 3;
  gScenario.TurnCount = 20;
  uint32_t seed = 99;
  auto next = [&seed](int n) {
    seed = seed * 1103515245u + 12345u;
    return static_cast<int>((seed >> 16) % static_cast<uint32_t>(n));
  };
  int slot[2] = {0, 0};
  int column = 1, row = 1;
  for (int made = 0; made < units; ++made) {
    const int side = made < units / 2 ? 0 : 1;
    // The next slot of the side's file that holds a unit type.
    LoadOobFile(gScenario.Nation[side]);
    do slot[side] = slot[side] % (kObatUnitSlots - 1) + 1;
    while (OobByte(ObatUnitColumns::kName, slot[side], kObatUnitSlots, kObatNameBytes) == 0);
    const int u = AllocUnitSlot(side);
    if (u < 0 || CreateUnit(u, slot[side], side, false) < 0) continue;
    SetUnitIcon(side, u);
    // Groups of a few units, each group a few hexes across.
    if (next(3) == 0) {
      column = 2 + next(kMapColumns - 4);
      row = 2 + next(kMapRows - 4);
    }
    SetObjectHex(u, column + next(3) - 1, row + next(3) - 1);
  }
  RecountUnits(-1);
  RebuildTypeCaches(false);
  RefreshIdTags();
}
