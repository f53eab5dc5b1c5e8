/*
 * Lets the user edit formation names and levels and the leader table in one dialog with two tabs.
 * Each showing refills both tabs from the stored data; the tabs hold only text, and the button
 * handlers hand it on as line numbers, names or a whole text grid. List line, table row and data
 * row share one number, so a formation or leader is found by its position. The leader row behind
 * each sub-unit line links the first tab to the second. The nation change and ratings dialogs are
 * borrowed from the caller and only run here.
 */
#include "scenutil/forms/formation_editor_form.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QVBoxLayout>

#include "scenutil/forms/scenario_dialogs.h"
#include "scenutil/forms/scenutil_support.h"
#include "scenutil/forms/unit_change_forms.h"
#include "scenutil/formation_editor.h"

namespace {

constexpr int kLeaderColumnWidths[kLeaderColumns] = {60, 50, 118, 48, 90, 46, 46, 50, 50, 50, 48, 50, 118, 60, 60};

QLineEdit* ShownOnly(QWidget* parent, const char* name) {
  QLineEdit* edit = NamedEdit(parent, name);
  edit->setReadOnly(true);
  return edit;
}

}  // namespace

TFormFormeditor::TFormFormeditor(QWidget* parent, TFormRenationalise* renationalise, TFormLeaderRandom* ratings,
                                 std::function<void()> refreshRatingColumns)
    : QDialog(parent),
      renationalise_(renationalise),
      ratings_(ratings),
      refreshRatingColumns_(std::move(refreshRatingColumns)) {
  setObjectName("TFormFormeditor");
  setWindowTitle("Formations Editor");
  resize(1160, 640);
  PageControl1 = new QTabWidget(this);
  PageControl1->setObjectName("PageControl1");
  TabSheetFormations = BuildFormationsTab();
  TabSheetLeaders = BuildLeadersTab();
  PageControl1->addTab(TabSheetFormations, "Formations");
  PageControl1->addTab(TabSheetLeaders, "Leaders");
  PageControl1->setCurrentWidget(TabSheetLeaders);
  (new QVBoxLayout(this))->addWidget(PageControl1);
}

