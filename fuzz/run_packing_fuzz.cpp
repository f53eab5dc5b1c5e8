// Packed blocks come from files: unpacking any bytes into any capacity must
// stay inside the input and the target.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "saves/run_packing.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  const size_t capacity = (static_cast<size_t>(data[0]) << 8 | data[1]) % 4096;
  std::vector<uint8_t> packed(data + 2, data + size);  // exact size, so ASan sees overreads
  std::vector<uint8_t> target(capacity);
  bool whole = false;
  const size_t produced = UnpackRuns(packed.data(), packed.size(), target.data(), target.size(), &whole);
  if (produced > capacity) __builtin_trap();
  return 0;
}
