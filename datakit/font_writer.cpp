#include "datakit/font_writer.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>

namespace fs = std::filesystem;

// The loading order of the game: font 1 is font1.dat, font 3 qxfont4.dat and
// so on. font1 is the "normal" font of the set-up screens, font2 labels units
// on the map, qxfont4 is the small default font, qxfont6 the information
// line's, qxfont1 the large one of lists and titles, qxfont7 and qxfont8 the
// closing screen. The condensed DejaVu faces, at the sizes the screens' own
// places allow:
// - font1, 8 rows of size 8 ("W" 7 wide): the unit data sheet sets its
//   fixed-width heading of 58 cells from x 180 with its columns under 240,
//   292, 368, 428, 468 and 540 (7 a cell), and its 46 lines between y 63 and
//   the exit line at 445 (8 a line); the unit information screen's "SABOT"
//   and "HEAT" stand 30 apart (25 and 19 wide) and its weapon buttons of 15
//   cells from 50 end before the rounds at 180 (15 x 7 + 6 = 111).
// - qxfont4 and qxfont6, 9 rows of size 8 with a spare row above: the
//   purchase screen's heading centred on 135 stays clear of the line at 139;
//   the roster's ID caption of 8 cells fills its 64 wide button; the
//   information line's words stop short of the map view's edge.
// - qxfont1, 13 rows of size 10 bold: " MAP GENERATOR" framed at 4 fits the
//   106 wide right panel (its caption 92 wide).
// - font2, 7 rows bold: the formation screen's roster lines 7 apart.
const StarterFont kStarterFonts[7] = {
    {"font1.dat", "DejaVuSansCondensed.ttf", 8, 8},         {"font2.dat", "DejaVuSansCondensed-Bold.ttf", 7, 0},
    {"qxfont4.dat", "DejaVuSansCondensed.ttf", 9, 8},       {"qxfont6.dat", "DejaVuSansCondensed.ttf", 9, 8},
    {"qxfont1.dat", "DejaVuSansCondensed-Bold.ttf", 13, 10}, {"qxfont7.dat", "DejaVuSansCondensed-Bold.ttf", 16, 0},
    {"qxfont8.dat", "DejaVuSansCondensed.ttf", 12, 0},
};

namespace {

void Put16(std::vector<uint8_t>& out, uint32_t v) {
  out.push_back(static_cast<uint8_t>(v & 0xFF));
  out.push_back(static_cast<uint8_t>((v >> 8) & 0xFF));
}

void Put32(std::vector<uint8_t>& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>((v >> (8 * i)) & 0xFF));
}

// A rendered glyph with its ink thresholded: pixel (x, y) of the bitmap lies
// left pixels right of the pen and top rows above the baseline.
struct Rendered {
  int left = 0, top = 0, width = 0, rows = 0, advance = 0;
  std::vector<uint8_t> ink;  // rows * width, 1 for ink
  int InkTop() const {       // highest inked row above the baseline, or none
    for (int y = 0; y < rows; ++y)
      for (int x = 0; x < width; ++x)
        if (ink[y * width + x]) return top - y;
    return -1000;
  }
  int InkBottom() const {  // lowest inked row (above the baseline: positive)
    for (int y = rows - 1; y >= 0; --y)
      for (int x = 0; x < width; ++x)
        if (ink[y * width + x]) return top - y;
    return 1000;
  }
};

class FreeTypeFace {
 public:
  ~FreeTypeFace() {
    if (face_) FT_Done_Face(face_);
    if (library_) FT_Done_FreeType(library_);
  }
  bool Open(const std::string& path, std::string* error) {
    if (FT_Init_FreeType(&library_) != 0) {
      library_ = nullptr;
      *error = "FreeType cannot start";
      return false;
    }
    if (FT_New_Face(library_, path.c_str(), 0, &face_) != 0) {
      face_ = nullptr;
      *error = "cannot read the typeface " + path;
      return false;
    }
    return true;
  }
  bool SetSize(int pixels) { return FT_Set_Pixel_Sizes(face_, 0, static_cast<FT_UInt>(pixels)) == 0; }
  bool Render(int ch, Rendered* r) {
    // The typeface's hinting for one-bit output and the one-bit renderer:
    // at these small sizes a grey rendering cut at half coverage loses the
    // thin stems of letters such as "m" and "i", the hinter's own pixels
    // keep every stroke.
    if (FT_Load_Char(face_, static_cast<FT_ULong>(ch), FT_LOAD_TARGET_MONO) != 0) return false;
    const FT_GlyphSlot g = face_->glyph;
    if (FT_Render_Glyph(g, FT_RENDER_MODE_MONO) != 0) return false;
    if (g->bitmap.pixel_mode != FT_PIXEL_MODE_MONO) return false;
    r->left = g->bitmap_left;
    r->top = g->bitmap_top;
    r->width = static_cast<int>(g->bitmap.width);
    r->rows = static_cast<int>(g->bitmap.rows);
    r->advance = static_cast<int>((g->advance.x + 32) >> 6);
    r->ink.assign(static_cast<size_t>(r->width) * r->rows, 0);
    for (int y = 0; y < r->rows; ++y)
      for (int x = 0; x < r->width; ++x)
        r->ink[y * r->width + x] = (g->bitmap.buffer[y * g->bitmap.pitch + x / 8] >> (7 - x % 8)) & 1;
    return true;
  }

