/*
 * Drives the main window: one tab moves, copies and deletes scenario files between slots, the
 * other loads a slot into a table of units and writes the edits back. Unit data exists twice as
 * text, in report and in the table on screen; ShowReport copies one way and ReadReportBack the
 * other, so a missing or extra copy loses edits. The loaded scenario itself is in globals, with
 * gFixer.loadedSlot below 0 while none is loaded. Nation changes and renames go to that data,
 * after which report is filled again. The problem list and scan result windows are here too.
 */
#include "scenutil/forms/main_form.h"

#include <QApplication>
#include <QFile>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

#include "flow/tables.h"
#include "oobfiles/unit_names.h"
#include "platform/gamepath.h"
#include "saves/save_container.h"
#include "scenutil/forms/formation_editor_form.h"
#include "scenutil/forms/scenario_dialogs.h"
#include "scenutil/forms/scenutil_support.h"
#include "scenutil/forms/unit_change_forms.h"
#include "scenutil/slot_files.h"

namespace {

QTreeWidget* SlotList(QWidget* parent, const char* name, const QString& column) {
  auto* list = new QTreeWidget(parent);
  list->setObjectName(name);
  list->setColumnCount(1);
  list->setHeaderLabels({column});
  list->setRootIsDecorated(false);
  list->setEditTriggers(QAbstractItemView::NoEditTriggers);
  return list;
}

// The report's edits take the masks of their columns: the name at most 15
// characters, the nation two digits, the id tag three.
class ReportDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  // The column title picks the mask, so a limit follows its column when columns are moved. Cells
  // whose editor is not a line edit keep the default editor.
  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
    auto* edit = qobject_cast<QLineEdit*>(editor);
    const std::string mask = ReportEditMask(kReportTitles[index.column()]);
    if (edit && mask == "ccccccccccccccc;0; ") edit->setMaxLength(15);
    // In a Qt mask 0 is a digit that may be left out, while 9 would demand one, so a one-digit
    // nation such as 7 can be entered. The space after the semicolon is the blank character.
    if (edit && mask == "99;0; ") edit->setInputMask("00; ");
    if (edit && mask == "999;0; ") edit->setInputMask("000; ");
    return editor;
  }
};

}  // namespace

TFormListProblemUnits::TFormListProblemUnits(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName("TFormListProblemUnits");
  setWindowTitle("Problem Units List");
  resize(640, 420);
  MemoListProblem = new QPlainTextEdit(this);
  MemoListProblem->setObjectName("MemoListProblem");
  BitBtn2 = NamedButton(this, "BitBtn2", "Save", "save List To TXT file");
  BitBtn1 = NamedButton(this, "BitBtn1", "Close");
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(MemoListProblem);
  auto* row = new QHBoxLayout;
  row->addStretch();
  row->addWidget(BitBtn2);
  row->addWidget(BitBtn1);
  layout->addLayout(row);
  connect(BitBtn2, &QPushButton::clicked, this, [this] { BitBtn2Click(); });
  connect(BitBtn1, &QPushButton::clicked, this, &QWidget::close);
}

void TFormListProblemUnits::showEvent(QShowEvent* event) {
  FormShow();
  QWidget::showEvent(event);
}

// Builds the list afresh at each showing by calling lines, which the main form sets, so the text
// follows the report as it is then.
void TFormListProblemUnits::FormShow() {
  MemoListProblem->clear();
  if (!lines) return;
  for (const std::string& line : lines()) MemoListProblem->appendPlainText(Latin(line));
}

void TFormListProblemUnits::BitBtn2Click() {
  const QString path = ScenHooks().saveFile(this, "Save Results", "ProblemList", "Text Files (*.txt)");
  if (path.isEmpty()) return;
  std::vector<std::string> out;
  // Takes the text as it stands in the box, with the user's own changes. Empty lines are kept:
  // "a", an empty line and "b" give three entries.
  for (const QString& line : MemoListProblem->toPlainText().split('\n')) out.push_back(ToLatin(line));
  if (!WriteProblemList(ToLatin(path), out)) ScenMessage(this, "The list could not be written to " + path);
}

