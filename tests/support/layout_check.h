// The layout check's recorder: told through the text and menu layer's draw
// watcher and the graphics library's paint watcher of every text, button,
// fill, picture and line drawn on the back buffer, it keeps what is still to
// be seen (a fill, a picture or a button face removes what lies wholly under
// it) and notes a fault when
//   - a text is drawn over a text, a button or a line still to be seen, or a
//     line over a text;
//   - a button is drawn over another button;
//   - a caption's ink runs out of its button;
//   - a fill, a picture or a button covers part of a text (cuts it);
//   - a text or a button lies on the frame of the page's backdrop (its
//     windows are the pixels of colour 0) rather than in a window;
//   - a text is cut at the edge of its pane or of the window;
//   - an item of an active menu lies outside the window (unless it is put
//     wholly off it to answer to its key alone), or is a button hidden
//     under what was drawn after it.
// Texts are measured by their ink, so the blank rows and columns of a cell
// do not count. A text drawn again where it stands (a redraw) is no fault,
// and neither is a fault between the steps of a drawing that is put right
// (painted over) before the screen is shown: faults of what is drawn count
// when the back buffer goes to the window, or at a check, with the thing
// they concern still to be seen.
// Each check can be kept as a picture of the back buffer with the boxes
// drawn over it: texts green, buttons blue, faults red.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/gfx.h"
#include "platform/image_file.h"
#include "shell/menus.h"
#include "shell/screen.h"
#include "shell/text.h"

