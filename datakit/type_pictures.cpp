/*
 * Turns a table of vehicles, guns, aircraft, boats and teams into two kinds of art: small icons
 * seen from above and 160 by 80 pictures, mostly side views. ReadTypePictures checks the rows and
 * fills the records; TypeArtFiles takes those records and returns the finished files as names and
 * bytes, without touching the disk. Icons pass through TypeIconFile and IconFrame, pictures
 * through TypePhoto, and both branch by family to a drawing function. Those functions share
 * nothing but the canvas and the constants here, and a later call paints over an earlier one, so
 * the order of calls decides what stays visible. Fronts point east, towards larger x.
 */
#include "datakit/type_pictures.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <sstream>

#include "datakit/lbm_writer.h"
#include "datakit/palette_design.h"
#include "datakit/source_table.h"
#include "oobfiles/icon_pairs.h"

// Picture numbers that TypeArtFiles adds to the ones its caller asks for. They get a plain
// landscape with a hill unless a type's own picture, 100 plus its icon, has the same number.
const int kDecorativePictures[9] = {1, 11211, 11286, 11287, 11361, 11362, 11483, 11484, 11485};

namespace {

// Ties a word of the Family column to its enumerator. The comparison is exact, so "tank" with a
// small t is refused.
struct FamilyName {
  const char* name;
  Family family;
};
constexpr FamilyName kFamilyNames[] = {
    {"Tank", Family::Tank},         {"Casemate", Family::Casemate},     {"Ifv", Family::Ifv},
    {"Apc", Family::Apc},           {"Car", Family::Car},               {"Spaa", Family::Spaa},
    {"Sph", Family::Sph},           {"OpenGun", Family::OpenGun},       {"Atgm", Family::Atgm},
    {"Rocket", Family::Rocket},     {"Engineer", Family::Engineer},     {"HalfTrack", Family::HalfTrack},
    {"Truck", Family::Truck},       {"Jeep", Family::Jeep},             {"FieldGun", Family::FieldGun},
    {"Howitzer", Family::Howitzer}, {"AaGun", Family::AaGun},           {"Mortar", Family::Mortar},
    {"Helicopter", Family::Helicopter}, {"AttackHelicopter", Family::AttackHelicopter},
    {"TandemHelicopter", Family::TandemHelicopter}, {"Jet", Family::Jet}, {"PropPlane", Family::PropPlane},
    {"Boat", Family::Boat},         {"Barge", Family::Barge},           {"Team", Family::Team},
    {"Bunker", Family::Bunker},     {"Charge", Family::Charge},
};

// Ties a word of the Marks column to its bits, which ParseMarks joins with OR.
struct MarkName {
  const char* name;
  Mark mark;
};
constexpr MarkName kMarkNames[] = {
    {"skirt", kSkirt},   {"era", kEra},         {"cupola", kCupola},    {"slope", kSlope},
    {"twin", kTwin},     {"radar", kRadar},     {"launcher", kLauncher}, {"dozer", kDozer},
    {"shield", kShield}, {"bustle", kBustle},   {"skids", kSkids},      {"stubs", kStubs},
    {"rifle", kRifle},   {"mg", kMg},           {"at", kAt},            {"atgm", kAtgm},
    {"sam", kSam},       {"sniper", kSniper},   {"radio", kRadio},      {"binoculars", kBinoculars},
    {"engineer", kEngineer}, {"roof", kRoof},   {"delta", kDelta},      {"swing", kSwing},
};

// A paint: the body colour with a lighter and a darker shade of it, and the
// uniform of the men drawn with the type.
struct Paint {
  const char* name;
  // Palette indexes, not colour values. Camouflage finds the body by comparing pixels with `body`,
  // so another part painted in that same index would take patches too.
  int body, light, dark, uniform;
};
// TypePicture::paint stores the position in this array, and positions are also written out
// elsewhere: kCamo is 11, Landscape tests 3, 4 and 7 (sand, desert, sinai), helmets use 0 and
// sandbags 3. Add new paints at the end, because inserting one shifts those meanings.
constexpr Paint kPaints[] = {
    {"olive", 35, 38, 148, 35},  {"green", 37, 41, 150, 37},  {"dark", 33, 36, 145, 34},
    {"sand", 22, 19, 134, 25},   {"desert", 19, 17, 131, 22}, {"khaki", 27, 24, 137, 28},
    {"grey", 86, 89, 198, 85},   {"sinai", 187, 185, 139, 26}, {"navy", 218, 220, 216, 35},
    {"silver", 89, 92, 203, 85}, {"brown", 54, 51, 166, 56},  {"camo", 35, 38, 148, 35},
};
// The index is clamped, so -1 gives olive and 99 gives the last paint; no caller can read outside
// the table.
const Paint& PaintOf(int index) { return kPaints[std::clamp(index, 0, static_cast<int>(std::size(kPaints)) - 1)]; }
constexpr int kCamo = 11;  // index of the three-colour scheme: olive with brown and black patches

// Palette indexes for parts that look the same whatever the paint of the type.
constexpr int kBlack = 0, kTrack = 196, kTrackLight = 199, kSteel = 197, kRubber = 195, kGlass = 106,
              kSkin = 26, kRotor = 3;

// Families that ReadTypePictures refuses when Turret At is 0. Other families may have a turret or
// not; the drawing functions decide that by turretAt, not by this list.
bool TurretedFamily(Family f) {
  return f == Family::Tank || f == Family::Ifv || f == Family::Spaa || f == Family::Sph;
}

// --- Reading ---------------------------------------------------------------

bool InBlock(int icon, const TypeIconBlock& b) { return icon >= b.first && icon < b.first + b.count; }

// Splits the cell at white space and joins the bits of the words. An empty cell gives 0, order
// does not matter and a repeated word changes nothing. An unknown word reports an error, but the
// words after it are still read.
unsigned ParseMarks(Row& row) {
  unsigned marks = 0;
  std::istringstream words(row.Text("Marks"));
  std::string word;
  while (words >> word) {
    bool known = false;
    for (const MarkName& m : kMarkNames)
      if (word == m.name) marks |= m.mark, known = true;
    if (!known) row.Fail("Marks", "no mark \"" + word + "\"");
  }
  return marks;
}

// The first character is the kind of gear and the rest the number of wheels: "T6" gives 'T' and 6,
// "H" gives 'H' and 0. An empty cell is stored as '-' but still fails the check below, since a
// type without gear has to say "-".
void ParseGear(Row& row, TypePicture* p) {
  const std::string g = row.Text("Gear");
  p->gear = g.empty() ? '-' : g[0];
  p->wheels = g.size() > 1 ? std::atoi(g.c_str() + 1) : 0;
  // "H" and "-" must stand alone, so "H4" is refused. For T and W a count of at least 1 matters,
  // because the drawing code places wheels by it.
  const bool ok = g == "-" || g == "H" || ((p->gear == 'T' || p->gear == 'W') && p->wheels >= 1 && p->wheels <= 9);
  if (!ok) row.Fail("Gear", "\"" + g + "\" is not T1..T9, W1..W9, H or -");
}

}  // namespace

// Reads oobs/pictures.csv under `folder` and appends one record for each row. Reading stops after
// the first row that reports an error, and that row's record is appended as well, so on a false
// result the vector must not be used. Records already in the vector are kept.
bool ReadTypePictures(const std::string& folder, std::vector<TypePicture>* pictures, std::string* error) {
  SourceTable t;
  // An empty error string is the sign of success for the loop and for the return value, so text
  // left from an earlier call would stop the reading before the first row.
  error->clear();
  if (!ReadSource(folder + "/oobs/pictures.csv", &t, error)) return false;
  if (!KnownColumns(t, {"Icon", "Name", "Family", "Length", "Width", "Height", "Gear", "Turret At", "Turret Len",
                        "Gun", "Bore", "Elev", "Marks", "Paint"},
                    error))
    return false;
  std::set<int> seen;
  for (size_t i = 0; i < t.rows.size() && error->empty(); ++i) {
    Row row(t, i, error);
    TypePicture p;
    // TypeIconFiles and TypeIconFile use the icon as an index into a table of kIconNumbers entries
    // without testing it again, so the range has to be enforced here.
    p.icon = static_cast<int>(row.Number("Icon", 0, kIconNumbers - 1));
    // Two rows with one icon would draw into the same frame and claim the same picture number, 100
    // plus the icon.
    if (!seen.insert(p.icon).second) row.Fail("Icon", "icon given twice");
    p.name = row.Text("Name");
    const std::string family = row.Text("Family");
    bool known = false;
    for (const FamilyName& f : kFamilyNames)
      if (family == f.name) p.family = f.family, known = true;
    if (!known) row.Fail("Family", "no family \"" + family + "\"");
    p.length = static_cast<int>(row.Number("Length", 1, 400));
    p.width = static_cast<int>(row.Number("Width", 1, 400));
    // For the Team family this column is the number of men, not a height: TeamFromAbove draws up
    // to nine of them and SideTeam up to six.
    p.height = static_cast<int>(row.Number("Height", 1, 80));
    ParseGear(row, &p);
    // The turret's place as a percentage of the hull length measured from the rear: 50 is the
    // middle and 100 the nose. 0 means that there is no turret, and the drawing code tests for
    // exactly that.
    p.turretAt = static_cast<int>(row.Number("Turret At", 0, 100));
    p.turretLength = static_cast<int>(row.Number("Turret Len", 0, 80));
    p.gun = static_cast<int>(row.Number("Gun", 0, 120));
    // A class of thickness from 1 to 3 rather than a measure; the drawing functions turn it into
    // pixels, each with its own values.
    p.bore = static_cast<int>(row.Number("Bore", 1, 3, 1));
    p.elevation = static_cast<int>(row.Number("Elev", 0, 85));
    p.marks = ParseMarks(row);
    const std::string paint = row.Text("Paint");
    known = false;
    for (size_t k = 0; k < std::size(kPaints); ++k)
      if (paint == kPaints[k].name) p.paint = static_cast<int>(k), known = true;
    if (!known) row.Fail("Paint", "no paint \"" + paint + "\"");
    // The uniform has no column of its own and follows the paint: sand, for example, gives 25.
    p.uniform = PaintOf(p.paint).uniform;
    // A turret is drawn as a separate frame beside the hull's, so the icon number must come from
    // the block that fits: kTurretedTypeIcons with a turret, kSingleTypeIcons without.
    const bool turreted = p.turretAt > 0;
    if (turreted && !InBlock(p.icon, kTurretedTypeIcons))
      row.Fail("Icon", "a turreted picture needs an icon from " + std::to_string(kTurretedTypeIcons.first));
    if (!turreted && !InBlock(p.icon, kSingleTypeIcons))
      row.Fail("Icon", "a picture without a turret needs an icon from " + std::to_string(kSingleTypeIcons.first));
    if (TurretedFamily(p.family) && !turreted) row.Fail("Turret At", "this family has a turret");
    if (turreted && p.turretLength == 0) row.Fail("Turret Len", "a turret needs its length");
    pictures->push_back(std::move(p));
  }
  return error->empty();
}

