/*
 * Decides which flag button frame, emblem number and flag design belong to a nation at a date,
 * turns such numbers back into designs, and paints the designs into a canvas. The look-ups in both
 * directions read the same two tables, one of dated ranges and one of defaults, so a row added
 * there serves them all. Painting goes from PaintNationFlag through a Pen, which turns fractions
 * of the flag into pixels, to Paint, which holds one recipe per design. Colours are given as RGB
 * and matched to the game palette by Nearest, whose palette copy is built on first use and then
 * kept. GreyOut works apart from this, on pixels that are already drawn.
 */
#include "datakit/flag_art.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <vector>

#include "datakit/palette_design.h"

namespace {

// --- The nation-picture rule: numbers by nation and date ----------------------

struct NationDefault {
  // The two numbers are separate series and neither follows the nation number: nation 1 has emblem
  // 3 while nation 3 has emblem 1. Rows are filled by position, so swapping fields here would
  // silently mix them up.
  int nation, flagFrame, emblem;
  Flag flag;
};
// Each nation's flag button frame and emblem outside any dated range.
constexpr NationDefault kNationDefaults[] = {
    {1, 18, 3, Flag::Egypt},          {2, 23, 2, Flag::Poland},         {3, 28, 1, Flag::Syria},
    {4, 33, 4, Flag::Israel},         {5, 38, 5, Flag::Japan},          {6, 43, 6, Flag::France},
    {7, 48, 7, Flag::UnitedKingdom},  {8, 53, 8, Flag::Palestine},      {9, 58, 9, Flag::Jordan},
    {10, 697, 124, Flag::IranImperial}, {11, 68, 11, Flag::Soviet},      {12, 73, 12, Flag::UnitedStates},
    {13, 78, 13, Flag::UnitedStates}, {14, 83, 14, Flag::China},        {15, 88, 15, Flag::Australia},
    {16, 93, 16, Flag::Emirates},     {17, 98, 17, Flag::Iraq},         {18, 103, 18, Flag::India},
    {19, 108, 19, Flag::NorthKorea},  {20, 113, 20, Flag::SouthKorea},  {21, 118, 21, Flag::Taiwan},
    {22, 123, 22, Flag::Mujahideen},  {23, 128, 23, Flag::NorthVietnam}, {24, 133, 24, Flag::SouthVietnam},
    {25, 138, 25, Flag::Pakistan},    {26, 552, 95, Flag::AfghanKingdom}, {27, 148, 27, Flag::Belgium},
    {28, 153, 28, Flag::Netherlands}, {29, 158, 29, Flag::Norway},      {30, 602, 104, Flag::CanadaRedEnsign},
    {31, 168, 31, Flag::Greece},      {32, 173, 32, Flag::Turkey},      {33, 178, 33, Flag::SpainEagle},
    {34, 183, 34, Flag::Italy},       {35, 188, 35, Flag::Denmark},     {36, 193, 36, Flag::EastGermany},
    {37, 198, 37, Flag::Czechoslovakia}, {38, 203, 38, Flag::Hungary},  {39, 208, 39, Flag::RomaniaSocialist},
    {40, 213, 40, Flag::LibyaKingdom}, {41, 218, 41, Flag::YugoslaviaStar}, {42, 223, 42, Flag::Green},
    {43, 228, 43, Flag::Red},         {44, 13, 0, Flag::Germany},       {45, 295, 44, Flag::Argentina},
    {46, 300, 45, Flag::Austria},     {47, 642, 113, Flag::Cyprus},     {48, 310, 47, Flag::Brazil},
    {49, 315, 48, Flag::Cuba},        {50, 647, 114, Flag::Algeria},    {51, 325, 50, Flag::Slovakia},
    {52, 330, 51, Flag::SouthAfricaOld}, {53, 340, 53, Flag::Switzerland}, {54, 345, 54, Flag::Thailand},
    {55, 350, 55, Flag::Albania},     {56, 355, 56, Flag::Angola},      {57, 607, 106, Flag::BosniaLilies},
    {58, 365, 58, Flag::Cambodia},    {59, 370, 59, Flag::Chile},       {60, 375, 60, Flag::Croatia},
    {61, 380, 61, Flag::Nigeria},     {62, 652, 115, Flag::Chad},       {63, 390, 63, Flag::Ethiopia},
    {64, 395, 64, Flag::SaudiArabia}, {65, 400, 65, Flag::Finland},     {66, 405, 66, Flag::Sweden},
    {67, 657, 116, Flag::SudanOld},   {68, 415, 68, Flag::Lebanon},     {69, 667, 118, Flag::KenyaColony},
    {70, 597, 71, Flag::Ichkeria},    {71, 435, 72, Flag::Indonesia},   {72, 440, 73, Flag::VietCong},
    {73, 445, 74, Flag::Portugal},    {74, 677, 120, Flag::MalayanUnion}, {75, 460, 82, Flag::Zimbabwe},
    {76, 465, 77, Flag::SouthYemen},  {77, 470, 78, Flag::NorthYemen},  {78, 476, 79, Flag::Eritrea},
    {79, 481, 80, Flag::Ukraine},     {80, 486, 81, Flag::UnitedNations}, {81, 496, 84, Flag::Mozambique},
    {82, 501, 85, Flag::Ecuador},     {83, 506, 86, Flag::ElSalvador},  {84, 516, 88, Flag::Nicaragua},
    {85, 521, 89, Flag::Peru},        {86, 527, 90, Flag::SouthernRhodesia}, {87, 592, 103, Flag::Bulgaria},
    {88, 617, 107, Flag::Somalia},    {89, 622, 108, Flag::Tanzania},   {90, 627, 109, Flag::Uganda},
    {91, 687, 122, Flag::Uruguay},    {92, 692, 123, Flag::Paraguay},   {100, 228, 105, Flag::SecondSide},
};

// The ranges in which a nation shows other pictures: the flag it flew then.
struct DatedPicture {
  // Both ends of a range belong to it. Months run from 1 to 12 and years count from 1900, so year
  // 78 is 1978 and 102 is 2002.
  int nation, fromMonth, fromYear, toMonth, toYear, flagFrame, emblem;
  Flag flag;
};
// The first row that fits wins, so the ranges of one nation must not overlap; those of nations 26
// and 86 follow each other month by month. Outside its ranges a nation drops back to its default
// row, also after the last one: nation 40 shows LibyaKingdom before January 77 and again from
// November 111.
constexpr DatedPicture kDatedPictures[] = {
    {10, 1, 79, 12, 120, 63, 10, Flag::IranIslamic},           // the Islamic Republic
    {11, 8, 91, 12, 120, 320, 49, Flag::Russia},               // the Russian Federation
    {26, 1, 74, 12, 77, 557, 96, Flag::AfghanRepublic},        // Daoud's republic
    {26, 1, 78, 12, 79, 562, 97, Flag::AfghanKhalq},           // the red flag of 1978
    {26, 1, 80, 12, 86, 567, 98, Flag::AfghanDemocratic},
    {26, 1, 87, 12, 91, 572, 99, Flag::AfghanDemocratic87},
    {26, 1, 92, 12, 94, 577, 100, Flag::AfghanIslamic},        // the Islamic State
    {26, 1, 95, 12, 96, 582, 101, Flag::AfghanIslamic95},
    {26, 1, 97, 1, 102, 587, 102, Flag::AfghanTaliban},
    {30, 2, 65, 12, 120, 163, 30, Flag::Canada},               // the maple leaf
    {33, 1, 81, 12, 120, 335, 52, Flag::Spain},                // the constitutional arms
    {39, 12, 89, 12, 120, 637, 112, Flag::Romania},            // without the socialist arms
    {40, 1, 77, 10, 111, 420, 69, Flag::LibyaGreen},
    {41, 4, 92, 12, 120, 632, 110, Flag::Yugoslavia},          // without the star
    {52, 1, 95, 12, 120, 455, 76, Flag::SouthAfrica},
    {57, 2, 98, 12, 120, 360, 57, Flag::Bosnia},
    {67, 5, 70, 12, 120, 662, 117, Flag::Sudan},
    {69, 12, 63, 12, 120, 672, 119, Flag::Kenya},              // independence
    {74, 5, 50, 12, 120, 682, 121, Flag::Malaya},
    {77, 4, 90, 12, 120, 491, 83, Flag::Yemen},                // the united republic
    {86, 1, 53, 12, 63, 532, 91, Flag::RhodesiaFederation},
    {86, 1, 64, 4, 65, 537, 92, Flag::RhodesiaEnsign},
    {86, 5, 65, 4, 79, 542, 93, Flag::Rhodesia},
    {86, 5, 79, 4, 80, 547, 94, Flag::ZimbabweRhodesia},
};

// Turns each date into a running count of months so that one comparison covers year and month.
// December 77 gives 77 * 12 + 12 = 936 and January 78 gives 78 * 12 + 1 = 937, so ranges that
// touch leave no gap between them.
bool Within(int month, int year, const DatedPicture& d) {
  const int at = year * 12 + month, from = d.fromYear * 12 + d.fromMonth, to = d.toYear * 12 + d.toMonth;
  return at >= from && at <= to;
}

// --- Colours ---------------------------------------------------------------------

struct Rgb {
  // Plain ints rather than bytes, so that the differences taken in Nearest can go below zero.
  int r, g, b;
};
// These are wished-for colours, not palette entries. Two of them may end up as the same palette
// index if the palette has nothing closer to tell them apart.
constexpr Rgb kWhite{255, 255, 255}, kBlack{0, 0, 0}, kRed{206, 17, 38}, kMaroon{150, 30, 40}, kGreen{0, 122, 61},
    kDarkGreen{0, 85, 40}, kBlue{0, 56, 168}, kNavy{10, 40, 100}, kLightBlue{110, 170, 225}, kYellow{255, 206, 0},
    kGold{212, 170, 50}, kOrange{255, 140, 0}, kSaffron{255, 153, 51}, kGrey{160, 160, 160}, kCopper{212, 121, 39},
    kSkyBlue{65, 137, 221};

// The nearest colour of the game palette among those that stay put: the
// cycled ranges and the key colour would make a flag shimmer.
int Nearest(Rgb c) {
  // The palette is built on the first call and kept, because painting a single flag asks for many
  // colours.
  static uint8_t palette[768];
  static bool made = false;
  if (!made) BuildGamePalette(palette), made = true;
  // The start value only has to exceed every possible distance. The largest is 9 * 255 * 255 =
  // 585225, far below 1 << 30, so the first index that is allowed always replaces it.
  int best = 0, bestDistance = 1 << 30;
  for (int i = 0; i < 240; ++i) {
    // Together with the loop's bound this leaves 0..111 and 128..223 as candidates.
    if ((i >= 112 && i <= 127) || i >= 224) continue;
    const int dr = palette[i * 3] - c.r, dg = palette[i * 3 + 1] - c.g, db = palette[i * 3 + 2] - c.b;
    // A squared distance with weights, green counting most and blue least: a miss of 10 costs 400
    // in green, 300 in red and 200 in blue.
    const int d = 3 * dr * dr + 4 * dg * dg + 2 * db * db;
    // The strict comparison keeps the lowest index when two entries are equally near, so the
    // choice is the same every time.
    if (d < bestDistance) best = i, bestDistance = d;
  }
  return best;
}

// Draws in fractions of the flag's width (x) and height (y).
class Pen {
 public:
  // Keeps a reference to the canvas and copies the box, so the canvas has to outlive the pen. The
  // box is where fractions are measured from; the pen does no clipping of its own.
  Pen(Canvas& c, int x, int y, int w, int h) : c_(c), x_(x), y_(y), w_(w), h_(h) {}

