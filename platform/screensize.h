// The screen-size rule: the height and play-area offsets that go with a
// screen width. The game relies on it for a usable height and for offsets
// that are the extra width and height over 640 by 480.
#pragma once

// Widths below 640 become 640. The listed widths take their 4:3 height
// (640x480, 800x600, 1024x768, 1152x864, 1280x1024, 1600x1200); any other
// width takes three quarters of itself as height, at least 480.
void setScreenSizes(int& width, int& height, int& offsetX, int& offsetY);

// A rectangle on the desktop, x1 and y1 exclusive.
struct WindowPlace {
  int x0, y0, x1, y1;
};
// The room a window manager's frame takes round a window's client area.
struct WindowFrame {
  int left, top, right, bottom;
};

// The frame a window is likely to get before it is shown and the window
// manager says: its title bar of the toolkit's height, and borders a little
// wider than most managers draw, so a window placed by it stays wholly inside.
WindowFrame LikelyWindowFrame(int titleBarHeight);

// Where a window whose client area is width by height opens: centred, frame
// included, on the desktop's available area (without its task bars); wider
// or taller than the area, it shrinks to it. Returns the client area's
// rectangle.
WindowPlace CentreWindowInArea(int width, int height, const WindowFrame& frame, const WindowPlace& area);