QWidget* TFormFormeditor::BuildFormationsTab() {
  auto* tab = new QWidget;
  tab->setObjectName("TabSheetFormations");
  CheckListBoxforms = new QListWidget(tab);
  CheckListBoxforms->setObjectName("CheckListBoxforms");
  ListBoxSubUnits = new QListWidget(tab);
  ListBoxSubUnits->setObjectName("ListBoxSubUnits");
  PanelFormname = NamedLabel(tab, "PanelFormname", "");
  PanelFormname->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  PanelFormname->setMinimumHeight(26);
  EditShowleaderID = ShownOnly(tab, "EditShowleaderID");
  EditShowleaderrank = ShownOnly(tab, "EditShowleaderrank");
  EditShowleaderrankString = ShownOnly(tab, "EditShowleaderrankString");
  EditShowleadername = ShownOnly(tab, "EditShowleadername");
  EditFormName = NamedEdit(tab, "EditFormName", 15);
  EditCmdUnitID = ShownOnly(tab, "EditCmdUnitID");
  EditCmdUnitName = ShownOnly(tab, "EditCmdUnitName");
  ComboBoxFormLevel = new QComboBox(tab);
  ComboBoxFormLevel->setObjectName("ComboBoxFormLevel");
  // The position of an item is the level value passed around: currentIndex goes to
  // SetFormationNameAndLevel and SetFormationLevels, and levelItem comes back from
  // FormationLeader, so reordering kFormationLevelItems changes what a choice means.
  for (const char* item : kFormationLevelItems) ComboBoxFormLevel->addItem(item);
  SpeedButtonSetFormationname = NamedButton(tab, "SpeedButtonSetFormationname", "Set Name and Level",
                                            "Set the name and level of the selected formation");
  BitBtnChecked = NamedButton(tab, "BitBtnChecked", "Update Checked to level",
                              "Update all CHECKED formations to the above level");
  SpeedButton1 = NamedButton(tab, "SpeedButton1", "Save Leaders", "Save leader data");
  ButtonOK = NamedButton(tab, "ButtonOK", "OK");

  EditShowleaderID->setMaximumWidth(60);
  EditShowleaderrank->setMaximumWidth(40);
  EditCmdUnitID->setMaximumWidth(60);
  auto* leader = new QGroupBox("Formation Leader");
  auto* leaderGrid = new QGridLayout(leader);
  leaderGrid->addWidget(new QLabel("Leader ID"), 0, 0);
  leaderGrid->addWidget(EditShowleaderID, 0, 1);
  leaderGrid->addWidget(new QLabel("Rank"), 0, 2);
  leaderGrid->addWidget(EditShowleaderrank, 0, 3);
  leaderGrid->addWidget(EditShowleaderrankString, 0, 4);
  leaderGrid->addWidget(new QLabel("Name"), 1, 0);
  leaderGrid->addWidget(EditShowleadername, 1, 1, 1, 4);
  auto* form = new QFormLayout;
  form->addRow("Formation Name", EditFormName);
  auto* command = new QHBoxLayout;
  command->addWidget(EditCmdUnitID);
  command->addWidget(EditCmdUnitName);
  form->addRow("Command Unit", command);
  form->addRow("Formation Level", ComboBoxFormLevel);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(SpeedButtonSetFormationname);
  buttons->addWidget(BitBtnChecked);
  buttons->addStretch();
  buttons->addWidget(SpeedButton1);
  buttons->addWidget(ButtonOK);
  auto* right = new QVBoxLayout;
  right->addWidget(PanelFormname);
  right->addWidget(ListBoxSubUnits, 1);
  right->addWidget(leader);
  right->addLayout(form);
  right->addLayout(buttons);
  auto* layout = new QHBoxLayout(tab);
  layout->addWidget(CheckListBoxforms, 2);
  layout->addLayout(right, 3);

  // itemClicked is not sent when code moves the current row, so filling the list shows no
  // formation by itself and RefillKeepingLine has to call ShowFormationLeader.
  connect(CheckListBoxforms, &QListWidget::itemClicked, this,
          [this] { ShowFormationLeader(CheckListBoxforms->currentRow()); });
  connect(ListBoxSubUnits, &QListWidget::itemDoubleClicked, this, [this] { ListBoxSubUnitsDblClick(); });
  connect(SpeedButtonSetFormationname, &QPushButton::clicked, this, [this] { SpeedButtonSetFormationnameClick(); });
  connect(BitBtnChecked, &QPushButton::clicked, this, [this] { BitBtnCheckedClick(); });
  // Saves the leader table of the other tab, through the same handler as that tab's own button;
  // the leader fields on this tab are read-only and add nothing.
  connect(SpeedButton1, &QPushButton::clicked, this, [this] { SpeedButtonSaveLeaderClick(); });
  connect(ButtonOK, &QPushButton::clicked, this, &QDialog::accept);
  return tab;
}

