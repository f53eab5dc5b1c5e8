// The data editor program: its forms, made once in the program's order,
// and the program block with the splash.
#pragma once

#include <string>

class TSDIAppForm;
class TFormFormSearch;
class TFormSandR;
class TFormDeleteAll;
class TmyAboutBox;
class TPickForm;
class TPasterDlg;
class TRenatDlg;
class TLBMBrowseForm;
class TFormColour;

struct EditorFormsRec {
  TSDIAppForm* main = nullptr;
  TFormFormSearch* formSearch = nullptr;
  TFormSandR* sandR = nullptr;
  TFormDeleteAll* deleteAll = nullptr;
  TmyAboutBox* about = nullptr;
  TPickForm* pick = nullptr;
  TPasterDlg* paster = nullptr;
  TRenatDlg* renat = nullptr;
  TLBMBrowseForm* browser = nullptr;
  TFormColour* colour = nullptr;
};
extern EditorFormsRec EditorForms;

// The forms in the program's order; the splash, when given, is hidden and
// freed once the main window, the checking window and the first two
// dialogs exist.
void CreateEditorForms(const std::string& currentFolder, const std::string& programFolder, class TSplash* splash = nullptr);
void DestroyEditorForms();

// DataEditorMain: the program block.
int DataEditorMain(int argc, char** argv);
