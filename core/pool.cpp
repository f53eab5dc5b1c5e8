#include "core/pool.h"

#include <sys/stat.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/gamepath.h"

namespace {

constexpr uint32_t kHeader = 12;       // size, next, prev
constexpr uint32_t kOverhead = 13;     // header and end mark
constexpr uint32_t kNone = 0xFFFFFFFFu;  // "no block" in a list link
constexpr uint8_t kUsedMark = 'w';
constexpr uint8_t kFreeMark = 'f';
constexpr int16_t kRetryLimit = 1;
constexpr uintptr_t kBaseAlign = 16;

bool gPresent = false;
uint32_t gSize = 0;
void* gMemory = nullptr;   // what the heap gave, for free()
uint8_t* gBase = nullptr;  // 16-aligned start of the pool proper
uint32_t gFreeHead = kNone;
uint32_t gUsedHead = kNone;
bool (*gHook)(int16_t*) = nullptr;
void (*gFreeHook)(const void*, uint32_t) = nullptr;
int32_t gFreeTotal = 0;
int32_t gUsedTotal = 0;

// Headers sit at any byte offset, so they are read and written by copying.
uint32_t Field(uint32_t block, uint32_t which) {
  uint32_t v;
  std::memcpy(&v, gBase + block + 4 * which, 4);
  return v;
}
void SetField(uint32_t block, uint32_t which, uint32_t v) { std::memcpy(gBase + block + 4 * which, &v, 4); }
uint32_t SizeOf(uint32_t b) { return Field(b, 0); }
uint32_t NextOf(uint32_t b) { return Field(b, 1); }
uint32_t PrevOf(uint32_t b) { return Field(b, 2); }
void SetSize(uint32_t b, uint32_t v) { SetField(b, 0, v); }
void SetNext(uint32_t b, uint32_t v) { SetField(b, 1, v); }
void SetPrev(uint32_t b, uint32_t v) { SetField(b, 2, v); }

// A block whose header and whole extent lie inside the pool.
bool SaneBlock(uint32_t b) {
  if (b == kNone || b > gSize || gSize - b < kHeader) return false;
  uint32_t size = SizeOf(b);
  return size >= kHeader && size <= gSize - b;
}

uint8_t& EndMark(uint32_t b) { return gBase[b + SizeOf(b) - 1]; }

void PushFront(uint32_t& head, uint32_t b) {
  SetNext(b, head);
  SetPrev(b, kNone);
  if (head != kNone) SetPrev(head, b);
  head = b;
}

void Unlink(uint32_t& head, uint32_t b) {
  uint32_t prev = PrevOf(b), next = NextOf(b);
  if (prev != kNone)
    SetNext(prev, next);
  else
    head = next;
  if (next != kNone) SetPrev(next, prev);
}

// Visits the list's blocks until `visit` returns true. False when the list
// is broken (a link leaves the pool or the list is longer than the pool can
// hold), which a caller writing past its block can cause.
template <class Visit>
bool Walk(uint32_t head, Visit visit) {
  uint32_t steps = gSize / kHeader + 1;
  for (uint32_t b = head; b != kNone; b = NextOf(b)) {
    if (!SaneBlock(b) || steps-- == 0) return false;
    if (visit(b)) return true;
  }
  return true;
}

// The block offset for a user pointer inside the pool, or kNone.
uint32_t BlockOf(const void* p) {
  if (!gPresent || !p) return kNone;
  uintptr_t a = reinterpret_cast<uintptr_t>(p), base = reinterpret_cast<uintptr_t>(gBase);
  if (a < base + kHeader || a >= base + gSize) return kNone;
  return static_cast<uint32_t>(a - base - kHeader);
}

uint32_t BestFit(uint32_t need) {
  uint32_t best = kNone;
  Walk(gFreeHead, [&](uint32_t b) {
    if (SizeOf(b) >= need && (best == kNone || SizeOf(b) < SizeOf(best))) best = b;
    return false;
  });
  return best;
}

// Merges the freed block with free neighbours until none is left beside it.
void Coalesce(uint32_t grow) {
  for (bool merged = true; merged;) {
    merged = false;
    Walk(gFreeHead, [&](uint32_t b) {
      if (b == grow) return false;
      if (b + SizeOf(b) == grow) {
        SetSize(b, SizeOf(b) + SizeOf(grow));
        Unlink(gFreeHead, grow);
        grow = b;
        merged = true;
      } else if (grow + SizeOf(grow) == b) {
        SetSize(grow, SizeOf(grow) + SizeOf(b));
        Unlink(gFreeHead, b);
        merged = true;
      }
      return merged;
    });
  }
}

bool TotalsAddUp() {
  int64_t sum = static_cast<int64_t>(PoolFreeTotal()) + PoolUsedTotal();
  return sum == static_cast<int64_t>(gSize);
}

}  // namespace

