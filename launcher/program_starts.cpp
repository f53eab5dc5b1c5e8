/*
 * Turns a start button's id into a request to the shell. StartTarget looks the id up in
 * kProgramStarts, resolves the row's game path to a real one, checks with OfItsKind what lies
 * there and hands the request to ShellExecute. The table is indexed by StartId, so its rows must
 * stay in the enum's order. Callers get a bool, plus a message for a failed start; acting on
 * closesLauncher is left to them.
 */
#include "launcher/program_starts.h"

#include <sys/stat.h>

#include <optional>
#include <string>

#include "launcher/ini_file.h"
#include "launcher/shell_open.h"
#include "platform/gamepath.h"

const char* const kNotInstalledHint = "Not part of this installation";

// The web buttons open pages of the game folder named here, never an
// address taken from a file.
const ProgramStartRec kProgramStarts[kStartCount] = {
    {"SpeedButtonPlay", "Play WinQXZUV", "", "open", StartKind::Program, "winQXZUV", true},
    {"SpeedButtonMapEditor", "Extended Map Editor", "", "open", StartKind::Program, "VarnMapEdit", false},
    {"SpeedButtonTolvane", "Tolvane OOB Editor", "", "open", StartKind::Program, "tolvane/tolvanezuv", false},
    {"SpeedButtonmapviewer", "OOB Cost Calculator Utility", "", "open", StartKind::NotInstalled, "", false},
    {"SpeedButton8", "Plotwick Scenario Utility", "", "open", StartKind::Program, "PlotwickZUV", false},
    {"SpeedButton9", "Marchwick Campaign Utility", "", "open", StartKind::NotInstalled, "", false},
    {"SpeedButton5", "PBEM Games", "Open the PBEM Games directory with Windows Explorer", "explore", StartKind::Folder,
     "PBEM Games", false},
    {"SpeedButton6", "Tournament Games", "Open the Tournament Games directory with Windows Explorer.", "explore",
     StartKind::Folder, "Tournaments", false},
    {"SpeedButtonGG", "Game Manual", "Read the Game Guide (User Manual) ", "open", StartKind::Document,
     "game notes/qxzuvguide.htm", false},
    {"SpeedButtonTolvaneHelp", "Tolvane Help", "Read Tolvane's Help", "open", StartKind::Document,
     "tolvane/tlzuvhelp.htm", false},
    {"SpeedButton1", "Brackle Games WinQXZUV Page", "", "open", StartKind::Document, "game notes/winqxzuv_page.htm",
     false},
    {"SpeedButton3", "Discussion Group", "", "open", StartKind::Document, "game notes/discussion_group.htm", false},
};

namespace {

bool OfItsKind(const std::string& path, StartKind kind) {
  struct stat st {};
  // stat follows symbolic links, so a link counts as what it points to, and a dangling one fails
  // here.
  if (::stat(path.c_str(), &st) != 0) return false;
  return kind == StartKind::Folder ? S_ISDIR(st.st_mode) : S_ISREG(st.st_mode);
}

ShellTarget ShellKind(StartKind kind) {
  switch (kind) {
    case StartKind::Program:
      return ShellTarget::Program;
    case StartKind::Folder:
      return ShellTarget::Folder;
    // Only documents get here, since StartTarget turns NotInstalled away before it builds a
    // request.
    default:
      return ShellTarget::Document;
  }
}

}  // namespace

bool StartTarget(StartId id, LauncherMessages& messages) {
  const ProgramStartRec& start = kProgramStarts[id];
  // These rows have an empty target, so there is no path to try or to name in a message.
  if (start.kind == StartKind::NotInstalled) return false;
  const std::optional<std::string> real = ResolveGamePath(start.target);
  // When nothing resolves, the plainly joined path serves just for the error text.
  const std::string path = real.value_or(GameFolderRoot() + "/" + start.target);
  const bool program = start.kind == StartKind::Program;
  ShellRequest request{start.verb, ShellKind(start.kind), path, program ? GameFolderRoot() : std::string()};
  // The tests run left to right, so the shell is asked only for a target that resolved and is of
  // the right kind.
  if (real && OfItsKind(path, start.kind) && ShellExecute(request)) return true;
  AddMessage(messages,
             {MessageKind::Error, kLauncherErrorCaption, (program ? "Could not start " : "Could not open ") + path});
  return false;
}
