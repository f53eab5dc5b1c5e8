// The copy/paste dialog over the three paste buffers.
#pragma once

#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QListWidget>

class TPasterDlg : public QDialog {
  Q_OBJECT
 public:
  explicit TPasterDlg(QWidget* parent = nullptr);
  // After a Prepare call of the core: the prompt, the list and the boxes.
  void RefreshPasterList();
  // Whether the last OK in paste mode found its slot filled.
  bool PastedSlotWasFilled() const { return filled_; }

  QLabel* LabelStatus;
  QCheckBox *CheckBoxPasteArmour, *CheckBoxPasteAsnation, *CheckBoxKeepdates, *CheckBoxKeepWeapons, *CheckBoxKeepIcons,
      *CheckBoxKeepUnitClass;
  QListWidget* ListBox1;

 private slots:
  void OKBtnClick();
  void CopyAllBtnClick();
  void BitBtnclrPasteClick();

 private:
  bool filled_ = false;
};

TPasterDlg* PasterDialog();
