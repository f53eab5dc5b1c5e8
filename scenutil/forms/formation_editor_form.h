// The formations and leaders editor: on tab "Formations" the 400 formations
// with their sub-units and head leader, a formation's name and level; on tab
// "Leaders" (in front at first) the leader grid, written back by its save
// buttons, with the leaders' nation change and ratings.
#pragma once

#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <functional>
#include <vector>

class TFormRenationalise;
class TFormLeaderRandom;

class TFormFormeditor : public QDialog {
  Q_OBJECT
 public:
  // The nation change and ratings dialogs are the main form's own; after new
  // ratings the main form's rating columns are refreshed.
  TFormFormeditor(QWidget* parent, TFormRenationalise* renationalise, TFormLeaderRandom* ratings,
                  std::function<void()> refreshRatingColumns);
  QTabWidget* PageControl1;
  QWidget *TabSheetFormations, *TabSheetLeaders;
  // Formations
  QListWidget* CheckListBoxforms;
  QListWidget* ListBoxSubUnits;
  QLabel* PanelFormname;
  QLineEdit *EditShowleaderID, *EditShowleaderrank, *EditShowleaderrankString, *EditShowleadername;
  QLineEdit* EditFormName;
  QLineEdit *EditCmdUnitID, *EditCmdUnitName;
  QComboBox* ComboBoxFormLevel;
  QPushButton *SpeedButtonSetFormationname, *BitBtnChecked, *SpeedButton1, *ButtonOK;
  // Leaders
  QTableWidget* StringGridLeaders;
  QPushButton *SpeedButtonSaveLeader, *SpeedButtoncancelleader, *SpeedButtonRenat, *SpeedButtonRandomLeaders;
  QLineEdit* EditLeaderFind;
  QPushButton* SpeedButtonLeaderSearch;

  void FormShow();
  void FillFormationList();
  void ShowFormationLeader(int row);
  void FillLeaderGrid();
  void SpeedButtonSetFormationnameClick();
  void BitBtnCheckedClick();
  void SpeedButtonSaveLeaderClick();
  void SpeedButtonRenatClick();
  void SpeedButtonRandomLeadersClick();
  void ListBoxSubUnitsDblClick();
  void SpeedButtonLeaderSearchClick();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  QWidget* BuildFormationsTab();
  QWidget* BuildLeadersTab();
  // The list refilled with the formation line selected again and shown.
  void RefillKeepingLine(int line);

  TFormRenationalise* renationalise_;
  TFormLeaderRandom* ratings_;
  std::function<void()> refreshRatingColumns_;
  std::vector<int> subUnitLeaders_;  // the leader row behind each sub-unit line
  int leaderSearchPosition_ = 0;
};