  // Rounds to the nearest pixel edge: with x = 10 and w = 20, a fraction of 0.33 gives 10 + 7 =
  // 17. A fraction of 1 gives x + w, one past the last column, which Rect uses as its open end.
  int Px(double fx) const { return x_ + static_cast<int>(std::lround(fx * w_)); }
  int Py(double fy) const { return y_ + static_cast<int>(std::lround(fy * h_)); }

  void Fill(Rgb c) { Rect(0, 0, 1, 1, c); }
  void Rect(double x0, double y0, double x1, double y1, Rgb c) {
    // The size is the difference of two rounded edges and not a rounded size, so rectangles that
    // share a fraction meet without a gap or an overlap. Details too thin for the scale still get
    // one pixel: the stem from 0.49 to 0.51 on a flag 20 wide has both edges at 10, and the
    // minimum of 1 keeps it visible.
    const int px0 = Px(x0), py0 = Py(y0);
    c_.FillRect(px0, py0, std::max(1, Px(x1) - px0), std::max(1, Py(y1) - py0), Nearest(c));
  }
  // Bands of the given weights (equal when none are given).
  void HBands(std::initializer_list<Rgb> colours, std::vector<int> weights = {}, double x0 = 0, double x1 = 1) {
    // Bands hands over fractions along the height, and x0 and x1 limit how far the bands reach
    // across. The Emirates flag uses this to leave room for its upright bar at the hoist.
    Bands(colours, weights, [&](double a, double b, Rgb c) { Rect(x0, a, x1, b, c); });
  }
  void VBands(std::initializer_list<Rgb> colours, std::vector<int> weights = {}) {
    Bands(colours, weights, [&](double a, double b, Rgb c) { Rect(a, 0, b, 1, c); });
  }
  void Triangle(double ax, double ay, double bx, double by, double cx, double cy, Rgb c) {
    c_.FillTriangle(Px(ax), Py(ay), Px(bx), Py(by), Px(cx), Py(cy), Nearest(c));
  }
  // A disc whose radius is a fraction of the height.
  void Disc(double cx, double cy, double r, Rgb c) {
    // The radius is taken from the height alone, so the disc stays round whatever the shape of the
    // flag, and it never drops below one pixel.
    c_.FillDisc(Px(cx), Py(cy), std::max(1, static_cast<int>(std::lround(r * h_))), Nearest(c));
  }
  void Ring(double cx, double cy, double r, Rgb c) {
    c_.Circle(Px(cx), Py(cy), std::max(1, static_cast<int>(std::lround(r * h_))), Nearest(c));
  }
  // An ellipse of half-axes rx (of the width) and ry (of the height): the
  // stand-in for a coat of arms or a badge.
  void Blot(double cx, double cy, double rx, double ry, Rgb c) {
    // Each half-axis is rounded by itself and kept at 1 or more, so even a tiny badge leaves a
    // mark around its centre pixel.
    const int px = Px(cx), py = Py(cy), ax = std::max(1, static_cast<int>(std::lround(rx * w_))),
              ay = std::max(1, static_cast<int>(std::lround(ry * h_)));
    // Looked up once ahead of the loops, since every call to Nearest searches the palette.
    const int colour = Nearest(c);
    // The test is the ellipse equation multiplied out by both squared half-axes, which keeps it in
    // whole numbers. With half-axes 1 and 2, the point (1, 0) gives 4 <= 4 and is drawn, while (1,
    // 1) gives 5 and is not; the result is a column of five pixels with one more on each side of
    // its middle.
    for (int y = -ay; y <= ay; ++y)
      for (int x = -ax; x <= ax; ++x)
        if (x * x * ay * ay + y * y * ax * ax <= ax * ax * ay * ay) c_.Plot(px + x, py + y, colour);
  }
  // A star of `points` points, radius a fraction of the height, one point up.
  void Star(double cx, double cy, double r, Rgb c, int points = 5) {
    // The inner corners lie at 0.42 of the outer radius, whatever the number of points.
    const double px = Px(cx), py = Py(cy), outer = std::max(1.0, r * h_), inner = outer * 0.42;
    const int colour = Nearest(c);
    // Below two pixels no star shape can be made out, so a single pixel takes its place. A radius
    // of 0.06 on a flag 14 high comes to 0.84, is raised to 1 and ends here.
    if (outer < 2) {
      c_.Plot(static_cast<int>(px), static_cast<int>(py), colour);
      return;
    }
    // A fan of triangles round the centre, two for each point of the star. Every triangle runs
    // from an outer corner to the next inner one or back, and for five points each spans 36
    // degrees.
    for (int k = 0; k < 2 * points; ++k) {
      // Starts at minus a quarter turn because y grows downwards on the canvas; that puts the
      // first outer corner straight above the centre.
      const double a0 = -M_PI / 2 + k * M_PI / points, a1 = a0 + M_PI / points;
      const double r0 = k % 2 ? inner : outer, r1 = k % 2 ? outer : inner;
      c_.FillTriangle(static_cast<int>(std::lround(px)), static_cast<int>(std::lround(py)),
                      static_cast<int>(std::lround(px + r0 * std::cos(a0))),
                      static_cast<int>(std::lround(py + r0 * std::sin(a0))),
                      static_cast<int>(std::lround(px + r1 * std::cos(a1))),
                      static_cast<int>(std::lround(py + r1 * std::sin(a1))), colour);
    }
  }
  // A crescent opening towards the fly: a disc with a disc of the ground
  // colour laid over it a little towards the fly.
  void Crescent(double cx, double cy, double r, Rgb c, Rgb ground) {
    // The full disc has to come first, as the second one cuts the opening out of it. Anything
    // meant to sit in the opening, such as a star, must be drawn after this call or the ground
    // disc may cover it, and the ground has to be the colour the crescent lies on.
    Disc(cx, cy, r, c);
    // The shift is a part of the radius, which is measured in heights, while x is measured in
    // widths; h / w converts it. With r = 0.3 on a flag of 20 by 14 the shift is 0.0945 of the
    // width, about 1.9 pixels.
    Disc(cx + r * h_ / w_ * 0.45, cy, r * 0.8, ground);
  }
  // A straight band from one point to another, its thickness a fraction of
  // the height.
  void Band(double x0, double y0, double x1, double y1, double thickness, Rgb c) {
    const double ax = Px(x0), ay = Py(y0), bx = Px(x1), by = Py(y1);
    // The lower limit on the length avoids a division by zero when both ends round to the same
    // pixel.
    const double dx = bx - ax, dy = by - ay, len = std::max(std::hypot(dx, dy), 0.001);
    // t is half the thickness, at least half a pixel, and (nx, ny) is a vector of that length at
    // right angles to the band. Adding it to the ends and subtracting it gives the four corners. A
    // thickness of 0.2 on a height of 14 gives t = 1.4.
    const double t = std::max(1.0, thickness * h_) / 2, nx = -dy / len * t, ny = dx / len * t;
    const int colour = Nearest(c);
    auto r = [](double v) { return static_cast<int>(std::lround(v)); };
    // The two triangles share the diagonal from one side of the start to the other side of the
    // end, and together they fill the band.
    c_.FillTriangle(r(ax + nx), r(ay + ny), r(bx + nx), r(by + ny), r(bx - nx), r(by - ny), colour);
    c_.FillTriangle(r(ax + nx), r(ay + ny), r(bx - nx), r(by - ny), r(ax - nx), r(ay - ny), colour);
    // With a thickness of two pixels or less the rounded corners can fall together and the
    // triangles shrink to almost nothing, so a line is laid along the middle to keep the band
    // unbroken.
    if (t <= 1) c_.Line(r(ax), r(ay), r(bx), r(by), colour);
  }
  // A cross over the whole flag, its upright at x (a fraction of the width),
  // both arms `thickness` of the height thick.
  void Cross(double x, double thickness, Rgb c) {
    // One pixel count taken from the height serves both arms, so the upright is as thick as the
    // crossbar on a flag of any shape. Both arms run to the edges of the box; crosses that stop
    // short are built from Rect instead.
    const int t = std::max(1, static_cast<int>(std::lround(thickness * h_)));
    const int colour = Nearest(c);
    c_.FillRect(Px(x) - t / 2, y_, t, h_, colour);
    c_.FillRect(x_, Py(0.5) - t / 2, w_, t, colour);
  }
  // Horizontal stripes, n of them, alternating from the first colour.
  void Stripes(int n, Rgb a, Rgb b) {
    // Edges are rounded from i / n, so the stripes fill the height even when it does not divide
    // evenly. With 13 stripes on 14 rows, stripe 6, counted from 0, runs from row 6 to row 8 and
    // takes the spare row; the others get one row each.
    for (int i = 0; i < n; ++i) Rect(0, static_cast<double>(i) / n, 1, static_cast<double>(i + 1) / n, i % 2 ? b : a);
  }
  // The Union Flag in a part of the flag.
  void UnionJack(double x0, double y0, double x1, double y1) {
    // A second pen on the same canvas, with the part as its box, so the recipe below works alike
    // for a whole flag and for a canton. The box is kept at 2 by 2 pixels or more.
    Pen part(c_, Px(x0), Py(y0), std::max(2, Px(x1) - Px(x0)), std::max(2, Py(y1) - Py(y0)));
    part.Fill(kNavy);
    // The layers go from the bottom up: white diagonals, narrower red ones that leave a white rim,
    // and then the upright cross in the same way, which covers the place where the diagonals meet.
    part.Band(0, 0, 1, 1, 0.2, kWhite);
    part.Band(0, 1, 1, 0, 0.2, kWhite);
    part.Band(0, 0, 1, 1, 0.07, kRed);
    part.Band(0, 1, 1, 0, 0.07, kRed);
    part.Cross(0.5, 0.34, kWhite);
    part.Cross(0.5, 0.2, kRed);
  }
  // A British ensign: the Union Flag in the canton of a field, a badge on
  // the fly.
  void Ensign(Rgb field, Rgb badge) {
    // The field fills the whole box and so has to come before the canton and the badge.
    Fill(field);
    UnionJack(0, 0, 0.5, 0.5);
    Blot(0.75, 0.55, 0.09, 0.17, badge);
  }
  void DottedLine(double x0, double x1, double y, Rgb c) {
    const int colour = Nearest(c);
    // Every second pixel from the left end on, with the right end left out. The step is in pixels
    // and not in fractions, so the dots stay equally close at any size.
    for (int x = Px(x0); x < Px(x1); x += 2) c_.Plot(x, Py(y), colour);
  }

