// VarnMapEdit: the map editor. It takes no arguments and works in the
// current folder, which is the game folder; it runs the game's start-up with
// its own settings reader and, instead of the start menu, its main menu.
#include "mapeditor/main_menu.h"
#include "core/settings.h"
#include "game/startup.h"

int main() {
  gProgram = ProgramKind::MapEditor;
  gSettingsReader = SettingsReader::MapEditor;
  gMapEditorInit = StartMapEditor;
  gMapEditorMainMenu = EditorMainMenu;
  return WinMain(nullptr, nullptr, "", 1);
}
