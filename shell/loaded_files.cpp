#include "shell/loaded_files.h"

#include <cstddef>
#include <cstdint>

#include "platform/gfx.h"
#include "shell/pool.h"

namespace {
// A pool block's header and end mark, around the caller's bytes.
constexpr uint32_t kBlockOverhead = 13;

void* LoadChecked(const char* gamePath, bool (*valid)(const void*, size_t)) {
  long size = FileSize(gamePath);
  if (size <= 0) return nullptr;
  void* data = LoadWholeFile(gamePath, nullptr);
  if (!data) return nullptr;
  // The file may have changed between the two looks at it: never let the
  // check run past the block the bytes were actually read into.
  const uint32_t block = PoolBlockSize(data);
  if (block > kBlockOverhead && static_cast<uint32_t>(size) > block - kBlockOverhead)
    size = static_cast<long>(block - kBlockOverhead);
  if (!valid(data, static_cast<size_t>(size))) return PoolFree(data);
  return data;
}
}  // namespace

void* LoadShapeTableFile(const char* gamePath) { return LoadChecked(gamePath, ShapeTableValid); }
void* LoadPictureFile(const char* gamePath) { return LoadChecked(gamePath, PictureValid); }
void* LoadFontFile(const char* gamePath) { return LoadChecked(gamePath, FontValid); }
