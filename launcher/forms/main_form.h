// The launcher's main window: the settings of the shared settings file on
// four tabs, each change written at once, and the buttons that start the
// game and the tools and open the order-of-battle set manager.
#pragma once

#include <QWidget>
#include <map>
#include <string>

#include "launcher/program_starts.h"
#include "launcher/settings_rules.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class TFormChooseResolution;
class TFormNationPick;
class TFormOOBManager;
class TFormPickDate;
class TFormVistaDirectoryWarning;

class TFormGCP : public QWidget {
  Q_OBJECT

 public:
  // The game folder is the folder of the program file; tests pass a copy of
  // the starter folder.
  explicit TFormGCP(const std::string& gameFolder, QWidget* parent = nullptr);
  ~TFormGCP() override;

  const LauncherSettings& Settings() const { return settings_; }

  QTabWidget* PageControl1;
  QLabel* LabelVista;
  // Every settings button and edit box by its key.
  std::map<SettingId, QPushButton*> SettingButtons;
  std::map<SettingId, QLineEdit*> EditBoxes;
  QPushButton* SpeedButtonReset;
  QPushButton* SpeedButtonExit;
  QPushButton* SpeedButton7;  // "Manage OOB Sets"
  std::map<StartId, QPushButton*> StartButtons;

  TFormNationPick* NationPicker;
  TFormPickDate* DatePicker;
  TFormOOBManager* FormOOBManager;
  TFormVistaDirectoryWarning* FormVistaDirectoryWarning;

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void FormCreate();
  void FormShow();
  void FormClose();
  void BuildMainTab(QWidget* page);
  void BuildMiscTab(QWidget* page);
  void BuildUtilitiesTab(QWidget* page);
  void BuildHelpTab(QWidget* page);
  QPushButton* AddStartButton(QWidget* page, StartId id, QRect geometry);
  // Shows what the core has to say, then brings every control up to date.
  void Report(const LauncherMessages& messages);
  // Loads through the core and sets the date picker to the loaded date.
  LauncherMessages LoadSettings();
  void SetDatePickerEntries();
  void ShowSettings();
  void ShowPlayerNation(SettingId player);
  void ShowBattleDate();

  void SpeedButtonToggleClick(SettingId id);
  void SpeedButtonQXVRangeCodeClick();
  void EditBoxChange(SettingId id);
  void SpeedButtonScreenWidthClick();
  void SpeedButtonPlayerClick(SettingId player);
  void SpeedButtonYrMonthClick();
  void SaveBattleDate();
  void ActionSetDefaultsExecute();
  void ActionExitExecute();
  void ActionPlayAGameExecute();
  void ActionStartExecute(StartId id);
  void ActionManageCustomOOBSetsExecute();
  void EnforceFullScreen640();

  LauncherSettings settings_;
  bool warned_ = false;
};
