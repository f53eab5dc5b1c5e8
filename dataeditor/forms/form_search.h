// The database checking window: formation, unit and weapon checks in
// read-only result boxes, and the scratchpad.
#pragma once

#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolButton>
#include <QWidget>
#include <functional>

#include "dataeditor/formation_checks.h"

// The widget pointers are plain members without initialisers, so none may be read before it has
// been assigned. Only chosenClass_ has a written starting value; the font, the string and the
// callback start from their own default constructors.
class TFormFormSearch : public QWidget {
  Q_OBJECT
 public:
  // With the default null parent the widget is a top-level window that no other widget deletes.
  // `explicit` keeps a bare QWidget pointer from turning into a window by conversion.
  explicit TFormFormSearch(QWidget* parent = nullptr);
  // Told when the window opens and closes (the main window's menu item).
  std::function<void(bool open)> openChanged;

  QTabWidget *PageControlMain, *PageControl1, *PageControlUnits, *PageControlwpns;
  QListWidget *ListBox1, *ListBoxUnits, *ListBoxPlatoons, *ListBoxCompanies, *ListBoxIndUnitFind, *ListBoxWpns1,
      *ListBoxWpnsClasses;
  QLineEdit *EditFindUnitClass, *EditFindUCInUC, *EditWpnName;
  QPlainTextEdit *Memo1, *Memo2, *Memo3, *Memo4, *Memo5, *Memo6, *Memo7, *Memo8, *Memo9, *Memo10, *Memo11, *Memo12,
      *Memo13, *Memo14, *MemoFoundUnits, *MemoScratch;
  QToolButton* SpeedButtonprinterfont;
  QStatusBar* StatusBar1;

 protected:
  // Qt can deliver a show event more than once in a window's life, for example after it was hidden
  // or minimised, so work done here must bear repeating.
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private slots:
  void FillCheckLists();
  // The index has the shape of QTabWidget's currentChanged signal, which passes -1 when the tab
  // widget has no current page.
  void PageControl1Change(int index);
  void PageControlUnitsChange(int index);
  void PageControlwpnsChange(int index);
  void PageControlMainChange(int index);
  void ListBox1Click();
  void BitBtnFindUCClick();
  void BitBtn1Click();
  void ListBoxUnitsClick();
  void ListBoxPlatoonsClick();
  void ListBoxCompaniesClick();
  void RunX3DatesCheck();
  void Button2Click();
  void ButtonPlCheckClick();
  void ListBoxIndUnitFindClick();
  void BitBtn3Click();
  void ListBoxWpns1Click();
  void BitBtn4Click();
  void ListBoxWpnsClassesClick();
  void BitBtnUnusedWeponDeleteClick();
  void SpeedButtonloadClick();
  void SpeedButtonSaveClick();
  void SpeedButtonPrintClick();
  void SpeedButtonprinterfontClick();

 private:
  QWidget* FormationChecksPage();
  QWidget* UnitChecksPage();
  QWidget* WeaponChecksPage();
  QWidget* ScratchPage();
  void FillTemplateUnitList();
  void FillPlatoonList();
  void FillCompanyList();
  void FillWeaponList();
  void FillWeaponClassList();
  void ListSpareWeapons();
  // Status text and pending window messages, for the long checks.
  void Progress(const std::string& text);
  // Both the edit and the list come in as arguments, so one search routine can serve several
  // pairs.
  void FindNext(QLineEdit* edit, QListWidget* list);
  void SetPrinterFontCaption();

  int chosenClass_ = 0;
  // Until it is assigned, this is a default-constructed QFont, which means the application's
  // default font.
  QFont printerFont_;
  QString lastOpened_;
};

TFormFormSearch* FormSearch();
