#include "platform/screensize.h"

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
  if (!listed) height = width * 3 / 4;
  if (height < 480) height = 480;
  offsetX = width - 640;
  offsetY = height - 480;
}
