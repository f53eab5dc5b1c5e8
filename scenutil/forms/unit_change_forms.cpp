/*
 * Three windows that change units in bulk: one rebuilds ticked units as another type, one finds
 * and replaces icon numbers, one sets ratings. The first two share the main form's report: they
 * read the grid back into it before they use it, and have the grid renewed after a change. Unit
 * and type details depend on the order of battle last loaded, which other work may replace, so the
 * player's nation is loaded again before they are fetched. The rating dialog leaves the grid
 * alone; it passes its values to ApplyLeaderRatings and closes.
 */
#include "scenutil/forms/unit_change_forms.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QShowEvent>
#include <QVBoxLayout>

#include "flow/tables.h"
#include "forces/oob_loading.h"
#include "scenutil/forms/main_form.h"
#include "scenutil/forms/scenutil_support.h"
#include "scenutil/text_fields.h"

namespace {

// A box of detail labels, one under the other.
QGroupBox* DetailBox(const QString& title, const std::vector<QLabel*>& labels) {
  auto* box = new QGroupBox(title);
  auto* column = new QVBoxLayout(box);
  for (QLabel* label : labels) column->addWidget(label);
  column->addStretch();
  return box;
}

void ShowDetails(const std::vector<QLabel*>& labels, const std::vector<std::string>& texts) {
  // Labels and texts are paired by position, so the label lists below must keep the order of the
  // details; a label beyond the last text keeps what it showed.
  for (size_t i = 0; i < labels.size() && i < texts.size(); ++i) labels[i]->setText(Latin(texts[i]));
}

// An icon number typed into an edit; any other text shows as "0" and counts as 0.
int IconNumber(QLineEdit* edit) {
  if (std::optional<int> value = CellInteger(ToLatin(edit->text()))) return *value;
  // The 0 is written to the edit as well, so that it shows the number the search or replacement
  // uses.
  edit->setText("0");
  return 0;
}

}  // namespace

// ---- TFormCUD --------------------------------------------------------------

