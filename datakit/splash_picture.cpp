#include "datakit/splash_picture.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>

#include "datakit/font_writer.h"
#include "platform/jpeg_image.h"

namespace {

constexpr const char* kTitle = "THE VARN WORKSHOP";
constexpr const char* kTitleTypeface = "DejaVuSans-Bold.ttf";
constexpr int kTitlePixels = 46;     // the size tried first
constexpr int kTitleMaxWidth = 580;  // smaller sizes are tried until it fits
constexpr int kTitleBaseline = 112;
constexpr int kJpegQuality = 90;

struct Colour {
  double r, g, b;
};

Colour Mix(Colour a, Colour b, double t) {
  t = std::clamp(t, 0.0, 1.0);
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

// A floating-point picture, so that layers blend without banding until the
// one rounding at the end.
class Picture {
 public:
  Picture(int w, int h) : w_(w), h_(h), px_(static_cast<size_t>(w) * h) {}
  int width() const { return w_; }
  int height() const { return h_; }
  Colour& At(int x, int y) { return px_[static_cast<size_t>(y) * w_ + x]; }
  // Paints colour c over pixel x, y with the given coverage 0..1.
  void Blend(int x, int y, Colour c, double coverage) {
    if (x < 0 || y < 0 || x >= w_ || y >= h_ || coverage <= 0) return;
    At(x, y) = Mix(At(x, y), c, coverage);
  }
  std::vector<uint32_t> Pixels() const {
    std::vector<uint32_t> out(px_.size());
    auto byte = [](double v) { return static_cast<uint32_t>(std::clamp(std::lround(v), 0L, 255L)); };
    for (size_t i = 0; i < px_.size(); ++i)
      out[i] = 0xFF000000u | (byte(px_[i].r) << 16) | (byte(px_[i].g) << 8) | byte(px_[i].b);
    return out;
  }

 private:
  int w_, h_;
  std::vector<Colour> px_;
};

constexpr int kHorizon = 300;

// Night blue at the top, through violet to a glowing orange at the horizon;
// below it the sky's lower edge (the plains are covered by the hills).
void PaintSky(Picture& p) {
  const Colour top{14, 18, 52}, middle{92, 54, 110}, low{236, 128, 64}, horizon{255, 196, 120};
  for (int y = 0; y < p.height(); ++y) {
    double t = static_cast<double>(y) / kHorizon;
    Colour c = t < 0.55 ? Mix(top, middle, t / 0.55) : t < 0.9 ? Mix(middle, low, (t - 0.55) / 0.35)
                                                              : Mix(low, horizon, (t - 0.9) / 0.1);
    for (int x = 0; x < p.width(); ++x) p.At(x, y) = c;
  }
  // A few stars in the darkest part, from a fixed sequence so the file is
  // the same each time it is written.
  uint32_t seed = 1946;
  auto next = [&seed] {
    seed = seed * 1103515245u + 12345u;
    return (seed >> 8) & 0xFFFF;
  };
  for (int i = 0; i < 90; ++i) {
    int x = static_cast<int>(next() % static_cast<uint32_t>(p.width()));
    int y = static_cast<int>(next() % 150);
    double brightness = 0.35 + (next() % 100) / 160.0;
    p.Blend(x, y, {255, 250, 230}, brightness * (1.0 - y / 170.0));
  }
}

// The sun sits on the horizon behind the far hills, with a soft glow.
void PaintSun(Picture& p) {
  const double cx = 430, cy = kHorizon - 18, r = 38;
  for (int y = 0; y < p.height(); ++y)
    for (int x = 0; x < p.width(); ++x) {
      double d = std::hypot(x + 0.5 - cx, y + 0.5 - cy);
      p.Blend(x, y, {255, 214, 140}, 0.55 * std::exp(-std::max(0.0, d - r) / 70.0));
      p.Blend(x, y, {255, 238, 190}, std::clamp(r + 0.5 - d, 0.0, 1.0));
    }
}

// A ridge line: the height of the hills above each column, a sum of waves.
struct Ridge {
  double base;
  struct Wave {
    double amplitude, period, phase;
  } waves[3];
  double At(double x) const {
    double y = base;
    for (const Wave& w : waves) y -= w.amplitude * std::sin(x * 2 * M_PI / w.period + w.phase);
    return y;
  }
};

// Fills everything below the ridge, the edge softened by its coverage; the
// farther hills are paler with the haze.
void PaintHills(Picture& p, const Ridge& ridge, Colour top, Colour bottom) {
  for (int x = 0; x < p.width(); ++x) {
    double edge = ridge.At(x + 0.5);
    for (int y = std::max(0, static_cast<int>(edge) - 1); y < p.height(); ++y) {
      double coverage = std::clamp(y + 1 - edge, 0.0, 1.0);
      p.Blend(x, y, Mix(top, bottom, (y - edge) / (p.height() - edge + 1)), coverage);
    }
  }
}

// The tank seen side on, facing left: tracks with road wheels, a sloped hull,
// a turret and a long gun. Shape tests in picture pixels, sampled four by four
// in each pixel for smooth edges.
struct TankShape {
  double x0, y0;  // the tracks' bottom-left corner
  bool Inside(double x, double y) const {
    x -= x0;
    y = y0 - y;  // upwards from the tracks' bottom
    // Tracks: a long rounded band.
    if (y >= 0 && y <= 20 && x >= 10 && x <= 150) return true;
    if (std::hypot(x - 10, y - 10) <= 10 || std::hypot(x - 150, y - 10) <= 10) return true;
    // Hull: from the tracks' top up to a sloped glacis in front (left) and a
    // straight back.
    if (y > 18 && y <= 36) {
      double front = 4 + (y - 18) * 1.2;
      double back = 156 - (y - 18) * 0.3;
      if (x >= front && x <= back) return true;
    }
    // Turret: a low dome set back from the middle.
    if (y > 34 && y <= 52) {
      double half = 34 - (y - 34) * 0.9;
      if (std::abs(x - 92) <= half) return true;
    }
    // Gun: from the turret's face forward past the hull.
    if (y >= 41 && y <= 45 && x >= -48 && x <= 70) return true;
    if (y >= 39.5 && y <= 46.5 && x >= -50 && x <= -42) return true;  // the muzzle brake
    // Commander's hatch.
    if (y > 51 && y <= 56 && x >= 98 && x <= 110) return true;
    return false;
  }
};

void PaintTank(Picture& p, const TankShape& tank, Colour c) {
  const int minX = static_cast<int>(tank.x0) - 52, maxX = static_cast<int>(tank.x0) + 162;
  const int minY = static_cast<int>(tank.y0) - 58, maxY = static_cast<int>(tank.y0) + 1;
  for (int y = minY; y <= maxY; ++y)
    for (int x = minX; x <= maxX; ++x) {
      int hits = 0;
      for (int sy = 0; sy < 4; ++sy)
        for (int sx = 0; sx < 4; ++sx) hits += tank.Inside(x + (sx + 0.5) / 4, y + (sy + 0.5) / 4);
      p.Blend(x, y, c, hits / 16.0);
    }
}

// A laid-out line of text: each glyph's coverage bitmap and its place.
struct PlacedGlyph {
  int x, y, width, rows;
  std::vector<uint8_t> coverage;
};

bool LayOutTitle(const std::string& fontPath, int pixels, std::vector<PlacedGlyph>* glyphs, int* totalWidth,
                 std::string* error) {
  FT_Library library = nullptr;
  if (FT_Init_FreeType(&library) != 0) {
    *error = "FreeType cannot start";
    return false;
  }
  FT_Face face = nullptr;
  bool ok = FT_New_Face(library, fontPath.c_str(), 0, &face) == 0;
  if (!ok) *error = "cannot read the typeface " + fontPath;
  if (ok && FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixels)) != 0) {
    ok = false;
    *error = "cannot size the typeface " + fontPath;
  }
  int pen = 0;
  FT_UInt previous = 0;
  for (const char* c = kTitle; ok && *c; ++c) {
    FT_UInt index = FT_Get_Char_Index(face, static_cast<FT_ULong>(static_cast<unsigned char>(*c)));
    if (previous && index && FT_HAS_KERNING(face)) {
      FT_Vector kern{};
      if (FT_Get_Kerning(face, previous, index, FT_KERNING_DEFAULT, &kern) == 0) pen += kern.x >> 6;
    }
    if (FT_Load_Glyph(face, index, FT_LOAD_RENDER) != 0) {
      ok = false;
      *error = "cannot render the title in " + fontPath;
      break;
    }
    const FT_GlyphSlot g = face->glyph;
    PlacedGlyph placed{pen + g->bitmap_left, -g->bitmap_top, static_cast<int>(g->bitmap.width),
                       static_cast<int>(g->bitmap.rows), {}};
    placed.coverage.resize(static_cast<size_t>(placed.width) * placed.rows);
    for (int y = 0; y < placed.rows; ++y)
      for (int x = 0; x < placed.width; ++x)
        placed.coverage[static_cast<size_t>(y) * placed.width + x] = g->bitmap.buffer[y * g->bitmap.pitch + x];
    glyphs->push_back(std::move(placed));
    pen += static_cast<int>(g->advance.x >> 6) + 3;  // a little air between capitals
    previous = index;
  }
  *totalWidth = pen - 3;
  if (face) FT_Done_Face(face);
  FT_Done_FreeType(library);
  return ok;
}