 private:
  FT_Library library_ = nullptr;
  FT_Face face_ = nullptr;
};

// DEL has no picture in the typeface: an outlined box as wide as "n".
FontGlyph BoxGlyph(int width, int height, int top, int bottom) {
  FontGlyph g;
  g.width = std::max(width, 3);
  g.bits.assign(static_cast<size_t>(g.width) * height, 0);
  const int x0 = 0, x1 = g.width - 2;
  for (int y = top; y <= bottom; ++y)
    for (int x = x0; x <= x1; ++x)
      if (y == top || y == bottom || x == x0 || x == x1) g.bits[y * g.width + x] = kFontInk;
  return g;
}

}  // namespace

std::vector<uint8_t> EncodeFont(int first, int height, uint32_t extraValue, const std::vector<FontGlyph>& glyphs) {
  std::vector<uint8_t> out = {'F', 'N', 'T', '1'};
  Put16(out, static_cast<uint32_t>(first));
  Put16(out, static_cast<uint32_t>(glyphs.size()));
  Put32(out, static_cast<uint32_t>(height));
  Put32(out, extraValue);
  uint32_t offset = static_cast<uint32_t>(16 + 5 * glyphs.size());
  for (const FontGlyph& g : glyphs) {
    out.push_back(static_cast<uint8_t>(g.width));
    Put32(out, offset);
    offset += static_cast<uint32_t>(g.width * height);
  }
  for (const FontGlyph& g : glyphs) {
    std::vector<uint8_t> bits = g.bits;
    bits.resize(static_cast<size_t>(g.width) * height, 0);
    out.insert(out.end(), bits.begin(), bits.end());
  }
  return out;
}

std::string FindSystemFont(const std::string& fileName) {
  std::vector<fs::path> roots;
  if (const char* own = std::getenv("VARN_FONT_FOLDER")) roots.emplace_back(own);
  for (const char* known : {"/usr/share/fonts/truetype/dejavu", "/usr/share/fonts/dejavu",
                            "/usr/share/fonts/TTF", "/usr/share/fonts/truetype", "/usr/local/share/fonts"})
    roots.emplace_back(known);
  std::error_code ec;
  for (const fs::path& r : roots)
    if (fs::is_regular_file(r / fileName, ec)) return (r / fileName).string();
  // Distributions differ in where they put the family; a walk of the font
  // trees finds it anywhere below them.
  for (const char* tree : {"/usr/share/fonts", "/usr/local/share/fonts"}) {
    if (!fs::is_directory(tree, ec)) continue;
    for (auto it = fs::recursive_directory_iterator(tree, fs::directory_options::skip_permission_denied, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec))
      if (it->path().filename() == fileName && it->is_regular_file(ec)) return it->path().string();
  }
  return {};
}