TFormCUD::TFormCUD(QWidget* parent, TFormScenutilMain* main) : QWidget(parent, Qt::Window), main_(main) {
  setObjectName("TFormCUD");
  setWindowTitle("Change Unit Data");
  resize(980, 600);
  ComboBoxNatSel = new QComboBox(this);
  ComboBoxNatSel->setObjectName("ComboBoxNatSel");
  ComboBoxNatSel->addItems({"Player 1", "Player 2"});
  ComboBoxNatSel->setCurrentIndex(0);
  CheckListBoxUnit = new QListWidget(this);
  CheckListBoxUnit->setObjectName("CheckListBoxUnit");
  LabelName1 = NamedLabel(this, "LabelName1", "Inactive");
  Labelclass1 = NamedLabel(this, "Labelclass1", " ---");
  Labelcrew1 = NamedLabel(this, "Labelcrew1", " --- ");
  LabelCost1 = NamedLabel(this, "LabelCost1", " ---");
  Labelweapon1a = NamedLabel(this, "Labelweapon1a", " ---");
  Labelweapon2a = NamedLabel(this, "Labelweapon2a", " ---");
  Labelweapon3a = NamedLabel(this, "Labelweapon3a", " ---");
  Labelweapon4a = NamedLabel(this, "Labelweapon4a", " ---");
  CheckBoxShowProblemUnits = NamedCheck(this, "CheckBoxShowProblemUnits", "Show Only Problem Units", false,
                                        "Show only units of this nation marked as possible problem units");
  ListBoxTargetTypes = new QListWidget(this);
  ListBoxTargetTypes->setObjectName("ListBoxTargetTypes");
  LabelName = NamedLabel(this, "LabelName", " ---");
  Labelclass = NamedLabel(this, "Labelclass", " ---");
  Labelcrew = NamedLabel(this, "Labelcrew", " ---");
  LabelCost = NamedLabel(this, "LabelCost", " ---");
  LabelOOBSlot = NamedLabel(this, "LabelOOBSlot", " ---");
  Labelweapon1 = NamedLabel(this, "Labelweapon1", " ---");
  LabelWeapon2 = NamedLabel(this, "LabelWeapon2", " ---");
  LabelWeapon3 = NamedLabel(this, "LabelWeapon3", " ---");
  LabelWeapon4 = NamedLabel(this, "LabelWeapon4", " ---");
  CheckBoxKeepUnitNames = NamedCheck(this, "CheckBoxKeepUnitNames", "Keep Existing Unit Names", false,
                                     "Keep the existing scenario name (do not replace with OOB unit name)");
  CheckBoxShowOnlyProblemClasses =
      NamedCheck(this, "CheckBoxShowOnlyProblemClasses", "Show Only Problem Unit Classes", false);
  BitBtnOK = NamedButton(this, "BitBtnOK", "OK", "Execute changes");
  BitBtnClose = NamedButton(this, "BitBtnClose", "Close", "Close this form");

  auto* top = new QHBoxLayout;
  top->addWidget(ComboBoxNatSel);
  top->addWidget(CheckBoxShowProblemUnits);
  top->addStretch();
  auto* units = new QVBoxLayout;
  units->addWidget(new QLabel("Select Unit(s) to change"));
  units->addWidget(CheckListBoxUnit, 1);
  units->addWidget(DetailBox("Unit", {LabelName1, Labelclass1, Labelcrew1, LabelCost1, Labelweapon1a, Labelweapon2a,
                                      Labelweapon3a, Labelweapon4a}));
  auto* types = new QVBoxLayout;
  types->addWidget(new QLabel("Select Unit Type to change to:"));
  types->addWidget(ListBoxTargetTypes, 1);
  types->addWidget(CheckBoxShowOnlyProblemClasses);
  types->addWidget(DetailBox("Unit Type", {LabelName, Labelclass, Labelcrew, LabelCost, LabelOOBSlot, Labelweapon1,
                                           LabelWeapon2, LabelWeapon3, LabelWeapon4}));
  auto* lists = new QHBoxLayout;
  lists->addLayout(units, 3);
  lists->addLayout(types, 2);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(CheckBoxKeepUnitNames);
  buttons->addStretch();
  buttons->addWidget(BitBtnOK);
  buttons->addWidget(BitBtnClose);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addLayout(lists, 1);
  layout->addLayout(buttons);

  // activated and clicked come from the user, not from setCurrentIndex or setChecked, so setting
  // these controls in code does not refill the lists.
  connect(ComboBoxNatSel, &QComboBox::activated, this, [this] { FillUnitLists(); });
  connect(CheckBoxShowProblemUnits, &QCheckBox::clicked, this, [this] { FillUnitLists(); });
  connect(CheckBoxShowOnlyProblemClasses, &QCheckBox::clicked, this, [this] {
    // Problem classes are those of the listed problem units.
    CheckBoxShowProblemUnits->setChecked(true);
    FillUnitLists();
  });
  // setCurrentRow does not emit itemClicked, which is why FillUnitLists calls both click handlers
  // itself.
  connect(CheckListBoxUnit, &QListWidget::itemClicked, this, [this] { CheckListBoxUnitClick(); });
  connect(ListBoxTargetTypes, &QListWidget::itemClicked, this, [this] { ListBoxTargetTypesClick(); });
  connect(BitBtnOK, &QPushButton::clicked, this, [this] { BitBtnOKClick(); });
  connect(BitBtnClose, &QPushButton::clicked, this, &QWidget::close);
}

void TFormCUD::showEvent(QShowEvent* event) {
  // A window the system shows again (restored) keeps its lists.
  if (!event->spontaneous()) FillUnitLists();
  QWidget::showEvent(event);
}

// Any index but 1, also -1 for no choice, counts as player 0.
int TFormCUD::Player() const { return ComboBoxNatSel->currentIndex() == 1 ? 1 : 0; }

void TFormCUD::FillUnitLists() {
  // The problem column as the report grid shows it.
  main_->ReadReportBack();
  // The :: picks the free function; without it the name would mean this method, which takes no
  // arguments.
  const UnitChangeLists lists = ::FillUnitLists(Player(), CheckBoxShowProblemUnits->isChecked(),
                                                CheckBoxShowOnlyProblemClasses->isChecked(), main_->report);
  FillCheckList(CheckListBoxUnit, lists.unitLines);
  ListBoxTargetTypes->clear();
  for (const std::string& line : lists.typeLines) ListBoxTargetTypes->addItem(Latin(line));
  // typeSlots_ runs parallel to the list rows and must be renewed before the click handler below
  // reads it: with slots {12, 40}, row 1 stands for slot 40.
  typeSlots_ = lists.typeSlots;
  ListBoxTargetTypes->setCurrentRow(0);
  ListBoxTargetTypesClick();
  CheckListBoxUnit->setCurrentRow(0);
  CheckListBoxUnitClick();
}

