/*
 * Sends the launcher's questions and notices through two process-wide handlers, and opens real Qt
 * dialogs while a handler is empty. The desktop dialogs are modal, so callers get the answer as a
 * plain return value.
 */
#include "launcher/forms/dialogs.h"

#include <QFileDialog>
#include <utility>

namespace {

MessageBoxHandler gMessageBox;
OpenFileHandler gOpenFile;

QMessageBox::StandardButton DesktopMessageBox(QWidget* parent, QMessageBox::Icon icon, const QString& caption,
                                              const QString& text, QMessageBox::StandardButtons buttons) {
  QMessageBox box(icon, caption, text, buttons, parent);
  // exec gives an int; the cast holds because the box is filled with standard buttons only.
  return static_cast<QMessageBox::StandardButton>(box.exec());
}

QString DesktopOpenFile(QWidget* parent, const QString& title, const QString& folder, const QString& filter) {
  QFileDialog dialog(parent, title, folder, filter);
  dialog.setFileMode(QFileDialog::ExistingFile);
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  // A name typed without a suffix gets this one: "early" is looked up as "early.obf".
  dialog.setDefaultSuffix("obf");
  // Accepting with nothing selected counts as cancelling, so callers need just one test, for an
  // empty name.
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return dialog.selectedFiles().first();
}

}  // namespace

void SetMessageBoxHandler(MessageBoxHandler handler) { gMessageBox = std::move(handler); }
void SetOpenFileHandler(OpenFileHandler handler) { gOpenFile = std::move(handler); }

QMessageBox::StandardButton ShowMessageBox(QWidget* parent, QMessageBox::Icon icon, const QString& caption,
                                           const QString& text, QMessageBox::StandardButtons buttons) {
  return gMessageBox ? gMessageBox(parent, icon, caption, text, buttons)
                     : DesktopMessageBox(parent, icon, caption, text, buttons);
}

QString OpenFileName(QWidget* parent, const QString& title, const QString& folder, const QString& filter) {
  return gOpenFile ? gOpenFile(parent, title, folder, filter) : DesktopOpenFile(parent, title, folder, filter);
}

// The messages appear in list order, the desktop's next box opening when the last is closed.
void ShowMessages(QWidget* parent, const LauncherMessages& messages) {
  for (const LauncherMessage& m : messages)
    ShowMessageBox(parent, m.kind == MessageKind::Error ? QMessageBox::Critical : QMessageBox::Information,
                   PathText(m.caption), PathText(m.text), QMessageBox::Ok);
}
