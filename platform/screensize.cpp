/*
 * Plain arithmetic with no kept state: one function corrects a screen size in place, while the
 * frame guess from another can feed the centring.
 */
#include "platform/screensize.h"

#include <algorithm>

void setScreenSizes(int& width, int& height, int& offsetX, int& offsetY) {
  struct Size {
    int width, height;
  };
  static const Size kSizes[] = {{640, 480}, {800, 600}, {1024, 768}, {1152, 864}, {1280, 1024}, {1600, 1200}};
  if (width < 640) width = 640;
  bool listed = false;
  for (const Size& s : kSizes)
    if (s.width == width) {
      height = s.height;
      listed = true;
    }
  // Integer division drops the fraction: 1366 gives 1024.
  if (!listed) height = width * 3 / 4;
  if (height < 480) height = 480;
  offsetX = width - 640;
  offsetY = height - 480;
}

WindowFrame LikelyWindowFrame(int titleBarHeight) {
  constexpr int kBorder = 4;
  return {kBorder, titleBarHeight + kBorder, kBorder, kBorder};
}

WindowPlace CentreWindowInArea(int width, int height, const WindowFrame& frame, const WindowPlace& area) {
  // Capping the outer size makes the client area, not the frame, give up room.
  const int outerWidth = std::min(width + frame.left + frame.right, area.x1 - area.x0);
  const int outerHeight = std::min(height + frame.top + frame.bottom, area.y1 - area.y0);
  const int x = area.x0 + (area.x1 - area.x0 - outerWidth) / 2;
  const int y = area.y0 + (area.y1 - area.y0 - outerHeight) / 2;
  // Width 800 with borders of 4 in a 1920-wide area from 0 gives x 556, so the client spans 560 to
  // 1360.
  return {x + frame.left, y + frame.top, x + outerWidth - frame.right, y + outerHeight - frame.bottom};
}
