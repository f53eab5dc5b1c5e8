// The launcher's game folder: the folder of its own program file. Every file
// it uses is a game path inside it; the launcher never changes its current
// folder.
#pragma once

#include <string>
#include <vector>

// Without a trailing separator (the root folder stays "/").
extern std::string gGameFolder;

// Sets gGameFolder and makes it the root of the game paths.
void SetLauncherGameFolder(const std::string& folder);

// Whether the launcher and the game can keep their files: the game folder
// and its "game data" folder both exist and may be written.
bool GameFolderWritable();

// The text of the warning shown at the first showing when they cannot, a
// line an entry.
std::vector<std::string> DirectoryWarningLines();
