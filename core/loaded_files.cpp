/*
 * Three loaders share one path that reads and then validates, differing only in the validator they
 * pass.
 */
#include "core/loaded_files.h"

#include <cstddef>
#include <cstdint>

#include "platform/gfx.h"
#include "core/pool.h"

namespace {
void* LoadChecked(const char* gamePath, bool (*valid)(const void*, size_t)) {
  int32_t size = 0;
  void* data = LoadWholeFile(gamePath, nullptr, &size);
  if (!data) return nullptr;
  // The caller never receives a rejected block, so it is freed here; PoolFree's result becomes the
  // return value.
  if (!valid(data, static_cast<size_t>(size))) return PoolFree(data);
  return data;
}
}  // namespace

void* LoadShapeTableFile(const char* gamePath) { return LoadChecked(gamePath, ShapeTableValid); }
void* LoadPictureFile(const char* gamePath) { return LoadChecked(gamePath, PictureValid); }
void* LoadFontFile(const char* gamePath) { return LoadChecked(gamePath, FontValid); }
