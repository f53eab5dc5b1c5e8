#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "saves/run_packing.h"
#include "shell/pool.h"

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
}

TEST_F(RunPacking, WithoutThePoolBlocksAreStoredRaw) {
  PoolRelease();
  uint8_t flag = 1;
  const Bytes zeros = Repeat(0, 500);
  EXPECT_EQ(Pack(zeros, &flag), zeros);
  EXPECT_EQ(flag, 0);
}

}  // namespace
