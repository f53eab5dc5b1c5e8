// The picture buttons of the map screens' right panels, each screen's as one
// table: added in table order (of two buttons with one key the first added
// keeps it), without captions, from the current shape set.
#pragma once

#include <cstddef>
#include <cstdint>

#include "shell/menus.h"

struct PanelButton {
  int16_t id;
  int16_t x, y;  // right-panel pixels
  int16_t frame;
  uint16_t key;  // 0 none
  const char* help;
};

// The buttons into the menu, with their help texts.
void AddPanelButtons(MenuRec* menu, const PanelButton* buttons, size_t count);
// Only the help texts, stored again.
void StorePanelHelp(const PanelButton* buttons, size_t count);

template <size_t N>
void AddPanelButtons(MenuRec* menu, const PanelButton (&buttons)[N]) {
  AddPanelButtons(menu, buttons, N);
}
template <size_t N>
void StorePanelHelp(const PanelButton (&buttons)[N]) {
  StorePanelHelp(buttons, N);
}

constexpr int kPanelTextButtonFrame = 20;  // 72 by 18
constexpr int kPanelLabelButtonFrame = 40;  // 150 by 16, for long captions

// A captioned text button of the standard button shapes, at right-panel
// pixels.
struct PanelTextButton {
  int16_t id;
  int16_t x, y;
  uint16_t key;  // 0 none
  const char* caption;
  const char* help;
  int16_t frame = kPanelTextButtonFrame;
};

// The text buttons into the menu, with their help texts.
void AddPanelTextButtons(MenuRec* menu, const PanelTextButton* buttons, size_t count);

template <size_t N>
void AddPanelTextButtons(MenuRec* menu, const PanelTextButton (&buttons)[N]) {
  AddPanelTextButtons(menu, buttons, N);
}

// The battle layout with the right panel 200 pixels wider, taken from the
// map view, for the screens whose panels hold lists; the zoom is applied
// again to the narrower view.
void WideMapLayout();
