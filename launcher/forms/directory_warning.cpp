/*
 * Shows the lines of DirectoryWarningLines in a read-only box of fixed size and closes on OK. The
 * text is taken once, when the dialog is built, so later changes to the lines would not appear.
 * Both widgets are children of the dialog, and Qt deletes them with it.
 */
#include "launcher/forms/directory_warning.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QStringList>

#include "launcher/forms/dialogs.h"
#include "launcher/game_folder.h"

TFormVistaDirectoryWarning::TFormVistaDirectoryWarning(QWidget* parent) : QDialog(parent) {
  setObjectName("FormVistaDirectoryWarning");
  setWindowTitle("Directory Warning");
  setFixedSize(520, 230);
  Memo1 = new QPlainTextEdit(this);
  Memo1->setObjectName("Memo1");
  Memo1->setReadOnly(true);
  Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  Memo1->setGeometry(10, 10, 500, 170);
  QStringList lines;
  for (const std::string& line : DirectoryWarningLines()) lines << PathText(line);
  Memo1->setPlainText(lines.join('\n'));
  Button1 = new QPushButton("OK", this);
  Button1->setObjectName("Button1");
  Button1->setGeometry(217, 190, 86, 30);
  Button1->setDefault(true);
  connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
}

void TFormVistaDirectoryWarning::Button1Click() { accept(); }
