/*
 * Keeps a source folder and the list of its file names in step, and copies the listed files
 * through CopyOobSet. Showing the dialog or restoring points the source at DefaultOobFolder(),
 * while picking a file points it at that file's folder. Both ways fill the list through
 * ActionSelectFilesExecute. The copy takes its names from the list box and does not read the
 * folder again, so sourceFolder_ and the list must change together. A copy ends in accept(),
 * Cancel in reject().
 */
#include "launcher/forms/oob_manager.h"

#include <QApplication>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <vector>

#include "launcher/forms/dialogs.h"
#include "launcher/forms/form_parts.h"
#include "launcher/oob_sets.h"

TFormOOBManager::TFormOOBManager(QWidget* parent) : QDialog(parent) {
  setObjectName("FormOOBManager");
  setWindowTitle("OOB Manager");
  setFixedSize(462, 460);
  BitBtnRestore = MakeButton(this, "BitBtnRestore", "Restore Default OOBS",
                             "Restore the OOB set to the factory default", {10, 10, 215, 30});
  BitBtn1 = MakeButton(this, "BitBtn1", "Pick Custom OOB Set", "Select the custom OOB folder", {237, 10, 215, 30});
  BitBtnInstall = MakeButton(this, "BitBtnInstall", "Install",
                             "INSTALL the selected custom OOB set to the game OOB folder", {10, 48, 215, 30});
  BitBtnCancel = MakeButton(this, "BitBtnCancel", "Cancel", "Exit the OOB Manager", {237, 48, 215, 30});
  EditSource = new QLineEdit(this);
  EditSource->setObjectName("EditSource");
  EditSource->setReadOnly(true);
  QFont bold = EditSource->font();
  bold.setBold(true);
  EditSource->setFont(bold);
  EditSource->setGeometry(10, 92, 442, 26);
  ListBoxFiles = new QListWidget(this);
  ListBoxFiles->setObjectName("ListBoxFiles");
  ListBoxFiles->setGeometry(10, 124, 442, 326);
  // Five columns of names, filled top to bottom.
  ListBoxFiles->setFlow(QListView::TopToBottom);
  ListBoxFiles->setWrapping(true);
  ListBoxFiles->setResizeMode(QListView::Adjust);
  // The division gives cells 87 pixels wide, and five of them take 435 of the 438 pixels counted
  // here.
  ListBoxFiles->setGridSize(QSize((442 - 4) / 5, 18));
  // A name in capitals still fits its column.
  QFont names = ListBoxFiles->font();
  names.setPointSizeF(names.pointSizeF() * 0.9);
  ListBoxFiles->setFont(names);

  connect(BitBtnRestore, &QPushButton::clicked, this, [this] { ActionRestoreDefaultOOBSExecute(); });
  connect(BitBtn1, &QPushButton::clicked, this, [this] { ActionPickFolderExecute(); });
  connect(BitBtnInstall, &QPushButton::clicked, this, [this] { BitBtnInstallClick(); });
  connect(BitBtnCancel, &QPushButton::clicked, this, [this] { BitBtnCancelClick(); });
}

void TFormOOBManager::showEvent(QShowEvent* event) {
  // Runs before the base handler, so a custom folder picked at an earlier showing has already
  // given way to the factory set.
  FormShow();
  QDialog::showEvent(event);
}

void TFormOOBManager::ListFactorySet() {
  sourceFolder_ = DefaultOobFolder();
  ActionSelectFilesExecute();
  // The factory set is copied through Restore, which asks its own question; Install comes back
  // once a custom set is picked.
  BitBtnInstall->setEnabled(false);
}

void TFormOOBManager::FormShow() { ListFactorySet(); }

void TFormOOBManager::BitBtnCancelClick() { reject(); }

void TFormOOBManager::ActionSelectFilesExecute() {
  ListBoxFiles->clear();
  const QString source = "Source Dir: " + PathText(sourceFolder_);
  EditSource->setText(source);
  EditSource->setCursorPosition(0);  // a long folder shows its start; the hint holds it all
  EditSource->setToolTip(source);
  for (const std::string& name : ListOobSet(sourceFolder_)) ListBoxFiles->addItem(PathText(name));
}

void TFormOOBManager::ActionPickFolderExecute() {
  const QString file = OpenFileName(this, "Select OOB Set", PathText(CustomOobFolder()), "OOB Files (*.obf)");
  // A cancelled pick keeps the list and the source folder as they were.
  if (file.isEmpty()) return;
  // The picked file only names the folder: "/sets/a.obf" gives "/sets", and that whole set is
  // listed, whichever file was chosen.
  sourceFolder_ = QFileInfo(file).absolutePath().toStdString();
  ActionSelectFilesExecute();
  BitBtnInstall->setEnabled(true);
}

void TFormOOBManager::BitBtnInstallClick() {
  if (ShowMessageBox(this, QMessageBox::Question, "Install", "Install these Custom OOBs?",
                     QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes)
    ActionCopyFilesExecute();
}

void TFormOOBManager::ActionRestoreDefaultOOBSExecute() {
  if (ShowMessageBox(this, QMessageBox::Question, "Restore", "Restore the default OOB set?",
                     QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes)
    ActionSetFactoryDefaultsExecute();
}

void TFormOOBManager::ActionSetFactoryDefaultsExecute() {
  // Must come before the copy, which works from sourceFolder_ and the list; otherwise a picked
  // custom set would be copied in place of the factory one.
  ListFactorySet();
  ActionCopyFilesExecute();
}

void TFormOOBManager::ActionCopyFilesExecute() {
  std::vector<std::string> names;
  for (int i = 0; i < ListBoxFiles->count(); ++i) names.push_back(ListBoxFiles->item(i)->text().toStdString());
  // The copy runs inside this call and holds up the event loop, so the callback handles pending
  // events itself to let each new file name be painted.
  const OobCopyReport report = CopyOobSet(sourceFolder_, names, [this](const std::string& name) {
    EditSource->setText("Copying File : " + PathText(name));
    QApplication::processEvents();
  });
  ShowMessages(this, report.messages);
  // Follows whatever the report holds, so an accepted dialog says that a copy was run, not how it
  // went.
  accept();
}
