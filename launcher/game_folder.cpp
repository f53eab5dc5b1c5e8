/*
 * Holds the game folder's path, hands it to the game path functions as their root, and tests
 * whether the launcher can write there.
 */
#include "launcher/game_folder.h"

#include <unistd.h>

#include <optional>

#include "platform/gamepath.h"

std::string gGameFolder;

void SetLauncherGameFolder(const std::string& folder) {
  // Trailing slashes go before the root is set: "/opt/game//" becomes "/opt/game".
  gGameFolder = folder;
  while (gGameFolder.size() > 1 && gGameFolder.back() == '/') gGameFolder.pop_back();
  SetGameFolderRoot(gGameFolder);
}

bool GameFolderWritable() {
  const std::optional<std::string> data = ResolveGamePath("game data");
  // An unresolved "game data" path counts as not writable, and data is tested before it is
  // dereferenced.
  return ::access(GameFolderRoot().c_str(), W_OK) == 0 && data && ::access(data->c_str(), W_OK) == 0;
}

std::vector<std::string> DirectoryWarningLines() {
  return {
      "The game folder, or its \"game data\" folder, cannot be written to:",
      gGameFolder,
      "",
      "The launcher cannot keep your settings there, and the game cannot keep its",
      "saved games, preferences and maps.",
      "",
      "Give your user the right to write to the game folder, or install the game",
      "again in a folder of your own, such as one below your home folder.",
  };
}
