/*
 * Builds the editor's windows in a fixed order and runs the program from splash to exit.
 * DataEditorMain waits until the splash timer stops, has the forms made, enters the event loop and
 * frees the forms when it ends. The global EditorForms holds the pointers, and the callbacks set
 * on the dialogs reach the main window through it.
 */
#include "dataeditor/forms/editor_app.h"

#include <QApplication>
#include <QDir>

#include "dataeditor/editor_state.h"
#include "dataeditor/forms/form_search.h"
#include "dataeditor/forms/lbm_browser.h"
#include "dataeditor/forms/main_window.h"
#include "dataeditor/forms/paster_dialog.h"
#include "dataeditor/forms/pick_form.h"
#include "dataeditor/forms/small_forms.h"

EditorFormsRec EditorForms;

void CreateEditorForms(const std::string& currentFolder, const std::string& programFolder, TSplash* splash) {
  EditorFormsRec& f = EditorForms;
  // Made first because it is the parent of the other forms and the target of their callbacks.
  f.main = new TSDIAppForm(currentFolder, programFolder);
  f.formSearch = new TFormFormSearch(f.main);
  // Findform is off while the checking window is open; closing the window turns it on again only
  // if OobLoaded is set.
  f.formSearch->openChanged = [](bool open) { EditorForms.main->Findform->setEnabled(!open && OobLoaded); };
  f.sandR = new TFormSandR(f.main);
  f.deleteAll = new TFormDeleteAll(f.main);
  if (splash) {
    splash->hide();
    delete splash;
  }
  f.about = new TmyAboutBox(f.main);
  f.about->openHelp = [] { EditorForms.main->Button1Click(); };
  f.pick = new TPickForm(f.main);
  f.paster = new TPasterDlg(f.main);
  f.renat = new TRenatDlg(f.main);
  f.renat->showStatus = [](const QString& text) { EditorForms.main->statusBar()->showMessage(text); };
  f.browser = new TLBMBrowseForm(f.main);
  f.colour = new TFormColour(f.main);
  f.colour->refreshUnitPage = [] { EditorForms.main->RefreshUnitPage(); };
}

void DestroyEditorForms() {
  delete EditorForms.main;  // the dialogs are its children
  EditorForms = {};
}

int DataEditorMain(int argc, char** argv) {
  QApplication app(argc, argv);
  auto* splash = new TSplash;
  splash->show();
  splash->repaint();
  while (splash->Timer1->isActive()) QApplication::processEvents(QEventLoop::WaitForMoreEvents);
  QApplication::setApplicationName("Tolvane - WinZUV V 1");
  // The game folder comes from the folder the program was started in; the
  // settings file and the help page lie beside the program itself.
  CreateEditorForms(QDir::currentPath().toStdString(), QCoreApplication::applicationDirPath().toStdString(), splash);
  EditorForms.main->show();
  const int result = QApplication::exec();
  // Widgets must not outlive the QApplication, a local of this function, so the forms go first.
  DestroyEditorForms();
  return result;
}
