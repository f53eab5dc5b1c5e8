// The screen-size rule: the height and play-area offsets that go with a
// screen width. The game relies on it for a usable height and for offsets
// that are the extra width and height over 640 by 480.
#pragma once

// Widths below 640 become 640. The listed widths take their 4:3 height
// (640x480, 800x600, 1024x768, 1152x864, 1280x1024, 1600x1200); any other
// width takes three quarters of itself as height, at least 480.
void setScreenSizes(int& width, int& height, int& offsetX, int& offsetY);
