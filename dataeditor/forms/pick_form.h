// The shared pick list: every "..." button that chooses a number.
#pragma once

#include <QDialog>
#include <QListWidget>
#include <QStatusBar>
#include <cstdint>
#include <string>
#include <vector>

class TPickForm : public QDialog {
  Q_OBJECT
 public:
  explicit TPickForm(QWidget* parent = nullptr);
  // RunPickList: the chosen number; kPickCancelled (-2) on Cancel.
  int32_t RunPickList(uint8_t kind);

  QListWidget* ListBox1;

 private slots:
  void OKBtnClick();
  void ListBox1DblClick();

 private:
  void FillPickList();
  uint8_t PickListKind = 0;
  std::vector<std::string> lines_;
};

// The one pick list of the program, made once at start.
TPickForm* PickForm();
int32_t RunPickList(uint8_t kind);