void TFormCUD::CheckListBoxUnitClick() {
  // The other player's nation may be the one in memory, so this player's order of battle is loaded
  // before the details are fetched.
  LoadOobFile(gScenario.Nation[Player()]);
  // The row number goes in as the unit number, as in BitBtnOKClick, so the list needs one line for
  // each unit number, starting at 0.
  ShowDetails({LabelName1, Labelclass1, Labelcrew1, LabelCost1, Labelweapon1a, Labelweapon2a, Labelweapon3a,
               Labelweapon4a},
              UnitDetails(CheckListBoxUnit->currentRow()));
}

void TFormCUD::ListBoxTargetTypesClick() {
  LoadOobFile(gScenario.Nation[Player()]);
  const int line = ListBoxTargetTypes->currentRow();
  // -1 stands for no type: no row is current, or the row is past the end of typeSlots_.
  const int slot = line >= 0 && line < static_cast<int>(typeSlots_.size()) ? typeSlots_[line] : -1;
  ShowDetails({LabelName, Labelclass, Labelcrew, LabelCost, LabelOOBSlot, Labelweapon1, LabelWeapon2, LabelWeapon3,
               LabelWeapon4},
              TypeDetails(slot));
}

// Rebuilds the ticked units of the chosen player as the selected type, then renews report and
// lists. A refused unit does not stop the others; the refusals are told in one message at the end.
void TFormCUD::BitBtnOKClick() {
  const int line = ListBoxTargetTypes->currentRow();
  // Without a type to rebuild as there is nothing to do.
  if (line < 0 || line >= static_cast<int>(typeSlots_.size())) return;
  const int slot = typeSlots_[line];
  const int player = Player();
  // The types listed are the player's: other work since the lists were
  // filled may have loaded another nation's order of battle.
  LoadOobFile(gScenario.Nation[player]);
  QStringList refused;
  for (int n : CheckedLines(CheckListBoxUnit)) {
    // A tick counts only for a row that is a unit in play on the chosen side; with player 0
    // chosen, a ticked unit of side 1 is passed over.
    if (n >= kUnitRows || !gUnit[n].inPlay || gUnit[n].side != player) continue;
    if (!RebuildUnitAsType(n, slot, CheckBoxKeepUnitNames->isChecked())) refused << QString::number(n);
    CheckListBoxUnit->item(n)->setCheckState(Qt::Unchecked);
  }
  // Kept because FillUnitLists clears the list and goes to row 0. The number is enough, as the row
  // stands for the unit number.
  const int selected = CheckListBoxUnit->currentRow();
  // The report comes before the lists: FillUnitLists reads the grid back and picks the problem
  // units from it, so with the old marks it would list by the state before the rebuild.
  main_->RefillReport();
  FillUnitLists();
  CheckListBoxUnit->setCurrentRow(selected);
  CheckListBoxUnitClick();
  if (!refused.isEmpty())
    ScenMessage(this, "These units could not be rebuilt as that type and were left as they were: " +
                          refused.join(", "));
}

// ---- TFormSearchIcon -------------------------------------------------------