TFormScenErrorList::TFormScenErrorList(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName("TFormScenErrorList");
  setWindowTitle("Scenario Errors List");
  resize(520, 380);
  Memo1 = new QPlainTextEdit(this);
  Memo1->setObjectName("Memo1");
  (new QVBoxLayout(this))->addWidget(Memo1);
}

// Order matters: the tabs come first because the connections need their buttons, then the dialogs,
// then the lists and the empty report.
TFormScenutilMain::TFormScenutilMain() {
  setObjectName("TFormScenutilMain");
  setWindowTitle("Plotwick Scenario Utility for WinQXZUV V1.3");
  resize(1180, 720);
  PageControl1 = new QTabWidget(this);
  PageControl1->setObjectName("PageControl1");
  TabSheet1 = BuildRenumberTab();
  TabSheet2 = BuildFixerTab();
  PageControl1->addTab(TabSheet1, "Renumber");
  PageControl1->addTab(TabSheet2, "Scenario Fixer");
  PageControl1->setCurrentWidget(TabSheet2);
  (new QVBoxLayout(this))->addWidget(PageControl1);
  // Every other form is made once, here, and kept, so its controls keep
  // their state between showings.
  renationalise = new TFormRenationalise(this);
  renameUnits = new TFormScenRenameUnits(this);
  scenarioData = new TFormScenarioData(this);
  leaderRandom = new TFormLeaderRandom(this);
  // Made after renationalise and leaderRandom, because it copies those two pointers; the lambda
  // lets it update this form's rating cells without knowing this class.
  formEditor = new TFormFormeditor(this, renationalise, leaderRandom, [this] { RefreshRatings(); });
  searchIcon = new TFormSearchIcon(this, this);
  problemList = new TFormListProblemUnits(this);
  // Read when the window is shown, not now, so it uses the report and title loaded at that moment.
  problemList->lines = [this] { return ProblemListLines(report, ToLatin(LabelLoaded->text())); };
  cud = new TFormCUD(this, this);
  errorList = new TFormScenErrorList(this);
  connect(SpeedButtonEdit, &QPushButton::clicked, this, [this] { SpeedButtonEditClick(); });
  connect(SpeedButtonRename, &QPushButton::clicked, this, [this] { SpeedButtonRenameClick(); });
  connect(SpeedButtonScenariodata, &QPushButton::clicked, this, [this] { scenarioData->exec(); });
  connect(SpeedButtonScenFormationEdit, &QPushButton::clicked, this, [this] { formEditor->exec(); });
  connect(SpeedButtonIconSearch, &QPushButton::clicked, this, [this] {
    if (!searchIcon->isVisible()) searchIcon->show();
  });
  connect(SpeedButtonRandomLeaders, &QPushButton::clicked, this, [this] { SpeedButtonRandomLeadersClick(); });
  connect(SpeedButtonCUD, &QPushButton::clicked, this, [this] { ShowOrRaise(cud); });
  LabelProblem->hide();
  SpeedButtonproblemList->hide();
  // Alt+A and Alt+T act whatever control has the focus.
  qApp->installEventFilter(this);

  ListScenarioTitles();
  report = EmptyReport();
  SetReportHeaders();
  // No scenario is loaded yet: Save refuses a slot below 0, and Alt+T scans without asking.
  gFixer.loadedSlot = -1;
  ListScenarioSlots();
  EnableFixerButtons(false);
  ButtonTest->setEnabled(false);
  CentreOnScreen(this);
}

// Taken off before the base class destroys the child widgets, so events sent during that time no
// longer come here.
TFormScenutilMain::~TFormScenutilMain() { qApp->removeEventFilter(this); }

