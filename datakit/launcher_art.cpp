/*
 * Paints four tinted hill maps pixel by pixel and packs them as JPEG files. For each pixel the
 * height from the look's hills decides water or paper, then hex borders, contour lines and edge
 * darkening are mixed in as ink, in that order. Nothing is random or kept between calls, so a
 * picture number gives the same pixels each time.
 */
#include "datakit/launcher_art.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/jpeg_image.h"

namespace {

constexpr int kJpegQuality = 90;
constexpr double kHexRadius = 17.0;

struct Rgb {
  double r, g, b;
};

Rgb Mix(Rgb a, Rgb b, double t) { return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t}; }

// One picture's look: paper, ink and water colours and the hills it shows.
struct TabLook {
  Rgb paper, ink, water;
  // The radius, in pixels, is where a hill has dropped to about 37% of its height; hills have no
  // hard edge and add up where they overlap.
  struct Hill {
    double x, y, radius, height;
  } hills[4];
};

constexpr TabLook kLooks[4] = {
    {{232, 226, 200},
     {96, 88, 56},
     {200, 214, 222},
     {{470, 120, 150, 1.0}, {150, 300, 120, 0.8}, {330, 380, 90, 0.5}, {60, 60, 80, 0.4}}},
    {{222, 228, 214},
     {70, 92, 64},
     {196, 214, 218},
     {{120, 110, 140, 0.9}, {480, 320, 160, 1.0}, {300, 200, 70, 0.4}, {560, 40, 90, 0.5}}},
    {{234, 222, 204},
     {110, 78, 52},
     {204, 212, 224},
     {{300, 140, 170, 1.0}, {540, 380, 110, 0.6}, {70, 360, 100, 0.7}, {590, 90, 60, 0.3}}},
    {{220, 226, 228},
     {58, 78, 92},
     {192, 208, 226},
     {{520, 200, 150, 1.0}, {90, 150, 130, 0.7}, {280, 410, 120, 0.6}, {320, 30, 70, 0.4}}},
};

double Height(const TabLook& look, double x, double y) {
  double h = 0;
  for (const TabLook::Hill& hill : look.hills) {
    const double dx = (x - hill.x) / hill.radius, dy = (y - hill.y) / hill.radius;
    h += hill.height * std::exp(-(dx * dx + dy * dy));
  }
  // A gentle swell across the sheet keeps the low ground from being flat.
  return h + 0.08 * std::sin(x / 53.0) * std::cos(y / 41.0);
}

// The hex of a pixel, rows of pointy-topped hexes with every other row
// shifted half a hex, as the game's map lays them out.
std::pair<int, int> HexOf(double x, double y) {
  const double q = (std::sqrt(3.0) / 3.0 * x - y / 3.0) / kHexRadius;
  const double r = (2.0 / 3.0 * y) / kHexRadius;
  double cx = q, cz = r, cy = -q - r;
  double rx = std::round(cx), ry = std::round(cy), rz = std::round(cz);
  const double dx = std::abs(rx - cx), dy = std::abs(ry - cy), dz = std::abs(rz - cz);
  // Rounding can break the rule that the three cube coordinates sum to zero, so the one rounded
  // furthest is rebuilt from the others. For q = r = 0.4 the rounded values are 0, -1, 0, and z
  // becomes 1. When y is the worst it is left alone, since it isn't returned.
  if (dx > dy && dx > dz)
    rx = -ry - rz;
  else if (dy <= dz)
    rz = -rx - ry;
  return {static_cast<int>(rx), static_cast<int>(rz)};
}

// Contours lie 1/9 apart: 0.50 is in band 4, 0.56 in band 5. Floor matters because the swell can
// take heights below zero, and a plain cast would merge bands -1 and 0.
int Band(double h) { return static_cast<int>(std::floor(h * 9.0)); }

}  // namespace

std::vector<uint32_t> DrawTabPicture(int picture) {
  const TabLook& look = kLooks[std::clamp(picture, 0, 3)];
  std::vector<uint32_t> pixels(static_cast<size_t>(kTabPictureWidth) * kTabPictureHeight);
  const double waterLevel = 0.07;
  for (int y = 0; y < kTabPictureHeight; ++y)
    for (int x = 0; x < kTabPictureWidth; ++x) {
      const double h = Height(look, x, y);
      Rgb c = h < waterLevel ? Mix(look.paper, look.water, 0.8) : look.paper;
      // High ground is shaded a little darker, so the hills stand out.
      c = Mix(c, look.ink, std::clamp(h - waterLevel, 0.0, 1.2) * 0.10);
      // Looking only right and down draws each border once, one pixel wide.
      if (HexOf(x, y) != HexOf(x + 1, y) || HexOf(x, y) != HexOf(x, y + 1)) c = Mix(c, look.ink, 0.13);
      if (Band(h) != Band(Height(look, x + 1, y)) || Band(h) != Band(Height(look, x, y + 1)))
        c = Mix(c, look.ink, h < waterLevel + 0.11 ? 0.25 : 0.38);
      // The sheet darkens towards its edges like an old map.
      const double ex = (x - kTabPictureWidth / 2.0) / (kTabPictureWidth / 2.0);
      const double ey = (y - kTabPictureHeight / 2.0) / (kTabPictureHeight / 2.0);
      // The squared distance is 0 at the centre, 1 at mid-edge (about 10% ink) and 2 at a corner,
      // where 0.32 is capped to 0.25.
      c = Mix(c, look.ink, std::clamp((ex * ex + ey * ey - 0.55) * 0.22, 0.0, 0.25));
      auto byte = [](double v) { return static_cast<uint32_t>(std::clamp(std::lround(v), 0L, 255L)); };
      pixels[static_cast<size_t>(y) * kTabPictureWidth + x] =
          0xFF000000u | byte(c.r) << 16 | byte(c.g) << 8 | byte(c.b);
    }
  return pixels;
}

std::vector<DataFile> TabPictureFiles() {
  const char* const names[4] = {"ZCPPic.jpg", "ZCPPic1.jpg", "ZCPPic2.jpg", "ZCPPic3.jpg"};
  std::vector<DataFile> files;
  for (int i = 0; i < 4; ++i) {
    DataFile f{std::string("game data/pictures/interface/") + names[i], {}};
    const std::vector<uint32_t> pixels = DrawTabPicture(i);
    // One failed picture discards the whole set, so callers get four files or none.
    if (!EncodeJpeg(pixels.data(), kTabPictureWidth, kTabPictureHeight, kJpegQuality, &f.bytes)) return {};
    files.push_back(std::move(f));
  }
  return files;
}
