// The launcher's three small pickers: nations of the default battle
// pairing, the screen size and the battle date.
#pragma once

#include <QDialog>
#include <array>
#include <cstdint>

class QComboBox;
class QListWidget;
class QPushButton;
class QRadioButton;

// Lists the registered nations of the nation table sorted by name; the
// chosen nation is -1 until one is clicked.
class TFormNationPick : public QDialog {
  Q_OBJECT

 public:
  explicit TFormNationPick(QWidget* parent);
  void FillNationList();
  int32_t ChosenNation() const { return chosenNation_; }

  QListWidget* ListView1;
  QPushButton* BitBtnOK;
  QPushButton* BitBtnCancel;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void FormShow();
  void ListView1Click();
  void ListView1DblClick();
  void BitBtnCancelClick();
  int32_t chosenNation_ = -1;
};

// Seven sizes as radio buttons; the chosen width is that of the last button
// checked, however the picker is closed.
class TFormChooseResolution : public QDialog {
  Q_OBJECT

 public:
  explicit TFormChooseResolution(QWidget* parent);
  void PresetResolution(int32_t width);
  int32_t ChosenWidth() const { return chosenWidth_; }

  std::array<QRadioButton*, 7> RadioButtons;  // RadioButton1 .. RadioButton7
  QPushButton* ButtonOK;

 private:
  void ButtonOKClick();
  int32_t chosenWidth_ = 1;
};

// Month and year lists; the main form fills the years and reads both. The
// selections stay from one use to the next, Cancel included.
class TFormPickDate : public QDialog {
  Q_OBJECT

 public:
  explicit TFormPickDate(QWidget* parent);

  QComboBox* ComboBoxMonth;
  QComboBox* ComboBoxYear;
  QPushButton* BitBtnOK;
  QPushButton* BitBtnCancel;
};