namespace {

// --- Drawing helpers ---------------------------------------------------------

int Round(double v) { return static_cast<int>(std::lround(v)); }

// Splits the shape along the line from corner 0 to corner 2. The corners must follow one another
// around the outline, in either direction; crossed over, the two triangles would fill a different
// shape.
void FillQuad(Canvas& c, int x0, int y0, int x1, int y1, int x2, int y2, int x3, int y3, int colour) {
  c.FillTriangle(x0, y0, x1, y1, x2, y2, colour);
  c.FillTriangle(x0, y0, x2, y2, x3, y3, colour);
}

// A straight bar of the given thickness from (x0, y0) to (x1, y1).
void Bar(Canvas& c, double x0, double y0, double x1, double y1, double thickness, int colour) {
  // The lower limit keeps the division below defined when both ends are the same point, as with a
  // gun of length 0.
  const double dx = x1 - x0, dy = y1 - y0, len = std::max(std::hypot(dx, dy), 0.001);
  // (nx, ny) is half the thickness at right angles to the bar. From (0, 0) to (10, 0) with
  // thickness 4 it is (0, 2), so the corners lie on rows 2 and -2.
  const double nx = -dy / len * thickness / 2, ny = dx / len * thickness / 2;
  // So thin a bar has corners that may round onto one another and leave gaps, so a plain line is
  // drawn instead. Bores given as 1 or 1.2 take this way.
  if (thickness < 1.5) {
    c.Line(Round(x0), Round(y0), Round(x1), Round(y1), colour);
    return;
  }
  FillQuad(c, Round(x0 + nx), Round(y0 + ny), Round(x1 + nx), Round(y1 + ny), Round(x1 - nx), Round(y1 - ny),
           Round(x0 - nx), Round(y0 - ny), colour);
}

// Tests x²/rx² + y²/ry² <= 1 multiplied out, which keeps it in whole numbers. Radii below 1 are
// raised to 1, so the smallest ellipse is a cross of five pixels rather than nothing.
void FillEllipse(Canvas& c, int cx, int cy, int rx, int ry, int colour) {
  rx = std::max(rx, 1), ry = std::max(ry, 1);
  for (int y = -ry; y <= ry; ++y)
    for (int x = -rx; x <= rx; ++x)
      if (x * x * ry * ry + y * y * rx * rx <= rx * rx * ry * ry) c.Plot(cx + x, cy + y, colour);
}

// Patches of brown and black over the body colour, for the three-colour
// scheme; drawn only where the body colour already is.
void Camouflage(Canvas& c, int x0, int y0, int w, int h, int body, int seed) {
  const int patches[2] = {58, 1};
  for (int k = 0; k < 6; ++k) {
    // The places come from the seed and k alone, so a type gets the same patches on every run.
    // With seed 5 and w 40 the first two fall at x0 + 185 % 40 = x0 + 25 and x0 + 238 % 40 = x0 +
    // 38. The max avoids a remainder by zero for an empty area.
    const int px = x0 + (seed * 37 + k * 53) % std::max(w, 1);
    const int py = y0 + (seed * 11 + k * 29) % std::max(h, 1);
    const int r = 2 + (k + seed) % 3;
    // Only pixels that still have the body colour change. So the body must be filled before this
    // is called, while outlines, lit edges, glass and earlier patches stay as they are.
    for (int y = -r; y <= r; ++y)
      for (int x = -r - 1; x <= r + 1; ++x)
        if (x * x + 2 * y * y <= r * r + 1 && c.At(px + x, py + y) == body) c.Plot(px + x, py + y, patches[k % 2]);
  }
}

// A standing soldier seen from the side, feet on `ground`, facing east.
void StandingSoldier(Canvas& c, int x, int ground, int uniform, unsigned weapon, int s = 1) {
  // Measures are multiples of s and the helmet starts 16 * s above the ground, so s = 2 gives a
  // man 32 pixels tall and s = 3 one of 48.
  c.FillRect(x - s, ground - 6 * s, 2 * s, 6 * s, uniform);           // legs
  c.FillRect(x - 2 * s + 1, ground - 12 * s, 3 * s, 6 * s, uniform);  // body
  c.FillDisc(x, ground - 14 * s, s + 1, kSkin);                       // head
  c.FillRect(x - 2 * s + 1, ground - 16 * s, 3 * s + 1, 2 * s, PaintOf(0).dark);  // helmet
  const int hand = ground - 10 * s;
  // One weapon is drawn, the first that matches in this order. The last branch is a rifle, so a
  // man with weapon 0, such as a gun's crew, still carries one here, unlike in SoldierFromAbove.
  if (weapon & kAt) {
    Bar(c, x - 6 * s, ground - 14 * s, x + 6 * s, ground - 14 * s, 2 * s, kSteel);  // tube on the shoulder
  } else if (weapon & kSam) {
    Bar(c, x - 5 * s, ground - 11 * s, x + 5 * s, ground - 18 * s, 2 * s, kSteel);
  } else if (weapon & kMg) {
    Bar(c, x, hand, x + 8 * s, hand, 2 * s, kBlack);
  } else if (weapon & kSniper) {
    Bar(c, x, hand - s, x + 9 * s, hand - s, 1, kBlack);
  } else if (weapon & kEngineer) {
    Bar(c, x + s, hand, x + 5 * s, ground, 1, kBlack);  // mine detector
    FillEllipse(c, x + 5 * s, ground - s, 2 * s, s, kBlack);
  } else if (weapon & kBinoculars) {
    c.FillRect(x + s, ground - 15 * s, 2 * s, s + 1, kBlack);
  } else {
    Bar(c, x, hand, x + 6 * s, hand - 2 * s, 1, kBlack);
  }
  // Tested apart from the weapons, so the pack and its aerial go with whatever the man holds.
  if (weapon & kRadio) {
    c.FillRect(x - 3 * s, ground - 12 * s, 2 * s, 4 * s, kTrack);
    c.Line(x - 3 * s, ground - 12 * s, x - 4 * s, ground - 22 * s, kBlack);
  }
}

// A soldier seen from above at (x, y), facing east, with what he carries.
void SoldierFromAbove(Canvas& c, int x, int y, int uniform, unsigned weapon) {
  c.FillDisc(x, y, 2, uniform);
  c.FillDisc(x + 1, y, 1, PaintOf(0).dark);
  // The first match wins here too, but a rifle is drawn only for kRifle. Passing 0 therefore gives
  // an unarmed figure, which is how the crews of guns and boats are drawn.
  if (weapon & kAt) {
    c.FillRect(x - 3, y - 3, 8, 2, kSteel);  // a tube along the shoulder
  } else if (weapon & kSam) {
    c.Line(x - 2, y + 2, x + 4, y - 4, kSteel);  // a tube raised to the sky
    c.Line(x - 1, y + 2, x + 5, y - 4, kSteel);
  } else if (weapon & kMg) {
    c.FillRect(x + 1, y + 1, 6, 2, kBlack);
    c.Plot(x + 6, y + 3, kBlack);  // bipod
  } else if (weapon & kSniper) {
    c.Line(x + 1, y + 1, x + 8, y + 1, kBlack);
  } else if (weapon & kEngineer) {
    c.Line(x + 1, y + 1, x + 5, y + 3, kBlack);  // mine detector
    c.FillDisc(x + 6, y + 4, 1, kBlack);
  } else if (weapon & kRifle) {
    c.Line(x + 1, y + 1, x + 4, y + 1, kBlack);
  }
  if (weapon & kBinoculars) c.FillRect(x + 2, y - 2, 2, 1, kBlack);
  if (weapon & kRadio) c.Plot(x - 2, y - 2, kBlack), c.Plot(x - 3, y - 3, kBlack);
}

// --- Top views -----------------------------------------------------------------

constexpr int kHullW = 48, kHullH = 28, kTurretW = 56, kTurretH = 20, kAirW = 48, kAirH = 44;
constexpr double kTopScale = 0.5;  // pixels a decimetre

// Draws tracks or wheels along both long sides of the box at (x0, y0). A track band is a quarter
// of the hull's width and at least 2 pixels; HullFromAbove works out the same number for its
// inset, so the two must change together.
void Gear(Canvas& c, const TypePicture& p, int x0, int y0, int len, int wid) {
  const int tw = std::max(2, wid / 4);
  if (p.gear == 'T' || p.gear == 'H') {
    // A half-track's bands cover the rear 6/10 of its length, and a pair of front wheels follows
    // below.
    const int from = p.gear == 'H' ? x0 : x0, run = p.gear == 'H' ? len * 6 / 10 : len;
    c.FillRect(from, y0, run, tw, kTrack);
    c.FillRect(from, y0 + wid - tw, run, tw, kTrack);
    // Every second pixel of the outer edges is lighter, which makes the links visible.
    for (int x = from + 1; x < from + run - 1; x += 2) {
      c.Plot(x, y0, kTrackLight);
      c.Plot(x, y0 + wid - 1, kTrackLight);
    }
    if (p.gear == 'H') {
      c.FillRect(x0 + len - 6, y0 - 1, 4, 2, kRubber);
      c.FillRect(x0 + len - 6, y0 + wid - 1, 4, 2, kRubber);
    }
  } else if (p.gear == 'W') {
    const int n = p.wheels;
    for (int i = 0; i < n; ++i) {
      // Spreads the axles from 3 pixels off the rear, with the last one moved 2 further forward.
      // For len 30 and three axles the offsets are 3, 13 and 25. A single axle goes to the middle,
      // since the formula would divide by n - 1 = 0.
      const int ax = n == 1 ? x0 + len / 2 : x0 + 3 + i * (len - 10) / (n - 1) + (i == n - 1 ? 2 : 0);
      c.FillRect(ax, y0 - 1, 4, 2, kRubber);
      c.FillRect(ax, y0 + wid - 1, 4, 2, kRubber);
    }
  }
}

// Draws a vehicle without its turret, from the bottom up: gear, body, patches, superstructure,
// then loose equipment. The middle of the canvas is the middle of the hull, which TurretFromAbove
// relies on to place its ring.
void HullFromAbove(Canvas& c, const TypePicture& p) {
  const Paint& paint = PaintOf(p.paint);
  const int cx = c.width() / 2, cy = c.height() / 2;
  // At half a pixel a decimetre a hull of 70 dm is 35 pixels long. The clamps keep it on the
  // canvas: on one of 48 by 28 it is at most 46 by 24, so types longer than 92 dm come out equally
  // long.
  const int len = std::clamp(Round(p.length * kTopScale), 6, c.width() - 2);
  const int wid = std::clamp(Round(p.width * kTopScale), 4, c.height() - 4);
  const int x0 = cx - len / 2, y0 = cy - wid / 2;
  const bool tracked = p.gear == 'T' || p.gear == 'H';
  Gear(c, p, x0, y0, len, wid);
  // The body overlaps each track band by one pixel so that no gap shows between them. A hull 16
  // wide has bands of 4, an inset of 3 and a body 10 high.
  const int inset = tracked ? std::max(2, wid / 4) - 1 : 0;
  const int bx = x0, by = y0 + inset, bw = len, bh = wid - 2 * inset;
  switch (p.family) {
    case Family::Truck: case Family::Jeep: case Family::Rocket: {
      const int cab = std::max(4, len / 4);
      c.FillRect(bx + bw - cab, by + 1, cab, bh - 2, paint.dark);              // cab
      c.FillRect(bx + bw - cab + 1, by + 2, 2, bh - 4, kGlass);               // windscreen
      c.FillRect(bx, by, bw - cab - 1, bh, p.Has(kRoof) ? paint.light : paint.body);
      c.FrameRect(bx, by, bw - cab - 1, bh, paint.dark);
      if (p.family == Family::Rocket)
        for (int y = by + 2; y < by + bh - 1; y += 2) c.Line(bx + 1, y, bx + bw - cab - 3, y, kTrack);
      if (p.family == Family::Jeep) c.FillRect(bx + 2, by + 2, bw - cab - 5, bh - 4, paint.dark);  // open body
      if (p.Has(kLauncher)) {
        c.FillRect(bx + 1, cy - 2, bw - cab - 3, 4, kSteel);
        c.FrameRect(bx + 1, cy - 2, bw - cab - 3, 4, kBlack);
      }
      break;
    }
    default:
      c.FillRect(bx, by, bw, bh, paint.body);
      c.FrameRect(bx, by, bw, bh, paint.dark);
      c.Line(bx + bw - 3, by + 1, bx + bw - 3, by + bh - 2, paint.light);  // glacis
      c.Line(bx + 2, by + 2, bx + 2, by + bh - 3, paint.dark);             // engine deck
      c.Line(bx + 4, by + 2, bx + 4, by + bh - 3, paint.dark);
      break;
  }
  // Done after the body but before the superstructure and the guns, which keep their plain
  // colours. Cabs and covered beds are not in the body colour, so they take no patches.
  if (p.paint == kCamo) Camouflage(c, bx, by, bw, bh, paint.body, p.icon);
  const int gunFrom = bx + bw * 6 / 10;
  switch (p.family) {
    case Family::Casemate:
      c.FillRect(bx + bw / 3, by + 1, bw / 2, bh - 2, paint.light);
      c.FrameRect(bx + bw / 3, by + 1, bw / 2, bh - 2, paint.dark);
      // The added half brings bore 1 to 1.5, the least thickness that Bar fills as a shape instead
      // of drawing a line. The end is held to the last column of the canvas.
      Bar(c, gunFrom, cy, std::min(gunFrom + Round(p.gun * kTopScale), c.width() - 1), cy, p.bore + 0.5, kSteel);
      break;
    case Family::OpenGun:
      c.FillRect(bx + 3, by + 2, bw / 2, bh - 4, paint.dark);
      Bar(c, bx + bw / 3, cy, std::min(bx + bw / 3 + Round(p.gun * kTopScale), c.width() - 1), cy, p.bore + 0.5,
          kSteel);
      break;
    case Family::Apc: case Family::Car: case Family::HalfTrack: case Family::Atgm:
      if (p.turretAt == 0) {
        c.FillRect(bx + bw / 2, by + 2, 3, 3, paint.dark);  // hatches
        c.FillRect(bx + bw / 4, by + bh - 5, 3, 3, paint.dark);
      }
      // With a turret the launcher is left to TurretFromAbove, so that it is part of the turret's
      // frame and is not drawn twice.
      if (p.Has(kLauncher) && p.turretAt == 0) {
        c.FillRect(bx + bw / 3, cy - 2, bw / 2, 4, kSteel);
        c.FrameRect(bx + bw / 3, cy - 2, bw / 2, 4, kBlack);
      }
      break;
    case Family::Engineer:
      c.FillRect(bx + bw / 3, by + 1, bw / 3, bh - 2, paint.light);
      c.Line(bx + bw / 3, cy, bx + bw - 2, cy - 3, kSteel);  // jib
      break;
    default:
      break;
  }
  if (p.Has(kDozer)) c.FillRect(bx + bw, y0 - 1, 2, wid + 2, kSteel);
  // A gun without a turret stands on an open mount 35 percent from the rear. Casemate and OpenGun
  // have drawn their gun above. SideVehicle uses the same test and the same place, so the icon and
  // the picture agree.
  if (p.turretAt == 0 && p.gun > 0 && p.family != Family::Casemate && p.family != Family::OpenGun) {
    const int mx = bx + bw * 35 / 100;
    c.FillRect(mx - 2, cy - 2, 4, 4, paint.dark);
    for (int k = 0; k < (p.Has(kTwin) ? 2 : 1); ++k)
      Bar(c, mx, cy - k * 2, std::min(mx + Round(p.gun * kTopScale) + 3, c.width() - 1), cy - k * 2, 1, kSteel);
  }
  if (p.Has(kRadar) && p.turretAt == 0) {
    c.FillRect(bx + bw / 3 - 1, cy - 3, 3, 6, kTrack);
    c.FrameRect(bx + bw / 3 - 1, cy - 3, 3, 6, kBlack);
  }
  // Has to come after Gear, because the dark lines cover the light links on the outer edges of the
  // tracks.
  if (p.Has(kSkirt) && tracked) {
    c.Line(x0, y0, x0 + len - 1, y0, paint.dark);
    c.Line(x0, y0 + wid - 1, x0 + len - 1, y0 + wid - 1, paint.dark);
  }
}

// Draws the turret on a canvas of its own, off centre by as much as the ring lies off the hull's
// middle, so that the two frames fit when their middles are laid together. The gun comes first and
// the turret body then hides its inner end.
void TurretFromAbove(Canvas& c, const TypePicture& p) {
  const Paint& paint = PaintOf(p.paint);
  const int cx = kTurretW / 2, cy = kTurretH / 2;
  // Must have the same limits as the hull length in HullFromAbove on a canvas kHullW wide;
  // otherwise the ring of a very long type would slip along the hull.
  const double hullLen = std::clamp(p.length * kTopScale, 6.0, kHullW - 2.0);
  // For a hull of 35 pixels and turretAt 40 the shift is -0.1 * 35 = -3.5, rounded to -4, which
  // puts the ring at column 24.
  const int tx = cx + Round((p.turretAt - 50) / 100.0 * hullLen);
  const int r = std::max(2, Round(p.turretLength * kTopScale / 2));
  // The gun's length counts from the turret's front, not from its centre, and is cut at the last
  // column.
  const int gunEnd = std::min(tx + r + Round(p.gun * kTopScale), kTurretW - 1);
  const double bore = p.bore <= 1 ? 1 : p.bore == 2 ? 2 : 2.6;
  if (p.gun > 0) {
    if (p.Has(kTwin)) {
      Bar(c, tx, cy - 2, gunEnd, cy - 2, 1, kSteel);
      Bar(c, tx, cy + 2, gunEnd, cy + 2, 1, kSteel);
    } else {
      Bar(c, tx, cy, gunEnd, cy, bore, kSteel);
      if (p.bore >= 2) c.FillRect(gunEnd - 1, cy - 1, 2, 3, kSteel);  // muzzle
    }
  }
  if (p.Has(kBustle) || p.family == Family::Sph) {
    // A self-propelled gun's box reaches back by r and one with a bustle by 3r/2: with r = 6 that
    // is 6 and 9 pixels. Sph decides when both apply.
    const int front = tx + r, back = tx - r * (p.family == Family::Sph ? 2 : 3) / 2;
    FillQuad(c, back, cy - r + 1, front - 2, cy - r, front, cy - r / 2, back, cy + r - 1, paint.body);
    FillQuad(c, back, cy + r - 1, front, cy + r / 2, front - 2, cy + r, back, cy + r - 1, paint.body);
    c.FillRect(back, cy - r + 1, front - back - 1, 2 * r - 1, paint.body);
    c.FrameRect(back, cy - r + 1, front - back, 2 * r - 1, paint.dark);
  } else {
    c.FillDisc(tx, cy, r, paint.body);
    c.Circle(tx, cy, r, paint.dark);
  }
  // The added 7 gives the turret a different pattern of patches from the hull, which uses the bare
  // icon number.
  if (p.paint == kCamo) Camouflage(c, tx - r, cy - r, 2 * r, 2 * r, paint.body, p.icon + 7);
  if (p.Has(kCupola)) c.FillDisc(tx - r / 3, cy - r / 2, std::max(1, r / 3), paint.light);
  if (p.Has(kEra))
    for (int k = -1; k <= 1; ++k) c.FillRect(tx + r - 2, cy + k * 3 - 1, 2, 2, paint.dark);
  if (p.Has(kRadar)) {
    c.FillRect(tx - r - 2, cy - 3, 3, 6, kTrack);
    c.FrameRect(tx - r - 2, cy - 3, 3, 6, kBlack);
  }
  if (p.Has(kLauncher)) {
    c.FillRect(tx - 2, cy - r - 2, r * 2 + 3, 3, kSteel);
    c.FrameRect(tx - 2, cy - r - 2, r * 2 + 3, 3, kBlack);
  }
}

void GunFromAbove(Canvas& c, const TypePicture& p) {
  const Paint& paint = PaintOf(p.paint);
  const int cx = kHullW / 2, cy = kHullH / 2;
  const double s = 0.7;  // guns are small: drawn larger than vehicles
  // The trail takes 45 percent of the overall length, and the barrel its full length, both at the
  // larger scale.
  const int barrel = Round(p.gun * s), trail = Round(p.length * s * 0.45);
  if (p.family == Family::Mortar) {
    c.FillDisc(cx - 3, cy, 3, kTrack);                          // base plate
    Bar(c, cx - 3, cy, cx - 3 + std::max(4, barrel / 2), cy, 2.5, kBlack);
    SoldierFromAbove(c, cx - 10, cy - 6, p.uniform, 0);
    SoldierFromAbove(c, cx - 10, cy + 6, p.uniform, 0);
    return;
  }
  // The order here is trail, wheels, shield, carriage and barrel, so the barrel lies over the
  // shield it passes through.
  c.Line(cx, cy, cx - trail, cy - 5, paint.dark);  // split trail
  c.Line(cx, cy, cx - trail, cy + 5, paint.dark);
  c.FillRect(cx - 1, cy - 6, 3, 2, kRubber);       // wheels
  c.FillRect(cx - 1, cy + 4, 3, 2, kRubber);
  if (p.Has(kShield)) c.FillRect(cx + 1, cy - 5, 2, 10, paint.body);
  c.FillRect(cx - 3, cy - 2, 5, 4, paint.body);
  if (p.Has(kTwin)) {
    Bar(c, cx - 2, cy - 1, cx + barrel, cy - 1, 1, kSteel);
    Bar(c, cx - 2, cy + 2, cx + barrel, cy + 2, 1, kSteel);
  } else {
    Bar(c, cx - 3, cy, std::min(cx + barrel, kHullW - 1), cy, p.bore, kSteel);
  }
  SoldierFromAbove(c, cx - 8, cy - 9, p.uniform, 0);
}

void TeamFromAbove(Canvas& c, const TypePicture& p) {
  // Nine is what the three by three grid below holds: the men stand at 6, 13 and 20 both ways on
  // the 28 by 28 canvas.
  const int men = std::clamp(p.height, 1, 9);
  // In a team with a machine gun, anti-tank, guided or air-defence weapon, the first man carries
  // the marks and the others get 0. Without such a weapon each man shows the team's marks. The
  // radio is left out in both cases, because its carrier is drawn separately below.
  for (int i = 0; i < men; ++i)
    SoldierFromAbove(c, 6 + (i % 3) * 7, 6 + (i / 3) * 7, p.uniform, i == 0 || !(p.marks & (kMg | kAt | kAtgm | kSam)) ? (p.marks & ~kRadio) : 0);
  // The radio man is one figure more than the count, on the ninth place of the grid. In a team of
  // nine he is drawn over the ninth man.
  if (p.Has(kRadio)) SoldierFromAbove(c, 20, 20, p.uniform, kRadio);
  if (p.Has(kAtgm)) {
    c.FillRect(15, 4, 8, 3, kSteel);  // launcher on its tripod
    c.FrameRect(15, 4, 8, 3, kBlack);
  }
}

// An aeroplane seen from above, nose east, centred on (cx, cy) at scale s
// (pixels a decimetre): the fuselage, the wings by their sweep and the tail.
void Planform(Canvas& c, const TypePicture& p, int cx, int cy, double s) {
  const Paint& paint = PaintOf(p.paint);
  const double len = p.length * s, span = p.width * s;
  const bool delta = p.Has(kDelta), prop = p.family == Family::PropPlane;
  // The sweep of the leading edge in degrees, turned into radians: 3 for propellers, 58 for a
  // delta, 22 for swing wings and 36 otherwise. The propeller test comes first, then delta, so
  // kSwing has no effect on those.
  const double sweep = (prop ? 3 : delta ? 58 : p.Has(kSwing) ? 22 : 36) * 3.14159265 / 180;
  // The depth of the wing at the fuselage and at its tip, both as parts of the length; the delta's
  // tip is close to a point.
  const double root = len * (delta ? 0.55 : prop ? 0.22 : 0.3), tip = root * (delta ? 0.12 : 0.45);
  const double lead = cx + len * (delta ? 0.18 : 0.1);
  // How far the tip's leading edge lies behind the root's. Half a span of 20 pixels at 36 degrees
  // gives 20 * 0.727, about 14.5 pixels.
  const double reach = span / 2 * std::tan(sweep);
  // The same wing is mirrored to both sides by the sign of `side`.
  for (int side : {-1, 1}) {
    FillQuad(c, Round(lead), cy, Round(lead - root), cy, Round(lead - reach - tip), Round(cy + side * span / 2),
             Round(lead - reach), Round(cy + side * span / 2), paint.dark);
    if (!delta) {  // the tailplane
      const double tl = cx - len * 0.36, tr = len * 0.12, ts = span * 0.18;
      FillQuad(c, Round(tl), cy, Round(tl - tr), cy, Round(tl - tr - ts * std::tan(sweep) * 0.6), Round(cy + side * ts),
               Round(tl - ts * std::tan(sweep)), Round(cy + side * ts), paint.dark);
    }
  }
  // Drawn over the wing roots, which meet on the centre line, so that the fuselage hides the
  // joint.
  FillEllipse(c, cx, cy, Round(len / 2), std::max(1, Round(len * 0.05)), paint.body);
  FillEllipse(c, cx + Round(len * 0.3), cy, std::max(1, Round(len * 0.06)), std::max(1, Round(len * 0.025)), kGlass);
  if (prop) c.FillRect(cx + Round(len / 2), cy - Round(len * 0.09), 1, 2 * Round(len * 0.09) + 1, kRotor);
}

void AircraftFromAbove(Canvas& c, const TypePicture& p) {
  const Paint& paint = PaintOf(p.paint);
  const int cx = kAirW / 2, cy = kAirH / 2;
  // The larger of length and span decides the scale. Up to 176 dm it stays 0.25, because 44 / 176
  // = 0.25; at 220 dm it falls to 0.2, so beyond that point sizes can no longer be compared.
  const double span = std::max(p.length, p.width);
  // One scale for all that fit, so sizes tell aircraft apart too.
  const double s = std::min(0.25, (kAirW - 4) / span);
  const int half = Round(p.length * s / 2);
  switch (p.family) {
    case Family::Jet: case Family::PropPlane:
      Planform(c, p, cx, cy, s);
      return;
    default: {
      // Half the thickness of the cabin, taken from the height since the width column holds the
      // rotor's diameter for helicopters.
      const int body = std::max(3, Round(p.height * s / 3));
      c.FillRect(cx - half, cy - 1, half, 2, paint.body);  // tail boom
      FillEllipse(c, cx + half / 3, cy, half * 2 / 3, body, paint.body);
      c.FillRect(cx + half * 2 / 3, cy - 1, 3, 3, kGlass);
      if (p.Has(kStubs)) c.FillRect(cx, cy - body - 3, 4, 2 * body + 6, paint.dark);
      const int rotor = Round(p.width * s / 2);
      // Larger rotors carry more blades.
      const int count = p.width < 110 ? 2 : p.width < 150 ? 3 : p.width < 200 ? 4 : 5;
      // Draws n evenly spaced blades around a hub. The start at 0.4 radian keeps the first blade,
      // and with even counts its opposite, from lying along the fuselage.
      const auto blades = [&](int hx, int n) {
        for (int k = 0; k < n; ++k) {
          const double a = 0.4 + k * 3.14159265 * 2 / n;
          c.Line(hx, cy, hx + Round(std::cos(a) * rotor), cy + Round(std::sin(a) * rotor), kRotor);
        }
      };
      // Each of the two rotors has three blades whatever its size; `count` holds for the single
      // rotor only.
      if (p.family == Family::TandemHelicopter) {
        blades(cx + half * 2 / 3, 3);
        blades(cx - half * 2 / 3, 3);
      } else {
        blades(cx + half / 4, count);
        c.Line(cx - half, cy - 3, cx - half, cy + 3, kRotor);  // tail rotor
      }
      return;
    }
  }
}

void BoatFromAbove(Canvas& c, const TypePicture& p) {
  const Paint& paint = PaintOf(p.paint);
  const int cx = kHullW / 2, cy = kHullH / 2;
  // Held to the canvas like a hull, with a lower limit of 8 by 4 pixels so that a small boat stays
  // recognisable.
  const int len = std::clamp(Round(p.length * kTopScale), 8, kHullW - 2), wid = std::clamp(Round(p.width * kTopScale), 4, kHullH - 2);
  if (p.family == Family::Boat) {
    c.FillTriangle(cx + len / 2, cy, cx - len / 2, cy - wid / 2, cx - len / 2, cy + wid / 2, paint.body);
    SoldierFromAbove(c, cx - 2, cy, p.uniform, 0);
  } else {
    c.FillRect(cx - len / 2, cy - wid / 2, len, wid, paint.body);
    c.FrameRect(cx - len / 2, cy - wid / 2, len, wid, paint.dark);
    c.FillRect(cx + len / 2 - 3, cy - wid / 2, 3, wid, paint.dark);  // ramp
  }
}

// A pillbox: a concrete octagon with a darker rim, the firing slit facing
// east (the front of every icon), and sandbags along the rear.
void BunkerFromAbove(Canvas& c, const TypePicture& p) {
  const Paint& paint = PaintOf(p.paint);
  const int cx = c.width() / 2, cy = c.height() / 2;
  // On the 48 by 28 canvas the upper limits are 22 and 12. With rx at 22 the sandbags at cx - rx -
  // 2 start in column 0, so a higher limit would push them off the canvas.
  const int rx = std::clamp(Round(p.length * kTopScale) / 2, 4, cx - 2);
  const int ry = std::clamp(Round(p.width * kTopScale) / 2, 3, cy - 2);
  const int cut = std::max(2, std::min(rx, ry) / 2);
  for (int y = -ry; y <= ry; ++y) {
    // Shortens the rows near the top and bottom by one pixel more each, which cuts the corners at
    // 45 degrees. With ry 8 and cut 4, row 8 loses 4 pixels on each side, row 7 loses 3 and row 4
    // none.
    const int inset = std::max(0, cut - (ry - std::abs(y)));
    c.FillRect(cx - rx + inset, cy + y, 2 * (rx - inset) + 1, 1, std::abs(y) >= ry - 1 ? paint.dark : paint.body);
  }
  c.FillRect(cx - rx / 2, cy - ry / 2, rx, ry, paint.light);  // the roof slab
  c.FillRect(cx + rx - 2, cy - ry / 3, 3, std::max(2, 2 * ry / 3), kBlack);  // firing slit
  for (int y = cy - ry + 1; y < cy + ry; y += 3) c.FillRect(cx - rx - 2, y, 2, 2, PaintOf(3).body);  // sandbags
}

// A demolition charge: three bound sticks of explosive, the detonator on
// them and its firing wire trailing away.
void ChargeFromAbove(Canvas& c, const TypePicture& p) {
  const Paint& paint = PaintOf(p.paint);
  const int cx = c.width() / 2, cy = c.height() / 2;
  // The size is fixed, and of the record only the paint is used. The sticks start at rows cy - 4,
  // cy - 1 and cy + 2 and are two high, which leaves one free row between them.
  for (int k = -1; k <= 1; ++k) {
    c.FillRect(cx - 6, cy + 3 * k - 1, 12, 2, paint.body);
    c.Plot(cx - 6, cy + 3 * k - 1, paint.dark);
  }
  c.FillRect(cx - 2, cy - 5, 2, 10, kBlack);  // the binding
  c.FillRect(cx + 1, cy - 2, 3, 4, kSteel);   // the detonator
  c.Line(cx + 4, cy, cx + 10, cy + 4, kBlack);
  c.Line(cx + 10, cy + 4, cx + 16, cy + 2, kBlack);
}

// Picks the canvas and the drawing function for one frame, and hands the middle of the canvas over
// with it. With `turret` set the family does not matter here.
ShapeFrame IconFrame(const TypePicture& p, bool turret) {
  if (turret) {
    Canvas c(kTurretW, kTurretH);
    TurretFromAbove(c, p);
    // Comes after the drawing, because a shape could have covered this corner; the hull's frame
    // below does the same.
    c.Plot(0, kTurretH - 1, Canvas::kClear);
    return {c, kTurretW / 2, kTurretH / 2};
  }
  // Relies on the order of the Family enumerators: whatever stands between Helicopter and
  // PropPlane is drawn as an aircraft.
  const bool air = p.family >= Family::Helicopter && p.family <= Family::PropPlane;
  const bool team = p.family == Family::Team;
  // Long guns on open mounts reach far past the hull.
  const bool longGun = p.family == Family::Casemate || p.family == Family::OpenGun;
  // AircraftFromAbove, GunFromAbove and BoatFromAbove centre on kAirW, kHullW and their heights,
  // while the hull, bunker and charge functions ask the canvas. A size changed only here would put
  // the first three off centre.
  const int w = air ? kAirW : team ? 28 : longGun ? 64 : kHullW, h = air ? kAirH : team ? 28 : kHullH;
  Canvas c(w, h);
  if (air) {
    AircraftFromAbove(c, p);
  } else if (team) {
    TeamFromAbove(c, p);
  } else if (p.family == Family::Boat || p.family == Family::Barge) {
    BoatFromAbove(c, p);
  } else if (p.family == Family::Bunker) {
    BunkerFromAbove(c, p);
  } else if (p.family == Family::Charge) {
    ChargeFromAbove(c, p);
  } else if (p.family == Family::FieldGun || p.family == Family::Howitzer || p.family == Family::AaGun ||
             p.family == Family::Mortar) {
    GunFromAbove(c, p);
  } else {
    HullFromAbove(c, p);
  }
  c.Plot(0, h - 1, Canvas::kClear);  // the data editor takes this pixel's colour as clear
  return {c, w / 2, h / 2};
}

// --- Side views --------------------------------------------------------------------

constexpr int kPhotoW = 160, kPhotoH = 80, kGround = 64;

// Fills the whole picture, so it has to be drawn before the subject. From the top come the sky, a
// band of 6 rows up to kGround, and the ground or water.
void Landscape(Canvas& c, const TypePicture& p) {
  const bool water = p.family == Family::Boat || p.family == Family::Barge;
  for (int y = 0; y < kPhotoH; ++y) {
    // One palette step every 8 rows, from 111 at the top to 104 near the horizon.
    const int sky = 111 - std::min(7, y / 8);  // light at the horizon
    // Water runs from 106 to 108, sandy ground from 20 to 23 and green ground from 38 down to 35,
    // going down the picture. The positions 3, 4 and 7 in kPaints choose the sandy ground. Above
    // kGround this value is worked out but not used.
    const int ground = water ? 106 + std::min(2, (y - kGround) / 5) : (p.paint == 3 || p.paint == 4 || p.paint == 7)
                                                                             ? 20 + (y - kGround) / 4
                                                                             : 38 - (y - kGround) / 5;
    c.FillRect(0, y, kPhotoW, 1, y < kGround - 6 ? sky : y < kGround ? (water ? 109 : 153) : ground);
  }
  if (!water) {
    // Far hills, then the ground line.
    for (int x = 0; x < kPhotoW; ++x) {
      // Two sine waves shifted by the icon number give each type its own skyline. The sum stays
      // between -1 and 9, so the column of h + 6 rows is at least 5 high and reaches down to the
      // ground.
      const int h = 4 + Round(3 * std::sin(x * 0.05 + p.icon) + 2 * std::sin(x * 0.13 + p.icon * 0.7));
      c.FillRect(x, kGround - 6 - h, 1, h + 6, 153);
    }
  }
}

// The height of the running gear seen from the side, in pixels: tracks,
// or wheels and the clearance above them.
int TrackHeight(const TypePicture& p, double s) { return std::max(7, Round(std::min(11.0, p.height * 0.5) * s)); }
// The radius in pixels, at least 3. HullBottom and SideGear both ask here, which keeps the hull
// resting on the wheels that are drawn.
int WheelRadius(const TypePicture& p, double s) {
  return std::max(3, Round((p.family == Family::Jeep ? 3.6 : p.length > 60 ? 5.0 : 4.4) * s));
}
// Where the hull's lower edge lies above the ground: tracks cover the
// lower half of the hull side, wheels stand below it.
int HullBottom(const TypePicture& p, double s) {
  if (p.gear == 'T' || p.gear == 'H') return TrackHeight(p, s) / 2;
  if (p.gear == 'W') return WheelRadius(p, s) * 9 / 10;
  return 0;
}

// The running gear seen from the side, drawn over the hull's lower edge.
void SideGear(Canvas& c, const TypePicture& p, double s, int x0, int len) {
  const Paint& paint = PaintOf(p.paint);
  if (p.gear == 'T' || p.gear == 'H') {
    // 62 percent of the length is tracked on a half-track; the front wheel below fills part of the
    // rest.
    const int run = p.gear == 'H' ? len * 62 / 100 : len;
    const int th = TrackHeight(p, s);
    const int r = std::max(2, th * 45 / 100);
    // Track: a band with rounded ends, the idler at the rear raised a little.
    c.FillRect(x0 + r, kGround - th, run - 2 * r, th, kTrack);
    c.FillDisc(x0 + r, kGround - th + r, r, kTrack);
    c.FillDisc(x0 + run - r, kGround - th + r, r, kTrack);
    c.FillRect(x0 + 2 * r, kGround - th / 2, run - 4 * r, th / 2, kTrack);
    // A half-track is read without a wheel count, so it gets three road wheels.
    const int n = std::max(1, p.gear == 'H' ? 3 : p.wheels);
    const int span = run - 4 * r;
    // Limits the radius so that many wheels do not run into one another. For a run of 70 and a
    // height of 11, r is 4 and the span 54; six wheels allow 54 / 11 + 1 = 5, so 4 is used, and
    // their centres are 10 or 11 pixels apart.
    const int wr = std::max(2, std::min(r, span / std::max(1, 2 * n - 1) + 1));
    for (int i = 0; i < n; ++i) {
      const int wx = x0 + 2 * r + (n == 1 ? span / 2 : i * span / (n - 1));
      c.FillDisc(wx, kGround - wr, std::max(1, wr - 1), kTrackLight);
      c.Plot(wx, kGround - wr, kBlack);
    }
    c.FillDisc(x0 + run - r, kGround - th + r, std::max(1, r - 2), kTrackLight);  // drive sprocket
    c.FillDisc(x0 + r, kGround - th + r, std::max(1, r - 2), kTrackLight);        // idler
    if (p.gear == 'H') {
      const int wr2 = Round(4.5 * s), wx = x0 + len - Round(12 * s);
      c.FillDisc(wx, kGround - wr2, wr2, kRubber);
      c.FillDisc(wx, kGround - wr2, Round(2 * s), kSteel);
    }
    // The skirt covers the upper 45 percent of the band, after the wheels have been drawn, so that
    // their lower parts stay visible.
    if (p.Has(kSkirt)) {
      c.FillRect(x0 + 1, kGround - th, run - 2, th * 45 / 100, paint.body);
      c.Line(x0 + 1, kGround - th * 55 / 100, x0 + run - 2, kGround - th * 55 / 100, paint.dark);
    }
    return;
  }
  if (p.gear == 'W') {
    const int r = WheelRadius(p, s);
    const int n = p.wheels;
    // The first axle stands 16 percent from the rear and the last 17 percent from the front. For a
    // length of 80 these are offsets 13 and 66.
    const int first = x0 + Round(len * 0.16), last = x0 + len - Round(len * 0.17);
    for (int i = 0; i < n; ++i) {
      // One wheel goes midway between the two, which also avoids dividing by n - 1 = 0. Three
      // wheels on a length of 80 stand at 13, 39 and 66; on a truck with radius 5 the middle one
      // moves back to 13 + 11 = 24.
      int wx = n == 1 ? (first + last) / 2 : first + i * (last - first) / (n - 1);
      // Trucks keep their rear axles in a pair.
      if (n == 3 && i == 1 && (p.family == Family::Truck || p.family == Family::Rocket)) wx = first + 2 * r + 1;
      c.FillDisc(wx, kGround - r, r, kRubber);
      c.FillDisc(wx, kGround - r, std::max(1, r / 2), kSteel);
    }
  }
}

// The hull of a vehicle seen from the side, between `x0` and x0 + len, from
// `bottom` up to `top` (pixel rows); the front is on the right.
void SideHull(Canvas& c, const TypePicture& p, int x0, int len, int bottom, int top) {
  const Paint& paint = PaintOf(p.paint);
  const int h = bottom - top;
  // How far the roof ends behind the nose: for a length of 70 it is 11 pixels with the slope mark
  // and 5 without.
  const int slope = p.Has(kSlope) ? std::max(2, len / 6) : std::max(1, len / 14);
  const int rearCut = std::max(1, len / 20);
  FillQuad(c, x0, top + rearCut, x0 + len - slope, top, x0 + len, bottom - h / 4, x0, bottom, paint.body);
  // The quad above leaves a wedge free below the line from the nose to the lower rear corner; this
  // rectangle and the next triangle fill it.
  c.FillRect(x0, top + rearCut, len - slope, h - rearCut, paint.body);
  c.FillTriangle(x0 + len - slope, bottom, x0 + len, bottom - h / 4, x0 + len - slope, top, paint.body);
  c.Line(x0, top + rearCut, x0 + len - slope, top, paint.light);  // lit roof edge
  c.Line(x0 + len - slope, top, x0 + len, bottom - h / 4, paint.light);
  c.Line(x0, bottom, x0 + len - 1, bottom, paint.dark);
  if (p.paint == kCamo) Camouflage(c, x0, top, len, h, paint.body, p.icon);
}

// The turret seen from the side and its gun; returns the turret's front.
void SideTurret(Canvas& c, const TypePicture& p, double s, int x0, int len, int hullTop) {
  const Paint& paint = PaintOf(p.paint);
  const int tx = x0 + len * p.turretAt / 100;
  const int tl = std::max(4, Round(p.turretLength * s));
  // There is no column for the turret's height, so it follows from the length. A turret of 24 dm
  // at scale 1 is 13 pixels high on a self-propelled gun, 10 on an anti-aircraft vehicle and 8
  // otherwise.
  const int th = std::max(3, Round((p.family == Family::Sph ? 0.55 : p.family == Family::Spaa ? 0.42 : 0.33) *
                                   p.turretLength * s));
  // The bustle adds a fifth of the length to the rear only, so the front and the gun stay where
  // they are.
  const int rear = tx - tl / 2 - (p.Has(kBustle) ? tl / 5 : 0), front = tx + tl / 2;
  const int top = hullTop - th;
  FillQuad(c, rear, hullTop, rear + tl / 8, top, front - tl / 5, top, front, hullTop - th / 3, paint.body);
  c.FillRect(rear, hullTop - th / 3, front - rear, th / 3 + 1, paint.body);
  c.Line(rear + tl / 8, top, front - tl / 5, top, paint.light);
  if (p.paint == kCamo) Camouflage(c, rear, top, front - rear, th, paint.body, p.icon + 3);
  if (p.gun > 0) {
    const double a = p.elevation * 3.14159265 / 180;
    const double gx = front - tl / 10.0, gy = hullTop - th * 0.55;
    const double glen = p.gun * s;
    const double bore = p.bore == 1 ? 1.2 : p.bore == 2 ? 2.2 : 3.0;
    for (int k = 0; k < (p.Has(kTwin) ? 2 : 1); ++k) {
      const double oy = k * 3.0;
      // Rows grow downwards, so raising the gun means subtracting the sine. At 30 degrees a barrel
      // of 40 pixels ends about 35 to the right and 20 up. A second barrel lies 3 rows higher.
      Bar(c, gx, gy - oy, gx + glen * std::cos(a), gy - oy - glen * std::sin(a), bore, kSteel);
    }
    Bar(c, gx - 1, gy, gx + 3 * s, gy - 3 * s * std::sin(a), bore + 2, paint.dark);  // mantlet
    if (p.bore >= 2) {
      const double mx = gx + glen * std::cos(a), my = gy - glen * std::sin(a);
      // Thickens the last 2.5 dm of the barrel along its own direction, so it fits at any
      // elevation.
      Bar(c, mx - 2.5 * s * std::cos(a), my + 2.5 * s * std::sin(a), mx, my, bore + 1, kSteel);  // muzzle brake
    }
  }
  if (p.Has(kCupola)) {
    c.FillRect(rear + tl / 4, top - Round(2 * s), Round(4 * s), Round(2 * s), paint.body);
    c.Line(rear + tl / 4 + Round(2 * s), top - Round(2 * s), rear + tl / 4 + Round(6 * s), top - Round(2 * s), kBlack);
  }
  if (p.Has(kEra))
    for (int y = top + 1; y < hullTop - 1; y += 3) c.FillRect(front - 3, y, 3, 2, paint.dark);
  if (p.Has(kRadar)) {
    c.Line(tx - tl / 4, top, tx - tl / 4, top - Round(6 * s), kBlack);
    c.FillRect(tx - tl / 4 - Round(4 * s), top - Round(9 * s), Round(8 * s), Round(3 * s), kTrack);
  }
  if (p.Has(kLauncher)) {
    c.FillRect(rear + 1, top - Round(4 * s), tl - 2, Round(3.5 * s), kSteel);
    c.FrameRect(rear + 1, top - Round(4 * s), tl - 2, Round(3.5 * s), kBlack);
  }
}

void SideVehicle(Canvas& c, const TypePicture& p) {
  const Paint& paint = PaintOf(p.paint);
  // How far the gun reaches past the nose, in decimetres, or 0 if it ends before it. With length
  // 70, turret at 50 percent and 24 long, and a level gun of 50, it is 35 + 12 + 50 - 70 = 27.
  const double overhang = p.turretAt > 0 ? std::max(0.0, p.length * (p.turretAt / 100.0) + p.turretLength / 2.0 +
                                                             p.gun * std::cos(p.elevation * 3.14159265 / 180) -
                                                             p.length)
                                         : (p.family == Family::Casemate ? p.gun * 0.6 : 0);
  // Hull and overhang together must fit into 150 of the 160 columns. Up to about 130 dm the scale
  // stays at 1.15, so ordinary types can be compared by size. In the example 97 dm are centred,
  // not the hull alone.
  const double s = std::min(1.15, 150.0 / (p.length + overhang));
  const int len = Round(p.length * s);
  const int x0 = kPhotoW / 2 - Round((p.length + overhang) * s / 2);
  const int hullTop = kGround - Round(p.height * s);
  // The hull's lower edge lies above the ground by the height of its gear, while the total height
  // still counts from the ground.
  const int bottom = kGround - HullBottom(p, s);
  switch (p.family) {
    case Family::Truck: case Family::Jeep: case Family::Rocket: {
      const int cab = std::max(8, len / 4);
      const int bedTop = hullTop + (p.family == Family::Jeep ? Round(4 * s) : 0);
      FillQuad(c, x0 + len - cab, bottom, x0 + len - cab, hullTop, x0 + len - cab / 3, hullTop, x0 + len, bottom - 4,
               paint.body);
      c.FillRect(x0 + len - cab + 2, hullTop + 2, cab / 2, Round(3.5 * s), kGlass);  // window
      if (p.family == Family::Jeep) {
        c.FillRect(x0, bottom - Round(5 * s), len - cab + 1, Round(5 * s), paint.body);
        c.Line(x0 + len - cab, hullTop, x0 + len - cab + 3, bottom - Round(5 * s), kBlack);  // windscreen frame
      } else if (p.Has(kRoof)) {
        c.FillRect(x0, bedTop + 2, len - cab - 1, bottom - bedTop - 2, paint.light);  // canvas cover
        FillEllipse(c, x0 + (len - cab) / 2, bedTop + 3, (len - cab) / 2, 3, paint.light);
        c.FillRect(x0, bottom - Round(3 * s), len - cab - 1, Round(3 * s), paint.body);
      } else {
        c.FillRect(x0, bottom - Round(6 * s), len - cab - 1, Round(6 * s), paint.body);
      }
      if (p.family == Family::Rocket) {
        // A launcher without an elevation is shown raised by 15 degrees, so that its tubes stand
        // clear of the bed.
        const double a = (p.elevation ? p.elevation : 15) * 3.14159265 / 180;
        const double bx = x0 + 3, by = bottom - Round(6 * s), blen = (len - cab) * 1.05;
        Bar(c, bx, by, bx + blen * std::cos(a), by - blen * std::sin(a), 7 * s, kSteel);
        for (int k = -1; k <= 1; ++k)
          Bar(c, bx, by + k * 2 * s, bx + blen * std::cos(a), by + k * 2 * s - blen * std::sin(a), 1, kBlack);
      }
      break;
    }
    case Family::Casemate: case Family::OpenGun: {
      // The hull takes 70 percent of the height here, and the fighting compartment drawn next
      // rises from there to the full height.
      SideHull(c, p, x0, len, bottom, kGround - Round(p.height * 0.7 * s));
      const int sx = x0 + len / 3, sw = len * 6 / 10, top = hullTop;
      FillQuad(c, sx, kGround - Round(p.height * 0.7 * s), sx + sw / 8, top, sx + sw - sw / 4, top, sx + sw,
               kGround - Round(p.height * 0.7 * s), p.family == Family::OpenGun ? paint.dark : paint.body);
      c.Line(sx + sw / 8, top, sx + sw - sw / 4, top, paint.light);
      const double a = p.elevation * 3.14159265 / 180, gx = sx + sw - sw / 6.0, gy = top + (kGround - top) * 0.25;
      Bar(c, gx, gy, gx + p.gun * s * std::cos(a), gy - p.gun * s * std::sin(a), p.bore + 0.5, kSteel);
      break;
    }
    default:
      SideHull(c, p, x0, len, bottom, hullTop);
      break;
  }
  // The gear follows the hull because it covers the hull's lower edge.
  SideGear(c, p, s, x0, len);
  if (p.turretAt > 0) SideTurret(c, p, s, x0, len, hullTop);
  if (p.Has(kDozer)) c.FillRect(x0 + len, bottom - Round(6 * s), Round(2 * s), Round(8 * s), kSteel);
  if (p.family == Family::Engineer) {
    c.Line(x0 + len / 2, hullTop, x0 + len + Round(4 * s), hullTop - Round(10 * s), kSteel);  // jib
    c.Line(x0 + len / 2, hullTop - 1, x0 + len + Round(4 * s), hullTop - Round(10 * s) - 1, kSteel);
  }
  if (p.Has(kLauncher) && p.turretAt == 0) {
    const int lx = x0 + len / 3;
    c.FillRect(lx, hullTop - Round(5 * s), len / 3, Round(4 * s), kSteel);
    c.FrameRect(lx, hullTop - Round(5 * s), len / 3, Round(4 * s), kBlack);
  }
  if ((p.family == Family::Apc || p.family == Family::HalfTrack) && p.turretAt == 0)
    c.Line(x0 + len / 2, hullTop - 1, x0 + len / 2 + Round(5 * s), hullTop - 1, kBlack);  // pintle gun
  // The same condition as in HullFromAbove; keep the two in step, or the icon and the picture of a
  // type will show different guns.
  const bool openMount = p.turretAt == 0 && p.gun > 0 && p.family != Family::Casemate && p.family != Family::OpenGun;
  if (openMount) {  // guns on an open mount over the rear
    const int mx = x0 + len * 35 / 100, my = hullTop - Round(3 * s);
    c.FillRect(mx - Round(3 * s), my, Round(6 * s), Round(3 * s), paint.dark);
    const double a = p.elevation * 3.14159265 / 180;
    for (int k = 0; k < (p.Has(kTwin) ? 2 : 1); ++k)
      Bar(c, mx, my - k * 2, mx + p.gun * s * std::cos(a), my - k * 2 - p.gun * s * std::sin(a), p.bore + 0.5, kSteel);
  }
  if (p.Has(kRadar) && p.turretAt == 0) {  // an observation mast
    c.Line(x0 + len / 3, hullTop, x0 + len / 3, hullTop - Round(12 * s), kBlack);
    c.FillRect(x0 + len / 3 - Round(3 * s), hullTop - Round(15 * s), Round(6 * s), Round(3 * s), kTrack);
  }
}

void SideGun(Canvas& c, const TypePicture& p) {
  const Paint& paint = PaintOf(p.paint);
  // The longer of the whole gun and the barrel plus 10 dm must fit into 110 pixels, which leaves
  // room for the crew. A barrel of 100 dm gives scale 1.0; small guns stop at 1.6.
  const double s = std::min(1.6, 110.0 / std::max(p.length, p.gun + 10));
  const int axle = 84, r = std::max(3, Round((p.family == Family::Mortar ? 0 : 4.5) * s));
  const double a = p.elevation * 3.14159265 / 180;
  if (p.family == Family::Mortar) {
    const int bx = 74;
    c.FillRect(bx - Round(3 * s), kGround - 2, Round(6 * s), 2, kTrack);  // base plate
    const double tl = p.gun * s;
    Bar(c, bx, kGround - 2, bx + tl * std::cos(a), kGround - 2 - tl * std::sin(a), p.bore + 1.5, kTrack);
    // The bipod meets the tube at 55 percent of its length and touches the ground below the 75
    // percent point.
    Bar(c, bx + tl * 0.55 * std::cos(a), kGround - 2 - tl * 0.55 * std::sin(a), bx + tl * 0.75 * std::cos(a),
        kGround, 1, kBlack);  // bipod
    StandingSoldier(c, bx - 14, kGround, p.uniform, 0, 2);
    StandingSoldier(c, bx + Round(tl * std::cos(a)) + 14, kGround, p.uniform, kBinoculars, 2);
    return;
  }
  const int hub = kGround - r;
  // Trail to the ground behind, the carriage, the barrel and its cradle.
  Bar(c, axle, hub, axle - p.length * s * 0.55, kGround - 1, 2.5, paint.dark);
  if (p.family == Family::AaGun) {
    c.FillRect(axle - Round(8 * s), hub - Round(3 * s), Round(16 * s), Round(3 * s), paint.body);  // platform
  }
  const double gx = axle - 3 * s, gy = hub - (p.family == Family::AaGun ? 5 : 2) * s, glen = p.gun * s;
  for (int k = 0; k < (p.Has(kTwin) ? 2 : 1); ++k)
    Bar(c, gx + k * 2, gy - k * 3, gx + k * 2 + glen * std::cos(a), gy - k * 3 - glen * std::sin(a),
        p.bore == 1 ? 1.5 : p.bore == 2 ? 2.5 : 3.5, kSteel);
  Bar(c, gx - 3 * s * std::cos(a), gy + 3 * s * std::sin(a), gx + glen * 0.35 * std::cos(a),
      gy - glen * 0.35 * std::sin(a), p.bore + 3, paint.body);  // cradle and recoil gear
  if (p.Has(kShield)) c.FillRect(axle + 1, hub - Round(10 * s), 4, Round(10 * s) + 2, paint.body);
  // The wheel is drawn after the trail, the barrel and the shield, so it hides the point where
  // they meet at the axle.
  c.FillDisc(axle, hub, r, kRubber);
  c.FillDisc(axle, hub, std::max(1, r / 2), kSteel);
  // The crew behind the breech.
  StandingSoldier(c, axle - Round(p.length * s * 0.28) - 4, kGround, p.uniform, 0, 2);
  StandingSoldier(c, axle - Round(p.length * s * 0.5) - 8, kGround, p.uniform, kBinoculars, 2);
}

// Aeroplanes are shown from above against the sky, where their wings tell
// them apart; helicopters from the side, in flight.
void SideAircraft(Canvas& c, const TypePicture& p) {
  const Paint& paint = PaintOf(p.paint);
  if (p.family == Family::Jet || p.family == Family::PropPlane) {
    // The same outline as in the icon, at the largest scale that keeps the length within 150
    // columns and the span within 64 rows. Around row 34 that is rows 2 to 66.
    Planform(c, p, kPhotoW / 2, 34, std::min(150.0 / p.length, 64.0 / p.width));
    return;
  }
  const bool tandem = p.family == Family::TandemHelicopter;
  // Makes room for the rotor as well as the fuselage: a single rotor often reaches past it, and
  // the tandem's rotors stick out at both ends.
  const double s = std::min(1.3, 150.0 / (tandem ? p.length + p.width * 0.15 : std::max(p.length * 1.0, p.width * 1.15)));
  const double len = p.length * s;
  const int cx = kPhotoW / 2, cy = 36;
  const int cabinH = std::max(3, Round(p.height * s * (p.family == Family::AttackHelicopter ? 0.2 : 0.28)));
  const int tail = cx - Round(len / 2), nose = cx + Round(len / 2);
  if (tandem) {
    c.FillRect(tail + 4, cy - cabinH, nose - tail - 8, 2 * cabinH, paint.body);
    FillEllipse(c, nose - 6, cy, 6, cabinH, paint.body);
    c.FillRect(tail, cy - cabinH - 6, 10, cabinH + 6, paint.body);  // rear pylon
    FillEllipse(c, nose - 7, cy - cabinH / 3, 4, cabinH / 2, kGlass);
    // The rear rotor lies 5 rows above the front one, because the rear pylon rises 6 rows over the
    // cabin and the rotor must clear it.
    const int rotor = Round(p.width * s / 2);
    for (int hx : {nose - 10, tail + 5}) c.FillRect(hx - rotor / 2, cy - cabinH - (hx == tail + 5 ? 8 : 3), rotor, 1, kRotor);
  } else {
    const int cabinL = Round(len * 0.27);
    const int cabinX = cx + Round(len * 0.22);
    // The boom is drawn before the cabin, which then covers its thick front end.
    Bar(c, cabinX - cabinL, cy - cabinH / 4, tail, cy - cabinH * 2 / 3, std::max(2.0, cabinH * 0.45), paint.body);
    FillEllipse(c, cabinX, cy, cabinL, cabinH, paint.body);
    c.FillRect(tail - 1, cy - cabinH - Round(3 * s), 3, cabinH, paint.body);  // fin
    c.Circle(tail, cy - cabinH / 2, std::max(2, Round(p.width * s * 0.045)), kRotor);
    FillEllipse(c, cabinX + cabinL * 2 / 3, cy - cabinH / 3, std::max(2, cabinL / 4), std::max(1, cabinH / 2), kGlass);
    if (p.family == Family::AttackHelicopter) FillEllipse(c, cabinX + cabinL / 4, cy - cabinH * 2 / 3, std::max(2, cabinL / 5), std::max(1, cabinH / 3), kGlass);
    if (p.Has(kStubs)) {
      c.FillRect(cabinX - cabinL / 3, cy + 1, Round(7 * s), 2, paint.dark);
      c.FillRect(cabinX - cabinL / 3 + 1, cy + 3, Round(6 * s), 3, kSteel);
    }
    const int mast = cabinX - cabinL / 4;
    c.FillRect(mast - 1, cy - cabinH - 3, 3, 4, paint.dark);
    const int rotor = Round(p.width * s / 2);
    c.FillRect(mast - rotor, cy - cabinH - 4, 2 * rotor, 1, kRotor);
    if (p.Has(kSkids)) {
      c.Line(cabinX - cabinL * 3 / 4, cy + cabinH + 3, cabinX + cabinL * 3 / 4, cy + cabinH + 3, kBlack);
      c.Line(cabinX - cabinL / 2, cy + cabinH - 1, cabinX - cabinL / 2 - 1, cy + cabinH + 3, kBlack);
      c.Line(cabinX + cabinL / 2, cy + cabinH - 1, cabinX + cabinL / 2, cy + cabinH + 3, kBlack);
    } else {
      c.FillDisc(cabinX + cabinL * 2 / 3, cy + cabinH + 1, 2, kRubber);
      c.FillDisc(cabinX - cabinL / 2, cy + cabinH + 1, 2, kRubber);
    }
  }
}

void SideBoat(Canvas& c, const TypePicture& p) {
  const Paint& paint = PaintOf(p.paint);
  // A boat of 35 dm or less is drawn at 4 pixels a decimetre; one of 70 dm gets 2, so that its
  // length stays at 140 pixels.
  const double s = std::min(4.0, 140.0 / p.length);
  const int len = Round(p.length * s), x0 = kPhotoW / 2 - len / 2, h = std::max(5, Round(p.height * s));
  FillQuad(c, x0, kGround - h, x0 + len, kGround - h - 3, x0 + len - h, kGround + 3, x0 + 4, kGround + 3, paint.body);
  c.Line(x0, kGround - h, x0 + len, kGround - h - 3, paint.light);
  if (p.family == Family::Barge) {
    c.FillRect(x0 + len - Round(4 * s), kGround - h - Round(6 * s), Round(4 * s), Round(6 * s), paint.dark);  // ramp
    c.FillRect(x0 + 2, kGround - h - Round(5 * s), Round(5 * s), Round(5 * s), paint.dark);                  // wheelhouse
  }
  // Three men stand with their feet on the level of the stern's edge, spaced by a fifth of the
  // length.
  for (int i = 0; i < 3; ++i) StandingSoldier(c, x0 + len / 4 + i * len / 5, kGround - h, p.uniform, 0, 2);
}

void SideTeam(Canvas& c, const TypePicture& p) {
  // Six men at most fit here, against nine in the icon, so a larger team shows fewer figures in
  // its picture.
  const int men = std::clamp(p.height, 1, 6);
  const int step = 120 / std::max(men, 1);
  // Centres the row of men: three of them have a step of 40 and stand at columns 40, 80 and 120.
  const int first = kPhotoW / 2 - step * (men - 1) / 2;
  for (int i = 0; i < men; ++i) {
    // Each man keeps the light marks. The first man, or the whole team if it has no mg, at or sam
    // mark, also gets the remaining ones except the radio and the guided launcher, which are
    // handled below.
    unsigned w = p.marks & (kRifle | kSniper | kEngineer | kBinoculars);
    if (i == 0 || (p.marks & (kMg | kAt | kSam)) == 0) w = p.marks & ~(kRadio | kAtgm);
    // Unlike in the icon, the radio goes to the last man of the count instead of to an extra
    // figure.
    if (i == men - 1 && p.Has(kRadio)) w |= kRadio;
    StandingSoldier(c, first + i * step, kGround + 4, p.uniform, w, 3);
  }
  if (p.Has(kAtgm)) {  // the launcher on its tripod
    // Half a step beside the first man, so in the gap before the second. A single man stands at 80
    // with the launcher at 134 to 155, still inside the picture.
    const int lx = first + step / 2;
    c.Line(lx, kGround + 4, lx + 4, kGround - 10, kBlack);
    c.Line(lx + 8, kGround + 4, lx + 4, kGround - 10, kBlack);
    c.FillRect(lx - 6, kGround - 16, 22, 6, kSteel);
    c.FrameRect(lx - 6, kGround - 16, 22, 6, kBlack);
  }
}

// The pillbox half sunk into the ground, earth heaped on its roof, the
// firing slit a black band.
void SideBunker(Canvas& c, const TypePicture& p) {
  const Paint& paint = PaintOf(p.paint);
  // One pixel a decimetre, within limits: a length of 100 gives a bunker 100 pixels wide, and the
  // least is 40 so that the slit and the sloping sides have room.
  const int half = std::clamp(p.length / 2, 20, 60);
  const int top = kGround - std::clamp(p.height, 6, 30);
  const int x0 = kPhotoW / 2 - half, x1 = kPhotoW / 2 + half;
  FillQuad(c, x0, kGround + 2, x0 + 8, top, x1 - 8, top, x1, kGround + 2, paint.body);
  c.Line(x0 + 8, top, x1 - 8, top, paint.dark);
  c.FillRect(x0 + 10, top - 3, x1 - x0 - 20, 3, 153);               // earth on the roof
  c.FillRect(kPhotoW / 2 - half / 2, top + 4, half, 3, kBlack);     // firing slit
  c.Line(x0, kGround + 2, x0 + 8, top, paint.dark);
}

// The charge on the ground with its wire running to the firing box.
void SideCharge(Canvas& c, const TypePicture& p) {
  const Paint& paint = PaintOf(p.paint);
  // Fixed places and sizes, as in ChargeFromAbove; the wire runs from the detonator to the ground
  // and on to the firing box.
  const int x0 = 40, y0 = kGround - 10;
  c.FillRect(x0, y0, 30, 12, paint.body);
  c.FrameRect(x0, y0, 30, 12, paint.dark);
  for (int x = x0 + 6; x < x0 + 30; x += 8) c.Line(x, y0, x, y0 + 11, paint.dark);  // the bound sticks
  c.FillRect(x0 + 12, y0 - 4, 6, 4, kSteel);                                       // the detonator
  c.Line(x0 + 18, y0 - 2, 100, kGround + 2, kBlack);
  c.Line(100, kGround + 2, 120, kGround, kBlack);
  c.FillRect(118, kGround - 8, 12, 8, kBlack);  // the firing box
  c.Line(124, kGround - 8, 124, kGround - 14, kSteel);
  c.Line(120, kGround - 14, 128, kGround - 14, kSteel);
}

}  // namespace