QWidget* TFormScenutilMain::BuildRenumberTab() {
  auto* tab = new QWidget;
  tab->setObjectName("TabSheet1");
  ListViewMoveSource = SlotList(tab, "ListViewMoveSource", "Scenarios");
  ListViewMoveTarget = SlotList(tab, "ListViewMoveTarget", "Target Slots");
  PanelSourceScenario = NamedLabel(tab, "PanelSourceScenario", "No source");
  PaneltargetSlot = NamedLabel(tab, "PaneltargetSlot", "No target");
  SpeedButtonDeleteScenario = NamedButton(tab, "SpeedButtonDeleteScenario", "Delete", "DELETE the selected scenario");
  QFont bold = SpeedButtonDeleteScenario->font();
  bold.setBold(true);
  SpeedButtonDeleteScenario->setFont(bold);
  SpeedButtonMoveScen = NamedButton(tab, "SpeedButtonMoveScen", "Move ->", "Move Scenario to new slot");
  SpeedButtonCopyScen = NamedButton(tab, "SpeedButtonCopyScen", "Copy ->", "Make a copy of the scenario in the selected lot");
  auto* grid = new QGridLayout(tab);
  grid->addWidget(PanelSourceScenario, 0, 0);
  grid->addWidget(PaneltargetSlot, 0, 2);
  grid->addWidget(ListViewMoveSource, 1, 0);
  auto* buttons = new QVBoxLayout;
  buttons->addStretch();
  buttons->addWidget(SpeedButtonMoveScen);
  buttons->addWidget(SpeedButtonCopyScen);
  buttons->addSpacing(30);
  buttons->addWidget(SpeedButtonDeleteScenario);
  buttons->addStretch();
  grid->addLayout(buttons, 1, 1);
  grid->addWidget(ListViewMoveTarget, 1, 2);
  // Shared by both lists: shows the chosen title and stores its slot number from the item data,
  // not from the text. Without a current item the earlier choice stands.
  auto pick = [](QTreeWidget* list, QLabel* panel, int* slot) {
    QTreeWidgetItem* item = list->currentItem();
    if (!item) return;
    panel->setText(item->text(0));
    *slot = item->data(0, Qt::UserRole).toInt();
  };
  connect(ListViewMoveSource, &QTreeWidget::itemClicked, this,
          [this, pick] { pick(ListViewMoveSource, PanelSourceScenario, &sourceSlot); });
  connect(ListViewMoveTarget, &QTreeWidget::itemClicked, this,
          [this, pick] { pick(ListViewMoveTarget, PaneltargetSlot, &targetSlot); });
  connect(SpeedButtonDeleteScenario, &QPushButton::clicked, this, [this] { SpeedButtonDeleteScenarioClick(); });
  connect(SpeedButtonMoveScen, &QPushButton::clicked, this, [this] { TransferClick(true); });
  connect(SpeedButtonCopyScen, &QPushButton::clicked, this, [this] { TransferClick(false); });
  return tab;
}

