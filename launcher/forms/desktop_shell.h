// The desktop's side of the launcher's starts: a program is started on its
// own, detached, with no arguments and in the request's working folder; a
// document, a page or a folder goes to the desktop's handler for local
// files.
#pragma once

void InstallDesktopShell();