bool PoolInit(uint32_t size) {
  if (gPresent) return true;
  // Offsets and totals are 32-bit signed, and the pool must hold one header.
  if (size < kHeader || size > static_cast<uint32_t>(INT32_MAX)) return false;
  gMemory = std::calloc(static_cast<size_t>(size) + 4 + kBaseAlign, 1);
  if (!gMemory) return false;
  uintptr_t raw = reinterpret_cast<uintptr_t>(gMemory);
  gBase = static_cast<uint8_t*>(gMemory) + ((kBaseAlign - raw % kBaseAlign) % kBaseAlign);
  gSize = size;
  gPresent = true;
  gFreeHead = kNone;
  gUsedHead = kNone;
  SetSize(0, size);
  PushFront(gFreeHead, 0);
  gFreeTotal = static_cast<int32_t>(size);
  gUsedTotal = 0;
  return true;
}

void PoolRelease() {
  if (!gPresent) return;
  if (gFreeHook) gFreeHook(nullptr, 0);
  std::free(gMemory);
  gMemory = nullptr;
  gBase = nullptr;
  gPresent = false;
  gSize = 0;
  gFreeHead = gUsedHead = kNone;
  gFreeTotal = gUsedTotal = 0;
}

bool PoolPresent() { return gPresent; }
uint32_t PoolSize() { return gSize; }

void* PoolAlloc(uint32_t bytes) {
  if (!gPresent || bytes == 0 || gFreeHead == kNone) return nullptr;
  if (bytes > UINT32_MAX - kOverhead) return nullptr;
  const uint32_t need = bytes + kOverhead;

  uint32_t block = BestFit(need);
  for (int16_t retry = 0; block == kNone;) {
    // A hook that gave nothing back ends the search: looking again could not
    // find more room.
    if (!gHook || retry >= kRetryLimit || !gHook(&retry)) return nullptr;
    if (!gPresent) return nullptr;
    block = BestFit(need);
  }

  if (static_cast<uint64_t>(SizeOf(block)) >= static_cast<uint64_t>(need) + kHeader) {
    uint32_t tail = block + need;
    SetSize(tail, SizeOf(block) - need);
    PushFront(gFreeHead, tail);
    SetSize(block, need);
  }
  EndMark(block) = kUsedMark;
  Unlink(gFreeHead, block);
  PushFront(gUsedHead, block);
  if (!TotalsAddUp()) return nullptr;
  return gBase + block + kHeader;
}

void* PoolCalloc(uint32_t count, uint32_t size) {
  uint64_t bytes = static_cast<uint64_t>(count) * size;
  if (bytes > UINT32_MAX) return nullptr;
  void* p = PoolAlloc(static_cast<uint32_t>(bytes));
  if (p) std::memset(p, 0, static_cast<size_t>(bytes));
  return p;
}

