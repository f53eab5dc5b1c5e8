// The order-of-battle set manager: lists the files of a set (the factory set
// at each showing, or the custom set picked) and copies them into the
// game's order-of-battle folder. It closes after every copy.
#pragma once

#include <QDialog>
#include <string>

class QLineEdit;
class QListWidget;
class QPushButton;

class TFormOOBManager : public QDialog {
  Q_OBJECT

 public:
  explicit TFormOOBManager(QWidget* parent);

  QPushButton* BitBtnRestore;
  QPushButton* BitBtn1;
  QPushButton* BitBtnInstall;
  QPushButton* BitBtnCancel;
  QLineEdit* EditSource;
  QListWidget* ListBoxFiles;

  const std::string& SourceFolder() const { return sourceFolder_; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void FormShow();
  void BitBtnCancelClick();
  void BitBtnInstallClick();
  void ActionRestoreDefaultOOBSExecute();
  void ActionSetFactoryDefaultsExecute();
  void ActionSelectFilesExecute();
  void ActionPickFolderExecute();
  void ActionCopyFilesExecute();
  // The factory set as the source, listed, with Install disabled.
  void ListFactorySet();

  std::string sourceFolder_;
};
