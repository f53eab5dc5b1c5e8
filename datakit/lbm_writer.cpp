/*
 * Builds the whole picture in one growing byte vector: the helpers append big-endian numbers and
 * four-letter tags, and EncodePbm lays down header, colour map and pixels in that order. The outer
 * length is known only at the end, so it is written as zero and filled in last.
 */
#include "datakit/lbm_writer.h"

#include <cstring>

namespace {
void Be32(std::vector<uint8_t>& out, uint32_t v) {
  for (int s = 24; s >= 0; s -= 8) out.push_back(static_cast<uint8_t>(v >> s));
}
void Be16(std::vector<uint8_t>& out, uint16_t v) {
  out.push_back(static_cast<uint8_t>(v >> 8));
  out.push_back(static_cast<uint8_t>(v));
}
void Tag(std::vector<uint8_t>& out, const char* tag) { out.insert(out.end(), tag, tag + 4); }
}  // namespace

std::vector<uint8_t> EncodePbm(int width, int height, const uint8_t* pixels, const uint8_t palette[768]) {
  std::vector<uint8_t> out;
  Tag(out, "FORM");
  Be32(out, 0);  // patched below
  Tag(out, "PBM ");
  Tag(out, "BMHD");
  Be32(out, 20);
  Be16(out, static_cast<uint16_t>(width));
  Be16(out, static_cast<uint16_t>(height));
  Be16(out, 0);
  Be16(out, 0);
  out.push_back(8);  // planes
  out.push_back(0);  // masking
  out.push_back(0);  // compression
  out.push_back(0);  // pad
  Be16(out, 0);      // transparent colour
  out.push_back(1);  // aspect
  out.push_back(1);
  Be16(out, static_cast<uint16_t>(width));
  Be16(out, static_cast<uint16_t>(height));
  Tag(out, "CMAP");
  Be32(out, 768);
  out.insert(out.end(), palette, palette + 768);
  Tag(out, "BODY");
  uint32_t body = static_cast<uint32_t>(width) * static_cast<uint32_t>(height);
  Be32(out, body);
  out.insert(out.end(), pixels, pixels + body);
  // IFF chunks start on even offsets, so an odd body gets a pad byte that its own length does not
  // count.
  if (body & 1) out.push_back(0);
  // The tag and the length field itself are left out: a 2 by 2 picture makes 828 bytes and stores
  // 820.
  uint32_t form = static_cast<uint32_t>(out.size() - 8);
  for (int i = 0; i < 4; ++i) out[4 + i] = static_cast<uint8_t>(form >> (24 - 8 * i));
  return out;
}