// The title in gold, lighter at the top of the letters, over a soft dark
// shadow so it reads against the sky.
bool PaintTitle(Picture& p, std::string* error) {
  const std::string path = FindSystemFont(kTitleTypeface);
  if (path.empty()) {
    *error = std::string("cannot find the typeface ") + kTitleTypeface +
             " (the DejaVu fonts: on Debian the package fonts-dejavu-core; or set VARN_FONT_FOLDER)";
    return false;
  }
  std::vector<PlacedGlyph> glyphs;
  int width = 0;
  int size = kTitlePixels + 1;
  do {
    glyphs.clear();
    if (!LayOutTitle(path, --size, &glyphs, &width, error)) return false;
  } while (width > kTitleMaxWidth && size > 12);
  const int left = (p.width() - width) / 2;
  const Colour shadow{8, 6, 20}, light{255, 238, 170}, deep{232, 150, 48};
  for (int pass = 0; pass < 2; ++pass)
    for (const PlacedGlyph& g : glyphs)
      for (int y = 0; y < g.rows; ++y)
        for (int x = 0; x < g.width; ++x) {
          const double coverage = g.coverage[static_cast<size_t>(y) * g.width + x] / 255.0;
          const int px = left + g.x + x, py = kTitleBaseline + g.y + y;
          if (pass == 0) {
            p.Blend(px + 3, py + 3, shadow, coverage * 0.7);
          } else {
            double t = (py - (kTitleBaseline - size * 0.75)) / (size * 0.75);
            p.Blend(px, py, Mix(light, deep, t), coverage);
          }
        }
  return true;
}

}  // namespace

