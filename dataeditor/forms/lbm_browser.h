// The picture browser: the picture of a number and the eight around it,
// the picture files of the pictures folder, and the number chosen.
#pragma once

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>
#include <array>

#include "dataeditor/forms/form_support.h"

class TLBMBrowseForm : public QDialog {
  Q_OBJECT
 public:
  explicit TLBMBrowseForm(QWidget* parent = nullptr);
  // The picture control of number box + k (k = -4..4).
  ClickablePicture* Picture(int k) const { return pictures_[static_cast<size_t>(k + 4)]; }

  QLineEdit* LBMIDEdit;
  QScrollBar* ScrollBar1;
  QListWidget* FileListBox1;

 protected:
  void showEvent(QShowEvent* event) override;

 private slots:
  void FormShow();
  void LBMIDEditChange();
  void TheLBMImageClick();
  void ScrollBar1Change(int position);
  void FileListBox1Click();
  void OKButtonClick();

 private:
  void NeighbourClick(int k);
  int32_t BoxNumber() const;
  std::array<ClickablePicture*, 9> pictures_{};
  QLabel* folderLabel_;
  bool refreshing_ = false;
};

TLBMBrowseForm* LbmBrowser();
