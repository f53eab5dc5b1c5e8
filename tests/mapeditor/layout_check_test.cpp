// The layout check of the map editor program's screens, at 640, 800, 1024
// and 1280 pixels wide: its main menu, its map edit screen and what they
// open, driven in this process as the game's screens are (see
// tests/layout/layout_check_test.cpp); the pictures stay in
// build/test/layout-check/.
#include <gtest/gtest.h>

#include "../support/headless_game.h"
#include "../support/layout_driver.h"
#include "mapeditor/edit_loop.h"
#include "mapeditor/main_menu.h"
#include "screens/nation_pick.h"
#include "mapeditor/tables.h"
#include "core/settings.h"
#include "game/startup.h"

namespace {

using D = LayoutDriver;

void MainMenuCase() {
  D::Stop();
  D::Press(kEditorMenuEditMap);
  D::Stop("edit");
  D::Press(kEscapeId);
  D::Press(kEditorMenuPreferences);
  D::Stop("preferences");
  D::Press(kEscapeId);
  D::Press(kEditorMenuExit);
  EditorMainMenu();
}

// The edit screen opened from the main menu, what `queue` queues done in
// it, then the edit screen and the editor left.
void InEditScreen(void (*queue)()) {
  D::Press(kEditorMenuEditMap);
  queue();
  D::Press(kEscapeId);
  D::Press(kEditorMenuExit);
  EditorMainMenu();
}

// The selection panel as a selection is made and copied.
void SelectionCase() {
  InEditScreen([] {
    D::Press(kEditorSelect);
    D::Stop();
    D::Press(kEditorAll);
    D::Stop("all");
    D::Press(kEditorCopy);
    D::Stop("copied");
  });
}

// A screen of its own opened from the edit screen, left with Esc, and the
// edit screen drawn again over it: the map generator, the list of maps.
void OwnScreenCase(int id) {
  D::Press(id);
  D::Stop();
  D::Press(kEscapeId);
  D::Stop("back");
}
void GeneratorCase() {
  InEditScreen([] { OwnScreenCase(kEditorMapGen); });
}
void LoadMapCase() {
  InEditScreen([] { OwnScreenCase(kEditorLoadMap); });
}

void NationPickCase() {
  D::Press(kEditorMenuNation1);
  D::Stop();
  D::Press(kNationPickExit);
  D::Press(kEditorMenuExit);
  EditorMainMenu();
}

const LayoutScreenCase kScreens[] = {
    {"editor-main-menu", MainMenuCase},
    {"editor-selection", SelectionCase},
    {"editor-generator", GeneratorCase},
    {"editor-load-map", LoadMapCase},
    {"editor-nation-pick", NationPickCase},
};

struct EditorLayoutCheck : ::testing::TestWithParam<std::tuple<LayoutScreenCase, int>> {};

TEST_P(EditorLayoutCheck, NothingOverlapsOrLeavesItsPlace) {
  // The editor's own start: its settings reader and its start step.
  gProgram = ProgramKind::MapEditor;
  gSettingsReader = SettingsReader::MapEditor;
  gMapEditorInit = StartMapEditor;
  HeadlessGame game;
  ASSERT_NO_FATAL_FAILURE(game.Start("editor layout check", true));
  ResetMapEditorTables();
  StartMapEditor();
  CheckLayoutOf(std::get<0>(GetParam()), std::get<1>(GetParam()));
  gProgram = ProgramKind::Game;
  gSettingsReader = SettingsReader::Game;
  gMapEditorInit = nullptr;
}

INSTANTIATE_TEST_SUITE_P(Screens, EditorLayoutCheck,
                         ::testing::Combine(::testing::ValuesIn(kScreens), ::testing::ValuesIn(kLayoutWidths)),
                         LayoutCaseName);

}  // namespace
