// The scenario utility's main form: tab "Renumber" moves, copies and
// deletes whole slots; tab "Scenario Fixer" (in front at start) loads one
// slot, shows its units in the report grid and saves it back with a title.
// The problem list and the scan's error list are small forms beside it.
#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTreeWidget>
#include <QWidget>

#include "scenutil/unit_report.h"

class TFormRenationalise;
class TFormScenRenameUnits;
class TFormScenarioData;
class TFormFormeditor;
class TFormSearchIcon;
class TFormLeaderRandom;
class TFormCUD;

class TFormListProblemUnits : public QWidget {
  Q_OBJECT
 public:
  explicit TFormListProblemUnits(QWidget* parent);
  QPlainTextEdit* MemoListProblem;
  QPushButton* BitBtn2;  // "Save"
  QPushButton* BitBtn1;  // "Close"
  std::function<std::vector<std::string>()> lines;
  void FormShow();
  void BitBtn2Click();

 protected:
  void showEvent(QShowEvent* event) override;
};

class TFormScenErrorList : public QWidget {
  Q_OBJECT
 public:
  explicit TFormScenErrorList(QWidget* parent);
  QPlainTextEdit* Memo1;
};

class TFormScenutilMain : public QWidget {
  Q_OBJECT
 public:
  TFormScenutilMain();
  ~TFormScenutilMain() override;

  QTabWidget* PageControl1;
  QWidget* TabSheet1;
  QWidget* TabSheet2;
  // Renumber
  QTreeWidget* ListViewMoveSource;
  QTreeWidget* ListViewMoveTarget;
  QLabel* PanelSourceScenario;
  QLabel* PaneltargetSlot;
  QPushButton* SpeedButtonDeleteScenario;
  QPushButton* SpeedButtonMoveScen;
  QPushButton* SpeedButtonCopyScen;
  // Scenario Fixer
  QListWidget* ListBoxScennames;
  QLabel* LabelSelected;
  QPushButton* ButtonTest;
  QPushButton* BitBtnClose;
  QTableWidget* StringGridReport;
  QLabel *LabelLoaded, *LabelNat1Name, *LabelNat2Name, *LabelBattleDate, *LabelLength, *LabelProblem;
  QLineEdit* EditScenarioName;
  QLineEdit* EditNameSearch;
  QPushButton* SpeedButton1;
  QPushButton* SpeedButtonproblemList;
  QPushButton *SpeedButtonEdit, *SpeedButtonRename, *SpeedButtonScenariodata, *SpeedButtonScenFormationEdit,
      *SpeedButtonIconSearch, *SpeedButtonRandomLeaders, *SpeedButtonCUD, *SpeedButtonSave;

  TFormListProblemUnits* problemList;
  TFormRenationalise* renationalise;
  TFormScenRenameUnits* renameUnits;
  TFormScenarioData* scenarioData;
  TFormFormeditor* formEditor;
  TFormSearchIcon* searchIcon;
  TFormLeaderRandom* leaderRandom;
  TFormCUD* cud;
  TFormScenErrorList* errorList;

  int sourceSlot = -1, targetSlot = -1;
  ReportGrid report;

  void ListScenarioTitles();
  void ListScenarioSlots();
  void ButtonTestClick();
  void SpeedButtonSaveClick();
  void SpeedButton1Click();
  void ScanAllScenarios();
  void SetReportHeaders();
  // The report made anew from the tables, with the problem marks.
  void RefillReport();
  void SpeedButtonEditClick();
  void SpeedButtonRenameClick();
  void SpeedButtonRandomLeadersClick();
  // Columns 13 and 14 of the grid from the units, after new ratings.
  void RefreshRatings();
  void BitBtnCloseClick();
  void ShowReport();
  void ReadReportBack();
  void SelectTitle(int slot);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget* BuildRenumberTab();
  QWidget* BuildFixerTab();
  void ListBoxScennamesClick();
  void SpeedButtonDeleteScenarioClick();
  void TransferClick(bool move);
  void EnableFixerButtons(bool on);
};
