// Buttons drawn for the interface shape files. A five-frame button holds the
// item states in order: 0 normal, 1 hovered, 2 pressed or selected, 3
// hovered and pressed, 4 inert; the game sizes the button by its first frame,
// so all five frames share one size.
//
// Colours come from the grey ramp 1..11 of the game palette (1 darkest): a
// face of 6, light edges of 8 and 9, dark edges of 3 and 4, and a one-pixel
// outline whose colour tells the state at a glance: 1 normal, yellow 14 under
// the mouse, blue 12 pressed, 3 inert.
#pragma once

#include <functional>
#include <vector>

#include "datakit/canvas.h"
#include "datakit/shape_writer.h"

enum ButtonState { kButtonNormal, kButtonHovered, kButtonPressed, kButtonHoveredPressed, kButtonInert };
constexpr int kButtonStates = 5;

// The colours an icon on a button is drawn in. Inert buttons grey them.
struct IconInk {
  int dark;    // outlines and marks
  int light;   // highlights
  int red, yellow, green, blue;
};
IconInk InkFor(int state);

// The inside of a button (within its bevel): where an icon goes.
struct FaceArea {
  int x, y, w, h;
};

// A plain button face in the given state, bevel and outline included.
Canvas ButtonFace(int w, int h, int state, FaceArea* inside = nullptr);

// Paints an icon into the face area; pressed states shift the area one
// pixel down and to the right, as if the face were pushed in.
using IconPainter = std::function<void(Canvas&, const FaceArea&, const IconInk&)>;

// The icon buttons of a line of the mission screen's lists (newbut.shp and
// menubut3.shp), beside its label button of menubut1.shp frame 40, whose
// height they share.
constexpr int kListIconW = 22, kListIconH = 14;

// The frames of one button in the states given (all five by default).
std::vector<ShapeFrame> ButtonFrames(int w, int h, const IconPainter& icon = nullptr, int states = kButtonStates);
ShapeFrame ButtonFrame(int w, int h, int state, const IconPainter& icon = nullptr);

// Icons shared by several files.
void PaintArrow(Canvas& c, const FaceArea& a, const IconInk& ink, int dx, int dy);
void PaintDoubleArrow(Canvas& c, const FaceArea& a, const IconInk& ink, bool vertical);
void PaintMagnifier(Canvas& c, const FaceArea& a, const IconInk& ink, int sign);  // sign: +1, -1, 0
void PaintSign(Canvas& c, int cx, int cy, int r, const IconInk& ink, bool plus);
void PaintCross(Canvas& c, const FaceArea& a, const IconInk& ink);     // a red X: cancel, end
void PaintLoad(Canvas& c, const FaceArea& a, const IconInk& ink);      // a crate going onto a truck
void PaintFind(Canvas& c, const FaceArea& a, const IconInk& ink);      // a glass beside a unit marker
void PaintTruck(Canvas& c, int x, int y, const IconInk& ink);          // 17 by 11 from its top left

// A table being filled frame by frame; gaps are spare frames (one clear
// pixel, so that the numbers after them stay where the game expects them).
class FrameList {
 public:
  explicit FrameList(int count);
  void Put(int at, ShapeFrame f) { frames_.at(static_cast<size_t>(at)) = std::move(f); }
  void PutAll(int first, std::vector<ShapeFrame> fs) {
    for (size_t i = 0; i < fs.size(); ++i) Put(first + static_cast<int>(i), std::move(fs[i]));
  }
  std::vector<ShapeFrame> Take() { return std::move(frames_); }

 private:
  std::vector<ShapeFrame> frames_;
};