QWidget* TFormScenutilMain::BuildFixerTab() {
  auto* tab = new QWidget;
  tab->setObjectName("TabSheet2");
  ListBoxScennames = new QListWidget(tab);
  ListBoxScennames->setObjectName("ListBoxScennames");
  ListBoxScennames->setMaximumWidth(260);
  LabelSelected = NamedLabel(tab, "LabelSelected", "None Selected");
  ButtonTest = NamedButton(tab, "ButtonTest", "Load", "Load a Scenario to Fix");
  BitBtnClose = NamedButton(tab, "BitBtnClose", "Close");
  // One row fewer than the report, whose row 0 is for the headings: report row 1 is shown in table
  // row 0.
  StringGridReport = new QTableWidget(kReportRows - 1, kReportColumns, tab);
  StringGridReport->setObjectName("StringGridReport");
  StringGridReport->setItemDelegate(new ReportDelegate(StringGridReport));
  PlainRows(StringGridReport);
  ColumnWidths(StringGridReport, kReportTitles, kReportColumnWidths, kReportColumns);
  LabelLoaded = NamedLabel(tab, "LabelLoaded", "None Loaded");
  LabelNat1Name = NamedLabel(tab, "LabelNat1Name", "");
  LabelNat2Name = NamedLabel(tab, "LabelNat2Name", "");
  LabelBattleDate = NamedLabel(tab, "LabelBattleDate", "");
  LabelLength = NamedLabel(tab, "LabelLength", "Length: ");
  EditScenarioName = new QLineEdit(tab);
  EditScenarioName->setObjectName("EditScenarioName");
  EditScenarioName->setMaxLength(33);
  LabelProblem = NamedLabel(tab, "LabelProblem", "Problem Unit(s) Found");
  LabelProblem->setStyleSheet("color: red;");
  SpeedButtonproblemList = NamedButton(tab, "SpeedButtonproblemList", "List Problem Units");
  EditNameSearch = new QLineEdit(tab);
  EditNameSearch->setObjectName("EditNameSearch");
  SpeedButton1 = NamedButton(tab, "SpeedButton1", "Name Search");
  SpeedButtonEdit = NamedButton(tab, "SpeedButtonEdit", "Nation");
  SpeedButtonRename = NamedButton(tab, "SpeedButtonRename", "Rename");
  SpeedButtonScenariodata = NamedButton(tab, "SpeedButtonScenariodata", "Scenario");
  SpeedButtonScenFormationEdit = NamedButton(tab, "SpeedButtonScenFormationEdit", "Formations");
  SpeedButtonIconSearch = NamedButton(tab, "SpeedButtonIconSearch", "Icon Search");
  SpeedButtonRandomLeaders = NamedButton(tab, "SpeedButtonRandomLeaders", "Ratings");
  SpeedButtonCUD = NamedButton(tab, "SpeedButtonCUD", "Change");
  SpeedButtonSave = NamedButton(tab, "SpeedButtonSave", "Save");

  auto* left = new QVBoxLayout;
  left->addWidget(ListBoxScennames);
  left->addWidget(LabelSelected);
  auto* loadRow = new QHBoxLayout;
  loadRow->addWidget(ButtonTest);
  loadRow->addWidget(BitBtnClose);
  left->addLayout(loadRow);
  auto* info = new QGridLayout;
  info->addWidget(NamedLabel(tab, "LabelLoadedTitle", "Loaded:"), 0, 0);
  info->addWidget(LabelLoaded, 0, 1);
  info->addWidget(LabelNat1Name, 0, 2);
  info->addWidget(NamedLabel(tab, "LabelVersus", "vs"), 0, 3);
  info->addWidget(LabelNat2Name, 0, 4);
  info->addWidget(LabelBattleDate, 0, 5);
  info->addWidget(LabelLength, 0, 6);
  info->addWidget(LabelProblem, 0, 7);
  info->addWidget(SpeedButtonproblemList, 0, 8);
  auto* tools = new QHBoxLayout;
  for (QPushButton* b : {SpeedButtonEdit, SpeedButtonRename, SpeedButtonScenariodata, SpeedButtonScenFormationEdit,
                         SpeedButtonIconSearch, SpeedButtonRandomLeaders, SpeedButtonCUD})
    tools->addWidget(b);
  tools->addStretch();
  tools->addWidget(EditNameSearch);
  tools->addWidget(SpeedButton1);
  auto* saveRow = new QHBoxLayout;
  saveRow->addWidget(NamedLabel(tab, "LabelTitle", "Scenario Title:"));
  saveRow->addWidget(EditScenarioName);
  saveRow->addWidget(SpeedButtonSave);
  auto* right = new QVBoxLayout;
  right->addLayout(info);
  right->addLayout(tools);
  right->addWidget(StringGridReport);
  right->addLayout(saveRow);
  auto* layout = new QHBoxLayout(tab);
  layout->addLayout(left);
  layout->addLayout(right, 1);

  connect(ListBoxScennames, &QListWidget::itemClicked, this, [this] { ListBoxScennamesClick(); });
  // A double click loads like the Load button; an exception from the load ends here instead of
  // passing into Qt's event loop.
  connect(ListBoxScennames, &QListWidget::itemDoubleClicked, this, [this] {
    try {
      ButtonTestClick();
    } catch (...) {
    }
  });
  connect(ButtonTest, &QPushButton::clicked, this, [this] { ButtonTestClick(); });
  connect(BitBtnClose, &QPushButton::clicked, this, [this] { BitBtnCloseClick(); });
  connect(SpeedButtonSave, &QPushButton::clicked, this, [this] { SpeedButtonSaveClick(); });
  connect(SpeedButton1, &QPushButton::clicked, this, [this] { SpeedButton1Click(); });
  connect(SpeedButtonproblemList, &QPushButton::clicked, this, [this] { ShowOrRaise(problemList); });
  return tab;
}