bool DrawSplashPicture(std::vector<uint32_t>* pixels, std::string* error) {
  Picture p(kSplashWidth, kSplashHeight);
  PaintSky(p);
  PaintSun(p);
  PaintHills(p, {kHorizon - 6, {{14, 310, 0.4}, {6, 150, 1.9}, {1.5, 57, 0.2}}}, {150, 92, 118}, {120, 76, 104});
  PaintHills(p, {kHorizon + 36, {{22, 420, 2.2}, {8, 190, 0.7}, {2, 73, 2.9}}}, {86, 54, 86}, {60, 40, 66});
  const Ridge nearRidge{kHorizon + 110, {{26, 700, 3.6}, {8, 230, 1.1}, {3, 83, 0.5}}};
  PaintHills(p, nearRidge, {34, 26, 44}, {18, 14, 26});
  // The tank stands on the near ridge, its tracks sunk a little into it.
  const double tankX = 168;
  const double ground = std::max(nearRidge.At(tankX + 20), nearRidge.At(tankX + 140));
  PaintTank(p, TankShape{tankX, ground + 3}, {14, 11, 22});
  if (!PaintTitle(p, error)) return false;
  *pixels = p.Pixels();
  return true;
}

bool SplashPictureFile(DataFile* file, std::string* error) {
  std::vector<uint32_t> pixels;
  if (!DrawSplashPicture(&pixels, error)) return false;
  file->path = "game data/pictures/interface/splash.jpg";
  if (!EncodeJpeg(pixels.data(), kSplashWidth, kSplashHeight, kJpegQuality, &file->bytes)) {
    *error = "cannot encode the splash picture";
    return false;
  }
  return true;
}
