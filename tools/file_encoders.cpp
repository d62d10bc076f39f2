/*
 * Turns pixel rows and sound samples into complete files held in memory, leaving the writing to
 * the caller. JPEG goes through libjpeg, while TGA, WAV and PNG are assembled byte by byte with
 * the small Put helpers. The picture encoders return an empty vector when the buffer size does not
 * match the dimensions. PNG data is wrapped twice: ZlibStored adds an Adler-32 over the raw rows,
 * and PutPngChunk a CRC-32 over the chunk.
 */
#include "file_encoders.h"

#include <algorithm>
#include <cmath>
#include <cstdio>  // jpeglib.h needs FILE and size_t first
#include <cstdlib>

#include <jpeglib.h>

namespace {

void Put16(std::vector<uint8_t>& out, uint32_t value) {
  out.push_back(uint8_t(value & 0xFF));
  out.push_back(uint8_t((value >> 8) & 0xFF));
}

void Put32(std::vector<uint8_t>& out, uint32_t value) {
  Put16(out, value & 0xFFFF);
  Put16(out, value >> 16);
}

void PutTag(std::vector<uint8_t>& out, const char* tag) {
  for (int i = 0; i < 4; ++i) out.push_back(uint8_t(tag[i]));
}

void PutBigEndian32(std::vector<uint8_t>& out, uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(uint8_t((value >> shift) & 0xFF));
}

uint32_t Crc32(const uint8_t* data, size_t length) {
  uint32_t crc = 0xFFFFFFFFu;
  for (size_t i = 0; i < length; ++i) {
    crc ^= data[i];
    // Subtracting the low bit from zero gives a mask of all ones or all zeros, so the polynomial
    // is applied only when the bit shifted out is 1.
    for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  return crc ^ 0xFFFFFFFFu;
}

uint32_t Adler32(const std::vector<uint8_t>& data) {
  constexpr uint32_t kModulus = 65521;
  uint32_t a = 1, b = 0;
  for (uint8_t byte : data) {
    // Reducing at every byte keeps both sums below 65521, so neither can overflow and each fits
    // its 16 bits of the result.
    a = (a + byte) % kModulus;
    b = (b + a) % kModulus;
  }
  return (b << 16) | a;
}

// One PNG chunk: length, type, data and the CRC over type and data.
void PutPngChunk(std::vector<uint8_t>& out, const char* type, const std::vector<uint8_t>& data) {
  PutBigEndian32(out, uint32_t(data.size()));
  // Marks the start of the type, because the CRC leaves out the length field before it.
  size_t start = out.size();
  PutTag(out, type);
  out.insert(out.end(), data.begin(), data.end());
  PutBigEndian32(out, Crc32(&out[start], out.size() - start));
}

// A zlib stream of `raw` in stored (uncompressed) deflate blocks.
std::vector<uint8_t> ZlibStored(const std::vector<uint8_t>& raw) {
  constexpr size_t kMaxStoredBlock = 65535;
  std::vector<uint8_t> out = {0x78, 0x01};
  size_t offset = 0;
  // The body runs once even for empty input, since the stream needs a final block. 70000 bytes
  // give a block of 65535 marked 0 and one of 4465 marked 1.
  do {
    size_t length = std::min(kMaxStoredBlock, raw.size() - offset);
    bool last = offset + length == raw.size();
    out.push_back(last ? 1 : 0);
    Put16(out, uint32_t(length));
    // The format repeats the length with its bits flipped as a check: 4465 is 0x1171 and is
    // followed by 0xEE8E.
    Put16(out, uint32_t(~length & 0xFFFF));
    out.insert(out.end(), raw.begin() + long(offset), raw.begin() + long(offset + length));
    offset += length;
  } while (offset < raw.size());
  PutBigEndian32(out, Adler32(raw));
  return out;
}

}  // namespace

std::vector<uint8_t> EncodeJpeg(int width, int height, const std::vector<uint8_t>& rgb, int quality, bool fullColour) {
  if (width <= 0 || height <= 0 || rgb.size() != size_t(width) * size_t(height) * 3) return {};
  jpeg_compress_struct info;
  jpeg_error_mgr errors;
  info.err = jpeg_std_error(&errors);  // errors here are programming faults: libjpeg exits
  jpeg_create_compress(&info);
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  // libjpeg allocates the output itself, and buffer and size are final only after
  // jpeg_finish_compress. The memory stays the caller's, hence the free once the bytes are copied.
  jpeg_mem_dest(&info, &buffer, &size);
  info.image_width = JDIMENSION(width);
  info.image_height = JDIMENSION(height);
  info.input_components = 3;
  info.in_color_space = JCS_RGB;
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, quality, TRUE);
  if (fullColour) {
    // The defaults sample luminance 2 x 2 against 1 x 1 for chroma; making them equal stops the
    // chroma being reduced. This has to follow jpeg_set_defaults, which would reset it.
    info.comp_info[0].h_samp_factor = 1;
    info.comp_info[0].v_samp_factor = 1;
  }
  info.dct_method = JDCT_ISLOW;  // exact integer transform: the same bytes on every machine
  jpeg_start_compress(&info, TRUE);
  while (info.next_scanline < info.image_height) {
    JSAMPROW row = const_cast<JSAMPROW>(&rgb[size_t(info.next_scanline) * size_t(width) * 3]);
    jpeg_write_scanlines(&info, &row, 1);
  }
  jpeg_finish_compress(&info);
  std::vector<uint8_t> bytes(buffer, buffer + size);
  jpeg_destroy_compress(&info);
  std::free(buffer);
  return bytes;
}

