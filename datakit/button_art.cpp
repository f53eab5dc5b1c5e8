/*
 * Draws buttons and their icons in palette colours, one frame for each state. ButtonFrames calls
 * ButtonFrame for each state; that draws the face and bevel through ButtonFace, takes back the
 * free area inside, and hands it to the icon painter with the inks of the state. The painters
 * place their shapes relative to that area, or to a point the caller gives, and later shapes cover
 * earlier ones, so shadows and borders come first. FrameList collects finished frames under fixed
 * numbers.
 */
#include "datakit/button_art.h"

#include <algorithm>

namespace {

struct Look {
  int outline;
  int outerLight, outerDark;  // first ring inside the outline
  int innerLight, innerDark;  // second ring; -1 for none
  int face;
};

// The two pressed looks swap the light and dark edges of the raised ones, which makes the face
// look sunken. Inert has a single ring, and an unknown state gets the normal look.
Look LookOf(int state) {
  switch (state) {
    case kButtonHovered: return {14, 10, 3, 9, 4, 7};
    case kButtonPressed: return {12, 3, 9, 4, 8, 5};
    case kButtonHoveredPressed: return {14, 3, 10, 4, 9, 6};
    case kButtonInert: return {3, 6, 4, -1, -1, 5};
    default: return {1, 9, 3, 8, 4, 6};
  }
}

}  // namespace

IconInk InkFor(int state) {
  // Shades picked around the inert face of 5: 4 is darker, 6 and 7 are lighter. Red, green and
  // blue fall together with dark here, so an icon must not rely on those hues alone.
  if (state == kButtonInert) return {4, 6, 4, 7, 4, 4};
  return {1, 11, 15, 14, 13, 12};
}

// The area left for the icon depends on the rings drawn. A 22 by 14 button has an inset of 3 and
// an area of 16 by 8; its inert frame has one ring less, so an inset of 2 and an area of 18 by 10.
Canvas ButtonFace(int w, int h, int state, FaceArea* inside) {
  const Look look = LookOf(state);
  Canvas c(w, h, look.face);
  c.FrameRect(0, 0, w, h, look.outline);
  int inset = 1;
  // Small buttons keep one ring so their face is not all edge.
  const bool roomy = w >= 12 && h >= 12;
  if (w > 2 && h > 2) {
    c.BevelRing(1, 1, w - 2, h - 2, look.outerLight, look.outerDark);
    inset = 2;
  }
  if (roomy && look.innerLight >= 0) {
    c.BevelRing(2, 2, w - 4, h - 4, look.innerLight, look.innerDark);
    inset = 3;
  }
  // A tiny button gives an area of zero size, never a negative one.
  if (inside) *inside = {inset, inset, std::max(w - 2 * inset, 0), std::max(h - 2 * inset, 0)};
  return c;
}

ShapeFrame ButtonFrame(int w, int h, int state, const IconPainter& icon) {
  FaceArea area;
  Canvas c = ButtonFace(w, h, state, &area);
  if (icon) {
    const bool pushed = state == kButtonPressed || state == kButtonHoveredPressed;
    if (pushed) {
      // The last column and row of the area would run into the light edge.
      area = {area.x + 1, area.y + 1, area.w - 1, area.h - 1};
    }
    icon(c, area, InkFor(state));
  }
  return ShapeFrame{std::move(c), 0, 0};
}

std::vector<ShapeFrame> ButtonFrames(int w, int h, const IconPainter& icon, int states) {
  std::vector<ShapeFrame> frames;
  // The loop counter is the state itself, so a smaller count drops states from the end: 2 gives
  // normal and hovered.
  for (int s = 0; s < states; ++s) frames.push_back(ButtonFrame(w, h, s, icon));
  return frames;
}

void PaintArrow(Canvas& c, const FaceArea& a, const IconInk& ink, int dx, int dy) {
  // Sized by the shorter side: an area of 16 by 8 gives 7. The centre rounds to the left and upper
  // pixel when a side is even.
  const int s = std::min(a.w, a.h) - 1;
  const int cx = a.x + (a.w - 1) / 2, cy = a.y + (a.h - 1) / 2;
  // A light arrow with a dark shadow one pixel down and right reads on the
  // mid-grey face in every state.
  c.Arrow(cx + 1, cy + 1, s - 1, dx, dy, ink.dark);
  c.Arrow(cx, cy, s - 1, dx, dy, ink.light);
}

