// libjpeg behind the picture reader and writer. The library reports errors
// through a callback that must not return; ours jumps back to the call that
// set the jump point, which then cleans up and fails. Only plain data lives
// in the frames that set a jump point, so the jump skips no destructor.
#include "platform/jpeg_image.h"

#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>

// jpeglib.h leans on stdio's FILE and size_t being declared first.
#include <jpeglib.h>

#include "platform/gamepath.h"

namespace {

struct ErrorManager {
  jpeg_error_mgr base;  // first, so the library's pointer is ours
  std::jmp_buf jump;
};

[[noreturn]] void FailJump(j_common_ptr cinfo) {
  ErrorManager* err = reinterpret_cast<ErrorManager*>(cinfo->err);
  std::longjmp(err->jump, 1);
}

// Warnings (level -1) mean the data is damaged: a stream cut short is padded
// with grey by the library, extraneous bytes are skipped. A picture like that
// is refused rather than shown half made up. Trace messages are dropped.
void OnMessage(j_common_ptr cinfo, int level) {
  if (level < 0) FailJump(cinfo);
}

void Silent(j_common_ptr) {}

void SetUpErrors(ErrorManager* err) {
  jpeg_std_error(&err->base);
  err->base.error_exit = FailJump;
  err->base.emit_message = OnMessage;
  err->base.output_message = Silent;
}

// A progressive stream may hold any number of scans, each of them a pass over
// the whole picture; a crafted file with many thousands of tiny scans would
// keep the decoder busy for minutes. Real pictures use about ten.
constexpr int kMaxScans = 200;

void WatchScans(j_common_ptr cinfo) {
  if (!cinfo->is_decompressor) return;
  const j_decompress_ptr d = reinterpret_cast<j_decompress_ptr>(cinfo);
  if (d->input_scan_number > kMaxScans) FailJump(cinfo);
}

bool SizeAccepted(long width, long height) {
  return width > 0 && height > 0 && width <= kMaxJpegSide && height <= kMaxJpegSide &&
         int64_t{width} * height <= kMaxJpegPixels;
}

// The decoding proper, between the jump point and the clean-up; on a failure
// the caller empties the image again.
bool DecodeInto(jpeg_decompress_struct* cinfo, jpeg_progress_mgr* progress, const uint8_t* data, size_t size,
                RgbImage* image) {
  jpeg_create_decompress(cinfo);  // clears every field but the error manager
  progress->progress_monitor = WatchScans;
  cinfo->progress = progress;
  jpeg_mem_src(cinfo, data, static_cast<unsigned long>(size));
  jpeg_read_header(cinfo, TRUE);
  // Before the library sizes its buffers by the picture.
  if (!SizeAccepted(static_cast<long>(cinfo->image_width), static_cast<long>(cinfo->image_height))) return false;
  // CMYK and YCCK have no conversion to RGB in the library; it refuses them.
  cinfo->out_color_space = JCS_RGB;
  jpeg_start_decompress(cinfo);
  if (cinfo->output_components != 3) return false;
  const int w = static_cast<int>(cinfo->output_width);
  const int h = static_cast<int>(cinfo->output_height);  // no scaling: the sizes checked above
  // One row at a time through a buffer from the library's own pool, which it
  // frees however the decoding ends.
  JSAMPARRAY row = (*cinfo->mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(cinfo), JPOOL_IMAGE,
                                               static_cast<JDIMENSION>(w) * 3, 1);
  image->pixels.resize(static_cast<size_t>(w) * h);
  while (cinfo->output_scanline < cinfo->output_height) {
    const int y = static_cast<int>(cinfo->output_scanline);
    if (jpeg_read_scanlines(cinfo, row, 1) != 1) return false;
    uint32_t* out = image->pixels.data() + static_cast<size_t>(y) * w;
    const JSAMPLE* in = row[0];
    for (int x = 0; x < w; ++x, in += 3)
      out[x] = 0xFF000000u | (uint32_t{in[0]} << 16) | (uint32_t{in[1]} << 8) | in[2];
  }
  jpeg_finish_decompress(cinfo);
  image->width = w;
  image->height = h;
  return true;
}

// The compressed bytes go to a vector that grows as the library fills it.
struct VectorDestination {
  jpeg_destination_mgr base;  // first, so the library's pointer is ours
  std::vector<uint8_t>* out;
};

constexpr size_t kOutputChunk = 64 * 1024;

void StartOutput(j_compress_ptr cinfo) {
  VectorDestination* d = reinterpret_cast<VectorDestination*>(cinfo->dest);
  d->out->resize(kOutputChunk);
  d->base.next_output_byte = d->out->data();
  d->base.free_in_buffer = d->out->size();
}

boolean GrowOutput(j_compress_ptr cinfo) {
  // Called with the whole buffer full, whatever free_in_buffer says.
  VectorDestination* d = reinterpret_cast<VectorDestination*>(cinfo->dest);
  const size_t used = d->out->size();
  d->out->resize(used + kOutputChunk);
  d->base.next_output_byte = d->out->data() + used;
  d->base.free_in_buffer = kOutputChunk;
  return TRUE;
}

void EndOutput(j_compress_ptr cinfo) {
  VectorDestination* d = reinterpret_cast<VectorDestination*>(cinfo->dest);
  d->out->resize(d->out->size() - d->base.free_in_buffer);
}

bool EncodeInto(jpeg_compress_struct* cinfo, VectorDestination* dest, const uint32_t* pixels, int width,
                int height, int quality, JSAMPLE* row) {
  jpeg_create_compress(cinfo);
  dest->base.init_destination = StartOutput;
  dest->base.empty_output_buffer = GrowOutput;
  dest->base.term_destination = EndOutput;
  cinfo->dest = &dest->base;
  cinfo->image_width = static_cast<JDIMENSION>(width);
  cinfo->image_height = static_cast<JDIMENSION>(height);
  cinfo->input_components = 3;
  cinfo->in_color_space = JCS_RGB;
  jpeg_set_defaults(cinfo);
  jpeg_set_quality(cinfo, quality, TRUE);
  jpeg_start_compress(cinfo, TRUE);
  while (cinfo->next_scanline < cinfo->image_height) {
    const uint32_t* in = pixels + static_cast<size_t>(cinfo->next_scanline) * width;
    for (int x = 0; x < width; ++x) {
      row[x * 3] = static_cast<JSAMPLE>((in[x] >> 16) & 0xFF);
      row[x * 3 + 1] = static_cast<JSAMPLE>((in[x] >> 8) & 0xFF);
      row[x * 3 + 2] = static_cast<JSAMPLE>(in[x] & 0xFF);
    }
    JSAMPROW rows[1] = {row};
    jpeg_write_scanlines(cinfo, rows, 1);
  }
  jpeg_finish_compress(cinfo);
  return true;
}

}  // namespace