TFormSearchIcon::TFormSearchIcon(QWidget* parent, TFormScenutilMain* main)
    : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint), main_(main) {
  setObjectName("TFormSearchIcon");
  setWindowTitle("Search For Icon");
  resize(460, 420);
  PageControl1 = new QTabWidget(this);
  PageControl1->setObjectName("PageControl1");
  EditFindIcon = NamedEdit(this, "EditFindIcon", 6);
  BitBtnGo = NamedButton(this, "BitBtnGo", "Search");
  EditTargetIcon = NamedEdit(this, "EditTargetIcon", 6);
  EditNewIcon = NamedEdit(this, "EditNewIcon", 6);
  CheckBoxIcon = NamedCheck(this, "CheckBoxIcon", "Standard Icon", true);
  CheckBoxDesert = NamedCheck(this, "CheckBoxDesert", "Desert Icon", true);
  CheckBoxWinter = NamedCheck(this, "CheckBoxWinter", "Winter Icon", true);
  BitBtnReplace = NamedButton(this, "BitBtnReplace", "Replace");
  Memo1 = new QPlainTextEdit(this);
  Memo1->setObjectName("Memo1");
  Memo1->setReadOnly(true);

  auto* search = new QWidget;
  search->setObjectName("TabSheetSearch");
  auto* searchRow = new QHBoxLayout(search);
  searchRow->addWidget(new QLabel("Icon No."));
  searchRow->addWidget(EditFindIcon);
  searchRow->addWidget(BitBtnGo);
  searchRow->addStretch();
  auto* replace = new QWidget;
  replace->setObjectName("TabSheetReplace");
  auto* replaceGrid = new QGridLayout(replace);
  replaceGrid->addWidget(new QLabel("Icon No.\nto Replace"), 0, 0);
  replaceGrid->addWidget(EditTargetIcon, 0, 1);
  replaceGrid->addWidget(new QLabel("With\nIcon No."), 0, 2);
  replaceGrid->addWidget(EditNewIcon, 0, 3);
  replaceGrid->addWidget(BitBtnReplace, 0, 4);
  auto* kinds = new QHBoxLayout;
  kinds->addWidget(CheckBoxIcon);
  kinds->addWidget(CheckBoxDesert);
  kinds->addWidget(CheckBoxWinter);
  kinds->addStretch();
  replaceGrid->addLayout(kinds, 1, 0, 1, 5);
  PageControl1->addTab(search, "Search for Icons");
  PageControl1->addTab(replace, "Replace Icons");
  // Maximum keeps the tabs no taller than they need, so the result text, with the only stretch,
  // takes the rest of the window.
  PageControl1->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(PageControl1);
  layout->addWidget(Memo1, 1);

  connect(BitBtnGo, &QPushButton::clicked, this, [this] { BitBtnGoClick(); });
  connect(BitBtnReplace, &QPushButton::clicked, this, [this] { BitBtnReplaceClick(); });
}

void TFormSearchIcon::showEvent(QShowEvent* event) {
  if (!event->spontaneous()) FormShow();
  QWidget::showEvent(event);
}

// Only the results and the search number start afresh; the two replace edits and the check boxes
// keep what they held at the last showing.
void TFormSearchIcon::FormShow() {
  Memo1->clear();
  EditFindIcon->setText("0");
}

void TFormSearchIcon::BitBtnGoClick() {
  const int icon = IconNumber(EditFindIcon);
  Memo1->clear();
  for (const std::string& line : IconSearchLines(icon)) Memo1->appendPlainText(Latin(line));
}

void TFormSearchIcon::BitBtnReplaceClick() {
  // Both numbers are read before the question, so text that is no number has already turned to 0
  // and the question names the values that will be used.
  const int from = IconNumber(EditTargetIcon);
  const int to = IconNumber(EditNewIcon);
  if (ScenMessage(this, "Replace instances of " + QString::number(from) + "\nwith " + QString::number(to) + " ?",
                  "Confirm", ScenButtons::OkCancel) != kScenResultOk)
    return;
  Memo1->clear();
  std::vector<std::string> lines;
  // The grid's edits not yet saved stay; only the icon cells change.
  main_->ReadReportBack();
  ReplaceIcons(from, to, CheckBoxIcon->isChecked(), CheckBoxDesert->isChecked(), CheckBoxWinter->isChecked(),
               &main_->report, &lines);
  // The order is read, replace, show: without this last step the table would keep the old numbers,
  // and the next read back would bring them into the report again.
  main_->ShowReport();
  for (const std::string& line : lines) Memo1->appendPlainText(Latin(line));
}

// ---- TFormLeaderRandom -----------------------------------------------------

