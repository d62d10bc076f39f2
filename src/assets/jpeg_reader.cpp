#include "assets/jpeg_reader.h"

#include <csetjmp>
#include <cstdio>
#include <new>
#include <vector>

#include <jpeglib.h>

#include "assets/file_bytes.h"

namespace {

// Progressive files can carry endless scans that each redo the whole picture; real
// encoders write at most a few dozen.
constexpr int kMaxScans = 500;
// A file this damaged is not worth decoding to the end.
constexpr int kMaxWarnings = 1000;

struct ErrorManager {
  jpeg_error_mgr base;
  jmp_buf escape;
  int warnings = 0;
};

// The library's default handler ends the process; ours unwinds to the decode call.
[[noreturn]] void ExitToDecoder(j_common_ptr info) {
  std::longjmp(reinterpret_cast<ErrorManager*>(info->err)->escape, 1);
}

// Warnings (corrupt data the library can step over) stay quiet, up to a point.
void CountWarning(j_common_ptr info, int level) {
  ErrorManager* errors = reinterpret_cast<ErrorManager*>(info->err);
  if (level < 0 && ++errors->warnings > kMaxWarnings) ExitToDecoder(info);
}

void LimitScans(j_common_ptr info) {
  j_decompress_ptr decompress = reinterpret_cast<j_decompress_ptr>(info);
  if (decompress->input_scan_number > kMaxScans) ExitToDecoder(info);
}

size_t PaddedRowBytes(JDIMENSION width) { return (size_t{width} * 3 + 3) / 4 * 4; }

// Everything that setjmp must not see change lives outside the function that calls it.
struct Decoder {
  jpeg_decompress_struct info;
  ErrorManager errors;
  jpeg_progress_mgr progress;
  std::vector<uint8_t> pixels;
};

bool AcceptedChannels(const jpeg_decompress_struct& info) {
  if (info.num_components == 1) return true;
  return info.num_components == 3 &&
         (info.jpeg_color_space == JCS_YCbCr || info.jpeg_color_space == JCS_RGB);
}

// Runs the whole decode; returns false when libjpeg reported an error.
bool RunDecoder(Decoder* d, const uint8_t* data, size_t size, const PictureLimits& limits,
                RgbImage* image) {
  if (setjmp(d->errors.escape)) return false;
  jpeg_create_decompress(&d->info);
  d->info.progress = &d->progress;
  jpeg_mem_src(&d->info, data, static_cast<unsigned long>(size));
  if (jpeg_read_header(&d->info, TRUE) != JPEG_HEADER_OK) return false;
  if (!AcceptedChannels(d->info)) return false;
  JDIMENSION width = d->info.image_width, height = d->info.image_height;
  if (!limits.Allow(width, height)) return false;
  if (uint64_t{width} * height > uint64_t{size} * kMaxJpegPixelsPerFileByte) return false;
  d->info.out_color_space = JCS_RGB;  // greyscale comes out with three equal channels
  size_t rowBytes = PaddedRowBytes(width);
  d->pixels.assign(rowBytes * height, 0);
  jpeg_start_decompress(&d->info);
  if (d->info.output_components != 3) return false;
  // The library delivers the top row first; each row goes straight to its place from the
  // bottom so the picture ends up bottom row first.
  while (d->info.output_scanline < height) {
    JSAMPROW row = d->pixels.data() + (height - 1 - d->info.output_scanline) * rowBytes;
    jpeg_read_scanlines(&d->info, &row, 1);
  }
  jpeg_finish_decompress(&d->info);
  image->width = static_cast<int>(width);
  image->height = static_cast<int>(height);
  image->rowBytes = static_cast<int>(rowBytes);
  image->topRowFirst = false;
  image->pixels.swap(d->pixels);
  return true;
}

}  // namespace

bool DecodeJpeg(const uint8_t* data, size_t size, RgbImage* image, const PictureLimits& limits) {
  *image = RgbImage();
  if (!data || size == 0) return false;
  Decoder* decoder;
  try {
    decoder = new Decoder();
  } catch (const std::bad_alloc&) {
    return false;
  }
  decoder->info.err = jpeg_std_error(&decoder->errors.base);
  decoder->errors.base.error_exit = ExitToDecoder;
  decoder->errors.base.emit_message = CountWarning;
  decoder->progress.progress_monitor = LimitScans;
  bool ok = false;
  try {
    ok = RunDecoder(decoder, data, size, limits, image);
  } catch (const std::bad_alloc&) {
    ok = false;
  }
  jpeg_destroy_decompress(&decoder->info);
  delete decoder;
  if (!ok) *image = RgbImage();
  return ok;
}

bool ReadJpegFile(const char* path, RgbImage* image, const PictureLimits& limits) {
  *image = RgbImage();
  std::vector<uint8_t> bytes;
  if (ReadFileBytes(path, &bytes, kMaxPictureFileBytes) != FileReadResult::Ok) return false;
  return DecodeJpeg(bytes.data(), bytes.size(), image, limits);
}
