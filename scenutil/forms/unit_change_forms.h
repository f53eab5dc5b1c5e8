// The dialogs that change units and leaders of the loaded scenario at once:
// rebuilding units as another type (beside the main form), the icon search
// and replace (beside it, kept on top) and the ratings of one nation.
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <array>
#include <vector>

#include "scenutil/unit_change.h"

class TFormScenutilMain;

class TFormCUD : public QWidget {
  Q_OBJECT
 public:
  TFormCUD(QWidget* parent, TFormScenutilMain* main);
  QComboBox* ComboBoxNatSel;
  QListWidget* CheckListBoxUnit;
  QLabel *LabelName1, *Labelclass1, *Labelcrew1, *LabelCost1, *Labelweapon1a, *Labelweapon2a, *Labelweapon3a,
      *Labelweapon4a;
  QCheckBox* CheckBoxShowProblemUnits;
  QListWidget* ListBoxTargetTypes;
  QLabel *LabelName, *Labelclass, *Labelcrew, *LabelCost, *LabelOOBSlot, *Labelweapon1, *LabelWeapon2, *LabelWeapon3,
      *LabelWeapon4;
  QCheckBox *CheckBoxKeepUnitNames, *CheckBoxShowOnlyProblemClasses;
  QPushButton *BitBtnOK, *BitBtnClose;

  void FillUnitLists();
  void CheckListBoxUnitClick();
  void ListBoxTargetTypesClick();
  void BitBtnOKClick();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  TFormScenutilMain* main_;
  std::vector<int> typeSlots_;  // the order-of-battle slot behind each type line
  int Player() const;
};

class TFormSearchIcon : public QWidget {
  Q_OBJECT
 public:
  TFormSearchIcon(QWidget* parent, TFormScenutilMain* main);
  QTabWidget* PageControl1;
  QLineEdit *EditFindIcon, *EditTargetIcon, *EditNewIcon;
  QPushButton *BitBtnGo, *BitBtnReplace;
  QCheckBox *CheckBoxIcon, *CheckBoxDesert, *CheckBoxWinter;
  QPlainTextEdit* Memo1;

  void FormShow();
  void BitBtnGoClick();
  void BitBtnReplaceClick();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  TFormScenutilMain* main_;
};

class TFormLeaderRandom : public QDialog {
  Q_OBJECT
 public:
  explicit TFormLeaderRandom(QWidget* parent);
  QSpinBox* EditNatOne;
  // Per group, in the order of RatingKind: the box turning it on, the low
  // and high values and the range box.
  std::array<QCheckBox*, kRatingKinds> groupBox, rangeBox;
  std::array<QSpinBox*, kRatingKinds> lowEdit, highEdit;
  QPushButton *ButtonOK, *ButtonCancel;

  void ButtonOKClick();
};