std::vector<uint8_t> EncodeTga32(int width, int height, const std::vector<uint8_t>& rgba) {
  if (width <= 0 || height <= 0 || width > 65535 || height > 65535 ||
      rgba.size() != size_t(width) * size_t(height) * 4)
    return {};
  std::vector<uint8_t> out(12, 0);
  out[2] = 2;  // uncompressed true colour
  Put16(out, uint32_t(width));
  Put16(out, uint32_t(height));
  out.push_back(32);
  out.push_back(0x08);  // eight alpha bits, bottom row first
  // Rows are walked backwards to match the bottom-first order in the descriptor, and each pixel is
  // stored as blue, green, red, alpha.
  for (int y = height - 1; y >= 0; --y) {
    for (int x = 0; x < width; ++x) {
      const uint8_t* p = &rgba[(size_t(y) * size_t(width) + size_t(x)) * 4];
      out.insert(out.end(), {p[2], p[1], p[0], p[3]});
    }
  }
  return out;
}

std::vector<uint8_t> EncodeWav16(const std::vector<float>& samples, int sampleRate) {
  const uint32_t dataBytes = uint32_t(samples.size() * 2);
  std::vector<uint8_t> out;
  PutTag(out, "RIFF");
  // This size counts what follows it: 36 more header bytes and the data, so 100 samples give 236
  // in a file of 244 bytes.
  Put32(out, 36 + dataBytes);
  PutTag(out, "WAVE");
  PutTag(out, "fmt ");
  Put32(out, 16);
  Put16(out, 1);  // PCM
  Put16(out, 1);  // mono
  Put32(out, uint32_t(sampleRate));
  Put32(out, uint32_t(sampleRate) * 2);
  Put16(out, 2);
  Put16(out, 16);
  PutTag(out, "data");
  Put32(out, dataBytes);
  for (float sample : samples) {
    // Clamping first keeps the value inside 16 bits. A sample of -0.5 becomes -16383.5, rounds
    // away from zero to -16384 and is stored as 0xC000, low byte first.
    long value = std::lround(std::clamp(sample, -1.0f, 1.0f) * 32767.0f);
    Put16(out, uint32_t(uint16_t(int16_t(value))));
  }
  return out;
}

std::vector<uint8_t> EncodePngRgba(int width, int height, const std::vector<uint8_t>& rgba) {
  if (width <= 0 || height <= 0 || width > 65535 || height > 65535 ||
      rgba.size() != size_t(width) * size_t(height) * 4)
    return {};
  std::vector<uint8_t> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  std::vector<uint8_t> header;
  PutBigEndian32(header, uint32_t(width));
  PutBigEndian32(header, uint32_t(height));
  header.insert(header.end(), {8, 6, 0, 0, 0});  // 8 bits, RGBA, deflate, filters, no interlace
  PutPngChunk(out, "IHDR", header);
  // Each row starts with filter type 0 (none).
  const size_t rowBytes = size_t(width) * 4;
  std::vector<uint8_t> raw;
  raw.reserve((rowBytes + 1) * size_t(height));
  for (int y = 0; y < height; ++y) {
    raw.push_back(0);
    raw.insert(raw.end(), rgba.begin() + long(size_t(y) * rowBytes), rgba.begin() + long(size_t(y + 1) * rowBytes));
  }
  PutPngChunk(out, "IDAT", ZlibStored(raw));
  PutPngChunk(out, "IEND", {});
  return out;
}
