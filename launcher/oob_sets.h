// The file work of the order-of-battle set manager: which files a folder
// holds as a set, and the copy of a set into the game's order-of-battle
// folder. Files are copied unread; the game's readers check each file.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "launcher/messages.h"

// Real paths of the game folder's "game data/oobs" (where the game reads the
// files), of its factory set "default oobs" and of "custom oobs", the start
// folder of the set picker.
std::string OobDestinationFolder();
std::string DefaultOobFolder();
std::string CustomOobFolder();

// The names (without folder) of the regular files in the folder (a real
// path, which may lie outside the game folder) matching "obat*.obf" without
// regard to letter case, sorted as the manager's list shows them: letter
// case ignored. Folders, hidden files and names holding a backslash (which
// the game's paths would read as a folder) are left out; a missing folder
// lists nothing.
std::vector<std::string> ListOobSet(const std::string& folder);

// Copies the file at the real path sourcePath over the game path
// destGamePath: the bytes go to a new file renamed over the old one, so a
// copy that fails keeps the old file whole. A target named in other letter
// case than an existing file replaces that file.
bool CopyOobFile(const std::string& sourcePath, const std::string& destGamePath);

struct OobCopyReport {
  int copied = 0;
  // One "Error copying ..." per file that failed, then the summary.
  LauncherMessages messages;
};

// Copies every listed file of the source folder into the game's
// order-of-battle folder, calling beforeEach with the name about to be
// copied (the manager shows it). A failed file is reported and the copy
// goes on; files of the destination that the set does not hold stay.
OobCopyReport CopyOobSet(const std::string& sourceFolder, const std::vector<std::string>& names,
                         const std::function<void(const std::string&)>& beforeEach);