// Titles are added in slot order, so the row of an item is its slot number; ButtonTestClick and
// the save rely on that. Refilling drops the selection.
void TFormScenutilMain::ListScenarioTitles() {
  ListBoxScennames->clear();
  for (int slot = 0; slot < kScenarioSlots; ++slot) ListBoxScennames->addItem(Latin(ScenarioSlotTitle(slot)));
}

// Forgets both choices, since a slot picked before a move or delete may now hold something else.
void TFormScenutilMain::ListScenarioSlots() {
  sourceSlot = targetSlot = -1;
  PanelSourceScenario->setText("No source");
  PaneltargetSlot->setText("No target");
  for (QTreeWidget* list : {ListViewMoveSource, ListViewMoveTarget}) {
    list->hide();
    list->clear();
    for (int slot = 0; slot < kScenarioSlots; ++slot) {
      auto* item = new QTreeWidgetItem(list, {Latin(ScenarioSlotTitle(slot))});
      item->setData(0, Qt::UserRole, slot);
    }
    list->show();
  }
}

// setCurrentRow does not send itemClicked, so the click handler is called by hand to bring the
// label and the Load button in line.
void TFormScenutilMain::SelectTitle(int slot) {
  ListBoxScennames->setCurrentRow(slot);
  ListBoxScennamesClick();
}

void TFormScenutilMain::ListBoxScennamesClick() {
  QListWidgetItem* item = ListBoxScennames->currentItem();
  if (!item) {
    LabelSelected->setText("None Selected");
    ButtonTest->setEnabled(false);
    return;
  }
  LabelSelected->setText(item->text());
  ButtonTest->setEnabled(!IsUnusedTitle(ToLatin(item->text())));
}

// Acts on sourceSlot, stored by the click; the list item only supplies the caption. For slot 12
// the question reads "Delete Scenario 12 => " and the title.
void TFormScenutilMain::SpeedButtonDeleteScenarioClick() {
  if (sourceSlot < 0) {
    ScenMessage(this, "Please select a scenario to delete in the source scenario column!");
    return;
  }
  const QString caption = ListViewMoveSource->currentItem() ? ListViewMoveSource->currentItem()->text(0) : QString();
  if (ScenMessage(this, "Delete Scenario " + QString::number(sourceSlot) + " => " + caption + "?", {},
                  ScenButtons::OkCancel) != kScenResultOk)
    return;
  if (DeleteScenarioFiles(sourceSlot)) {
    ListScenarioSlots();
    ListScenarioTitles();
  } else {
    ScenMessage(this, "error deleting file!");
  }
}

void TFormScenutilMain::TransferClick(bool move) {
  const QString verb = move ? "move" : "copy";
  if (sourceSlot < 0) {
    ScenMessage(this, "Please select a scenario to " + verb + " in the source scenario column!");
    return;
  }
  if (targetSlot < 0) {
    ScenMessage(this, "Please select a scenario slot to " + verb + " to in the target slots column!");
    return;
  }
  // Comes before the overwrite question, which would otherwise ask whether to overwrite the
  // scenario with itself.
  if (sourceSlot == targetSlot) {
    ScenMessage(this, "The source and target slots are the same slot.");
    return;
  }
  // Whether the target is taken is judged by its data file, so a free slot is filled without
  // asking.
  if (GameFileExists(ScenarioDataName(targetSlot))) {
    const QString caption = ListViewMoveTarget->currentItem() ? ListViewMoveTarget->currentItem()->text(0) : QString();
    if (ScenMessage(this, "Overwrite Existing target Scenario " + QString::number(targetSlot) + " => " + caption + "?",
                    {}, ScenButtons::OkCancel) != kScenResultOk)
      return;
  }
  const SlotFileResult result = move ? MoveScenarioFiles(sourceSlot, targetSlot) : CopyScenarioFiles(sourceSlot, targetSlot);
  if (result != SlotFileResult::Done) {
    ScenMessage(this, move ? "Error Moving Scenario!!" : "Error Copying Scenario!!");
    return;
  }
  ListScenarioSlots();
  ListScenarioTitles();
}

