// The three dialogs that change the loaded scenario at once: its own data
// and briefing, a nation change of its units, and a rename of its units.
#pragma once

#include <QCheckBox>
#include <QDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>

#include "scenutil/scenario_data.h"

class TFormScenarioData : public QDialog {
  Q_OBJECT
 public:
  explicit TFormScenarioData(QWidget* parent);
  QLineEdit *EditScenLocName, *EditEndTurn;
  QSpinBox *UpDownp1mapSide, *UpDownp2mapSide, *UpDownScenMonth, *UpDownScenYear, *UpDownEditScenVis1;
  QPlainTextEdit* MemoScenText;
  QPushButton *ButtonOK, *ButtonCancel, *BitBtnsaveScenText;
  void FormShow();
  void BitBtnsaveScenTextClick();

 protected:
  void showEvent(QShowEvent* event) override;
  void done(int result) override;
};

class TFormRenationalise : public QDialog {
  Q_OBJECT
 public:
  explicit TFormRenationalise(QWidget* parent);
  QSpinBox *UpDown2, *UpDown1;
  QCheckBox *CheckBoxIDTag, *CheckBoxChangeVictoryHexes;
  QPushButton *ButtonOK, *ButtonCancel;
  NationChange Values() const;
};

class TFormScenRenameUnits : public QDialog {
  Q_OBJECT
 public:
  explicit TFormScenRenameUnits(QWidget* parent);
  QLineEdit *EditTargetName, *EditNewName;
  QPushButton *BitBtnOK, *BitBtnCancel;
};