 private:
  template <typename Put>
  void Bands(std::initializer_list<Rgb> colours, const std::vector<int>& weights, Put put) {
    // Turns weights into fractions of the whole. A colour without a weight counts as 1, and
    // weights beyond the last colour are ignored. With {1, 2, 1} the total is 4 and the bands lie
    // at 0 to 0.25, 0.25 to 0.75 and 0.75 to 1.
    int total = 0;
    for (size_t i = 0; i < colours.size(); ++i) total += i < weights.size() ? weights[i] : 1;
    int at = 0;
    size_t i = 0;
    for (const Rgb& c : colours) {
      const int w = i < weights.size() ? weights[i] : 1;
      // The end of one band and the start of the next come from the same running sum, so they
      // round to the same pixel. Three equal bands on 14 rows get 5, 4 and 5 rows.
      put(static_cast<double>(at) / total, static_cast<double>(at + w) / total, c);
      at += w;
      ++i;
    }
  }

  Canvas& c_;
  int x_, y_, w_, h_;
};

// A filled badge with a ring round it, shared by several of the Afghan designs. The badge's width
// follows the flag's width, while its height and the ring follow the flag's height: at 60 by 40
// the badge has half-axes 5 and 6 and the ring a radius of 7.
void PaintAfghanEmblem(Pen& p, double cx, double cy, Rgb c) {
  p.Blot(cx, cy, 0.08, 0.15, c);
  p.Ring(cx, cy, 0.17, c);
}

// Each recipe paints from the ground up, later shapes covering earlier ones, so the order of calls
// within a case matters. There is no default: a value without a case draws nothing and leaves the
// canvas as it was.
void Paint(Pen& p, Flag f) {
  switch (f) {
    case Flag::Red: p.Fill(kRed); break;
    case Flag::Green: p.Fill(kGreen); break;
    // Reached by way of emblem 26, which belongs to no nation in the tables.
    case Flag::Neutral: p.Fill(kWhite); break;
    // What the reverse look-ups answer for a number that no table row holds.
    case Flag::Plain: p.Fill(kGrey); break;
    case Flag::SecondSide: p.HBands({kWhite, kGrey}); p.Disc(0.5, 0.5, 0.18, kBlack); break;
    case Flag::Egypt: p.HBands({kRed, kWhite, kBlack}); p.Blot(0.5, 0.5, 0.06, 0.13, kGold); break;
    case Flag::Poland: p.HBands({kWhite, kRed}); break;
    case Flag::Syria:
      p.HBands({kRed, kWhite, kBlack});
      p.Star(0.33, 0.5, 0.13, kGreen);
      p.Star(0.67, 0.5, 0.13, kGreen);
      break;
    case Flag::Israel:
      p.Fill(kWhite);
      p.Rect(0, 0.1, 1, 0.24, kBlue);
      p.Rect(0, 0.76, 1, 0.9, kBlue);
      // Six bands outline two triangles, one pointing up and one down. They mirror each other
      // about the middle height: 0.32 against 0.68 for the tips and 0.6 against 0.4 for the bases.
      p.Band(0.5, 0.32, 0.41, 0.6, 0.05, kBlue);
      p.Band(0.41, 0.6, 0.59, 0.6, 0.05, kBlue);
      p.Band(0.59, 0.6, 0.5, 0.32, 0.05, kBlue);
      p.Band(0.5, 0.68, 0.41, 0.4, 0.05, kBlue);
      p.Band(0.41, 0.4, 0.59, 0.4, 0.05, kBlue);
      p.Band(0.59, 0.4, 0.5, 0.68, 0.05, kBlue);
      break;
    case Flag::Japan: p.Fill(kWhite); p.Disc(0.5, 0.5, 0.3, kRed); break;
    case Flag::France: p.VBands({kBlue, kWhite, kRed}); break;
    case Flag::UnitedKingdom: p.UnionJack(0, 0, 1, 1); break;
    case Flag::Palestine: p.HBands({kBlack, kWhite, kGreen}); p.Triangle(0, 0, 0.4, 0.5, 0, 1, kRed); break;
    case Flag::Jordan:
      p.HBands({kBlack, kWhite, kGreen});
      p.Triangle(0, 0, 0.45, 0.5, 0, 1, kRed);
      p.Star(0.14, 0.5, 0.11, kWhite, 7);
      break;
    case Flag::IranImperial: p.HBands({kGreen, kWhite, kRed}); p.Blot(0.5, 0.5, 0.08, 0.14, kGold); break;
    case Flag::IranIslamic:
      p.HBands({kGreen, kWhite, kRed});
      p.Blot(0.5, 0.5, 0.05, 0.13, kRed);
      // The dots lie along the two borders between the bands, at about a third and two thirds of
      // the height.
      p.DottedLine(0, 1, 0.33, kWhite);
      p.DottedLine(0, 1, 0.67, kWhite);
      break;
    case Flag::Soviet:
      p.Fill(kRed);
      p.Star(0.14, 0.17, 0.08, kYellow);
      p.Band(0.08, 0.42, 0.2, 0.28, 0.07, kYellow);  // hammer and sickle
      p.Band(0.1, 0.28, 0.2, 0.42, 0.07, kYellow);
      break;
    case Flag::Russia: p.HBands({kWhite, kBlue, kRed}); break;
    case Flag::UnitedStates: {
      p.Stripes(13, kRed, kWhite);
      // The canton ends at 7 / 13, the same fraction at which the seventh stripe ends, so both
      // round to the same row.
      p.Rect(0, 0, 0.42, 7.0 / 13, kNavy);
      // Four rows of four dots suggest the stars. On a flag 20 wide they start at columns 1, 3, 5
      // and 7, each one pixel wide through the minimum in Rect.
      for (int r = 0; r < 4; ++r)
        for (int k = 0; k < 4; ++k) p.Rect(0.04 + k * 0.1, 0.06 + r * 0.13, 0.06 + k * 0.1 + 0.001, 0.1 + r * 0.13, kWhite);
      break;
    }
    case Flag::China:
      p.Fill(kRed);
      p.Star(0.17, 0.27, 0.17, kYellow);
      p.Star(0.33, 0.1, 0.05, kYellow);
      p.Star(0.4, 0.2, 0.05, kYellow);
      p.Star(0.4, 0.35, 0.05, kYellow);
      p.Star(0.33, 0.45, 0.05, kYellow);
      break;
    case Flag::Australia:
      p.Fill(kNavy);
      p.UnionJack(0, 0, 0.5, 0.5);
      p.Star(0.25, 0.75, 0.13, kWhite, 7);
      for (const auto& s : {std::pair{0.75, 0.2}, {0.63, 0.45}, {0.88, 0.4}, {0.75, 0.82}}) p.Star(s.first, s.second, 0.07, kWhite, 7);
      break;
    case Flag::Emirates:
      // The bands begin at 0.25, where the red bar below ends, so the two meet on the same column.
      p.HBands({kGreen, kWhite, kBlack}, {}, 0.25, 1);
      p.Rect(0, 0, 0.25, 1, kRed);
      break;
    case Flag::Iraq:
      p.HBands({kRed, kWhite, kBlack});
      for (double x : {0.3, 0.5, 0.7}) p.Star(x, 0.5, 0.12, kGreen);
      break;
    case Flag::India: p.HBands({kSaffron, kWhite, kGreen}); p.Ring(0.5, 0.5, 0.13, kNavy); break;
    case Flag::NorthKorea:
      // The weights add up to 29, so on a flag 29 rows high each white edge is exactly one row.
      p.HBands({kBlue, kWhite, kRed, kWhite, kBlue}, {6, 1, 15, 1, 6});
      p.Disc(0.33, 0.5, 0.22, kWhite);
      p.Star(0.33, 0.5, 0.21, kRed);
      break;
    case Flag::SouthKorea:
      p.Fill(kWhite);
      p.Disc(0.5, 0.5, 0.25, kBlue);
      // The red ellipse is laid over the upper part of the blue disc, which leaves blue showing
      // below.
      p.Blot(0.5, 0.4, 0.16, 0.15, kRed);
      p.Band(0.12, 0.16, 0.24, 0.3, 0.08, kBlack);
      p.Band(0.76, 0.7, 0.88, 0.84, 0.08, kBlack);
      p.Band(0.76, 0.3, 0.88, 0.16, 0.08, kBlack);
      p.Band(0.12, 0.84, 0.24, 0.7, 0.08, kBlack);
      break;
    case Flag::Taiwan: p.Fill(kRed); p.Rect(0, 0, 0.5, 0.5, kNavy); p.Star(0.25, 0.25, 0.17, kWhite, 12); break;
    case Flag::Mujahideen: p.HBands({kGreen, kWhite, kBlack}); break;
    case Flag::NorthVietnam: p.Fill(kRed); p.Star(0.5, 0.5, 0.32, kYellow); break;
    case Flag::SouthVietnam:
      p.Fill(kYellow);
      // Three stripes 0.07 thick with gaps of 0.065 between them; they reach from 0.33 to 0.67 and
      // so sit in the middle of the height.
      for (double y : {0.33, 0.465, 0.6}) p.Rect(0, y, 1, y + 0.07, kRed);
      break;
    case Flag::Pakistan:
      p.Rect(0.25, 0, 1, 1, kDarkGreen);
      p.Rect(0, 0, 0.25, 1, kWhite);
      // The crescent lies wholly on the green part, which is why green is its ground colour. The
      // star follows it because of the ground disc.
      p.Crescent(0.6, 0.52, 0.3, kWhite, kDarkGreen);
      p.Star(0.72, 0.38, 0.1, kWhite);
      break;
    case Flag::AfghanKingdom: p.VBands({kBlack, kRed, kGreen}); PaintAfghanEmblem(p, 0.5, 0.5, kWhite); break;
    case Flag::AfghanRepublic: p.HBands({kBlack, kRed, kGreen}); PaintAfghanEmblem(p, 0.15, 0.22, kGold); break;
    case Flag::AfghanKhalq: p.Fill(kRed); p.Blot(0.14, 0.2, 0.08, 0.13, kYellow); break;
    case Flag::AfghanDemocratic:
      p.HBands({kBlack, kRed, kGreen});
      PaintAfghanEmblem(p, 0.17, 0.28, kGold);
      p.Star(0.17, 0.12, 0.06, kRed);
      break;
    case Flag::AfghanDemocratic87:
      p.HBands({kBlack, kRed, kGreen});
      PaintAfghanEmblem(p, 0.17, 0.3, kGold);
      p.Disc(0.17, 0.3, 0.06, kGreen);
      break;
    case Flag::AfghanIslamic: p.HBands({kGreen, kWhite, kBlack}); PaintAfghanEmblem(p, 0.5, 0.5, kGold); break;
    case Flag::AfghanIslamic95: p.HBands({kGreen, kWhite, kBlack}); p.Blot(0.5, 0.5, 0.07, 0.14, kBlack); break;
    case Flag::AfghanTaliban: p.Fill(kWhite); p.DottedLine(0.2, 0.8, 0.5, kBlack); break;
    case Flag::Belgium: p.VBands({kBlack, kYellow, kRed}); break;
    case Flag::Netherlands: p.HBands({kRed, kWhite, kBlue}); break;
    case Flag::Norway: p.Fill(kRed); p.Cross(0.375, 0.3, kWhite); p.Cross(0.375, 0.14, kNavy); break;
    case Flag::CanadaRedEnsign: p.Ensign(kRed, kWhite); break;
    case Flag::Canada:
      p.VBands({kRed, kWhite, kRed}, {1, 2, 1});
      // A star of nine points stands in for the maple leaf, and the thin rectangle below it is the
      // stem.
      p.Star(0.5, 0.47, 0.3, kRed, 9);
      p.Rect(0.49, 0.6, 0.51, 0.78, kRed);
      break;
    case Flag::Greece:
      p.Stripes(9, kBlue, kWhite);
      p.Rect(0, 0, 0.37, 5.0 / 9, kBlue);
      // The white cross fills only the canton, so it is made of two rectangles. Its upright is
      // centred at 0.185, half the canton's width of 0.37.
      p.Rect(0.15, 0, 0.22, 5.0 / 9, kWhite);
      p.Rect(0, 0.22, 0.37, 0.33, kWhite);
      break;
    case Flag::Turkey: p.Fill(kRed); p.Crescent(0.37, 0.5, 0.27, kWhite, kRed); p.Star(0.55, 0.5, 0.12, kWhite); break;
    case Flag::SpainEagle: p.HBands({kRed, kYellow, kRed}, {1, 2, 1}); p.Blot(0.4, 0.5, 0.1, 0.22, kBlack); break;
    case Flag::Spain: p.HBands({kRed, kYellow, kRed}, {1, 2, 1}); p.Blot(0.33, 0.5, 0.06, 0.18, kMaroon); break;
    case Flag::Italy: p.VBands({kGreen, kWhite, kRed}); break;
    case Flag::Denmark: p.Fill(kRed); p.Cross(0.375, 0.18, kWhite); break;
    case Flag::EastGermany:
      p.HBands({kBlack, kRed, kYellow});
      p.Blot(0.5, 0.5, 0.09, 0.24, kGold);
      p.Blot(0.5, 0.5, 0.05, 0.14, kRed);
      break;
    case Flag::Czechoslovakia: p.HBands({kWhite, kRed}); p.Triangle(0, 0, 0.5, 0.5, 0, 1, kBlue); break;
    case Flag::Hungary: p.HBands({kRed, kWhite, kGreen}); break;
    case Flag::RomaniaSocialist: p.VBands({kBlue, kYellow, kRed}); p.Blot(0.5, 0.5, 0.08, 0.16, kGreen); break;
    case Flag::Romania: p.VBands({kBlue, kYellow, kRed}); break;
    case Flag::LibyaKingdom:
      p.HBands({kRed, kBlack, kGreen}, {1, 2, 1});
      // The black band runs from 0.25 to 0.75 of the height and the crescent from 0.32 to 0.68, so
      // black is the only ground it touches.
      p.Crescent(0.47, 0.5, 0.18, kWhite, kBlack);
      p.Star(0.56, 0.5, 0.08, kWhite);
      break;
    case Flag::LibyaGreen: p.Fill(kGreen); break;
    case Flag::YugoslaviaStar:
      p.HBands({kBlue, kWhite, kRed});
      // A larger yellow star under the red one leaves a yellow rim.
      p.Star(0.5, 0.5, 0.34, kYellow);
      p.Star(0.5, 0.5, 0.27, kRed);
      break;
    case Flag::Yugoslavia: p.HBands({kBlue, kWhite, kRed}); break;
    case Flag::Germany: p.HBands({kBlack, kRed, kYellow}); break;
    case Flag::Argentina: p.HBands({kLightBlue, kWhite, kLightBlue}); p.Disc(0.5, 0.5, 0.1, kYellow); break;
    case Flag::Austria: p.HBands({kRed, kWhite, kRed}); break;
    case Flag::Cyprus:
      p.Fill(kWhite);
      p.Blot(0.5, 0.4, 0.22, 0.15, kCopper);
      p.Blot(0.4, 0.75, 0.08, 0.06, kGreen);
      p.Blot(0.6, 0.75, 0.08, 0.06, kGreen);
      break;
    case Flag::Brazil:
      p.Fill(kGreen);
      // Two triangles joined along the middle height make the diamond.
      p.Triangle(0.08, 0.5, 0.5, 0.1, 0.92, 0.5, kYellow);
      p.Triangle(0.08, 0.5, 0.92, 0.5, 0.5, 0.9, kYellow);
      p.Disc(0.5, 0.5, 0.22, kNavy);
      break;
    case Flag::Cuba: p.Stripes(5, kBlue, kWhite); p.Triangle(0, 0, 0.43, 0.5, 0, 1, kRed); p.Star(0.14, 0.5, 0.13, kWhite); break;
    case Flag::Algeria:
      p.VBands({kGreen, kWhite});
      p.Crescent(0.5, 0.5, 0.26, kRed, kWhite);
      p.Star(0.58, 0.5, 0.1, kRed);
      break;
    case Flag::Slovakia:
      p.HBands({kWhite, kBlue, kRed});
      p.Blot(0.32, 0.5, 0.12, 0.27, kWhite);
      p.Blot(0.32, 0.5, 0.09, 0.22, kRed);
      break;
    case Flag::SouthAfricaOld:
      p.HBands({kOrange, kWhite, kBlue});
      p.Rect(0.4, 0.38, 0.46, 0.62, kRed);
      p.Rect(0.48, 0.38, 0.54, 0.62, kOrange);
      p.Rect(0.56, 0.38, 0.62, 0.62, kBlue);
      break;
    case Flag::SouthAfrica:
      p.Rect(0, 0, 1, 0.5, kRed);
      p.Rect(0, 0.5, 1, 1, kBlue);
      // White goes under green throughout. The slanted arms are 0.34 and 0.2 thick and the bars
      // 0.34 and 0.2 high, so a white rim of 0.07 shows on either side. The bars start at 0.42, a
      // little before the arms meet at 0.45, so that no gap opens at the joint.
      p.Band(0, 0, 0.45, 0.5, 0.34, kWhite);
      p.Band(0, 1, 0.45, 0.5, 0.34, kWhite);
      p.Rect(0.42, 0.33, 1, 0.67, kWhite);
      p.Band(0, 0, 0.45, 0.5, 0.2, kGreen);
      p.Band(0, 1, 0.45, 0.5, 0.2, kGreen);
      p.Rect(0.42, 0.4, 1, 0.6, kGreen);
      // The yellow triangle is larger than the black one laid over it and remains visible as its
      // border.
      p.Triangle(0, 0.12, 0.36, 0.5, 0, 0.88, kYellow);
      p.Triangle(0, 0.2, 0.28, 0.5, 0, 0.8, kBlack);
      break;
    case Flag::Switzerland:
      p.Fill(kRed);
      p.Rect(0.42, 0.2, 0.58, 0.8, kWhite);
      p.Rect(0.3, 0.39, 0.7, 0.61, kWhite);
      break;
    case Flag::Thailand: p.HBands({kRed, kWhite, kNavy, kWhite, kRed}, {1, 1, 2, 1, 1}); break;
    case Flag::Albania: p.Fill(kRed); p.Blot(0.5, 0.5, 0.16, 0.3, kBlack); break;
    case Flag::Angola:
      p.HBands({kRed, kBlack});
      p.Ring(0.5, 0.5, 0.2, kYellow);
      p.Star(0.5, 0.5, 0.08, kYellow);
      break;
    case Flag::BosniaLilies:
      p.Fill(kWhite);
      p.Blot(0.5, 0.5, 0.13, 0.3, kBlue);
      p.Disc(0.47, 0.42, 0.05, kYellow);
      p.Disc(0.53, 0.6, 0.05, kYellow);
      break;
    case Flag::Bosnia:
      p.Fill(kBlue);
      p.Triangle(0.27, 0, 0.75, 0, 0.75, 1, kYellow);
      // The stars step down beside the triangle's long edge, from (0.2, 0.08) to (0.64, 0.92).
      for (int k = 0; k < 5; ++k) p.Star(0.2 + k * 0.11, 0.08 + k * 0.21, 0.06, kWhite);
      break;
    case Flag::Cambodia:
      p.HBands({kNavy, kRed, kNavy}, {1, 2, 1});
      p.Rect(0.37, 0.5, 0.63, 0.64, kWhite);
      // Three towers stand on the white block, the middle one reaching up to 0.3 and the others to
      // 0.37. Comparing with 0.5 exactly works because x is that same literal, not a computed
      // value.
      for (double x : {0.42, 0.5, 0.58}) p.Triangle(x - 0.04, 0.5, x, x == 0.5 ? 0.3 : 0.37, x + 0.04, 0.5, kWhite);
      break;
    case Flag::Chile: p.HBands({kWhite, kRed}); p.Rect(0, 0, 0.33, 0.5, kBlue); p.Star(0.165, 0.25, 0.12, kWhite); break;
    case Flag::Croatia:
      p.HBands({kRed, kWhite, kBlue});
      p.Rect(0.42, 0.28, 0.58, 0.7, kWhite);
      // The shield is four fields wide and three high, each 0.04 by 0.14, on white. Only the red
      // ones are drawn: at 0.42 and 0.50 in the first and third rows, and moved one field along,
      // to 0.46 and 0.54, in the second.
      for (int r = 0; r < 3; ++r)
        for (int k = 0; k < 2; ++k) p.Rect(0.42 + (k * 2 + r % 2) * 0.04, 0.28 + r * 0.14, 0.46 + (k * 2 + r % 2) * 0.04, 0.42 + r * 0.14, kRed);
      break;
    case Flag::Nigeria: p.VBands({kGreen, kWhite, kGreen}); break;
    case Flag::Chad: p.VBands({kNavy, kYellow, kRed}); break;
    case Flag::Ethiopia: p.HBands({kGreen, kYellow, kRed}); p.Disc(0.5, 0.5, 0.2, kBlue); p.Star(0.5, 0.5, 0.16, kYellow); break;
    case Flag::SaudiArabia:
      p.Fill(kDarkGreen);
      p.DottedLine(0.25, 0.75, 0.38, kWhite);
      p.DottedLine(0.27, 0.73, 0.44, kWhite);
      p.Band(0.28, 0.66, 0.72, 0.66, 0.05, kWhite);
      break;
    case Flag::Finland: p.Fill(kWhite); p.Cross(0.36, 0.26, kBlue); break;
    case Flag::Sweden: p.Fill(kBlue); p.Cross(0.375, 0.2, kYellow); break;
    case Flag::SudanOld: p.HBands({kBlue, kYellow, kGreen}); break;
    case Flag::Sudan: p.HBands({kRed, kWhite, kBlack}); p.Triangle(0, 0, 0.35, 0.5, 0, 1, kGreen); break;
    case Flag::Lebanon:
      p.HBands({kRed, kWhite, kRed}, {1, 2, 1});
      p.Triangle(0.5, 0.28, 0.38, 0.66, 0.62, 0.66, kGreen);
      p.Rect(0.48, 0.64, 0.52, 0.72, kGreen);
      break;
    case Flag::KenyaColony: p.Ensign(kNavy, kRed); break;
    case Flag::Kenya:
      p.HBands({kBlack, kWhite, kRed, kWhite, kGreen}, {6, 1, 6, 1, 6});
      p.Band(0.35, 0.15, 0.65, 0.85, 0.06, kWhite);
      p.Band(0.65, 0.15, 0.35, 0.85, 0.06, kWhite);
      // The shield covers the crossing of the two spears and so comes after them.
      p.Blot(0.5, 0.5, 0.08, 0.32, kRed);
      p.Blot(0.5, 0.5, 0.03, 0.2, kBlack);
      break;
    case Flag::Ichkeria:
      p.Fill(kGreen);
      p.Rect(0, 0.66, 1, 0.72, kWhite);
      p.Rect(0, 0.72, 1, 0.84, kRed);
      p.Rect(0, 0.84, 1, 0.9, kWhite);
      break;
    case Flag::Indonesia: p.HBands({kRed, kWhite}); break;
    case Flag::VietCong: p.HBands({kRed, kSkyBlue}); p.Star(0.5, 0.5, 0.32, kYellow); break;
    case Flag::Portugal:
      p.VBands({kGreen, kRed}, {2, 3});
      p.Ring(0.4, 0.5, 0.2, kYellow);
      p.Blot(0.4, 0.5, 0.06, 0.12, kWhite);
      break;
    case Flag::MalayanUnion: p.Ensign(kNavy, kWhite); break;
    case Flag::Malaya:
      p.Stripes(11, kRed, kWhite);
      p.Rect(0, 0, 0.5, 6.0 / 11, kNavy);
      p.Crescent(0.2, 0.27, 0.2, kYellow, kNavy);
      p.Star(0.33, 0.27, 0.14, kYellow, 14);
      break;
    case Flag::Zimbabwe:
      p.HBands({kGreen, kYellow, kRed, kBlack, kRed, kYellow, kGreen});
      p.Triangle(0, 0, 0.47, 0.5, 0, 1, kBlack);
      // Set inside the black triangle, so that a black edge remains round the white.
      p.Triangle(0, 0.05, 0.42, 0.5, 0, 0.95, kWhite);
      p.Star(0.12, 0.5, 0.14, kRed);
      p.Blot(0.13, 0.5, 0.03, 0.09, kYellow);
      break;
    case Flag::SouthYemen:
      p.HBands({kRed, kWhite, kBlack});
      p.Triangle(0, 0, 0.35, 0.5, 0, 1, kLightBlue);
      p.Star(0.11, 0.5, 0.12, kRed);
      break;
    case Flag::NorthYemen: p.HBands({kRed, kWhite, kBlack}); p.Star(0.5, 0.5, 0.13, kGreen); break;
    case Flag::Yemen: p.HBands({kRed, kWhite, kBlack}); break;
    case Flag::Eritrea:
      // The three triangles meet at the middle of the fly and together cover the whole flag, so no
      // ground is filled first.
      p.Triangle(0, 0, 1, 0, 1, 0.5, kGreen);
      p.Triangle(0, 1, 1, 1, 1, 0.5, kSkyBlue);
      p.Triangle(0, 0, 1, 0.5, 0, 1, kRed);
      p.Ring(0.2, 0.5, 0.18, kYellow);
      p.Rect(0.195, 0.38, 0.205, 0.62, kYellow);
      break;
    case Flag::Ukraine: p.HBands({kBlue, kYellow}); break;
    case Flag::UnitedNations:
      p.Fill(kLightBlue);
      p.Ring(0.5, 0.46, 0.26, kWhite);
      p.Disc(0.5, 0.46, 0.12, kWhite);
      p.Band(0.38, 0.82, 0.62, 0.82, 0.05, kWhite);
      break;
    case Flag::Mozambique:
      p.HBands({kGreen, kWhite, kBlack, kWhite, kYellow}, {6, 1, 6, 1, 6});
      p.Triangle(0, 0, 0.45, 0.5, 0, 1, kRed);
      p.Star(0.16, 0.5, 0.16, kYellow);
      p.Blot(0.16, 0.52, 0.04, 0.07, kBlack);
      break;
    case Flag::Ecuador: p.HBands({kYellow, kBlue, kRed}, {2, 1, 1}); p.Blot(0.5, 0.5, 0.09, 0.2, kGold); break;
    case Flag::ElSalvador: p.HBands({kBlue, kWhite, kBlue}); p.Ring(0.5, 0.5, 0.13, kGold); break;
    case Flag::Nicaragua:
      p.HBands({kBlue, kWhite, kBlue});
      p.Triangle(0.5, 0.36, 0.43, 0.62, 0.57, 0.62, kGold);
      break;
    case Flag::Peru: p.VBands({kRed, kWhite, kRed}); break;
    case Flag::SouthernRhodesia: p.Ensign(kNavy, kGreen); break;
    case Flag::RhodesiaFederation:
      p.Ensign(kNavy, kBlack);
      p.Band(0.68, 0.6, 0.82, 0.6, 0.04, kWhite);
      break;
    case Flag::RhodesiaEnsign: p.Ensign(kLightBlue, kGreen); break;
    case Flag::Rhodesia:
      p.VBands({kGreen, kWhite, kGreen});
      p.Blot(0.5, 0.52, 0.07, 0.22, kGreen);
      p.Disc(0.5, 0.3, 0.07, kGold);
      break;
    case Flag::ZimbabweRhodesia:
      p.HBands({kRed, kWhite, kGreen}, {1, 2, 1});
      p.Rect(0, 0, 0.3, 1, kBlack);
      p.Blot(0.15, 0.5, 0.04, 0.18, kYellow);
      break;
    case Flag::Bulgaria: p.HBands({kWhite, kGreen, kRed}); break;
    case Flag::Somalia: p.Fill(kSkyBlue); p.Star(0.5, 0.5, 0.32, kWhite); break;
    case Flag::Tanzania:
      // Two triangles split the flag along the rising diagonal. The yellow band hides the seam,
      // and the narrower black one leaves yellow on both sides.
      p.Triangle(0, 0, 1, 0, 0, 1, kGreen);
      p.Triangle(1, 0, 1, 1, 0, 1, kSkyBlue);
      p.Band(0, 1, 1, 0, 0.42, kYellow);
      p.Band(0, 1, 1, 0, 0.28, kBlack);
      break;
    case Flag::Uganda:
      p.HBands({kBlack, kYellow, kRed, kBlack, kYellow, kRed});
      p.Disc(0.5, 0.5, 0.22, kWhite);
      p.Blot(0.5, 0.5, 0.04, 0.14, kBlack);
      break;
    case Flag::Uruguay:
      p.Stripes(9, kWhite, kSkyBlue);
      p.Rect(0, 0, 0.38, 5.0 / 9, kWhite);
      p.Star(0.19, 0.28, 0.2, kYellow, 12);
      break;
    case Flag::Paraguay: p.HBands({kRed, kWhite, kBlue}); p.Ring(0.5, 0.5, 0.12, kGold); break;
  }
}

}  // namespace