void TFormScenutilMain::EnableFixerButtons(bool on) {
  for (QPushButton* b : {SpeedButtonEdit, SpeedButtonSave, SpeedButtonRename, SpeedButtonScenariodata,
                         SpeedButtonScenFormationEdit, SpeedButtonIconSearch, SpeedButtonRandomLeaders, SpeedButtonCUD})
    b->setEnabled(on);
}

void TFormScenutilMain::BitBtnCloseClick() {
  if (cud->isVisible()) cud->close();
  close();
}

// Empties the report, its table and the problem marks, so that nothing of the previous scenario
// stays if the next one shows fewer rows or fails to load.
void TFormScenutilMain::SetReportHeaders() {
  report = EmptyReport();
  ShowReport();
  LabelProblem->hide();
  SpeedButtonproblemList->hide();
}

// Overwrites the cells on screen with report, so text typed since the last ReadReportBack is
// replaced.
void TFormScenutilMain::ShowReport() { ShowTextGrid(StringGridReport, report); }

// Has to run before report is used for anything that should include typed text; the save and the
// name search do so.
void TFormScenutilMain::ReadReportBack() { ReadTextGrid(StringGridReport, &report); }

// Rebuilds report from the loaded scenario after a load, a nation change or a rename. The marks
// are set last, because SetReportHeaders has hidden them.
void TFormScenutilMain::RefillReport() {
  SetReportHeaders();
  FillUnitReport(&report);
  ShowReport();
  LabelProblem->setVisible(gFixer.problemFound);
  SpeedButtonproblemList->setVisible(gFixer.problemFound);
}

void TFormScenutilMain::SpeedButtonEditClick() {
  if (renationalise->exec() != QDialog::Accepted) return;
  ApplyNationChange(renationalise->Values());
  RefillReport();
}

void TFormScenutilMain::SpeedButtonRenameClick() {
  if (renameUnits->exec() != QDialog::Accepted) return;
  std::string target = ToLatin(renameUnits->EditTargetName->text());
  std::string name = ToLatin(renameUnits->EditNewName->text());
  // Both strings are passed by pointer and put back in the dialog, so it shows them as RenameUnits
  // left them, also the next time it is opened.
  RenameUnits(&target, &name);
  renameUnits->EditTargetName->setText(Latin(target));
  renameUnits->EditNewName->setText(Latin(name));
  RefillReport();
}

void TFormScenutilMain::SpeedButtonRandomLeadersClick() {
  if (leaderRandom->exec() == QDialog::Accepted) RefreshRatings();
}

// Touches only the two rating columns, so text typed in other cells stays, unlike with
// RefillReport. Report row 5 goes to table row 4, as the table does not count its headings as a
// row. A missing cell is passed over.
void TFormScenutilMain::RefreshRatings() {
  RefreshRatingColumns(&report);
  for (int r = 1; r < kReportRows; ++r)
    for (int c : {kColExperience, kColMorale})
      if (QTableWidgetItem* item = StringGridReport->item(r - 1, c)) item->setText(Latin(report[r][c]));
}

// Loads the title chosen in the list. The report is emptied before the load, so a failed one
// leaves an empty table, blank labels and the edit buttons off. With nothing chosen, nothing
// changes.
void TFormScenutilMain::ButtonTestClick() {
  QListWidgetItem* item = ListBoxScennames->currentItem();
  if (!item) return;
  SetReportHeaders();
  const int slot = ListBoxScennames->row(item);
  if (LoadScenarioSlot(slot)) {
    LabelLoaded->setText(item->text());
    RefillReport();
    EnableFixerButtons(true);
    // The remainder keeps the last two digits as the index: 107 would give 7.
    LabelNat1Name->setText(NationShortNames[gScenario.Nation[0] % 100]);
    LabelNat2Name->setText(NationShortNames[gScenario.Nation[1] % 100]);
    LabelBattleDate->setText(QString::fromStdString(BattleDateText()));
    LabelLength->setText("Length: " + QString::number(gScenario.TurnCount));
  } else {
    LabelLoaded->setText("None Loaded");
    EnableFixerButtons(false);
    LabelNat1Name->setText("");
    LabelNat2Name->setText("");
    LabelBattleDate->setText("");
    LabelLength->setText("Length: ");
  }
  EditScenarioName->setText(LabelLoaded->text());
}

