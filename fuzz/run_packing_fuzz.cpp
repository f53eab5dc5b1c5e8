// Packed blocks come from files: unpacking any bytes into any capacity must
// stay inside the input and the target. The same bytes taken as a table to
// save must pack as the byte-by-byte scan packed them, and come back whole.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "../tests/support/byte_run_packer.h"
#include "saves/run_packing.h"
#include "core/pool.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  const size_t capacity = (static_cast<size_t>(data[0]) << 8 | data[1]) % 4096;
  std::vector<uint8_t> packed(data + 2, data + size);  // exact size, so ASan sees overreads
  std::vector<uint8_t> target(capacity);
  bool whole = false;
  const size_t produced = UnpackRuns(packed.data(), packed.size(), target.data(), target.size(), &whole);
  if (produced > capacity) __builtin_trap();

  static const bool pooled = PoolInit(16000000);
  if (!pooled) return 0;
  const std::vector<uint8_t>& table = packed;
  uint8_t flag = 0, expectedFlag = 0;
  const std::vector<uint8_t> expected = PackRunsByteByByte(table, &expectedFlag);
  int32_t length = static_cast<int32_t>(table.size());
  const uint8_t* stored = PackRuns(&length, &flag, table.data());
  if (flag != expectedFlag || std::vector<uint8_t>(stored, stored + length) != expected) __builtin_trap();
  if (flag) {
    std::vector<uint8_t> back(table.size());
    if (UnpackRuns(stored, static_cast<size_t>(length), back.data(), back.size(), &whole) != table.size() ||
        !whole || back != table)
      __builtin_trap();
  }
  return 0;
}
