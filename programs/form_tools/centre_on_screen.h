// Where the form tools put a main window: centred on the available area of
// its screen, frame included, and shrunk to it on a smaller desktop. The rule
// itself is the platform's (CentreWindowInArea), shared with the launcher.
#pragma once

#include <QRect>
#include <QScreen>
#include <QStyle>
#include <QWidget>

#include "platform/screensize.h"

namespace form_tools {

inline void CentreOnScreen(QWidget* window) {
  const QRect a = window->screen()->availableGeometry();
  const WindowFrame frame = LikelyWindowFrame(window->style()->pixelMetric(QStyle::PM_TitleBarHeight));
  const WindowPlace p = CentreWindowInArea(window->width(), window->height(), frame,
                                           {a.left(), a.top(), a.right() + 1, a.bottom() + 1});
  const QRect client(p.x0, p.y0, p.x1 - p.x0, p.y1 - p.y0);
  // The window's least size, its layout's included, gives way to a small screen.
  window->setMinimumSize(window->minimumSize().expandedTo(window->minimumSizeHint()).boundedTo(client.size()));
  window->setGeometry(client);
}

}  // namespace form_tools