void* PoolFree(void* p) {
  uint32_t block = BlockOf(p);
  if (block == kNone) return nullptr;
  // Only a block on the used list is freed, so a pointer into the middle of
  // a block or one freed before cannot be mistaken for a block by chance.
  bool onUsedList = false;
  Walk(gUsedHead, [&](uint32_t b) {
    onUsedList = b == block;
    return onUsedList;
  });
  if (!onUsedList || EndMark(block) != kUsedMark) return nullptr;
  if (gFreeHook) gFreeHook(p, SizeOf(block) - kOverhead);

  EndMark(block) = kFreeMark;
  Unlink(gUsedHead, block);
  PushFront(gFreeHead, block);
  Coalesce(block);
  PoolFreeTotal();
  PoolUsedTotal();
  return nullptr;
}

void SetPoolFreeHook(void (*hook)(const void*, uint32_t)) { gFreeHook = hook; }

uint32_t PoolBlockSize(const void* p) {
  uint32_t block = BlockOf(p);
  return block == kNone ? 0 : SizeOf(block);
}

bool PoolBlockIsUsed(const void* p) {
  uint32_t block = BlockOf(p);
  return block != kNone && SaneBlock(block) && SizeOf(block) > kHeader && EndMark(block) == kUsedMark;
}

bool PoolCheck() {
  if (!gPresent) return true;
  int32_t used = PoolUsedTotal();
  int32_t free = PoolFreeTotal();
  if (used < 0) return false;
  return static_cast<int64_t>(free) + used == static_cast<int64_t>(gSize);
}

int32_t PoolFreeTotal() {
  if (!gPresent) return gFreeTotal = 0;
  int64_t sum = 0;
  bool whole = Walk(gFreeHead, [&](uint32_t b) {
    sum += SizeOf(b);
    return false;
  });
  gFreeTotal = whole && sum <= INT32_MAX ? static_cast<int32_t>(sum) : -1;
  return gFreeTotal;
}

int32_t PoolUsedTotal() {
  if (!gPresent) return gUsedTotal = 0;
  int64_t sum = 0;
  bool marked = true;
  bool whole = Walk(gUsedHead, [&](uint32_t b) {
    if (SizeOf(b) <= kHeader || EndMark(b) != kUsedMark) marked = false;
    sum += SizeOf(b);
    return !marked;
  });
  gUsedTotal = whole && marked && sum <= INT32_MAX ? static_cast<int32_t>(sum) : -1;
  return gUsedTotal;
}

void SetPoolOutOfMemoryHook(bool (*hook)(int16_t* retry)) { gHook = hook; }

int32_t FileSize(const char* path) {
  if (!path) return -1;
  FILE* f = OpenGameFile(path, "rb");
  if (!f) return -1;
  // A folder opens on this system but is no file.
  struct stat st {};
  long size = -1;
  if (::fstat(::fileno(f), &st) == 0 && S_ISREG(st.st_mode) && std::fseek(f, 0, SEEK_END) == 0)
    size = std::ftell(f);
  std::fclose(f);
  return size >= 0 && size <= INT32_MAX ? static_cast<int32_t>(size) : -1;
}

void* LoadWholeFile(const char* path, void* buffer, int32_t* loaded) {
  if (loaded) *loaded = 0;
  if (!path) return nullptr;
  FILE* f = OpenGameFile(path, "rb");
  if (!f) return nullptr;
  // One open file is sized and read, so the size and the bytes read are of
  // the same file even when it changes meanwhile.
  struct stat st {};
  if (::fstat(::fileno(f), &st) != 0 || !S_ISREG(st.st_mode) || st.st_size <= 0 || st.st_size > INT32_MAX) {
    std::fclose(f);
    return nullptr;
  }
  const size_t size = static_cast<size_t>(st.st_size);
  void* target = buffer ? buffer : PoolAlloc(static_cast<uint32_t>(size));
  size_t got = 0;
  if (target) got = std::fread(target, 1, size, f);
  std::fclose(f);
  if (!target) return nullptr;
  if (got != size) {
    if (!buffer) PoolFree(target);
    return nullptr;
  }
  if (loaded) *loaded = static_cast<int32_t>(size);
  return target;
}