bool RasteriseFont(const std::string& fontPath, int height, std::vector<FontGlyph>* glyphs, std::string* error,
                   int pixelSize) {
  FreeTypeFace face;
  if (!face.Open(fontPath, error)) return false;
  // The size asked for, or the largest whose letters and digits fit the
  // cell, from the tallest ascender to the deepest descender; a size asked
  // for that does not fit becomes the largest that does. Punctuation such
  // as "|" or "_" may reach a row further; it is moved into the cell below.
  auto fitted = [](int ch) { return std::isalnum(ch) != 0; };
  std::vector<Rendered> rendered;
  int size = pixelSize > 0 ? pixelSize : height + 2, top = 0, bottom = 0;
  for (; size >= 3; --size) {
    if (!face.SetSize(size)) continue;
    rendered.assign(kFontLastChar - kFontFirstChar, Rendered{});
    top = -1000;
    bottom = 1000;
    bool ok = true;
    for (int ch = kFontFirstChar; ch < kFontLastChar && ok; ++ch) {
      Rendered& r = rendered[ch - kFontFirstChar];
      ok = face.Render(ch, &r);
      if (!fitted(ch)) continue;
      top = std::max(top, r.InkTop());
      bottom = std::min(bottom, r.InkBottom());
    }
    if (ok && top - bottom + 1 <= height) break;
  }
  if (size < 3) {
    *error = "the typeface " + fontPath + " cannot be fitted to " + std::to_string(height) + " rows";
    return false;
  }
  // Spare rows go above the letters, the larger half when there are several,
  // so descenders keep their room and the text sits low as in print.
  const int spare = height - (top - bottom + 1);
  const int baseline = (spare + 1) / 2 + top;  // the cell row of the row just below the baseline

  glyphs->clear();
  for (int ch = kFontFirstChar; ch < kFontLastChar; ++ch) {
    const Rendered& r = rendered[ch - kFontFirstChar];
    const int shift = std::max(0, -r.left);  // a glyph reaching left of the pen
    int width = std::max({r.advance, r.left + shift + r.width, 1});
    width = std::min(width, 255);
    // A mark that pokes out of the cell is moved back in as far as its
    // height allows; what is still outside is cut.
    int down = 0;
    if (r.ink.size() > 0 && r.InkTop() > -1000) {
      const int inkTop = baseline - r.InkTop(), inkBottom = baseline - r.InkBottom();
      if (inkBottom >= height) down = -std::min(inkBottom - height + 1, inkTop);
      if (inkTop < 0) down = std::min(-inkTop, height - 1 - inkBottom);
    }
    FontGlyph g;
    g.width = width;
    g.bits.assign(static_cast<size_t>(width) * height, 0);
    for (int y = 0; y < r.rows; ++y) {
      const int row = baseline - (r.top - y) + down;
      if (row < 0 || row >= height) continue;
      for (int x = 0; x < r.width; ++x) {
        const int col = r.left + shift + x;
        if (col < width && r.ink[y * r.width + x]) g.bits[row * width + col] = kFontInk;
      }
    }
    glyphs->push_back(std::move(g));
  }
  // The game lays out fixed-width columns in cells as wide as "W", so no
  // letter or digit may be wider; W's ink is centred in the widened cell.
  int widest = 0;
  for (int ch = kFontFirstChar; ch < kFontLastChar; ++ch)
    if (fitted(ch)) widest = std::max(widest, (*glyphs)[ch - kFontFirstChar].width);
  FontGlyph& w = (*glyphs)['W' - kFontFirstChar];
  if (w.width < widest) {
    FontGlyph wide;
    wide.width = widest;
    wide.bits.assign(static_cast<size_t>(widest) * height, 0);
    const int pad = (widest - w.width) / 2;
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < w.width; ++x) wide.bits[y * widest + x + pad] = w.bits[y * w.width + x];
    w = std::move(wide);
  }
  const int n = glyphs->at('n' - kFontFirstChar).width;
  glyphs->push_back(BoxGlyph(n, height, std::max(baseline - top, 0), std::clamp(baseline - 1, 0, height - 1)));
  return true;
}

bool StarterFontFiles(std::vector<DataFile>* files, std::string* error) {
  for (const StarterFont& f : kStarterFonts) {
    const std::string path = FindSystemFont(f.typeface);
    if (path.empty()) {
      *error = std::string("cannot find the typeface ") + f.typeface +
               " (the DejaVu fonts: on Debian the packages fonts-dejavu-core and fonts-dejavu-extra; or set VARN_FONT_FOLDER)";
      return false;
    }
    std::vector<FontGlyph> glyphs;
    if (!RasteriseFont(path, f.height, &glyphs, error, f.size)) return false;
    // Byte 12 names a pixel value that the game's colour tables map to 255;
    // no glyph uses 255, so the mapping changes nothing drawn.
    files->push_back({std::string("game data/fonts/") + f.file, EncodeFont(kFontFirstChar, f.height, 255, glyphs)});
  }
  return true;
}