QWidget* TFormFormeditor::BuildLeadersTab() {
  auto* tab = new QWidget;
  tab->setObjectName("TabSheetLeaders");
  StringGridLeaders = new QTableWidget(kLeaderRows, kLeaderColumns, tab);
  StringGridLeaders->setObjectName("StringGridLeaders");
  PlainRows(StringGridLeaders);
  StringGridLeaders->horizontalHeader()->setStretchLastSection(true);
  ColumnWidths(StringGridLeaders, kLeaderTitles, kLeaderColumnWidths, kLeaderColumns);
  SpeedButtonSaveLeader = NamedButton(tab, "SpeedButtonSaveLeader", "Save Leaders", "Save leader data");
  SpeedButtoncancelleader =
      NamedButton(tab, "SpeedButtoncancelleader", "Reset", "Reset leader changes to last saved values");
  SpeedButtonRenat = NamedButton(tab, "SpeedButtonRenat", "Renationalise", "Block change nation ID to new nationality");
  SpeedButtonRandomLeaders = NamedButton(tab, "SpeedButtonRandomLeaders", "Ratings");
  EditLeaderFind = NamedEdit(tab, "EditLeaderFind", 15);
  SpeedButtonLeaderSearch = NamedButton(tab, "SpeedButtonLeaderSearch", "Find Leader");
  auto* buttons = new QHBoxLayout;
  for (QPushButton* b : {SpeedButtonSaveLeader, SpeedButtoncancelleader, SpeedButtonRenat, SpeedButtonRandomLeaders})
    buttons->addWidget(b);
  buttons->addStretch();
  buttons->addWidget(EditLeaderFind);
  buttons->addWidget(SpeedButtonLeaderSearch);
  auto* layout = new QVBoxLayout(tab);
  layout->addLayout(buttons);
  layout->addWidget(StringGridLeaders, 1);

  connect(SpeedButtonSaveLeader, &QPushButton::clicked, this, [this] { SpeedButtonSaveLeaderClick(); });
  // Reset needs no copy of the old values: filling the table from the stored leaders again
  // replaces whatever was typed.
  connect(SpeedButtoncancelleader, &QPushButton::clicked, this, [this] { FillLeaderGrid(); });
  connect(SpeedButtonRenat, &QPushButton::clicked, this, [this] { SpeedButtonRenatClick(); });
  connect(SpeedButtonRandomLeaders, &QPushButton::clicked, this, [this] { SpeedButtonRandomLeadersClick(); });
  connect(SpeedButtonLeaderSearch, &QPushButton::clicked, this, [this] { SpeedButtonLeaderSearchClick(); });
  return tab;
}

void TFormFormeditor::showEvent(QShowEvent* event) {
  FormShow();
  QDialog::showEvent(event);
}

void TFormFormeditor::FormShow() {
  FillFormationList();
  FillLeaderGrid();
}

// Line n of the list is formation n, which is why handlers can pass currentRow on as the formation
// number. Filling ends with no formation chosen and the sub-unit side emptied.
void TFormFormeditor::FillFormationList() {
  std::vector<std::string> lines;
  for (int row = 0; row < kFormationRows; ++row) lines.push_back(FormationListLine(row));
  FillCheckList(CheckListBoxforms, lines);
  CheckListBoxforms->setCurrentRow(-1);
  ListBoxSubUnits->clear();
  // Emptied together with ListBoxSubUnits, since the double click uses a line number of that list
  // as an index here.
  subUnitLeaders_.clear();
  PanelFormname->clear();
}

// Rebuilds the sub-unit list and the leader rows behind it in one call, then fills the fields from
// FormationLeader. It also runs after a change, so the fields show what was stored, not what was
// typed.
void TFormFormeditor::ShowFormationLeader(int row) {
  std::vector<std::string> lines;
  const int count = SubUnitLines(row, &lines, &subUnitLeaders_);
  ListBoxSubUnits->clear();
  for (const std::string& line : lines) ListBoxSubUnits->addItem(Latin(line));
  PanelFormname->clear();
  // A negative count stops here with a blank headline and the fields below as they were; a count
  // of 0 goes on, so the fields are still filled for a formation without sub-units.
  if (count < 0) return;
  PanelFormname->setText(Latin(FormationHeadline(row, count)));
  const FormationLeaderFields f = FormationLeader(row);
  EditShowleaderID->setText(Latin(f.leaderId));
  EditShowleaderrank->setText(Latin(f.rank));
  EditShowleaderrankString->setText(Latin(f.rankName));
  EditShowleadername->setText(Latin(f.leaderName));
  EditFormName->setText(Latin(f.formationName));
  EditCmdUnitID->setText(Latin(f.commandId));
  EditCmdUnitName->setText(Latin(f.commandName));
  ComboBoxFormLevel->setCurrentIndex(f.levelItem);
}

void TFormFormeditor::RefillKeepingLine(int line) {
  FillFormationList();
  if (line < 0) return;
  CheckListBoxforms->setCurrentRow(line);
  ShowFormationLeader(line);
}

