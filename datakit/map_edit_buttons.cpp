/*
 * Draws the map editor's tool buttons from a table instead of from stored images. Each row of
 * kPictures names a first frame, a ground colour and a mark; MapEditButtons wraps it in a painter
 * that lays the ground hexagon and then calls PaintMark on top. The map screens' frame builder
 * later runs these painters when it makes the button frames. Positions are worked out from the
 * face area handed in, and nothing is remembered between calls.
 */
#include "datakit/map_edit_buttons.h"

#include <algorithm>

namespace {

// Colours of the game palette (datakit/palette_design.cpp).
constexpr int kWhite = 11, kLightGrey = 9, kGrey = 6, kBlack = 1;
constexpr int kSand = 18, kDarkSand = 24, kEarth = 29, kRedSand = 97, kRedEarth = 99;
constexpr int kWood = 33, kGrass = 40, kPaleGrass = 44, kDryGrass = 46;
constexpr int kBrown = 52, kDarkBrown = 58, kField = 50;
constexpr int kStone = 84, kPaleStone = 90, kBrick = 98;
constexpr int kWater = 123, kIce = 125, kDarkWater = 120, kVolcanic = 83;

// What is drawn over the ground swatch.
enum Mark {
  // Each value has its own case in PaintMark. A new mark without a case there would leave just the
  // ground showing.
  kPlain, kHill, kTrees, kOrchard, kRoad, kPavedRoad, kRail, kTram, kStream, kHedge, kTrench, kHouse, kStoneHouse,
  kSpecial, kCity, kText, kFill, kRange, kLightHit, kHeavyHit, kRiver, kBeachStrip, kPage, kGenerator, kRegion,
  kJungleOn, kJungleOff, kRough, kFurrows, kDots, kSwamp, kCobbles, kFlag, kPlus, kMinus, kClearAll,
};

// The first number is where the button's frames begin in the shape file. Rows of the table are
// never closer than five, which leaves room for a run of frames from each.
struct ToolPicture {
  int first;
  int ground;  // -1: the plain button face
  Mark mark;
};

// Stays one pixel inside the face and builds the shape from a middle block and two triangles
// pointing left and right. The block is w - w / 2 wide so that odd widths leave no gap: with w =
// 27 it covers columns 6 to 19 and the right triangle's base stands at 20, while w / 2 would leave
// column 19 bare.
void Hexagon(Canvas& c, const FaceArea& a, int colour) {
  const int x = a.x + 1, y = a.y + 1, w = a.w - 2, h = a.h - 2;
  c.FillRect(x + w / 4, y, w - w / 2, h, colour);
  c.FillTriangle(x, y + h / 2, x + w / 4, y, x + w / 4, y + h - 1, colour);
  c.FillTriangle(x + w - 1, y + h / 2, x + w - 1 - w / 4, y, x + w - 1 - w / 4, y + h - 1, colour);
}

// Here x, y is the centre of the crown, not the foot. The trunk goes first so that the crown
// covers its top, leaving about three pixels showing below.
void Tree(Canvas& c, int x, int y, int colour, const IconInk& ink) {
  c.FillRect(x, y + 3, 1, 4, ink.dark);
  c.FillDisc(x, y, 3, colour);
}

// Here x is the left edge of the wall, and y lies one pixel below the tip of the roof. The roof is
// painted last, over the top of the wall's frame, and juts out on both sides.
void House(Canvas& c, int x, int y, int wall, int roof, const IconInk& ink) {
  c.FillRect(x, y + 4, 10, 7, wall);
  c.FrameRect(x, y + 4, 10, 7, ink.dark);
  c.FillTriangle(x - 1, y + 4, x + 11, y + 4, x + 5, y - 1, roof);
}

// Draws a level stripe across the middle, two pixels short of each side. An even width sits one
// pixel higher: width 3 covers y - 1 to y + 1, width 4 covers y - 2 to y + 1.
void Line(Canvas& c, const FaceArea& a, int colour, int width, bool dashed, const IconInk& ink) {
  const int y = a.y + a.h / 2;
  for (int x = a.x + 2; x < a.x + a.w - 2; ++x) {
    // Dashes are three columns on and three off, counted from the canvas edge and not from the
    // face: columns 6 to 8 are drawn, 9 to 11 skipped.
    if (dashed && (x / 3) % 2) continue;
    for (int k = 0; k < width; ++k) c.Plot(x, y + k - width / 2, colour);
  }
  (void)ink;
}

// Paints over whatever is already there, so within a case the order of calls decides what stays
// visible: later shapes cover earlier ones.
void PaintMark(Canvas& c, const FaceArea& a, const IconInk& ink, Mark mark) {
  const int cx = a.x + a.w / 2, cy = a.y + a.h / 2;
  switch (mark) {
    case kPlain: break;
    case kHill:
      // A small hill in the corner: the caption (the level) takes the middle.
      c.FillTriangle(a.x + 2, a.y + 9, a.x + 12, a.y + 9, a.x + 7, a.y + 2, kDryGrass);
      c.Line(a.x + 2, a.y + 9, a.x + 7, a.y + 2, ink.dark);
      c.Line(a.x + 7, a.y + 2, a.x + 12, a.y + 9, ink.dark);
      break;
    case kTrees:
      Tree(c, cx - 6, cy - 2, kWood, ink);
      Tree(c, cx + 5, cy - 3, kWood, ink);
      Tree(c, cx, cy + 3, kWood, ink);
      break;
    case kOrchard:
      // The comma keeps both calls inside the loop without braces, so each tree gets its red fruit
      // after its crown. Trees stand 8 apart and crowns are 7 wide, which leaves a pixel between
      // them.
      for (int i = 0; i < 3; ++i) Tree(c, a.x + 6 + i * 8, cy, kGrass, ink), c.Plot(a.x + 6 + i * 8, cy - 1, ink.red);
      break;
    case kRoad: Line(c, a, kEarth, 3, false, ink); break;
    case kPavedRoad:
      Line(c, a, kGrey, 4, false, ink);
      Line(c, a, kWhite, 1, true, ink);
      break;
    case kRail:
      // The dashed stripe makes the sleepers and must come before the solid rail, or it would
      // break the rail into pieces.
      Line(c, a, kDarkBrown, 4, true, ink);
      Line(c, a, kBlack, 1, false, ink);
      break;
    case kTram:
      Line(c, a, kStone, 3, false, ink);
      Line(c, a, ink.dark, 1, true, ink);
      break;
    case kStream:
      // Each block of three columns lies either one pixel above or one below the middle. Being two
      // pixels high, neighbouring blocks meet without an empty row between them.
      for (int x = a.x + 2; x < a.x + a.w - 2; ++x) c.FillRect(x, cy + ((x / 3) % 2 ? 1 : -1), 1, 2, kDarkWater);
      break;
    case kHedge: Line(c, a, kWood, 3, false, ink); break;
    case kTrench:
      // Each piece starts where the last one ended: the first runs down to a.x + 8, cy + 3, and
      // the second climbs from that same point, giving one unbroken zigzag.
      for (int i = 0; i < 5; ++i) c.ThickLine(a.x + 3 + i * 5, cy + (i % 2 ? 3 : -3), a.x + 8 + i * 5, cy + (i % 2 ? -3 : 3), kDarkBrown);
      break;
    case kHouse: House(c, cx - 5, cy - 4, kBrown, kDarkBrown, ink); break;
    case kStoneHouse: House(c, cx - 5, cy - 4, kPaleStone, kBrick, ink); break;
    case kSpecial:
      c.FillRect(cx - 8, cy - 5, 16, 11, kPaleStone);
      c.FrameRect(cx - 8, cy - 5, 16, 11, ink.dark);
      for (int i = 0; i < 3; ++i) c.FillRect(cx - 6 + i * 5, cy - 3, 2, 7, ink.dark);
      break;
    case kCity:
      for (int i = 0; i < 3; ++i) {
        c.Line(a.x + 4 + i * 8, a.y + 3, a.x + 4 + i * 8, a.y + a.h - 4, kGrey);
        c.Line(a.x + 3, a.y + 5 + i * 7, a.x + a.w - 4, a.y + 5 + i * 7, kGrey);
      }
      break;
    case kText:
      c.FillRect(cx - 8, cy - 4, 16, 9, kWhite);
      for (int i = 0; i < 3; ++i) c.Line(cx - 6, cy - 2 + i * 3, cx + 6 - i * 3, cy - 2 + i * 3, ink.dark);
      break;
    case kFill:
      c.FillTriangle(cx - 7, cy + 5, cx + 7, cy + 5, cx, cy - 6, ink.yellow);
      c.Circle(cx, cy, 8, ink.dark);
      break;
    case kRange:
      c.Circle(cx, cy, 8, ink.dark);
      c.Circle(cx, cy, 4, ink.dark);
      c.Line(cx, cy, cx + 8, cy, ink.red);
      break;
    case kLightHit:
      c.FillDisc(cx, cy, 4, kDarkBrown);
      break;
    case kHeavyHit:
      c.FillDisc(cx, cy, 7, kDarkBrown);
      c.FillDisc(cx, cy, 3, ink.red);
      break;
    case kRiver:
      c.FillRect(a.x + 2, cy - 4, a.w - 4, 9, kWater);
      break;
    case kBeachStrip:
      // Covers only the left half, so the sand of the ground swatch remains as the beach on the
      // right.
      c.FillRect(a.x + 2, a.y + 2, a.w / 2 - 2, a.h - 4, kWater);
      break;
    case kPage:
      c.FillRect(cx - 6, cy - 7, 11, 14, kWhite);
      c.FrameRect(cx - 6, cy - 7, 11, 14, ink.dark);
      c.Arrow(cx + 6, cy, 5, 1, 0, ink.red);
      break;
    case kGenerator:
      c.FillDisc(cx, cy, 8, kWater);
      c.FillDisc(cx - 2, cy - 2, 4, kGrass);
      c.FillDisc(cx + 4, cy + 3, 2, kGrass);
      c.Circle(cx, cy, 8, ink.dark);
      break;
    case kRegion:
      for (int i = 0; i < 2; ++i) {
        c.Line(cx - 5 + i * 6, cy - 7, cx - 7 + i * 6, cy + 7, ink.dark);
        c.Line(cx - 8, cy - 3 + i * 6, cx + 7, cy - 3 + i * 6, ink.dark);
      }
      break;
    case kJungleOn:
    case kJungleOff:
      Tree(c, cx - 5, cy, kWood, ink);
      Tree(c, cx + 4, cy - 2, kWood, ink);
      // Both jungle buttons share the trees; the cross comes last so that it lies over them.
      if (mark == kJungleOff) PaintCross(c, a, ink);
      break;
    case kRough:
      // The remainders scatter the stones in a fixed way, with no random numbers, so each frame of
      // a button matches. The offsets from a.x are 5, 12, 19 and 6, and the rows alternate between
      // cy - 4 and cy + 1.
      for (int i = 0; i < 4; ++i) c.FillDisc(a.x + 5 + (i * 7) % 20, cy - 4 + (i * 5) % 10, 2, kGrey);
      break;
    case kFurrows:
      for (int i = 0; i < 4; ++i) c.Line(a.x + 4, a.y + 4 + i * 5, a.x + a.w - 5, a.y + 4 + i * 5, kDarkBrown);
      break;
    case kDots:
      // The same trick with other steps: the dots fall at columns 5, 14, 23, 12, 21 and 10, and no
      // two share a row or a column.
      for (int i = 0; i < 6; ++i) c.Plot(a.x + 5 + (i * 9) % 20, a.y + 4 + (i * 7) % 18, kWhite);
      break;
    case kSwamp:
      for (int i = 0; i < 3; ++i) c.Line(a.x + 4 + i * 7, cy + 3, a.x + 6 + i * 7, cy - 4, kWood);
      break;
    case kCobbles:
      // Rows are 4 apart, so y / 4 changes between odd and even each time and every second row
      // shifts by two pixels, like laid bricks.
      for (int y = a.y + 4; y < a.y + a.h - 4; y += 4)
        for (int x = a.x + 4 + (y / 4) % 2 * 2; x < a.x + a.w - 4; x += 4) c.Plot(x, y, ink.dark);
      break;
    case kFlag:
      c.FillRect(cx - 5, cy - 8, 1, 16, ink.dark);
      c.FillRect(cx - 4, cy - 8, 5, 5, ink.red);
      c.FillRect(cx + 1, cy - 8, 5, 5, ink.blue);
      break;
    case kPlus: PaintSign(c, cx, cy, 6, ink, true); break;
    case kMinus: PaintSign(c, cx, cy, 6, ink, false); break;
    case kClearAll:
      c.FillRect(cx - 2, cy - 8, 2, 16, ink.dark);
      c.FillRect(cx - 1, cy - 8, 5, 4, ink.red);
      PaintCross(c, a, ink);
      break;
  }
}

// The order of the rows sets only the order of the returned list; buttons are placed by their
// first number. A ground of -1 means no hexagon, since 0 or above is taken as a palette colour.
constexpr ToolPicture kPictures[] = {
    {185, kWhite, kFurrows},      // light snow fields
    {190, kLightGrey, kPlain},    // winter grass
    {195, kWhite, kDots},         // snowdrifts
    {315, kGrass, kPlain},        // clear, summer
    {320, kPaleGrass, kSwamp},    // swamp
    {325, kGrass, kRough},        // summer rough
    {330, kGrass, kHill},         // hill levels 1, 2, 3 and higher
    {335, kGrass, kHill},
    {340, kGrass, kHill},
    {345, kGrass, kStream},       // stream
    {350, kWater, kPlain},        // water
    {355, kGrass, kTrees},        // trees
    {360, kDryGrass, kFurrows},   // wheat
    {365, kPaleGrass, kFurrows},  // green crops
    {370, kPaleGrass, kDots},     // high grass
    {375, kGrass, kHouse},        // wooden building
    {380, kGrass, kStoneHouse},   // stone building
    {385, kGrass, kSpecial},      // special building
    {390, kPaleStone, kCity},     // city grid
    {395, kGrass, kRoad},         // secondary road
    {400, kGrass, kPavedRoad},    // paved road
    {405, kSand, kBeachStrip},    // beach strip
    {410, kGrass, kRiver},        // streams to rivers
    {420, kSand, kPlain},         // beach hex, desert clear
    {425, kGrass, kLightHit},     // light damage
    {430, kGrass, kHeavyHit},     // heavy damage
    {560, kGrass, kHedge},        // hedgerow
    {565, kEarth, kTrench},       // trench line
    {570, kGrass, kTram},         // tramline
    {575, kGrass, kRail},         // railway
    {620, kStone, kPlain},        // pavement
    {625, -1, kFill},             // fill
    {630, -1, kRange},            // fill range
    {655, kGrass, kTrees},        // jungle trees
    {660, kGrass, kJungleOn},     // jungle on
    {665, kGrass, kJungleOff},    // jungle off
    {675, kGrass, kText},         // descriptive text
    {880, kPaleGrass, kFurrows},  // paddy
    {885, kBlack, kPlain},        // impassable
    {890, kDarkBrown, kPlain},    // mud
    {895, kGrass, kOrchard},      // orchards
    {936, kVolcanic, kPlain},     // volcanic sand
    {941, kSand, kDots},          // soft sand
    {946, kWhite, kPlain},        // winter clear
    {951, kBrown, kFurrows},      // tilled fields
    {956, kWhite, kFurrows},      // mid-winter fields
    {961, kIce, kSwamp},          // winter swamp
    {966, kWood, kSwamp},         // jungle swamp
    {971, kRedSand, kPlain},      // red sand
    {976, kLightGrey, kDots},     // grey sand
    {981, kDarkSand, kRough},     // desert rough
    {986, kWhite, kRough},        // winter rough
    {991, kLightGrey, kRough},    // grey rough
    {996, kDryGrass, kPlain},     // clear in the cold months
    {1001, kDryGrass, kDots},     // off-season high grass
    {1006, kDryGrass, kFurrows},  // crop stubble
    {1011, kIce, kPlain},         // thick ice
    {1016, kIce, kStream},        // frozen stream
    {1021, kRedSand, kRough},     // red sand rough
    {1036, kEarth, kPlain},       // bare earth
    {1041, kSand, kPlain},        // beach sand
    {1046, kBrick, kCobbles},     // brick cobbles
    {1051, kStone, kCobbles},     // stone cobbles
    {1056, kPaleGrass, kPlain},   // short grass
    {1061, kGrass, kPlain},       // short grass, the other kind
    {1066, kWood, kDots},         // forest ground
    {1071, kRedEarth, kPlain},    // red earth
    {kObjectiveHolderPicture, -1, kFlag},
    {kObjectiveAddPicture, -1, kPlus},
    {kObjectiveSubtractPicture, -1, kMinus},
    {kObjectiveClearPicture, -1, kClearAll},
};

}  // namespace

std::vector<ButtonPicture> MapEditButtons() {
  std::vector<ButtonPicture> out;
  for (const ToolPicture& p : kPictures) {
    // Each painter holds its own copy of the row, because it runs after this function has
    // returned.
    out.push_back({p.first, [p](Canvas& c, const FaceArea& a, const IconInk& ink) {
                     // The ground has to come first, or it would hide the mark. Frame 375, for
                     // example, gets a hexagon in kGrass and then the brown house.
                     if (p.ground >= 0) Hexagon(c, a, p.ground);
                     PaintMark(c, a, ink, p.mark);
                   }});
  }
  return out;
}