// Collects the numbers of the icon files that the pictures touch. A code holds the file in its
// hundreds and the place in the last two digits, so 1234 belongs to file 12. Hull and turret of
// one type may lie in different files.
std::set<int> TypeIconFiles(const std::vector<TypePicture>& pictures) {
  std::set<int> files;
  for (const TypePicture& p : pictures) {
    const IconCodes codes = MakeIconTable(true)[p.icon];
    files.insert(codes.hull / 100);
    if (codes.turret >= 0) files.insert(codes.turret / 100);
  }
  return files;
}

std::vector<ShapeFrame> TypeIconFile(int file, const std::vector<TypePicture>& pictures) {
  // Built on the first call and kept, since this function runs once for each icon file.
  static const std::array<IconCodes, kIconNumbers> table = MakeIconTable(true);
  std::vector<ShapeFrame> frames;
  for (const TypePicture& p : pictures) {
    for (bool turret : {false, true}) {
      const int code = turret ? table[p.icon].turret : table[p.icon].hull;
      // A negative code means that the icon has no such frame; a code from another file is drawn
      // when that file's turn comes.
      if (code < 0 || code / 100 != file) continue;
      // Frame 0 is reserved, so the place in the file moves up by one: code 1234 becomes frame 35.
      const size_t frame = static_cast<size_t>(code % 100 + 1);
      // Places that no picture uses get a 1 by 1 frame, so that the later frames keep their
      // numbers.
      if (frames.size() <= frame) frames.resize(frame + 1, ShapeFrame{Canvas(1, 1), 0, 0});
      frames[frame] = IconFrame(p, turret);
    }
  }
  // Frame 0 repeats frame 1. If no picture belongs to the file, the list stays empty.
  if (frames.size() > 1) frames[0] = frames[1];
  return frames;
}