void TFormFormeditor::SpeedButtonSetFormationnameClick() {
  const int line = CheckListBoxforms->currentRow();
  // Nothing is set without a formation to set it on.
  if (line < 0) return;
  SetFormationNameAndLevel(line, ToLatin(EditFormName->text()), ComboBoxFormLevel->currentIndex());
  RefillKeepingLine(line);
}

// Works on the check marks, not the selected line, so it has no early return: with no line
// selected the levels are still set, and -1 just refills the list.
void TFormFormeditor::BitBtnCheckedClick() {
  SetFormationLevels(CheckedLines(CheckListBoxforms), ComboBoxFormLevel->currentIndex());
  RefillKeepingLine(CheckListBoxforms->currentRow());
}

void TFormFormeditor::FillLeaderGrid() {
  // The leading :: in the call below picks the free function; without it the name would mean this
  // member, which takes no argument.
  LeaderGrid grid;
  ::FillLeaderGrid(&grid);
  ShowTextGrid(StringGridLeaders, grid);
}

void TFormFormeditor::SpeedButtonSaveLeaderClick() {
  // The extra row is for the headings: ReadTextGrid also reads the main form's report, where grid
  // row 1 is table row 0.
  LeaderGrid grid(kLeaderRows + 1);
  ReadTextGrid(StringGridLeaders, &grid);
  SaveLeaderGrid(grid);
}

void TFormFormeditor::SpeedButtonRenatClick() {
  // Leaders carry no id tag and hold no victory hexes.
  renationalise_->CheckBoxIDTag->setEnabled(false);
  // The dialog is shared with the main form's Nation button, so both boxes are switched off just
  // for this run and back on below, whether it is accepted or cancelled.
  renationalise_->CheckBoxChangeVictoryHexes->setEnabled(false);
  if (renationalise_->exec() == QDialog::Accepted) {
    const NationChange change = renationalise_->Values();
    RenationaliseLeaders(change.from, change.to);
    FillLeaderGrid();
  }
  renationalise_->CheckBoxIDTag->setEnabled(true);
  renationalise_->CheckBoxChangeVictoryHexes->setEnabled(true);
}

void TFormFormeditor::SpeedButtonRandomLeadersClick() {
  // Nothing is applied here: the dialog must have changed the ratings before it returns Accepted,
  // and the two refreshes only show them, first in this table, then on the main form.
  if (ratings_->exec() != QDialog::Accepted) return;
  FillLeaderGrid();
  refreshRatingColumns_();
}

void TFormFormeditor::ListBoxSubUnitsDblClick() {
  const int line = ListBoxSubUnits->currentRow();
  if (line < 0 || line >= static_cast<int>(subUnitLeaders_.size())) return;
  const int leader = subUnitLeaders_[line];
  // A sub-unit without a leader row has no grid row to go to.
  if (leader < 0 || leader >= kLeaderRows) return;
  PageControl1->setCurrentWidget(TabSheetLeaders);
  StringGridLeaders->scrollToItem(StringGridLeaders->item(leader, kLdActive), QAbstractItemView::PositionAtTop);
  StringGridLeaders->setCurrentCell(leader, kLdActive);
}

// Searches the text in the table, so names typed but not yet saved count as well. A missing cell
// leaves an empty string in its place, which keeps names[n] in step with table row n.
void TFormFormeditor::SpeedButtonLeaderSearchClick() {
  if (EditLeaderFind->text().isEmpty()) return;
  std::vector<std::string> names(kLeaderRows);
  for (int n = 0; n < kLeaderRows; ++n)
    if (QTableWidgetItem* item = StringGridLeaders->item(n, kLdName)) names[n] = ToLatin(item->text());
  // The position lives in the dialog, not here, so its value is carried from one click to the
  // next.
  const int row = SearchNames(names, ToLatin(EditLeaderFind->text()), &leaderSearchPosition_);
  if (row < 0) return;
  StringGridLeaders->setCurrentCell(row, kLdName);
  StringGridLeaders->setFocus();
}