void PaintDoubleArrow(Canvas& c, const FaceArea& a, const IconInk& ink, bool vertical) {
  const int cx = a.x + (a.w - 1) / 2, cy = a.y + (a.h - 1) / 2;
  const int s = std::min(a.w, a.h) - 1;
  const int h = s / 2;
  const int head = std::max(s / 3, 2);
  // Pass 0 draws the whole figure dark and one pixel down and right, pass 1 draws it light on top.
  // With s = 7, h is 3 and head is 2: the tips lie 3 pixels from the centre and the shaft fills
  // the 3 pixels between the heads.
  for (int pass = 0; pass < 2; ++pass) {
    const int o = pass == 0 ? 1 : 0;
    const int col = pass == 0 ? ink.dark : ink.light;
    if (vertical) {
      c.FillTriangle(cx + o, cy - h + o, cx - head + o, cy - h + head + o, cx + head + o, cy - h + head + o, col);
      c.FillTriangle(cx + o, cy + h + o, cx - head + o, cy + h - head + o, cx + head + o, cy + h - head + o, col);
      c.FillRect(cx + o, cy - h + head + o, 1, 2 * (h - head) + 1, col);
    } else {
      c.FillTriangle(cx - h + o, cy + o, cx - h + head + o, cy - head + o, cx - h + head + o, cy + head + o, col);
      c.FillTriangle(cx + h + o, cy + o, cx + h - head + o, cy - head + o, cx + h - head + o, cy + head + o, col);
      c.FillRect(cx - h + head + o, cy + o, 2 * (h - head) + 1, 1, col);
    }
  }
}

void PaintSign(Canvas& c, int cx, int cy, int r, const IconInk& ink, bool plus) {
  const int col = plus ? ink.green : ink.red;
  // A dark border round the bar(s) keeps the sign clear of whatever is under it.
  c.FillRect(cx - r - 1, cy - 2, 2 * r + 3, 5, ink.dark);
  // Both dark bars must be down before either coloured one, or the upright's border would cut
  // through the level bar. For r = 3 the bars are 7 by 3 inside borders of 9 by 5.
  if (plus) c.FillRect(cx - 2, cy - r - 1, 5, 2 * r + 3, ink.dark);
  c.FillRect(cx - r, cy - 1, 2 * r + 1, 3, col);
  if (plus) c.FillRect(cx - 1, cy - r, 3, 2 * r + 1, col);
}

void PaintMagnifier(Canvas& c, const FaceArea& a, const IconInk& ink, int sign) {
  const int s = std::min(a.w, a.h);
  const int r = std::max(s * 3 / 10, 3);
  const int cx = a.x + r + 2, cy = a.y + r + 1;
  c.FillDisc(cx, cy, r, ink.blue);
  c.Circle(cx, cy, r, ink.dark);
  // About r times the cosine of 45 degrees, plus one, so the handle starts at the rim on the
  // diagonal: r = 6 gives 5.
  const int d = r * 7 / 10 + 1;
  c.ThickLine(cx + d, cy + d, cx + d + r, cy + d + r, ink.dark);
  c.Plot(cx - r / 2, cy - r / 2, ink.light);
  if (sign != 0) {
    const int k = std::max(r / 2, 1);
    c.FillRect(cx - k, cy, 2 * k + 1, 1, ink.light);
    if (sign > 0) c.FillRect(cx, cy - k, 1, 2 * k + 1, ink.light);
  }
}

void PaintCross(Canvas& c, const FaceArea& a, const IconInk& ink) {
  const int s = std::min(a.w, a.h) - 6;
  const int x = a.x + (a.w - s) / 2, y = a.y + (a.h - s) / 2;
  // Both shadow strokes go first, so that neither darkens a red one.
  c.ThickLine(x + 1, y + 1, x + s + 1, y + s + 1, ink.dark);
  c.ThickLine(x + s + 1, y + 1, x + 1, y + s + 1, ink.dark);
  c.ThickLine(x, y, x + s, y + s, ink.red);
  c.ThickLine(x + s, y, x, y + s, ink.red);
}

// A truck seen from the side.
void PaintTruck(Canvas& c, int x, int y, const IconInk& ink) {
  c.FillRect(x, y, 12, 7, ink.dark);
  c.FillRect(x + 1, y + 1, 10, 5, ink.green);
  c.FillRect(x + 12, y + 2, 5, 5, ink.dark);
  c.FillRect(x + 13, y + 3, 2, 2, ink.light);
  // The wheels come last, over the lower edge of body and cab, and bring the height to 11.
  c.FillDisc(x + 3, y + 8, 2, ink.dark);
  c.FillDisc(x + 13, y + 8, 2, ink.dark);
}

void PaintLoad(Canvas& c, const FaceArea& a, const IconInk& ink) {
  // The truck hangs from the bottom of the area, with one row free below it, while crate and arrow
  // hang from the top. At a height of 20 the truck starts in row 8, just under the crate's last
  // row 7.
  PaintTruck(c, a.x + 2, a.y + a.h - 12, ink);
  c.FillRect(a.x + 4, a.y + 3, 6, 5, ink.dark);
  c.FillRect(a.x + 5, a.y + 4, 4, 3, ink.yellow);
  c.Arrow(a.x + 15, a.y + 5, 7, 1, 0, ink.dark);
}

void PaintFind(Canvas& c, const FaceArea& a, const IconInk& ink) {
  PaintMagnifier(c, a, ink, 0);
  // A small unit marker beside the glass: what is being looked for.
  const int x = a.x + a.w - 9, y = a.y + 2;
  c.FillRect(x, y, 8, 6, ink.dark);
  c.FillRect(x + 1, y + 1, 6, 4, ink.yellow);
}

// The count fixes the size for good: Put goes through at(), which throws for a number past the
// end.
FrameList::FrameList(int count) : frames_(static_cast<size_t>(count), ShapeFrame{Canvas(1, 1), 0, 0}) {}