// Dated rows are searched before the defaults, because a nation with ranges has a default row too
// and that one would always match. Nation 11 in July 91 counts as month 1099, one short of its
// range's start at 1100, and gets frame 68 with emblem 11; a month later it gets 320 and 49.
NationPictureRec NationPicturesAt(int nation, int month, int year) {
  for (const DatedPicture& d : kDatedPictures)
    if (d.nation == nation && Within(month, year, d)) return {d.flagFrame, d.emblem, d.flag};
  for (const NationDefault& d : kNationDefaults)
    if (d.nation == nation) return {d.flagFrame, d.emblem, d.flag};
  // The same numbers as in the row of nation 43, so an unlisted nation looks just like that one.
  return {228, 43, Flag::Red};  // 0, 43, 93..99 and any other code
}

// The reverse of NationPicturesAt for buttons. Only the exact frame stored in a row is recognised:
// 18 gives Egypt, but 19 stands in no row and gives Plain. Apart from 228 no frame occurs twice in
// the tables, so a frame needs no date to name its flag.
Flag FlagOfButton(int firstFrame) {
  for (const DatedPicture& d : kDatedPictures)
    if (d.flagFrame == firstFrame) return d.flag;
  // Settles the one shared frame before the search, so the answer does not hang on which of the
  // two default rows comes first.
  if (firstFrame == 228) return Flag::Red;  // shared with code 100, whose emblem alone differs
  for (const NationDefault& d : kNationDefaults)
    if (d.flagFrame == firstFrame) return d.flag;
  return Flag::Plain;
}

