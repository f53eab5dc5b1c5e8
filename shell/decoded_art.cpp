#include "shell/decoded_art.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "core/pool.h"
#include "shell/tables.h"

struct KeptArt {
  const void* shapes = nullptr;
  std::vector<std::unique_ptr<DecodedFrame>> frames;  // by frame number, empty until drawn
};

namespace {

// Beyond this the kept frames are all forgotten and kept anew as they are
// drawn: a map view needs a few hundred frames, not every set at every zoom.
constexpr size_t kKeptBytesLimit = size_t{32} << 20;
// Larger frames are drawn from their runs: unpacked they would take more
// memory than they save time.
constexpr int64_t kLargestKeptFrame = int64_t{256} * 256;

std::vector<std::unique_ptr<KeptArt>> gKept;
size_t gKeptBytes = 0;
uint32_t gGeneration = 1;
bool gHooked = false;

size_t BytesOf(const DecodedFrame& f) {
  return f.pixels.size() + f.mask.size() + f.stretches.size() * sizeof(DecodedFrame::Stretch);
}

void ForgetTables(const void* start, uint32_t bytes) {
  if (!start) {
    ForgetDecodedArt();
    return;
  }
  const auto* first = static_cast<const uint8_t*>(start);
  for (size_t i = gKept.size(); i-- > 0;) {
    const auto* at = static_cast<const uint8_t*>(gKept[i]->shapes);
    if (at < first || at >= first + bytes) continue;
    for (const auto& f : gKept[i]->frames)
      if (f) gKeptBytes -= BytesOf(*f);
    gKept.erase(gKept.begin() + static_cast<std::ptrdiff_t>(i));
    ++gGeneration;
  }
}

const DecodedFrame* KeptFrame(KeptArt& art, int frame) {
  if (frame < 0 || static_cast<size_t>(frame) >= art.frames.size()) return nullptr;
  std::unique_ptr<DecodedFrame>& kept = art.frames[static_cast<size_t>(frame)];
  if (kept) return kept.get();
  const uint32_t size = ShapeFrameSize(art.shapes, frame);
  if (int64_t{size >> 16} * (size & 0xFFFF) > kLargestKeptFrame) return nullptr;
  auto decoded = std::make_unique<DecodedFrame>();
  if (!DecodeShapeFrame(art.shapes, frame, decoded.get())) return nullptr;
  if (gKeptBytes + BytesOf(*decoded) > kKeptBytesLimit) {
    // The tables stay kept; only their frames go.
    for (const auto& t : gKept)
      for (auto& f : t->frames) f.reset();
    gKeptBytes = 0;
  }
  gKeptBytes += BytesOf(*decoded);
  kept = std::move(decoded);
  return kept.get();
}

}  // namespace

KeptArt* KeptArtOf(const void* shapes) {
  if (!shapes) return nullptr;
  for (const auto& art : gKept)
    if (art->shapes == shapes) return art.get();
  if (!PoolBlockIsUsed(shapes)) return nullptr;
  if (!gHooked) {
    SetPoolFreeHook(ForgetTables);
    gHooked = true;
  }
  gKept.push_back(std::make_unique<KeptArt>());
  KeptArt* art = gKept.back().get();
  art->shapes = shapes;
  art->frames.resize(static_cast<size_t>(std::max(ShapeFrameCount(shapes), 0)));
  return art;
}

uint32_t ArtGeneration() { return gGeneration; }

void DrawArtFrame(const PaneRec* pane, KeptArt* art, const void* shapes, int frame, int x, int y, bool translated) {
  if (const DecodedFrame* f = art ? KeptFrame(*art, frame) : nullptr) {
    DrawDecodedFrame(pane, *f, x, y, translated);
  } else if (translated) {
    DrawShapeTranslated(pane, shapes, frame, x, y);
  } else {
    DrawShape(pane, shapes, frame, x, y);
  }
}

void ForgetDecodedArt() {
  gKept.clear();
  gKeptBytes = 0;
  ++gGeneration;
}

size_t DecodedArtBytes() { return gKeptBytes; }

void ResetDecodedArtCache() { ForgetDecodedArt(); }