// Typed cells are read into report first, then saved, and report is shown again because
// SaveScenarioEdits gets a pointer to it and may change it.
void TFormScenutilMain::SpeedButtonSaveClick() {
  if (ScenMessage(this, "Save these edits?", "Save Scenario", ScenButtons::OkCancel) != kScenResultOk) return;
  const int slot = gFixer.loadedSlot;
  ReadReportBack();
  // The slot is tested first, so with none loaded no write is tried and the message gives no
  // reason for the failure.
  if (slot < 0 || !SaveScenarioEdits(slot, &report)) {
    // The container says why a write failed (the disk full, the folder not
    // writable) and that the previous file is kept.
    ScenMessage(this, slot < 0 ? QString("Save FAILED!") : "Save FAILED!\n\n" + Latin(SaveFileError()));
    return;
  }
  ShowReport();
  // Written only once the scenario is saved, so a failed save leaves the title as it was.
  WriteScenarioTitle(slot, ToLatin(EditScenarioName->text()));
  ListScenarioTitles();
  ListBoxScennames->setCurrentRow(slot);
}

void TFormScenutilMain::SpeedButton1Click() {
  if (EditNameSearch->text().isEmpty()) return;
  ReadReportBack();
  // The result is a table row and not a report row, so it goes to setCurrentCell with nothing
  // taken off.
  const int row = SearchUnitName(report, ToLatin(EditNameSearch->text()));
  if (row < 0) return;
  StringGridReport->setCurrentCell(row, kColName);
  StringGridReport->setFocus();
}

// Loads each slot in turn through ButtonTestClick, as if chosen by hand, and lists those with the
// problem flag set. Whatever was loaded before is replaced, and slot 0 is loaded at the end.
void TFormScenutilMain::ScanAllScenarios() {
  errorList->Memo1->clear();
  errorList->show();
  for (const char* line : {"Start Run", "===", ""}) errorList->Memo1->appendPlainText(line);
  try {
    for (int slot = 0; slot < kScenarioSlots; ++slot) {
      ListBoxScennames->setCurrentRow(slot);
      try {
        ButtonTestClick();
      } catch (...) {
      }
      // Lets the windows repaint during the long loop, so new lines show up as they are added.
      QApplication::processEvents();
      // The slot test keeps a flag left by an earlier scenario from being counted for a slot that
      // did not load: if 6 has a problem and 7 fails to load, only 6 is listed.
      if (gFixer.problemFound && gFixer.loadedSlot == slot)
        errorList->Memo1->appendPlainText("Problem Found in scenario " + QString::number(slot) + "  --- " +
                                          LabelLoaded->text());
    }
  } catch (...) {
  }
  ListBoxScennames->setCurrentRow(0);
  ButtonTestClick();
  for (const char* line : {"", "===", "Run Complete"}) errorList->Memo1->appendPlainText(line);
  errorList->show();
}

// Installed on the application, so it sees events meant for other widgets too and must pass on
// everything it does not use.
bool TFormScenutilMain::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyRelease) {
    auto* key = static_cast<QKeyEvent*>(event);
    // Acts on release: Alt must still be down then, and the repeats sent while a key is held are
    // ignored, so one press acts once.
    if ((key->modifiers() & Qt::AltModifier) && !key->isAutoRepeat()) {
      if (key->key() == Qt::Key_A) {
        ButtonTestClick();
        // True ends the event here; otherwise the same release would go on to the next receiver
        // and could come through this filter again.
        return true;
      }
      if (key->key() == Qt::Key_T) {
        // The scan loads every slot: edits of a loaded slot not yet saved
        // would be lost, so it asks first.
        if (gFixer.loadedSlot < 0 ||
            ScenMessage(this, "Scan every scenario? Edits not saved are lost.", "Scan", ScenButtons::OkCancel) ==
                kScenResultOk)
          ScanAllScenarios();
        return true;
      }
    }
  }
  return QWidget::eventFilter(watched, event);
}
