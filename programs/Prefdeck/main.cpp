// Prefdeck: the launcher. Its game folder is the folder of its own program
// file; it takes no arguments.
#include <QApplication>
#include <QMessageBox>
#include <exception>

#include "launcher/forms/desktop_shell.h"
#include "launcher/forms/main_form.h"
#include "programs/form_tools/no_display.h"

int main(int argc, char** argv) {
  form_tools::ExitWithoutADisplay();
  QApplication app(argc, argv);
  InstallDesktopShell();
  try {
    TFormGCP form(QCoreApplication::applicationDirPath().toStdString());
    form.show();
    return app.exec();
  } catch (const std::exception& e) {
    QMessageBox::critical(nullptr, "Prefdeck", QString::fromStdString(e.what()));
    return 1;
  }
}
