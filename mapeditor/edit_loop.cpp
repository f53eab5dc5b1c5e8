#include "mapeditor/edit_loop.h"

void EditorMapEditLoop() {}
