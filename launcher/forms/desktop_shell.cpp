/*
 * Hands Qt's own success flag back for each request, so the caller learns whether the hand-over
 * worked, not how the started program ended.
 */
#include "launcher/forms/desktop_shell.h"

#include <QDesktopServices>
#include <QProcess>
#include <QUrl>

#include "launcher/forms/dialogs.h"
#include "launcher/shell_open.h"

void InstallDesktopShell() {
  SetShellOpener([](const ShellRequest& request) {
    if (request.kind == ShellTarget::Program)
      return QProcess::startDetached(PathText(request.path), {}, PathText(request.workingFolder));
    return QDesktopServices::openUrl(QUrl::fromLocalFile(PathText(request.path)));
  });
}
