#include "screens/panel_buttons.h"

#include "saves/data_files.h"
#include "shell/info_line.h"
#include "shell/startup_loading.h"

void StorePanelHelp(const PanelButton* buttons, size_t count) {
  for (size_t i = 0; i < count; ++i) AddHelpText(buttons[i].id, "%s", buttons[i].help);
}

void AddPanelButtons(MenuRec* menu, const PanelButton* buttons, size_t count) {
  for (size_t i = 0; i < count; ++i) {
    const PanelButton& b = buttons[i];
    AddPictureItem(menu, b.id, b.x, b.y, CurrentShapeSet(), b.frame, b.key);
  }
  StorePanelHelp(buttons, count);
}

void AddPanelTextButtons(MenuRec* menu, const PanelTextButton* buttons, size_t count) {
  for (size_t i = 0; i < count; ++i) {
    const PanelTextButton& t = buttons[i];
    AddPictureButtonKey(menu, t.id, t.x, t.y, MenuButtonShapes, t.frame, t.key, "%s", t.caption);
    if (t.help) AddHelpText(t.id, "%s", t.help);
  }
}
