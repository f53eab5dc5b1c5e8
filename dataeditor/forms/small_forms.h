// The small forms of the data editor: the splash, search and replace, the
// about box, reclassify, the transparency colour, the choice of a nation
// to delete and renationalise.
#pragma once

#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QSplashScreen>
#include <QStatusBar>
#include <QTimer>
#include <functional>

// Our own art, drawn by the program, so none can be missing.
QPixmap SplashArt();
QPixmap AboutArt(const QSize& size);

// Up to three seconds at start; a key or a click ends it sooner.
class TSplash : public QSplashScreen {
  Q_OBJECT
 public:
  TSplash();
  QTimer* Timer1;

 protected:
  void keyReleaseEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private slots:
  void Timer1Timer();
};

class TFormSandR : public QDialog {
  Q_OBJECT
 public:
  explicit TFormSandR(QWidget* parent);
  QLineEdit *EditsearchString, *EditReplace;
};

class TmyAboutBox : public QDialog {
  Q_OBJECT
 public:
  explicit TmyAboutBox(QWidget* parent);
  // What the discussion button opens: we have no web site, so the help page.
  std::function<void()> openHelp;
};

class TFormReclassify : public QDialog {
  Q_OBJECT
 public:
  explicit TFormReclassify(QWidget* parent);
  QLineEdit *EditFrom, *EditTo, *EditFromdesc, *EditToDesc;
  QStatusBar* StatusBar1;

 private slots:
  void UnitWpn1PickBtnClick();
  void SpeedButton1Click();
  void BitBtn1Click();
};

class TFormColour : public QDialog {
  Q_OBJECT
 public:
  explicit TFormColour(QWidget* parent);
  QSpinBox* SpinEdit1;
  // Refills the unit page so its icons are drawn in the new colour.
  std::function<void()> refreshUnitPage;

 protected:
  void showEvent(QShowEvent* event) override;

 private slots:
  void SpinEdit1Change(int value);
  void Button1Click();
  void Button2Click();
};

class TFormDeleteAll : public QDialog {
  Q_OBJECT
 public:
  explicit TFormDeleteAll(QWidget* parent);
  QLineEdit* RenatFromEdit;
  QLabel* Label4;
  QCheckBox *CheckBoxDelUnits, *CheckBoxDelFormations;

 private slots:
  void UnitWpn1PickBtnClick();
  void RenatFromEditChange();
  void BitBtn1Click();
};

class TRenatDlg : public QDialog {
  Q_OBJECT
 public:
  explicit TRenatDlg(QWidget* parent);
  void init(int oob);
  QLabel *Label1, *Label4, *Label5, *Label6;
  QLineEdit *RenatFromEdit, *RenatToEdit;
  // Where "Renumber" shows its final text (the main window's status bar).
  std::function<void(const QString&)> showStatus;

 private slots:
  void UnitWpn1PickBtnClick();
  void SpeedButton1Click();
  void BitBtn1Click();
};