// Draws the background and then the subject over it. The tests for aircraft and guns rely on the
// order of the Family enumerators, Helicopter to PropPlane and FieldGun to Mortar, so a new family
// must not be put inside those ranges unless it belongs there.
Canvas TypePhoto(const TypePicture& p) {
  Canvas c(kPhotoW, kPhotoH, 0);
  Landscape(c, p);
  if (p.family == Family::Team) {
    SideTeam(c, p);
  } else if (p.family == Family::Boat || p.family == Family::Barge) {
    SideBoat(c, p);
  } else if (p.family >= Family::Helicopter && p.family <= Family::PropPlane) {
    SideAircraft(c, p);
  } else if (p.family >= Family::FieldGun && p.family <= Family::Mortar) {
    SideGun(c, p);
  } else if (p.family == Family::Bunker) {
    SideBunker(c, p);
  } else if (p.family == Family::Charge) {
    SideCharge(c, p);
  } else {
    SideVehicle(c, p);
  }
  return c;
}

// Makes the icon files first and then one picture for each number asked for or decorative. A type
// whose number is in neither set gets icons but no picture.
std::vector<DataFile> TypeArtFiles(const std::vector<TypePicture>& pictures, const std::set<int>& photoNumbers) {
  std::vector<DataFile> files;
  for (int file : TypeIconFiles(pictures)) {
    char name[64];
    // The number is padded with zeros to four digits: file 12 becomes icon0012.shp.
    std::snprintf(name, sizeof name, "game data/graphics/icon%4.4d.shp", file);
    files.push_back({name, EncodeShapeTable(TypeIconFile(file, pictures))});
  }
  uint8_t palette[768];
  BuildGamePalette(palette);
  // Points into `pictures`, which must not change while the map is in use. A type's picture number
  // is 100 plus its icon, so icon 25 is found under 125.
  std::map<int, const TypePicture*> byPhoto;
  for (const TypePicture& p : pictures) byPhoto[100 + p.icon] = &p;
  std::set<int> all = photoNumbers;
  all.insert(std::begin(kDecorativePictures), std::end(kDecorativePictures));
  for (int number : all) {
    Canvas c(kPhotoW, kPhotoH, 0);
    if (const auto it = byPhoto.find(number); it != byPhoto.end()) {
      c = TypePhoto(*it->second);
    } else {
      // A landscape under a hill, for the decorative columns and any
      // picture number no type draws.
      TypePicture land;
      // Passes the picture number as the icon, so that the far hills differ from one number to the
      // next.
      land.icon = number;
      Landscape(c, land);
      // The hill shifts with the number too: for 11286 its feet are at columns 26 and 116, with
      // the peak at column 66.
      c.FillTriangle(20 + number % 60, kGround, 60 + number % 60, 28, 110 + number % 40, kGround, 150);
    }
    std::vector<uint8_t> pixels(kPhotoW * kPhotoH);
    // A value below 0 is no palette index, and the cast alone would wrap it to a high one, such as
    // -1 to 255, so it becomes 0.
    for (int i = 0; i < kPhotoW * kPhotoH; ++i) pixels[i] = static_cast<uint8_t>(std::max(0, c.pixels()[i]));
    char name[64];
    std::snprintf(name, sizeof name, "game data/pictures/pm%5.5d.lbm", number);
    files.push_back({name, EncodePbm(kPhotoW, kPhotoH, pixels.data(), palette)});
  }
  return files;
}