namespace {

// One rating's controls: object names and captions for its group check box, range check box and
// two counters, and the highest value the counters take.
struct RatingControls {
  const char *group, *groupCaption, *range, *rangeCaption, *low, *high;
  int most;
};
// Row k describes rating kind k, the same index ButtonOKClick uses for the groups it hands on, so
// the order must stay that of ApplyLeaderRatings. A row left out would still compile, with null
// names and a top of 0.
constexpr RatingControls kRatingControls[kRatingKinds] = {
    {"CheckBoxMorale", "Unit Morale", "CheckBoxMoraleRange", "Use Morale Range?", "EditMoraleLow", "EditMoraleHigh", 95},
    {"CheckBoxExperience", "Unit Experience", "CheckBoxExperienceRange", "Use Experience Range?", "EditExperienceLow",
     "EditExperienceHigh", 140},
    {"CheckBoxRally", "Leader Rally", "CheckBoxRallyRange", "Use Rally Range?", "EditRallyLow", "EditRallyHigh", 100},
    {"CheckBoxInfCommand", "Leader Infantry Command", "CheckBoxInfCommandRange", "Use Inf Command Range?",
     "EditInfCommandLow", "EditInfCommandHigh", 100},
    {"CheckBoxArmCommand", "Leader Armour Command", "CheckBoxArmCommandRange", "Use Arm Command Range?",
     "EditArmCommandLow", "EditArmCommandHigh", 100},
    {"CheckBoxArtCommand", "Leader Artillery Command", "CheckBoxArtCommandRange", "Use Art Command Range?",
     "EditArtCommandLow", "EditArtCommandHigh", 100},
};

}  // namespace

TFormLeaderRandom::TFormLeaderRandom(QWidget* parent) : QDialog(parent) {
  setObjectName("TFormLeaderRandom");
  setWindowTitle("Adjust Leader Ratings");
  EditNatOne = NamedCounter(this, "EditNatOne", 0, 99);
  EditNatOne->setValue(0);
  auto* grid = new QGridLayout;
  grid->addWidget(new QLabel("Change Nation"), 0, 0);
  grid->addWidget(EditNatOne, 0, 1);
  grid->addWidget(new QLabel("Low"), 1, 1);
  grid->addWidget(new QLabel("High"), 1, 2);
  for (int k = 0; k < kRatingKinds; ++k) {
    const RatingControls& c = kRatingControls[k];
    groupBox[k] = NamedCheck(this, c.group, c.groupCaption, true);
    lowEdit[k] = NamedCounter(this, c.low, 0, c.most);
    // The starting 50 and 65 fit under every limit in the table, the lowest being 95; a kind with
    // a limit under 65 would start clamped to it.
    lowEdit[k]->setValue(50);
    highEdit[k] = NamedCounter(this, c.high, 0, c.most);
    highEdit[k]->setValue(65);
    rangeBox[k] = NamedCheck(this, c.range, c.rangeCaption, true, "If Unchecked, the low value is used as a fixed value");
    // Rows 0 and 1 hold the nation and the Low and High titles, so kind 0 goes on row 2 and the
    // last on kRatingKinds + 1.
    grid->addWidget(groupBox[k], k + 2, 0);
    grid->addWidget(lowEdit[k], k + 2, 1);
    grid->addWidget(highEdit[k], k + 2, 2);
    grid->addWidget(rangeBox[k], k + 2, 3);
  }
  ButtonOK = NamedButton(this, "ButtonOK", "OK");
  ButtonCancel = NamedButton(this, "ButtonCancel", "Cancel");
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(ButtonOK);
  buttons->addWidget(ButtonCancel);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(grid);
  layout->addLayout(buttons);
  // OK goes to the handler, which applies the ratings and then accepts; Cancel only rejects, so
  // nothing is applied.
  connect(ButtonOK, &QPushButton::clicked, this, [this] { ButtonOKClick(); });
  connect(ButtonCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void TFormLeaderRandom::ButtonOKClick() {
  std::array<RatingGroup, kRatingKinds> groups;
  // The four values fill RatingGroup by position; a group left as the constructor set it gives
  // {true, "50", "65", true}.
  for (int k = 0; k < kRatingKinds; ++k)
    groups[k] = {groupBox[k]->isChecked(), ToLatin(lowEdit[k]->cleanText()), ToLatin(highEdit[k]->cleanText()),
                 rangeBox[k]->isChecked()};
  const std::string message = ApplyLeaderRatings(ToLatin(EditNatOne->cleanText()), &groups);
  // The groups come back as the dialog then shows them: a high not above
  // its low made the group fixed.
  for (int k = 0; k < kRatingKinds; ++k) {
    if (std::optional<int> high = CellInteger(groups[k].high)) highEdit[k]->setValue(*high);
    // With low 70 and high 60 the range box comes back unticked, and the low of 70 serves as the
    // fixed value.
    rangeBox[k]->setChecked(groups[k].range);
  }
  // An empty message means there is nothing to report; with or without one, the dialog closes as
  // accepted.
  if (!message.empty()) ScenMessage(this, Latin(message));
  accept();
}
