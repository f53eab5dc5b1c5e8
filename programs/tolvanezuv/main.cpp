// tolvanezuv, the unit and weapon data editor.
#include "dataeditor/forms/editor_app.h"

int main(int argc, char** argv) { return DataEditorMain(argc, argv); }