bool DecodeJpeg(const uint8_t* data, size_t size, RgbImage* image) {
  *image = RgbImage{};
  if (!data || size == 0 || size > kMaxJpegFileBytes) return false;
  jpeg_decompress_struct cinfo;
  ErrorManager err;
  jpeg_progress_mgr progress;
  std::memset(&cinfo, 0, sizeof cinfo);
  std::memset(&progress, 0, sizeof progress);
  SetUpErrors(&err);
  cinfo.err = &err.base;
  volatile bool ok = false;
  if (setjmp(err.jump) == 0) ok = DecodeInto(&cinfo, &progress, data, size, image);
  jpeg_destroy_decompress(&cinfo);
  if (!ok) *image = RgbImage{};
  return ok;
}

bool LoadJpegFile(std::string_view gamePath, RgbImage* image) {
  *image = RgbImage{};
  std::vector<uint8_t> bytes;
  if (!ReadGameFileBytes(gamePath, &bytes, kMaxJpegFileBytes + 1)) return false;
  return DecodeJpeg(bytes.data(), bytes.size(), image);
}

bool EncodeJpeg(const uint32_t* pixels, int width, int height, int quality, std::vector<uint8_t>* out) {
  out->clear();
  if (!pixels || !SizeAccepted(width, height)) return false;
  if (quality < 1) quality = 1;
  if (quality > 100) quality = 100;
  std::vector<JSAMPLE> row(static_cast<size_t>(width) * 3);
  jpeg_compress_struct cinfo;
  ErrorManager err;
  VectorDestination dest;
  std::memset(&cinfo, 0, sizeof cinfo);
  std::memset(&dest, 0, sizeof dest);
  dest.out = out;
  SetUpErrors(&err);
  cinfo.err = &err.base;
  volatile bool ok = false;
  if (setjmp(err.jump) == 0) ok = EncodeInto(&cinfo, &dest, pixels, width, height, quality, row.data());
  jpeg_destroy_compress(&cinfo);
  if (!ok) out->clear();
  return ok;
}

bool SaveJpegFile(const std::string& path, const uint32_t* pixels, int width, int height, int quality) {
  std::vector<uint8_t> bytes;
  if (!EncodeJpeg(pixels, width, height, quality, &bytes)) return false;
  {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    out.flush();
    if (out) return true;
  }
  std::error_code ec;
  std::filesystem::remove(path, ec);
  return false;
}