struct LayoutBox {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // screen pixels, x1 and y1 exclusive
  bool Empty() const { return x1 <= x0 || y1 <= y0; }
  bool Meets(const LayoutBox& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
  bool Holds(const LayoutBox& o) const { return o.x0 >= x0 && o.y0 >= y0 && o.x1 <= x1 && o.y1 <= y1; }
  bool operator==(const LayoutBox& o) const { return x0 == o.x0 && y0 == o.y0 && x1 == o.x1 && y1 == o.y1; }
  LayoutBox Cut(const LayoutBox& o) const {
    return {std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
  }
  std::string Show() const {
    return std::to_string(x0) + "," + std::to_string(y0) + "-" + std::to_string(x1) + "," + std::to_string(y1);
  }
};

struct LayoutMark {
  enum Kind { kText, kButton, kLine } kind = kText;
  long id = 0;            // a number of its own, for the faults about it
  LayoutBox box;          // the ink of a text, a button's rectangle, a line's pixels
  std::string text;       // a text's characters, a button's caption
  int x = 0, y = 0;       // where a text was drawn from (screen), to know a redraw
  const void* font = nullptr;
  // The item a caption or button belongs to, compared only: the screen may
  // free it while its mark stands, so its name is kept as it was then.
  const MenuItemRec* item = nullptr;
  std::string itemName;
};

struct LayoutFault {
  std::string what;
  LayoutBox box, other;
};

class LayoutRecorder {
 public:
  // Starts recording on a screen of the size in use: nothing is known to be
  // visible yet and no fault is noted.
  void Start() {
    marks_.clear();
    faults_.clear();
    pending_.clear();
    seen_.clear();
    inItem_ = nullptr;
    frame_.clear();
    Current() = this;
    static const DrawWatcherRec watcher{&Text, &ItemBegin, &ItemEnd, &Backdrop};
    gDrawWatcher = &watcher;
    gPaintWatcher = &Paint;
  }
  void Stop() {
    gDrawWatcher = nullptr;
    gPaintWatcher = nullptr;
    if (Current() == this) Current() = nullptr;
  }
  ~LayoutRecorder() { Stop(); }

  // The faults noted since the start, and those of the active menus' items
  // now: what lies outside the window. Then the fault list starts afresh
  // (what is visible stays known).
  std::vector<LayoutFault> Check() {
    Shown();
    const LayoutBox window{0, 0, gScreen.width, gScreen.height};
    for (const MenuRec* m = ActiveMenus; m; m = m->next) {
      if (m->pane < 0 || m->pane >= kPaneCount) continue;
      const PaneSlotRec& p = PaneTable[m->pane];
      for (const MenuItemRec* item = m->firstItem; item; item = item->next) {
        if (item->x1 <= item->x0 || item->y1 <= item->y0) continue;
        const LayoutBox b{p.x0 + item->x0, p.y0 + item->y0, p.x0 + item->x1, p.y0 + item->y1};
        // A button put wholly off the window on purpose answers to its key.
        const bool keyOnly = item->hotKey != 0 && !window.Meets(b);
        if (!window.Holds(b) && !keyOnly) Note(ItemName(item) + " lies outside the window", b, window);
        // A button that can be clicked is there to be seen.
        const bool button = (item->shapes && ShapeFrameCount(item->shapes) > item->frames[0]) ||
                            (!item->shapes && item->text[0] && item->framed);
        const bool seen = std::any_of(marks_.begin(), marks_.end(), [&](const LayoutMark& m) {
          return m.kind == LayoutMark::kButton && m.item == item;
        });
        if (button && window.Meets(b) && !seen) Note(ItemName(item) + " is hidden under what was drawn after it", b);
      }
    }
    std::vector<LayoutFault> out = std::move(faults_);
    faults_.clear();
    seen_.clear();
    return out;
  }

  const std::vector<LayoutMark>& Marks() const { return marks_; }
  // How many texts, items and paints have been told so far.
  long Drawings() const { return drawings_; }

  // The back buffer through the palette with the marks drawn over it and
  // the faults in red.
  bool SavePicture(const std::string& path, const std::vector<LayoutFault>& faults) const {
    if (!BackBuffer || !BackBuffer->pixels) return false;
    const int w = BackBuffer->width, h = BackBuffer->height;
    const uint8_t* palette = CurrentPalette();
    std::vector<uint32_t> px(static_cast<size_t>(w) * h);
    for (int i = 0; i < w * h; ++i) {
      const uint8_t* c = palette + 3 * BackBuffer->pixels[i];
      px[i] = 0xFF000000u | uint32_t{c[0]} << 16 | uint32_t{c[1]} << 8 | c[2];
    }
    // Faults are framed whole; marks by their corners only, so that what
    // they mark stays readable.
    auto frame = [&](const LayoutBox& b, uint32_t colour) {
      const LayoutBox r = b.Cut({0, 0, w, h});
      if (r.Empty()) return;
      for (int x = r.x0; x < r.x1; ++x) px[r.y0 * w + x] = px[(r.y1 - 1) * w + x] = colour;
      for (int y = r.y0; y < r.y1; ++y) px[y * w + r.x0] = px[y * w + r.x1 - 1] = colour;
    };
    auto corners = [&](const LayoutBox& b, uint32_t colour) {
      const LayoutBox r = b.Cut({0, 0, w, h});
      if (r.Empty()) return;
      for (int k = 0; k < 2; ++k) {
        const int xs[2] = {std::min(r.x0 + k, r.x1 - 1), std::max(r.x1 - 1 - k, r.x0)};
        const int ys[2] = {std::min(r.y0 + k, r.y1 - 1), std::max(r.y1 - 1 - k, r.y0)};
        for (int x : xs)
          for (int y : {r.y0, r.y1 - 1}) px[y * w + x] = colour;
        for (int y : ys)
          for (int x : {r.x0, r.x1 - 1}) px[y * w + x] = colour;
      }
    };
    for (const LayoutMark& m : marks_)
      if (m.kind != LayoutMark::kLine) corners(m.box, m.kind == LayoutMark::kText ? 0xFF30D030u : 0xFF4080FFu);
    for (const LayoutFault& f : faults) {
      frame(f.box, 0xFFFF2020u);
      if (!f.other.Empty()) corners(f.other, 0xFFFF9020u);
    }
    return WritePngRgba(path, w, h, px);
  }

  // The ink of a text drawn with the text state in force at x, y of a pane
  // at the pane's origin: one box a line, in pane pixels.
  static std::vector<LayoutBox> InkLines(const char* text, int x, int y, int* endX = nullptr) {
    std::vector<LayoutBox> lines;
    const void* font = TextState.font;
    const int height = FontHeight(font);
    const bool fixed = TextState.fixedWidth != 0;
    const int cell = fixed ? GlyphWidth(font, 'W') : 0;
    LayoutBox ink{1 << 30, 1 << 30, -(1 << 30), -(1 << 30)};
    auto endLine = [&] {
      if (ink.x1 > ink.x0) lines.push_back(ink);
      ink = {1 << 30, 1 << 30, -(1 << 30), -(1 << 30)};
    };
    for (const char* p = text; p && *p; ++p) {
      const int c = static_cast<signed char>(*p);
      if (c == '\n') {
        endLine();
        y += height;
        x = TextState.leftMargin;
        continue;
      }
      if (c < 32) continue;
      const int width = GlyphWidth(font, c);
      const int move = fixed && width < cell ? (cell - width) / 2 : 0;
      const GlyphInk g = InkOf(font, c);
      if (g.x1 > g.x0) {
        ink.x0 = std::min(ink.x0, x + move + g.x0);
        ink.x1 = std::max(ink.x1, x + move + g.x1);
        ink.y0 = std::min(ink.y0, y + g.y0);
        ink.y1 = std::max(ink.y1, y + g.y1);
      }
      x += fixed ? cell : width;
    }
    endLine();
    if (endX) *endX = x;
    return lines;
  }

 private:
  struct GlyphInk {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // in the glyph's cell, exclusive; empty when it has no ink
  };
  // A glyph's inked pixels, found once by drawing it on a scratch surface.
  static GlyphInk InkOf(const void* font, int ch) {
    static std::map<std::pair<const void*, int>, GlyphInk> known;
    auto it = known.find({font, ch});
    if (it != known.end()) return it->second;
    const int w = GlyphWidth(font, ch), h = FontHeight(font);
    GlyphInk g;
    if (w > 0 && h > 0) {
      std::vector<uint8_t> pixels(static_cast<size_t>(w) * h, 0);
      Surface s;
      s.width = w;
      s.height = h;
      s.pixels = pixels.data();
      PaneRec pane{&s, 0, 0, w - 1, h - 1};
      uint8_t table[256];
      for (int i = 0; i < 256; ++i) table[i] = 1;
      table[0] = 0;
      DrawGlyph(&pane, 0, 0, font, ch, table);
      g = {w, h, 0, 0};
      for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
          if (pixels[y * w + x]) {
            g.x0 = std::min(g.x0, x), g.x1 = std::max(g.x1, x + 1);
            g.y0 = std::min(g.y0, y), g.y1 = std::max(g.y1, y + 1);
          }
      if (g.x1 <= g.x0) g = {};
    }
    known[{font, ch}] = g;
    return g;
  }

  static LayoutRecorder*& Current() {
    static LayoutRecorder* current = nullptr;
    return current;
  }

  static std::string Quoted(const std::string& s) {
    std::string out;
    for (char c : s) out += c == '\n' ? ' ' : c;
    while (!out.empty() && out.back() == ' ') out.pop_back();
    return "\"" + out + "\"";
  }
  static std::string ItemName(const MenuItemRec* item) {
    std::string name = "item " + std::to_string(item->id);
    if (item->text[0]) name += " " + Quoted(item->text);
    return name;
  }
  std::string MarkName(const LayoutMark& m) const {
    switch (m.kind) {
      case LayoutMark::kText: return "the text " + Quoted(m.text);
      case LayoutMark::kButton: return "the button " + (m.item ? m.itemName : Quoted(m.text));
      case LayoutMark::kLine: return "a line";
    }
    return "";
  }

  // A fault of the layout itself, or one about a mark (mark > 0), which
  // counts once it is shown with the mark still to be seen.
  void Note(const std::string& what, const LayoutBox& box, const LayoutBox& other = {}, long mark = 0) {
    LayoutFault f{what + " at " + box.Show(), box, other};
    if (mark > 0) {
      pending_.push_back({std::move(f), mark});
      return;
    }
    if (seen_.insert(f.what).second) faults_.push_back(std::move(f));
  }

  // The back buffer is shown: the faults about what is still there count.
  void Shown() {
    for (PendingFault& p : pending_) {
      const bool live = std::any_of(marks_.begin(), marks_.end(), [&](const LayoutMark& m) { return m.id == p.mark; });
      if (live && seen_.insert(p.fault.what).second) faults_.push_back(std::move(p.fault));
    }
    pending_.clear();
  }

  long NewMark(LayoutMark mark) {
    mark.id = ++lastMark_;
    marks_.push_back(std::move(mark));
    return lastMark_;
  }

  // The box of a pane handle on the back buffer, cut to the surface; empty
  // for panes of other surfaces.
  static LayoutBox OnBackBuffer(const PaneRec* pane) {
    if (!pane || !BackBuffer || pane->surface != BackBuffer) return {};
    return LayoutBox{pane->x0, pane->y0, pane->x1 + 1, pane->y1 + 1}.Cut({0, 0, BackBuffer->width, BackBuffer->height});
  }

  static bool OnMapView(const LayoutBox& b) {
    const PaneSlotRec& m = PaneTable[kPaneMapView];
    return LayoutBox{m.x0, m.y0, m.x1, m.y1}.Holds(b);
  }

  // Whether any pixel of the box is on the backdrop's frame.
  bool OnFrame(const LayoutBox& box) const {
    if (frame_.empty()) return false;
    const int w = BackBuffer->width;
    const LayoutBox b = box.Cut({0, 0, w, BackBuffer->height});
    for (int y = b.y0; y < b.y1; ++y)
      for (int x = b.x0; x < b.x1; ++x)
        if (frame_[static_cast<size_t>(y) * w + x]) return true;
    return false;
  }

  // What a fill, a picture or a button face paints over: marks wholly under
  // it go; a text partly under it is cut.
  void Cover(const LayoutBox& b, const char* by) {
    if (!frame_.empty()) {
      const int w = BackBuffer->width;
      const LayoutBox c = b.Cut({0, 0, w, BackBuffer->height});
      for (int y = c.y0; y < c.y1; ++y) std::fill_n(&frame_[static_cast<size_t>(y) * w + c.x0], c.x1 - c.x0, 0);
    }
    std::vector<LayoutMark> kept;
    for (LayoutMark& m : marks_) {
      if (!m.box.Meets(b)) {
        kept.push_back(std::move(m));
        continue;
      }
      if (b.Holds(m.box)) continue;
      // The caption of a button this button was found to overlap is part of
      // that fault.
      const bool told = m.item && std::count(overlapped_.begin(), overlapped_.end(), m.item);
      if (m.kind == LayoutMark::kText && !told) Note(MarkName(m) + " is cut by " + by, m.box, b, m.id);
      // What is left stays to be seen (and cut, crossed or covered later):
      // the part beside the cover when it is cut straight through.
      if (b.y0 <= m.box.y0 && b.y1 >= m.box.y1) {
        if (b.x0 <= m.box.x0) m.box.x0 = b.x1;
        else if (b.x1 >= m.box.x1) m.box.x1 = b.x0;
      } else if (b.x0 <= m.box.x0 && b.x1 >= m.box.x1) {
        if (b.y0 <= m.box.y0) m.box.y0 = b.y1;
        else if (b.y1 >= m.box.y1) m.box.y1 = b.y0;
      }
      kept.push_back(std::move(m));
    }
    marks_ = std::move(kept);
  }

  void AddText(const LayoutBox& ink, const char* text, int x, int y) {
    const long id = lastMark_ + 1;  // the number the new mark gets below
    if (OnFrame(ink)) Note(Quoted(text) + " lies on the backdrop's frame", ink, {}, id);
    for (auto it = marks_.begin(); it != marks_.end();) {
      const LayoutMark& m = *it;
      if (!m.box.Meets(ink)) {
        ++it;
        continue;
      }
      // The same text, or one that begins with it or with which it begins,
      // drawn where it stood in the same font puts the same glyphs on the
      // same pixels: a redraw.
      const std::string now = text;
      const bool redraw = m.kind == LayoutMark::kText && m.x == x && m.y == y && m.font == TextState.font &&
                          (now.compare(0, m.text.size(), m.text) == 0 || m.text.compare(0, now.size(), now) == 0);
      const bool ownButton = m.kind == LayoutMark::kButton && inItem_ && m.item == inItem_;
      const bool told = inItem_ && m.item && std::count(overlapped_.begin(), overlapped_.end(), m.item);
      if (redraw) {
        it = marks_.erase(it);
        continue;
      }
      if (!ownButton && !told) Note(Quoted(text) + " is drawn over " + MarkName(m), ink, m.box, id);
      ++it;
    }
    LayoutMark mark;
    mark.kind = LayoutMark::kText;
    mark.box = ink;
    mark.text = text;
    mark.x = x;
    mark.y = y;
    mark.font = TextState.font;
    mark.item = inItem_;
    if (inItem_) mark.itemName = ItemName(inItem_);
    NewMark(std::move(mark));
  }

  // --- The watchers --------------------------------------------------------

  static void Text(const PaneRec* pane, int x, int y, const char* text) {
    LayoutRecorder* r = Current();
    const LayoutBox clip = OnBackBuffer(pane);
    if (!r || clip.Empty()) return;
    ++r->drawings_;
    // A band behind the glyphs paints their cells first (row by row, with
    // lines that are not lines drawn over texts).
    r->band_.clear();
    if (TextState.background >= 0) {
      const int height = FontHeight(TextState.font);
      int bx = x, by = y;
      for (const char* p = text; *p; ++p) {
        if (*p == '\n') {
          bx = TextState.leftMargin, by += height;
          continue;
        }
        const int w = GlyphWidth(TextState.font, static_cast<signed char>(*p));
        const LayoutBox cell = LayoutBox{pane->x0 + bx, pane->y0 + by, pane->x0 + bx + w, pane->y0 + by + height}.Cut(clip);
        if (w > 0) {
          r->Cover(cell, "a text's band");
          r->band_.push_back(cell);
        }
        bx += w;
      }
    }
    // The text's lines, each on its own.
    const char* start = text;
    int lineX = x, lineY = y;
    for (const char* p = text;; ++p) {
      if (*p != '\n' && *p) continue;
      const std::string line(start, p);
      for (const LayoutBox& ink : InkLines(line.c_str(), lineX, lineY)) {
        const LayoutBox on{pane->x0 + ink.x0, pane->y0 + ink.y0, pane->x0 + ink.x1, pane->y0 + ink.y1};
        const LayoutBox shown = on.Cut(clip);
        if (!(shown == on)) {
          const bool window = on.x0 < 0 || on.y0 < 0 || on.x1 > BackBuffer->width || on.y1 > BackBuffer->height;
          r->Note(Quoted(line) + (window ? " runs past the window" : " is cut at the edge of its pane"), on, clip);
        }
        if (!shown.Empty()) r->AddText(shown, line.c_str(), pane->x0 + lineX, pane->y0 + lineY);
        if (r->inItem_ && !r->itemBox_.Holds(on))
          r->Note("the caption " + Quoted(line) + " runs out of its button " + ItemName(r->inItem_), on, r->itemBox_);
      }
      if (!*p) break;
      start = p + 1;
      lineX = TextState.leftMargin;
      lineY += FontHeight(TextState.font);
    }
  }

  static void ItemBegin(const MenuRec* menu, const MenuItemRec* item) {
    LayoutRecorder* r = Current();
    if (!r || !menu || menu->pane < 0 || menu->pane >= kPaneCount) return;
    ++r->drawings_;
    const PaneRec* pane = PaneTable[menu->pane].pane ? PaneTable[menu->pane].pane : &PaneTable[menu->pane].rec;
    if (OnBackBuffer(pane).Empty()) return;
    r->inItem_ = item;
    r->itemBox_ = {pane->x0 + item->x0, pane->y0 + item->y0, pane->x0 + item->x1, pane->y0 + item->y1};
    r->overlapped_.clear();
    const bool button = item->shapes || (item->text[0] && item->framed);
    if (!button) return;
    // A button drawn where it stands (a redraw) replaces itself.
    const long id = r->lastMark_ + 1;
    for (const LayoutMark& m : r->marks_)
      if (m.kind == LayoutMark::kButton && m.box.Meets(r->itemBox_) && !(m.box == r->itemBox_)) {
        r->Note(ItemName(item) + " overlaps " + r->MarkName(m), r->itemBox_, m.box, id);
        r->overlapped_.push_back(m.item);
      }
    if (r->OnFrame(r->itemBox_)) r->Note(ItemName(item) + " lies on the backdrop's frame", r->itemBox_, {}, id);
    r->Cover(r->itemBox_, ("the button " + ItemName(item)).c_str());
    LayoutMark mark;
    mark.kind = LayoutMark::kButton;
    mark.box = r->itemBox_;
    mark.text = item->text;
    mark.item = item;
    mark.itemName = ItemName(item);
    r->NewMark(std::move(mark));
  }

  // The frame of a page backdrop: its drawn pixels that are not colour 0.
  static void Backdrop(const PaneRec* pane, const void* shapes, int frame) {
    LayoutRecorder* r = Current();
    if (!r || OnBackBuffer(pane).Empty()) return;
    DecodedFrame f;
    if (!DecodeShapeFrame(shapes, frame, &f)) return;
    const int w = BackBuffer->width, h = BackBuffer->height;
    r->frame_.assign(static_cast<size_t>(w) * h, 0);
    for (const DecodedFrame::Stretch& st : f.stretches)
      for (int i = 0; i < st.count; ++i) {
        const int fx = st.begin + i;
        const size_t at = static_cast<size_t>(st.at + i);
        const int x = pane->x0 + fx - f.originX, y = pane->y0 + st.row - f.originY;
        if (x < 0 || y < 0 || x >= w || y >= h || !f.mask[at]) continue;
        r->frame_[static_cast<size_t>(y) * w + x] = f.pixels[at] != 0;
      }
  }

  static void ItemEnd(const MenuRec*, const MenuItemRec*) {
    if (LayoutRecorder* r = Current()) r->inItem_ = nullptr;
  }

  static void Paint(const PaneRec* pane, int x0, int y0, int x1, int y1, PaintKind kind) {
    LayoutRecorder* r = Current();
    if (!r || !pane) return;
    // Copying the back buffer to the display shows it.
    if (DisplaySurface && pane->surface == DisplaySurface && kind == PaintKind::Copy) {
      r->Shown();
      return;
    }
    if (pane->surface != BackBuffer || r->inItem_) return;
    ++r->drawings_;
    const LayoutBox b{x0, y0, x1, y1};
    if (kind == PaintKind::Line) {
      // The map view's hex lines and markers are the map, not its layout.
      if (OnMapView(b)) return;
      for (const LayoutBox& cell : r->band_)
        if (cell.Holds(b)) return;
      for (const LayoutMark& m : r->marks_)
        if (m.kind == LayoutMark::kText && m.box.Meets(b))
          r->Note(r->MarkName(m) + " is crossed by a line", m.box, b, m.id);
      LayoutMark mark;
      mark.kind = LayoutMark::kLine;
      mark.box = b;
      r->NewMark(std::move(mark));
      return;
    }
    r->Cover(b, kind == PaintKind::Fill ? "a fill" : kind == PaintKind::Copy ? "a copied pane" : "a picture");
  }

  struct PendingFault {
    LayoutFault fault;
    long mark;
  };
  std::vector<LayoutMark> marks_;
  std::vector<LayoutFault> faults_;
  std::vector<PendingFault> pending_;  // faults about marks, until the screen is shown
  long lastMark_ = 0;
  std::set<std::string> seen_;
  const MenuItemRec* inItem_ = nullptr;
  LayoutBox itemBox_;
  long drawings_ = 0;
  std::vector<uint8_t> frame_;  // screen pixels on the backdrop's frame, while one is shown
  std::vector<const MenuItemRec*> overlapped_;  // the items the item being drawn overlaps
  std::vector<LayoutBox> band_;  // the cells of the last text drawn with a band behind it
};
