// The launcher's start buttons: the game and the tools of this system, the
// manual and the data editor's help page, two folders of game files and the
// two pages of the web buttons, each a path inside the game folder. Programs
// are found by their fixed names without regard to letter case and start
// with no arguments in the game folder (the game and the data editor take
// their game folder from it).
#pragma once

#include "launcher/messages.h"

enum StartId {
  kStartPlay,
  kStartMapEditor,
  kStartTolvane,
  kStartCostCalculator,
  kStartPlotwick,
  kStartMarchwick,
  kStartPbemFolder,
  kStartTournamentFolder,
  kStartGameGuide,
  kStartTolvaneHelp,
  kStartBrackleHome,
  kStartDiscussionGroup,
  kStartCount
};

// NotInstalled: the two programs from outside this system. What would sit at
// their paths is unknown to us, so their buttons stay disabled.
enum class StartKind { Program, Document, Folder, NotInstalled };

struct ProgramStartRec {
  const char* button;  // the button's object name
  const char* caption;
  const char* hint;  // "" for none
  const char* verb;
  StartKind kind;
  const char* target;   // game path
  bool closesLauncher;  // once the start succeeded
};

// Indexed by StartId.
extern const ProgramStartRec kProgramStarts[kStartCount];
extern const char* const kNotInstalledHint;  // "Not part of this installation"

// Starts or opens the target. False, with the message that it could not be
// started (or opened), when the target is missing from the game folder, is
// not of its kind, or the desktop refused it.
bool StartTarget(StartId id, LauncherMessages& messages);