// Works like FlagOfButton, but on the emblem numbers, where no value occurs twice. Code 100 can
// therefore be told apart here: emblem 105 gives SecondSide, although its button frame gives Red.
// The argument is not a nation number: emblem 1 is Syria, which is nation 3.
Flag FlagOfEmblem(int emblem) {
  // No row in either table holds 26, so without this line it would come out as Plain.
  if (emblem == 26) return Flag::Neutral;
  for (const DatedPicture& d : kDatedPictures)
    if (d.emblem == emblem) return d.flag;
  for (const NationDefault& d : kNationDefaults)
    if (d.emblem == emblem) return d.flag;
  return Flag::Plain;
}

// Draws straight over what the canvas holds in the box, in palette indices. The width must be
// above zero, since the crescent's shift is divided by it.
void PaintNationFlag(Canvas& c, int x, int y, int w, int h, Flag flag) {
  Pen pen(c, x, y, w, h);
  Paint(pen, flag);
}

// Recolours the box in place, reading each pixel before it is overwritten. It therefore has to run
// after the picture is finished; anything drawn later keeps its full colours.
void GreyOut(Canvas& c, int x, int y, int w, int h) {
  uint8_t palette[768];
  BuildGamePalette(palette);
  for (int yy = y; yy < y + h; ++yy)
    for (int xx = x; xx < x + w; ++xx) {
      const int v = c.At(xx, yy);
      // Clear pixels are skipped, which keeps the outline of the picture and keeps the clear value
      // from being used as a palette index.
      if (v == Canvas::kClear) continue;
      // Brightness as a weighted mean of red, green and blue in the ratio 3 : 6 : 1, so it stays
      // within 0..255. White gives 255 and then 4 + 255 * 5 / 256 = 8 in whole numbers, a middle
      // grey of 128 gives 6, and black gives 4.
      const int light = (palette[v * 3] * 3 + palette[v * 3 + 1] * 6 + palette[v * 3 + 2]) / 10;
      c.Plot(xx, yy, 4 + light * 5 / 256);  // greys 4..8: dimmer than a live button
    }
}
