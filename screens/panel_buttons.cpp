/*
 * Fills a menu from constant button tables, storing help under the same ids as the buttons, and
 * lays out a map view that gives up width to the right panel.
 */
#include "screens/panel_buttons.h"

#include "core/data_files.h"
#include "shell/info_line.h"
#include "shell/map_view.h"
#include "shell/screen.h"
#include "shell/screen_resources.h"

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
    // A text button may go without help; the picture buttons of StorePanelHelp must all have one.
    if (t.help) AddHelpText(t.id, "%s", t.help);
  }
}

void WideMapLayout() {
  constexpr int kWiderPanel = 200;
  LayoutScreen();
  // Both slots are copied before DefinePane runs, so the new edges are worked out from the
  // standard layout.
  const PaneSlotRec map = PaneTable[kPaneMapView], panel = PaneTable[kPaneRightPanel];
  DefinePane(kPaneMapView, map.x0, map.y0, map.x1 - kWiderPanel, map.y1);
  DefinePane(kPaneRightPanel, panel.x0 - kWiderPanel, panel.y0, panel.x1, panel.y1);
  SetInfoLinePane(1, 2, 534, 16);
  SetZoom(MapViewState.zoomLevel);
}
