// tolvanezuv, the unit and weapon data editor.
#include "dataeditor/forms/editor_app.h"
#include "programs/form_tools/no_display.h"

int main(int argc, char** argv) {
  form_tools::ExitWithoutADisplay();
  return DataEditorMain(argc, argv);
}
