// The data editor's main window: the file list, the record pages with their
// lists and the record buttons, the menus, keys and the file commands.
#pragma once

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QMainWindow>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <string>

#include "dataeditor/formation_page.h"
#include "dataeditor/unit_page.h"
#include "dataeditor/weapon_page.h"

class UnitPageForm;
class WeaponPageForm;
class FormationPageForm;
class InfoPageForm;

class TSDIAppForm : public QMainWindow {
  Q_OBJECT
 public:
  // FormCreate, with the process's current folder and the program's folder.
  TSDIAppForm(const std::string& currentFolder, const std::string& programFolder);
  ~TSDIAppForm() override;

  // The page control and its pages.
  QTabWidget* Viewer;
  QWidget* LoadSavePage;
  UnitPageForm* Units;
  WeaponPageForm* Weapons;
  FormationPageForm* Formations;
  InfoPageForm* Info;
  QListWidget* KobListBox;
  QLabel* FolderLabel;
  QComboBox* EditFind;
  QToolButton *Back1Btn, *Fwd1Btn, *EraseButton, *CopyButton, *PasteButton, *RestoreButton, *CommitButton,
      *SpeedButton_Move, *SpeedButtonFind, *SpeedButtonSandR;
  QPushButton *OpenBtn, *SaveBtn, *SaveAsBtn, *ExportBtn, *FolderBtn, *HelpBtn, *ExitButton;
  QAction *SaveAs1, *WriteCsvFiles1, *Reclassify1, *Renationalise1, *ResetAllIcons1, *SaveFileAs1,
      *ChangeTransparentColour1, *Findform, *DeleteAllMarked1, *DumpIconBitmapsF51, *ExitItem, *HelpItem, *About1;

 public slots:
  void SetList();
  void KobListBoxDblClick();
  void OpenBtnClick();
  void DirectoryListBox1Change();
  void ViewerChange();
  void Fwd1BtnClick();
  void Back1BtnClick();
  void CommitButtonClick();
  void RestoreButtonClick();
  void EraseButtonClick();
  void SpeedButton_MoveClick();
  void SpeedButtonFindClick();
  void SpeedButtonSandRClick();
  void SaveBtnClick();
  void SaveAs1Click();
  void SaveAsBtnClick();
  void ExportBtnClick();
  void Renationalise1Click();
  void Reclassify1Click();
  void ChangeTransparentColour1Click();
  void FindformClick();
  void DeleteAllMarked1Click();
  void ResetAllIcons1Click();
  void DumpIconBitmapsF51Click();
  void CopyButtonClick();
  void PasteButtonClick();
  void ExitButtonClick();
  void About1Click();
  void Button1Click();
  // ShowUnit onto the unit page (the colour dialog redraws the icons).
  void RefreshUnitPage();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  QWidget* BuildLoadSavePage();
  QWidget* BuildRecordButtons();
  void BuildMenus();
  void BuildKeys();
  void SetButtons(bool on);
  void SetFileCommands(bool on);
  void SetRecordTabsVisible(bool visible);
  // The record list of a page, line n - 1 selected.
  void RecordListInit(uint8_t page, int n);
  void wpnlistboxInit(int n);
  void UnitlistboxInit(int n);
  void FormationlistboxInit(int n);
  void ListBoxUpdate(int n, uint8_t page);
  QListWidget* ListOf(uint8_t page) const;
  void SelectListLine(uint8_t page, int n);
  void ListBoxClick(uint8_t page, int row);
  // The page of ActivePage filled from its table.
  void ShowActivePage();
  void StepRecord(int step, bool forward);
  // Before a command that would refill the page in front or write the file:
  // an edit typed there and not committed is committed when its page's
  // checks pass; else the player chooses Commit (stored as typed), Discard
  // (the page shows its record again) or Cancel. False for Cancel: the
  // command is not to go on.
  bool SettlePageEdit();
  void StoreRefusedEdit();
  QWidget* PageWidgetOf(uint8_t page) const;
  // The page's texts as it was last filled from its record, kept to tell a
  // typed edit from the page's own touches.
  void NoteFilled(uint8_t page);
  void EnableFind(bool on);
  void Status(const std::string& text);
  // The Back and Fwd buttons' right-button steps and the Enter key of the
  // find box.
  bool listFilling_ = false;
  // A page change undone because its edit was to stay.
  bool switchingBack_ = false;
  WeaponTexts weaponFilled_{};
  UnitTexts unitFilled_{};
  FormationTexts formationFilled_{};
  std::string commentFilled_;
};
