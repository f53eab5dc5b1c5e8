// Writes the starter game folder: every folder the programs read or write and
// the data files made from our own sources.
#pragma once

#include <string>

// Files the player may have changed (the shared settings file) are written
// only when missing; the data files are written anew. False with a message
// when a folder or file cannot be made.
bool WriteStarterFolder(const std::string& root, std::string* error);

// The folders of a game folder, in the spelling the programs' readers are
// given first.
extern const char* const kStarterFolders[];
