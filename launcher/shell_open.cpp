/*
 * Keeps one program-wide opener and hands it each ShellExecute request.
 */
#include "launcher/shell_open.h"

#include <utility>

namespace {
ShellOpener gOpener;
}

void SetShellOpener(ShellOpener opener) { gOpener = std::move(opener); }

bool ShellExecute(const ShellRequest& request) { return gOpener && gOpener(request); }
