// The warning that the game folder cannot be written to, shown once when the
// main window is first shown.
#pragma once

#include <QDialog>

class QPlainTextEdit;
class QPushButton;

class TFormVistaDirectoryWarning : public QDialog {
  Q_OBJECT

 public:
  explicit TFormVistaDirectoryWarning(QWidget* parent);

  QPlainTextEdit* Memo1;
  QPushButton* Button1;

 private:
  void Button1Click();
};
