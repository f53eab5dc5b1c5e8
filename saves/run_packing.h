// The run-length packing of save blocks. A packed block is a sequence of
// pieces: a control byte 1..127 followed by that many literal bytes, or a
// control byte 129..255 followed by one byte repeated (control - 128) times.
// Runs of 3 to 127 equal bytes are packed; control bytes 0 and 128 are
// never produced.
#pragma once

#include <cstddef>
#include <cstdint>

#include "saves/resources.h"  // PackBuffer

// The size of the scratch block packing writes into (PackBuffer).
constexpr int32_t kPackBufferSize = 6000000;
void FreePackBuffer();

// Packs *length bytes of data. When the packed form is strictly shorter it
// returns PackBuffer, sets *length to the packed length and *packed to 1
// (valid until the next call); otherwise, or when the pool has no room for
// the scratch block, it returns data with *length unchanged and *packed 0.
const uint8_t* PackRuns(int32_t* length, uint8_t* packed, const uint8_t* data);

// Expands packed bytes into target, never past capacity bytes (a piece that
// would pass it is cut and unpacking stops) and never past the packed input:
// a piece whose bytes are not all there ends the unpacking without being
// used. Returns the bytes produced; *whole (when given) says whether every
// piece was read complete.
size_t UnpackRuns(const uint8_t* packed, size_t packedLength, uint8_t* target, size_t capacity,
                  bool* whole = nullptr);
