/*
 * Starts the program: the application object first, then the game folder and tables, then the main
 * form, which is shown and served by the event loop until that ends.
 */
#include "scenutil/forms/scenutil_app.h"

#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <cstring>
#include <exception>

#include "platform/gamepath.h"
#include "scenutil/forms/main_form.h"
#include "game/startup.h"
#include "core/settings.h"

namespace {

// An exception that escapes a handler is shown, and the program goes on.
class ScenutilApplication : public QApplication {
 public:
  using QApplication::QApplication;
  bool notify(QObject* receiver, QEvent* event) override {
    try {
      return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
      QMessageBox::critical(nullptr, applicationName(), error.what());
    } catch (...) {
      QMessageBox::critical(nullptr, applicationName(), "An unexpected error occurred.");
    }
    // After a caught exception the event counts as not handled.
    return false;
  }
};

}  // namespace

TFormScenutilMain* CreateScenutilForms() {
  const std::string folder = QDir::currentPath().toStdString();
  std::strncpy(GameFolder, folder.c_str(), sizeof GameFolder - 1);
  SetGameFolderRoot(folder);
  InitGameTables();
  return new TFormScenutilMain;
}

int ScenutilMain(int argc, char** argv) {
  ScenutilApplication app(argc, argv);
  QApplication::setApplicationName("WinQXZUV Plotwicke");
  TFormScenutilMain* main = CreateScenutilForms();
  main->show();
  const int result = QApplication::exec();
  // The form has no parent to delete it, and widgets must be gone before app is destroyed at the
  // end of this function.
  delete main;
  return result;
}
