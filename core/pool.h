// The game's memory pool: one large block taken at start, from which every
// loaded file (fonts, shapes, pictures, order-of-battle images, sound lists,
// recorder buffers) is served with a best-fit allocator, and the loading of
// whole files into it.
//
// Each block is a 12-byte header (32-bit size, 32-bit offsets within the
// pool of the next and previous block of its list), the caller's bytes and
// one end-mark byte: "w" while in use, "f" once freed. A block's size counts
// all three. Block sizes are not rounded, so a user pointer is aligned only
// as far as the sizes of the blocks before it allow (the first block's to 4
// bytes); callers treat pool memory as bytes.
#pragma once

#include <cstdint>

// Takes the pool; true at once when it exists. The whole pool becomes one
// free block of `size` bytes. False when the heap refuses or `size` cannot
// hold a block header.
bool PoolInit(uint32_t size);
void PoolRelease();
bool PoolPresent();
uint32_t PoolSize();

// nullptr when the pool is absent, bytes is 0 or nothing fits even after the
// out-of-memory hook has had its turn.
void* PoolAlloc(uint32_t bytes);
void* PoolCalloc(uint32_t count, uint32_t size);
// Always nullptr, for `p = PoolFree(p)`. Pointers the pool did not hand out,
// or that were already freed, are ignored.
void* PoolFree(void* p);

// The block's whole size (header, user bytes and end mark); 0 for nullptr or
// a pointer outside the pool.
uint32_t PoolBlockSize(const void* p);
// Whether the block's end mark says "in use".
bool PoolBlockIsUsed(const void* p);

// True when the pool is absent; false when a used block has lost its end
// mark; otherwise whether the blocks on both lists add up to the pool size.
// Refreshes both totals.
bool PoolCheck();
// The sums of the block sizes on the free and the used list; the used total
// is -1 when a used block has lost its end mark.
int32_t PoolFreeTotal();
int32_t PoolUsedTotal();

// Called when no free block is large enough, with a retry counter that
// starts at 0 for each allocation; it is called while the counter is below 1.
// Returning true (something was given back) makes the allocation look again.
void SetPoolOutOfMemoryHook(bool (*hook)(int16_t* retry));

// Told of every block before it is given back: its user bytes (start, and
// their count), or nullptr and 0 when the whole pool goes. For keepers of
// what they have made out of pool memory. One hook; nullptr removes it.
void SetPoolFreeHook(void (*hook)(const void* start, uint32_t bytes));

// Reads the whole file into `buffer` (which the caller guarantees is large
// enough) or, when buffer is nullptr, into a new pool block. nullptr for a
// missing, empty or unreadable file, leaving no pool block behind. The file
// is opened once, sized and read; *loaded (when given) is the number of
// bytes read, the only size a check of the bytes may trust.
void* LoadWholeFile(const char* path, void* buffer, int32_t* loaded = nullptr);
// The file's size in bytes; -1 when it cannot be opened as a file.
int32_t FileSize(const char* path);
