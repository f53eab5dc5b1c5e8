#include "scenutil/forms/scenutil_support.h"

#include <QFileDialog>
#include <QMessageBox>

ScenutilHooks& ScenHooks() {
  static ScenutilHooks hooks{
      [](QWidget* parent, const QString& text, const QString& title, ScenButtons buttons) {
        QMessageBox box(parent);
        box.setText(text);
        box.setWindowTitle(title);
        box.setStandardButtons(buttons == ScenButtons::Ok ? QMessageBox::Ok : QMessageBox::Ok | QMessageBox::Cancel);
        return box.exec() == QMessageBox::Ok ? kScenResultOk : kScenResultCancel;
      },
      [](QWidget* parent, const QString& caption, const QString& file, const QString& filter) {
        QFileDialog dialog(parent, caption, file, filter);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setDefaultSuffix("txt");
        dialog.selectFile(file);
        return dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty() ? dialog.selectedFiles().first()
                                                                                    : QString();
      }};
  return hooks;
}

int ScenMessage(QWidget* parent, const QString& text, const QString& title, ScenButtons buttons) {
  return ScenHooks().message(parent, text, title, buttons);
}
