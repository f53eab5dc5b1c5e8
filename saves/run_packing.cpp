#include "saves/run_packing.h"

#include <algorithm>
#include <cstring>

#include "platform/byte_blocks.h"
#include "core/pool.h"

uint8_t* PackBuffer = nullptr;

void FreePackBuffer() {
  if (PackBuffer) PackBuffer = static_cast<uint8_t*>(PoolFree(PackBuffer));
}

namespace {

constexpr int32_t kLongestPiece = 127;
constexpr int32_t kShortestRun = 3;

// The pieces are found eight bytes at a time. Words are read with memcpy,
// so the blocks need no alignment; a word's byte k is input byte k on the
// little-endian machines we run on, so the lowest set byte of a word of
// differences is the first place where the input differs.
constexpr uint64_t kEveryByte = 0x0101010101010101ull;
constexpr uint64_t kTopBits = 0x8080808080808080ull;

uint64_t Word(const uint8_t* p) {
  uint64_t w;
  std::memcpy(&w, p, sizeof w);
  return w;
}

int FirstSetByte(uint64_t w) { return __builtin_ctzll(w) / 8; }

// How many bytes from data[p] on equal data[p], at most `limit`.
int32_t RunLength(const uint8_t* data, int32_t p, int32_t limit) {
  const uint64_t same = kEveryByte * data[p];
  int32_t k = 1;
  for (; k + 8 <= limit; k += 8)
    if (const uint64_t differ = Word(data + p + k) ^ same) return k + FirstSetByte(differ);
  while (k < limit && data[p + k] == data[p]) ++k;
  return k;
}

// The first q in from..last at which three equal bytes begin, -1 when there
// is none; data[last + 2] must lie inside the input.
int32_t FirstTriple(const uint8_t* data, int32_t from, int32_t last) {
  int32_t q = from;
  for (; q + 7 <= last; q += 8) {
    const uint64_t a = Word(data + q), b = Word(data + q + 1), c = Word(data + q + 2);
    // A zero byte k: the triple begins at q + k. The lowest marked byte of
    // the zero test is exact (only the bytes above a zero can be marked
    // falsely).
    const uint64_t differ = (a ^ b) | (b ^ c);
    if (const uint64_t zero = (differ - kEveryByte) & ~differ & kTopBits) return q + FirstSetByte(zero);
  }
  for (; q <= last; ++q)
    if (data[q] == data[q + 1] && data[q + 1] == data[q + 2]) return q;
  return -1;
}

// One piece scanned from data[p], as a byte-by-byte scan finds it: bytes
// are taken until a run of three or more ends (the byte that ends it is
// taken too), until a run of three begins behind literal bytes, or until
// 127 bytes or the input are used up. `count` is the bytes taken; `run` the
// length of the run followed when the scan stopped (a piece of literals
// ends with a run shorter than three) and `runStart` where that run began.
struct Piece {
  int32_t count = 0, run = 0, runStart = 0;
};

Piece ScanPiece(const uint8_t* data, int32_t n, int32_t p) {
  Piece s;
  const int32_t limit = std::min(kLongestPiece, n - p);
  const int32_t run = RunLength(data, p, limit);
  if (run >= kShortestRun) {
    s.run = run;
    s.runStart = p;
    s.count = run < limit ? run + 1 : run;
    return s;
  }
  // Literals up to the first run of three that still fits the piece (its
  // third byte at most the 127th) and the input.
  const int32_t triple = FirstTriple(data, p + 1, std::min(p + kLongestPiece - kShortestRun, n - kShortestRun));
  if (triple >= 0) {
    s.run = kShortestRun;
    s.runStart = triple;
    s.count = triple - p + kShortestRun;
  } else {
    s.count = limit;  // its last bytes may be a run of one or two, which is no run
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
      CopyBytes(PackBuffer + o, data + p, static_cast<size_t>(s.count));
      o += s.count;
      p += s.count;
    } else if (s.runStart == p) {
      PackBuffer[o++] = static_cast<uint8_t>(s.run + 128);
      PackBuffer[o++] = data[p];
      p += s.run;
    } else {
      const int32_t literal = s.runStart - p;
      PackBuffer[o++] = static_cast<uint8_t>(literal);
      CopyBytes(PackBuffer + o, data + p, static_cast<size_t>(literal));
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
      // A stretch of one byte longer than a piece holds (the zeros of a
      // mostly empty table) is stored as run after run of it: they are
      // filled at once, up to the piece that reaches the capacity.
      const uint8_t value = packed[i + 1];
      size_t n = c - 128u;
      i += 2;
      while (n < cap - q && m - i >= 2 && packed[i] >= 128 && packed[i + 1] == value) {
        n += packed[i] - 128u;
        i += 2;
      }
      const size_t k = std::min(n, cap - q);
      std::memset(target + q, value, k);
      q += k;
    } else {
      if (m - i - 1 < c) {
        complete = false;
        break;
      }
      const size_t k = std::min<size_t>(c, cap - q);
      CopyBytes(target + q, packed + i + 1, k);
      q += k;
      i += 1u + c;
    }
  }
  if (whole) *whole = complete;
  return q;
}
