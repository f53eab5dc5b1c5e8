#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "../support/byte_run_packer.h"
#include "saves/run_packing.h"
#include "core/pool.h"

namespace {

using Bytes = std::vector<uint8_t>;

struct RunPacking : ::testing::Test {
  void SetUp() override { ASSERT_TRUE(PoolInit(16000000)); }
  void TearDown() override {
    FreePackBuffer();
    PoolRelease();
  }
  // The stored form of the data: the packed bytes, or the data itself.
  Bytes Pack(const Bytes& data, uint8_t* flag) {
    int32_t length = static_cast<int32_t>(data.size());
    const uint8_t* out = PackRuns(&length, flag, data.data());
    return Bytes(out, out + length);
  }
  Bytes Unpack(const Bytes& packed, size_t capacity, bool* whole = nullptr) {
    Bytes out(capacity, 0xEE);
    out.resize(UnpackRuns(packed.data(), packed.size(), out.data(), capacity, whole));
    return out;
  }
};

Bytes Repeat(uint8_t v, size_t n) { return Bytes(n, v); }
Bytes Alternating(size_t n) {
  Bytes b(n);
  for (size_t i = 0; i < n; ++i) b[i] = static_cast<uint8_t>(i % 2 ? 'b' : 'a');
  return b;
}
Bytes Cat(std::initializer_list<Bytes> parts) {
  Bytes out;
  for (const Bytes& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}
Bytes Literal(const Bytes& b) { return Cat({{static_cast<uint8_t>(b.size())}, b}); }
Bytes RunOf(uint8_t v, int n) { return {static_cast<uint8_t>(128 + n), v}; }
Bytes Text(const std::string& s) { return Bytes(s.begin(), s.end()); }

TEST_F(RunPacking, PiecesAreCutAsTheFormatSays) {
  const Bytes tail = Alternating(40);
  struct Case {
    const char* what;
    Bytes data, packed;
  } cases[] = {
      {"run of 2 stays literal", Cat({Repeat('z', 2), tail, Repeat('c', 30)}),
       Cat({Literal(Cat({Repeat('z', 2), tail})), RunOf('c', 30)})},
      {"run of 3 at the start", Cat({Repeat('z', 3), Repeat('q', 40)}), Cat({RunOf('z', 3), RunOf('q', 40)})},
      {"run of 127", Repeat(7, 127), RunOf(7, 127)},
      {"run of 128", Cat({Repeat(7, 128), Repeat(9, 5)}), Cat({RunOf(7, 127), Literal({7}), RunOf(9, 5)})},
      {"literal then run", Cat({Text("xyzaaaqrs"), Repeat('t', 40)}),
       Cat({Literal(Text("xyz")), RunOf('a', 3), Literal(Text("qrs")), RunOf('t', 40)})},
      {"aab stays in one literal", Cat({Text("aab"), Repeat('c', 30)}), Cat({Literal(Text("aab")), RunOf('c', 30)})},
      {"literal of 127", Cat({Alternating(127), Repeat(1, 20)}), Cat({Literal(Alternating(127)), RunOf(1, 20)})},
      {"literal of 128", Cat({Alternating(128), Repeat(1, 20)}),
       Cat({Literal(Alternating(127)), Literal({'b'}), RunOf(1, 20)})},
  };
  for (const Case& c : cases) {
    uint8_t flag = 9;
    const Bytes packed = Pack(c.data, &flag);
    EXPECT_EQ(flag, 1) << c.what;
    EXPECT_EQ(packed, c.packed) << c.what;
    EXPECT_EQ(Unpack(packed, c.data.size()), c.data) << c.what;
  }
}

TEST_F(RunPacking, ZeroTableAndAlternatingBytes) {
  uint8_t flag = 0;
  const Bytes zeros = Pack(Repeat(0, 64000), &flag);
  EXPECT_EQ(flag, 1);
  ASSERT_EQ(zeros.size(), 1008u);
  for (size_t i = 0; i < 1006; i += 2) EXPECT_EQ(zeros[i], 255);
  EXPECT_EQ(zeros[1006], 247);

  // 1,000 alternating bytes would pack to 1,008: they are stored raw.
  const Bytes alternating = Alternating(1000);
  EXPECT_EQ(Pack(alternating, &flag), alternating);
  EXPECT_EQ(flag, 0);
}

TEST_F(RunPacking, PackedDataComesBackWhole) {
  Bytes data(200000);
  uint32_t x = 12345;
  for (size_t i = 0; i < data.size(); ++i) {
    x = x * 1103515245u + 12345u;
    data[i] = (x >> 16) % 7 == 0 ? static_cast<uint8_t>(x >> 24) : static_cast<uint8_t>(i / 50);
  }
  uint8_t flag = 0;
  const Bytes packed = Pack(data, &flag);
  ASSERT_EQ(flag, 1);
  EXPECT_EQ(Unpack(packed, data.size()), data);
}

// Noise that never repeats a byte twice in a row.
Bytes Noise(size_t n, uint32_t seed) {
  Bytes b(n);
  uint32_t x = seed;
  for (size_t i = 0; i < n; ++i) {
    x = x * 1103515245u + 12345u;
    b[i] = static_cast<uint8_t>(x >> 24);
    if (i > 0 && b[i] == b[i - 1]) b[i] ^= 1;
  }
  return b;
}

// The packing scans words and compares them whole: every input must still
// give the bytes the byte-by-byte scan gave, which every saved file holds.
TEST_F(RunPacking, PacksAsTheByteByByteScanDid) {
  struct Case {
    std::string what;
    Bytes data;
  };
  std::vector<Case> cases = {
      {"empty", {}},
      {"one byte", {7}},
      {"all zero", Repeat(0, 64000)},
      {"all 255, a table of places off the map", Repeat(255, 608000)},
      {"alternating", Alternating(1000)},
      {"alternating 127, 128, 129", Cat({Alternating(127), Alternating(128), Alternating(129)})},
      {"long literals", Noise(20000, 3)},
      {"runs of two only", Cat({Repeat(1, 2), Repeat(2, 2), Repeat(3, 2), Repeat(4, 2), Repeat(5, 2)})},
      {"run of three at the end", Cat({Noise(50, 4), Repeat(9, 3)})},
      {"run of two at the end", Cat({Noise(50, 5), Repeat(9, 2)})},
      {"run at the end of 127 literals", Cat({Noise(124, 6), Repeat(9, 3)})},
      {"run one byte past 127 literals", Cat({Noise(125, 7), Repeat(9, 3)})},
      {"run straddling the 127th byte", Cat({Noise(123, 8), Repeat(9, 10)})},
      {"runs longer than a piece", Cat({Repeat(4, 300), Noise(3, 9), Repeat(5, 254), Repeat(6, 255)})},
      {"runs end on a word boundary", Cat({Repeat(1, 8), Repeat(2, 16), Repeat(3, 9), Noise(7, 10), Repeat(4, 3)})},
  };
  // Runs of every length from 1 to 130 between literals of every length
  // from 0 to 20.
  for (int run = 1; run <= 130; ++run)
    for (int lead = 0; lead <= 20; lead += 4)
      cases.push_back({"run " + std::to_string(run) + " after " + std::to_string(lead) + " literals",
                       Cat({Noise(static_cast<size_t>(lead), run * 31u + lead), Repeat(200, run), Noise(5, run)})});
  // Short pieces of few values, where runs of one, two and three mix.
  for (uint32_t seed = 0; seed < 300; ++seed) {
    Bytes b(1 + seed % 173);
    uint32_t x = seed + 1;
    for (uint8_t& v : b) {
      x = x * 1103515245u + 12345u;
      v = static_cast<uint8_t>((x >> 28) % 3);
    }
    cases.push_back({"few values, seed " + std::to_string(seed), b});
  }
  // Packed longer than the scratch block: both give up and store raw.
  cases.push_back({"past the scratch block", Cat({Repeat(0, 1000), Noise(kPackBufferSize, 11)})});
  for (const Case& c : cases) {
    // Each input alone, and behind one run piece of another byte, which
    // saves enough for a short input's pieces to be stored packed.
    const uint8_t other = c.data.empty() ? 0 : static_cast<uint8_t>(c.data[0] ^ 0x55);
    for (const Bytes& data : {c.data, Cat({Repeat(other, 127), c.data})}) {
      SCOPED_TRACE(c.what + (data.size() > c.data.size() ? ", behind a run" : ""));
      uint8_t flag = 9, expectedFlag = 9;
      const Bytes expected = PackRunsByteByByte(data, &expectedFlag);
      const Bytes packed = Pack(data, &flag);
      ASSERT_EQ(flag, expectedFlag);
      ASSERT_EQ(packed, expected);
      if (flag) {
        ASSERT_EQ(Unpack(packed, data.size()), data);
      }
    }
  }
}

TEST_F(RunPacking, UnpackingStaysInsideTargetAndInput) {
  // Cut at the target's size.
  EXPECT_EQ(Unpack(Cat({RunOf(5, 100)}), 10), Repeat(5, 10));
  EXPECT_EQ(Unpack(Cat({Literal(Text("abcdef")), RunOf(1, 9)}), 4), Text("abcd"));
  // A piece whose bytes are missing ends the unpacking unused.
  bool whole = true;
  EXPECT_EQ(Unpack(Cat({Literal(Text("ab")), {10, 'x', 'y'}}), 100, &whole), Text("ab"));
  EXPECT_FALSE(whole);
  EXPECT_EQ(Unpack(Cat({RunOf(3, 4), {200}}), 100, &whole), Repeat(3, 4));
  EXPECT_FALSE(whole);
  EXPECT_EQ(Unpack(Cat({RunOf(3, 4), Literal(Text("k"))}), 100, &whole), Cat({Repeat(3, 4), Text("k")}));
  EXPECT_TRUE(whole);
  // Runs of one byte one after another are filled as one stretch, cut at
  // the target's size or before a piece whose bytes are missing.
  EXPECT_EQ(Unpack(Cat({RunOf(4, 127), RunOf(4, 127), RunOf(4, 50), RunOf(4, 3)}), 280, &whole), Repeat(4, 280));
  EXPECT_TRUE(whole);
  EXPECT_EQ(Unpack(Cat({RunOf(4, 127), RunOf(4, 10), {200}}), 1000, &whole), Repeat(4, 137));
  EXPECT_FALSE(whole);
  EXPECT_EQ(Unpack(Cat({RunOf(4, 127), RunOf(4, 0), RunOf(4, 2), RunOf(5, 3), RunOf(4, 1)}), 1000, &whole),
            Cat({Repeat(4, 129), Repeat(5, 3), Repeat(4, 1)}));
  EXPECT_TRUE(whole);
}

TEST_F(RunPacking, WithoutThePoolBlocksAreStoredRaw) {
  PoolRelease();
  uint8_t flag = 1;
  const Bytes zeros = Repeat(0, 500);
  EXPECT_EQ(Pack(zeros, &flag), zeros);
  EXPECT_EQ(flag, 0);
}

}  // namespace
