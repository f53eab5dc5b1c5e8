/*
 * Lays out three dialogs and moves values between their controls and the loaded scenario.
 * TFormScenarioData fills itself from the tables when it is shown and stores its fields in done(),
 * which OK, Cancel and the window's own close all reach. The briefing travels apart: it is read
 * with the fields but written only by its own button. The other two dialogs change no scenario
 * data themselves; they hold the input and report accept or reject to the code that runs them.
 */
#include "scenutil/forms/scenario_dialogs.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "scenutil/forms/scenutil_support.h"
#include "scenutil/unit_report.h"

TFormScenarioData::TFormScenarioData(QWidget* parent) : QDialog(parent) {
  setObjectName("TFormScenarioData");
  setWindowTitle("Scenario Data");
  EditScenLocName = NamedEdit(this, "EditScenLocName", 30);
  EditEndTurn = NamedEdit(this, "EditEndTurn", 10);
  // The two sides are 0 or 1 and must differ when the dialog closes, so only 0 with 1 or 1 with 0
  // gets through done().
  UpDownp1mapSide = NamedCounter(this, "UpDownp1mapSide", 0, 1);
  UpDownp2mapSide = NamedCounter(this, "UpDownp2mapSide", 0, 1);
  // A spin box clamps what setValue gives it: a month of 0 in the tables would show here as 1, and
  // done() would then store 1.
  UpDownScenMonth = NamedCounter(this, "UpDownScenMonth", 1, 12);
  UpDownScenYear = NamedCounter(this, "UpDownScenYear", 46, 120);
  UpDownEditScenVis1 = NamedCounter(this, "UpDownEditScenVis1", 0, 255);
  MemoScenText = new QPlainTextEdit(this);
  MemoScenText->setObjectName("MemoScenText");
  // Without wrapping, each row on screen is one line of the briefing, just as
  // BitBtnsaveScenTextClick splits it.
  MemoScenText->setLineWrapMode(QPlainTextEdit::NoWrap);
  ButtonOK = NamedButton(this, "ButtonOK", "OK");
  ButtonCancel = NamedButton(this, "ButtonCancel", "Cancel");
  BitBtnsaveScenText = NamedButton(this, "BitBtnsaveScenText", "Save Scen Text");
  auto* form = new QFormLayout;
  form->addRow("Scenario Location Name", EditScenLocName);
  form->addRow("End Turn (Length)", EditEndTurn);
  auto* sides = new QHBoxLayout;
  sides->addWidget(new QLabel("P1"));
  sides->addWidget(UpDownp1mapSide);
  sides->addWidget(new QLabel("P2"));
  sides->addWidget(UpDownp2mapSide);
  sides->addWidget(new QLabel("0 = Left"));
  form->addRow("Map Sides", sides);
  auto* date = new QHBoxLayout;
  date->addWidget(UpDownScenMonth);
  date->addWidget(UpDownScenYear);
  form->addRow("Date", date);
  form->addRow("Visibility", UpDownEditScenVis1);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(BitBtnsaveScenText);
  buttons->addStretch();
  buttons->addWidget(ButtonOK);
  buttons->addWidget(ButtonCancel);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addWidget(MemoScenText, 1);
  layout->addLayout(buttons);
  resize(520, 480);
  connect(ButtonOK, &QPushButton::clicked, this, &QDialog::accept);
  // Cancel stores the fields as OK does: the dialog writes back on every close.
  connect(ButtonCancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(BitBtnsaveScenText, &QPushButton::clicked, this, [this] { BitBtnsaveScenTextClick(); });
}

void TFormScenarioData::showEvent(QShowEvent* event) {
  FormShow();
  QDialog::showEvent(event);
}

void TFormScenarioData::FormShow() {
  const ScenarioDataValues v = ScenarioDataFromTables();
  EditScenLocName->setText(Latin(v.location));
  EditEndTurn->setText(Latin(v.endTurn));
  UpDownp1mapSide->setValue(v.p1Side);
  UpDownp2mapSide->setValue(v.p2Side);
  UpDownScenMonth->setValue(v.month);
  UpDownScenYear->setValue(v.year);
  UpDownEditScenVis1->setValue(v.visibility);
  // Cleared first, so that with no slot loaded (a negative loadedSlot) the briefing of an earlier
  // scenario does not stay in view.
  MemoScenText->clear();
  if (gFixer.loadedSlot >= 0) MemoScenText->setPlainText(Latin(ReadScenarioBriefing(gFixer.loadedSlot)));
}

// QDialog sends accept(), reject() and its close event through here. Returning before
// QDialog::done leaves the dialog open, so equal map sides block Cancel as well as OK.
void TFormScenarioData::done(int result) {
  if (UpDownp1mapSide->value() == UpDownp2mapSide->value()) {
    ScenMessage(this, "Map sides are the same - cannot close!", "Error");
    return;
  }
  ScenarioDataValues v;
  v.location = ToLatin(EditScenLocName->text());
  v.endTurn = ToLatin(EditEndTurn->text());
  v.p1Side = UpDownp1mapSide->value();
  v.p2Side = UpDownp2mapSide->value();
  v.month = UpDownScenMonth->value();
  v.year = UpDownScenYear->value();
  v.visibility = UpDownEditScenVis1->value();
  // Stored before QDialog::done, so code that goes on when the dialog closes finds the tables
  // already up to date.
  StoreScenarioData(v);
  QDialog::done(result);
}

void TFormScenarioData::BitBtnsaveScenTextClick() {
  if (gFixer.loadedSlot < 0) return;
  QString text = MemoScenText->toPlainText();
  std::vector<std::string> lines;
  // Splitting an empty text would give one empty line, so it is passed on as no lines at all;
  // "a\nb" gives two lines, and "a\n" gives a second, empty one.
  if (!text.isEmpty())
    for (const QString& line : text.split('\n')) lines.push_back(ToLatin(line));
  if (!WriteScenarioBriefing(gFixer.loadedSlot, lines)) ScenMessage(this, "The briefing could not be written.");
}

TFormRenationalise::TFormRenationalise(QWidget* parent) : QDialog(parent) {
  setObjectName("TFormRenationalise");
  setWindowTitle("Change Nation Number");
  // UpDown2 holds the nation to change and UpDown1 the new one, against the order of their
  // numbers.
  UpDown2 = NamedCounter(this, "UpDown2", 0, 99);
  UpDown1 = NamedCounter(this, "UpDown1", 0, 99);
  UpDown1->setValue(16);
  CheckBoxIDTag = new QCheckBox("Change ID Tag", this);
  CheckBoxIDTag->setObjectName("CheckBoxIDTag");
  CheckBoxIDTag->setChecked(true);
  CheckBoxChangeVictoryHexes = new QCheckBox("Change Victory Hexes", this);
  CheckBoxChangeVictoryHexes->setObjectName("CheckBoxChangeVictoryHexes");
  CheckBoxChangeVictoryHexes->setChecked(true);
  ButtonOK = NamedButton(this, "ButtonOK", "OK");
  ButtonCancel = NamedButton(this, "ButtonCancel", "Cancel");
  auto* layout = new QVBoxLayout(this);
  auto* row = new QHBoxLayout;
  row->addWidget(new QLabel("Change Nation"));
  row->addWidget(UpDown2);
  row->addWidget(new QLabel("to"));
  row->addWidget(UpDown1);
  layout->addLayout(row);
  layout->addWidget(CheckBoxIDTag);
  layout->addWidget(CheckBoxChangeVictoryHexes);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(ButtonOK);
  buttons->addWidget(ButtonCancel);
  layout->addLayout(buttons);
  connect(ButtonOK, &QPushButton::clicked, this, &QDialog::accept);
  connect(ButtonCancel, &QPushButton::clicked, this, &QDialog::reject);
}

NationChange TFormRenationalise::Values() const {
  // The order must match the fields of NationChange: with 3 in UpDown2, 16 in UpDown1 and both
  // boxes ticked the result is {3, 16, true, true}.
  return {UpDown2->value(), UpDown1->value(), CheckBoxIDTag->isChecked(), CheckBoxChangeVictoryHexes->isChecked()};
}

// Only collects the two names, at most 15 characters each; whoever runs the dialog reads them
// straight from the edits.
TFormScenRenameUnits::TFormScenRenameUnits(QWidget* parent) : QDialog(parent) {
  setObjectName("TFormScenRenameUnits");
  setWindowTitle("Rename Units");
  EditTargetName = NamedEdit(this, "EditTargetName", 15);
  EditNewName = NamedEdit(this, "EditNewName", 15);
  BitBtnOK = NamedButton(this, "BitBtnOK", "OK");
  BitBtnCancel = NamedButton(this, "BitBtnCancel", "Cancel");
  auto* form = new QFormLayout;
  form->addRow("Change any", EditTargetName);
  form->addRow("To", EditNewName);
  form->addRow("", new QLabel("(case Ignored)"));
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(BitBtnOK);
  buttons->addWidget(BitBtnCancel);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addLayout(buttons);
  connect(BitBtnOK, &QPushButton::clicked, this, &QDialog::accept);
  connect(BitBtnCancel, &QPushButton::clicked, this, &QDialog::reject);
}
