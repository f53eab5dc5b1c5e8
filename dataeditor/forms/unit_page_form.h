// The Units page of the main window: its edits, captions, pick buttons,
// colour marks and the icon and picture previews.
#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QToolButton>
#include <QWidget>
#include <array>
#include <optional>

#include "dataeditor/forms/form_support.h"
#include "dataeditor/unit_indicators.h"
#include "dataeditor/unit_page.h"

class UnitPageForm : public QWidget {
  Q_OBJECT
 public:
  explicit UnitPageForm(QWidget* parent);
  // The page on the widgets; the change handlers then run once, as they
  // do when a page is filled.
  void Write(const UnitPage& page);
  UnitPage Read() const;
  QLineEdit* Edit(int field) const { return edits_[static_cast<size_t>(field)]; }
  // DumpIconBitmaps: the previews that are shown, into OobFolder.
  void DumpIconBitmaps();

  QListWidget* UnitListBox;

 public slots:
  void UnitIconEditChange();

 private slots:
  void UnitNationEditChange();
  void UnitWinterIconEditChange();
  void UnitDesertIconEditChange();
  void UnitLBMEditChange();
  void UnitGetNationBtnClick();
  void UnitPickUCBtnClick();
  void UnitPickMCBtnClick();
  void LBMPickButtonClick();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildGeneral(class QGridLayout* grid);
  void BuildWeapons(class QGridLayout* grid);
  void BuildArmour(class QGridLayout* grid);
  void BuildMarks(class QGridLayout* grid);
  QWidget* BuildPictures();
  QLabel* Caption(int field);
  void EditChanged(int field);
  void ApplyMarks();
  void ApplyPick(UnitPick pick, uint8_t kind);
  void ShowPreview(const IconPreview& preview);
  void SeasonPreview(int field);

  std::array<QLineEdit*, kUnitFieldCount> edits_{};
  bool filling_ = false;
  QLabel* UnitNumLabel;
  QLabel *UnitNationLabel, *UnitClassLabel, *UnitMCLabel;
  std::array<QLabel*, 4> weaponNames_{};
  QLabel *Label58, *Label61, *Label42, *LabelEW, *Label60, *Label62, *Label63;
  QLabel *HullImage, *TurretImage, *BigImage, *LBMImage;
  UpDownButtons *UpDown1, *UpDown2, *UpDown3;
  // The icons the previews show, for the bitmap dump.
  std::optional<EightBitImage> hull_, turret_, big_;
  ColourRole numberColour_ = ColourRole::Navy;
  bool nameUsed_ = false;
};
