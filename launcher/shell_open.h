// The launcher's one way of starting anything: the shell's "open" of a
// program, a document or a local page, and "explore" of a folder. A request
// names one local file or folder by its real path; a program is started
// directly, with no arguments and in the working folder given, so nothing
// of a request ever reaches a command interpreter.
#pragma once

#include <functional>
#include <string>

enum class ShellTarget { Program, Document, Folder };

struct ShellRequest {
  std::string verb;  // "open", or "explore" for a folder
  ShellTarget kind;
  std::string path;
  std::string workingFolder;  // where a program starts; empty for the rest
  bool operator==(const ShellRequest&) const = default;
};

// Carries a request out on the desktop; false when it could not. The forms
// install the desktop's opener at program start, tests a recorder.
using ShellOpener = std::function<bool(const ShellRequest&)>;
void SetShellOpener(ShellOpener opener);

// False when no opener is installed or the opener failed.
bool ShellExecute(const ShellRequest& request);
