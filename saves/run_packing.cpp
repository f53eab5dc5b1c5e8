#include "saves/run_packing.h"

#include <algorithm>
#include <cstring>

#include "shell/pool.h"

uint8_t* PackBuffer = nullptr;

void FreePackBuffer() {
  if (PackBuffer) PackBuffer = static_cast<uint8_t*>(PoolFree(PackBuffer));
}

namespace {

constexpr int32_t kLongestPiece = 127;
constexpr int32_t kShortestRun = 3;

// One piece scanned from data[p]: the bytes taken, the length of the run
// being followed when the scan stopped and where that run began.
struct Piece {
  int32_t count = 0, run = 0, runStart = 0;
};

Piece ScanPiece(const uint8_t* data, int32_t n, int32_t p) {
  Piece s;
  s.runStart = p;
  int previous = -1;
  while (true) {
    const int32_t at = p + s.count;
    const uint8_t b = data[at];
    ++s.count;
    if (previous < 0 || b == previous) {
      if (s.run == 0) s.runStart = at;
      ++s.run;
      previous = b;
      // A run of three behind literal bytes: the literal ends before it.
      if (s.run >= kShortestRun && s.count != s.run) break;
    } else {
      if (s.run >= kShortestRun) break;  // the run has ended; b stays for the next piece
      previous = b;
      s.run = 1;
      s.runStart = at;
    }
    if (s.count >= kLongestPiece || p + s.count >= n) break;
  }
  return s;
}

}  // namespace

const uint8_t* PackRuns(int32_t* length, uint8_t* packed, const uint8_t* data) {
  const int32_t n = *length;
  *packed = 0;
  // One scratch block serves every block of a file; the writer gives it back
  // when the file is done.
  if (!PackBuffer) PackBuffer = static_cast<uint8_t*>(PoolAlloc(kPackBufferSize));
  if (!PackBuffer || n <= 0) return data;

  int32_t o = 0, p = 0;
  while (p < n) {
    const Piece s = ScanPiece(data, n, p);
    if (o + s.count + 1 >= kPackBufferSize) return data;
    if (s.run < kShortestRun) {
      PackBuffer[o++] = static_cast<uint8_t>(s.count);
      std::memcpy(PackBuffer + o, data + p, static_cast<size_t>(s.count));
      o += s.count;
      p += s.count;
    } else if (s.runStart == p) {
      PackBuffer[o++] = static_cast<uint8_t>(s.run + 128);
      PackBuffer[o++] = data[p];
      p += s.run;
    } else {
      const int32_t literal = s.runStart - p;
      PackBuffer[o++] = static_cast<uint8_t>(literal);
      std::memcpy(PackBuffer + o, data + p, static_cast<size_t>(literal));
      o += literal;
      p = s.runStart;
    }
  }
  if (o >= n) return data;
  *packed = 1;
  *length = o;
  return PackBuffer;
}

size_t UnpackRuns(const uint8_t* packed, size_t m, uint8_t* target, size_t cap, bool* whole) {
  size_t q = 0, i = 0;
  bool complete = true;
  while (i < m && q < cap) {
    const uint8_t c = packed[i];
    if (c >= 128) {
      if (m - i < 2) {
        complete = false;
        break;
      }
      const size_t k = std::min<size_t>(c - 128u, cap - q);
      std::memset(target + q, packed[i + 1], k);
      q += k;
      i += 2;
    } else {
      if (m - i - 1 < c) {
        complete = false;
        break;
      }
      const size_t k = std::min<size_t>(c, cap - q);
      std::memcpy(target + q, packed + i + 1, k);
      q += k;
      i += 1u + c;
    }
  }
  if (whole) *whole = complete;
  return q;
}
