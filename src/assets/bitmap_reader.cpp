#include "assets/bitmap_reader.h"

#include <algorithm>
#include <cstdio>
#include <new>
#include <vector>

#include "assets/byte_reader.h"
#include "assets/file_bytes.h"
#include "platform/platform.h"

namespace {

constexpr uint32_t kBiRgb = 0;
constexpr uint32_t kBiRle8 = 1;
constexpr uint32_t kBiRle4 = 2;
constexpr uint32_t kBiBitfields = 3;
constexpr uint32_t kBiAlphaBitfields = 6;
constexpr size_t kFileHeaderSize = 14;
// A run covers at most 255 pixels in two bytes; line ends, deltas and an early end of the
// bitmap skip more, but a picture that the data mostly skips is no picture. A header that
// claims far more pixels than its run-length data could describe is refused before the
// pixels are allocated, as JPEG files are.
constexpr uint64_t kMaxRunLengthPixelsPerByte = 4096;

// One colour channel of a bit-field pixel: where it sits and how wide it is.
struct Channel {
  uint32_t mask = 0;
  int shift = 0;
  uint32_t maxValue = 0;  // mask >> shift
};

Channel MakeChannel(uint32_t mask) {
  Channel channel;
  channel.mask = mask;
  if (mask == 0) return channel;
  while (!(mask & 1u)) {
    mask >>= 1;
    ++channel.shift;
  }
  channel.maxValue = mask;
  return channel;
}

uint8_t ChannelValue(const Channel& channel, uint32_t pixel) {
  if (channel.maxValue == 0) return 0;
  uint64_t value = (pixel & channel.mask) >> channel.shift;
  return static_cast<uint8_t>((value * 255 + channel.maxValue / 2) / channel.maxValue);
}

struct BitmapHeader {
  int width = 0;
  int height = 0;  // always positive; topDown says which row comes first
  bool topDown = false;
  int bitsPerPixel = 0;
  uint32_t compression = kBiRgb;
  uint32_t colourCount = 0;  // palette entries stored in the file
  bool coreHeader = false;   // 12-byte header: palette entries of 3 bytes
  Channel red, green, blue;
  uint8_t palette[256][3] = {};  // red, green, blue
};

bool KnownInfoHeaderSize(uint32_t size) {
  return size == 12 || size == 40 || size == 52 || size == 56 || size == 64 || size == 108 ||
         size == 124;
}

bool ValidDepth(const BitmapHeader& header) {
  switch (header.compression) {
    case kBiRgb:
      return header.bitsPerPixel == 1 || header.bitsPerPixel == 4 || header.bitsPerPixel == 8 ||
             header.bitsPerPixel == 16 || header.bitsPerPixel == 24 || header.bitsPerPixel == 32;
    case kBiRle8:
      return header.bitsPerPixel == 8;
    case kBiRle4:
      return header.bitsPerPixel == 4;
    case kBiBitfields:
    case kBiAlphaBitfields:
      return header.bitsPerPixel == 16 || header.bitsPerPixel == 32;
    default:
      return false;
  }
}

void SetDefaultMasks(BitmapHeader* header) {
  if (header->bitsPerPixel == 16) {
    header->red = MakeChannel(0x7C00);
    header->green = MakeChannel(0x03E0);
    header->blue = MakeChannel(0x001F);
  } else {
    header->red = MakeChannel(0x00FF0000);
    header->green = MakeChannel(0x0000FF00);
    header->blue = MakeChannel(0x000000FF);
  }
}

// Reads the colour masks of a bit-field picture. They sit inside the larger headers, or
// right after the 40-byte one; some writers leave them out there, which the pixel offset
// shows, and the default masks apply. Leaves the reader after the masks.
void ReadMasks(ByteReader* reader, size_t start, uint32_t size, size_t pixelOffset,
               BitmapHeader* header) {
  bool masksAfterHeader = size == 40 || size == 64;
  size_t maskBytes = header->compression == kBiAlphaBitfields ? 16 : 12;
  if (masksAfterHeader && pixelOffset != 0 && pixelOffset < start + size + maskBytes) return;
  reader->pos = start + (masksAfterHeader ? size : 40);
  uint32_t red = reader->U32(), green = reader->U32(), blue = reader->U32();
  header->red = MakeChannel(red);
  header->green = MakeChannel(green);
  header->blue = MakeChannel(blue);
  reader->pos = start + size + (masksAfterHeader ? maskBytes : 0);
}

// Reads the info header at the reader's position, then any masks and the palette that
// follow it. Leaves the reader just past the palette. `pixelOffset` is the file header's
// pixel offset, 0 when there is none.
BitmapError ReadInfoHeader(ByteReader* reader, size_t pixelOffset, const PictureLimits& limits,
                           BitmapHeader* header) {
  size_t start = reader->pos;
  uint32_t size = reader->U32();
  if (reader->failed || !KnownInfoHeaderSize(size) || !reader->Has(size - 4))
    return BitmapError::UnknownFormat;
  int64_t height;
  if (size == 12) {
    header->coreHeader = true;
    header->width = reader->U16();
    height = reader->U16();
    reader->U16();  // planes
    header->bitsPerPixel = reader->U16();
  } else {
    int64_t width = reader->I32();
    height = reader->I32();
    reader->U16();  // planes
    header->bitsPerPixel = reader->U16();
    header->compression = reader->U32();
    reader->Skip(12);  // image size, resolution
    header->colourCount = reader->U32();
    reader->U32();  // important colours
    if (width <= 0) return BitmapError::UnknownFormat;
    header->width = static_cast<int>(width);
  }
  if (height < 0) {
    header->topDown = true;
    height = -height;
  }
  if (header->width <= 0 || height == 0) return BitmapError::UnknownFormat;
  if (!limits.Allow(uint64_t(header->width), uint64_t(height))) return BitmapError::OutOfMemory;
  header->height = static_cast<int>(height);
  if (!ValidDepth(*header)) return BitmapError::UnknownFormat;
  // Run-length data is always stored bottom-up.
  if (header->topDown && (header->compression == kBiRle8 || header->compression == kBiRle4))
    return BitmapError::UnknownFormat;

  SetDefaultMasks(header);
  reader->pos = start + size;
  bool bitfields = header->compression == kBiBitfields || header->compression == kBiAlphaBitfields;
  if (bitfields) ReadMasks(reader, start, size, pixelOffset, header);
  if (reader->failed) return BitmapError::UnknownFormat;

  if (header->bitsPerPixel <= 8) {
    uint32_t maxColours = 1u << header->bitsPerPixel;
    uint32_t count = header->colourCount == 0 || header->colourCount > maxColours
                         ? maxColours : header->colourCount;
    size_t entrySize = header->coreHeader ? 3 : 4;
    for (uint32_t i = 0; i < count && reader->Has(entrySize); ++i) {
      uint8_t entry[4] = {};
      reader->Bytes(entry, entrySize);
      header->palette[i][0] = entry[2];
      header->palette[i][1] = entry[1];
      header->palette[i][2] = entry[0];
    }
  } else if (header->colourCount != 0 && header->colourCount <= 256) {
    // An optional palette that true-colour pictures may carry; it is not used.
    reader->Skip(std::min<size_t>(reader->Remaining(), header->colourCount * 4u));
  }
  return BitmapError::None;
}

size_t RowStride(const BitmapHeader& header) {
  return (static_cast<size_t>(header.width) * header.bitsPerPixel + 31) / 32 * 4;
}

void PutIndex(const BitmapHeader& header, uint32_t index, uint8_t* out) {
  const uint8_t* colour = header.palette[index & 0xFF];
  out[0] = colour[0];
  out[1] = colour[1];
  out[2] = colour[2];
}

void DecodeUncompressedRow(const BitmapHeader& header, const uint8_t* in, uint8_t* out) {
  int bits = header.bitsPerPixel;
  for (int x = 0; x < header.width; ++x, out += 3) {
    if (bits <= 8) {
      size_t bit = static_cast<size_t>(x) * bits;
      int shift = 8 - bits - static_cast<int>(bit % 8);
      PutIndex(header, (in[bit / 8] >> shift) & ((1u << bits) - 1), out);
      continue;
    }
    const uint8_t* p = in + static_cast<size_t>(x) * (bits / 8);
    if (bits == 24) {
      out[0] = p[2];
      out[1] = p[1];
      out[2] = p[0];
      continue;
    }
    uint32_t pixel = bits == 16 ? uint32_t{p[0]} | uint32_t{p[1]} << 8
                                : uint32_t{p[0]} | uint32_t{p[1]} << 8 | uint32_t{p[2]} << 16 |
                                      uint32_t{p[3]} << 24;
    out[0] = ChannelValue(header.red, pixel);
    out[1] = ChannelValue(header.green, pixel);
    out[2] = ChannelValue(header.blue, pixel);
  }
}

// Whether the file holds every uncompressed row; the last row may lack its padding.
bool UncompressedRowsPresent(const BitmapHeader& header, const ByteReader& reader) {
  size_t lastRow = (static_cast<size_t>(header.width) * header.bitsPerPixel + 7) / 8;
  return (header.height - 1) * RowStride(header) + lastRow <= reader.Remaining();
}

void DecodeUncompressed(const BitmapHeader& header, const ByteReader* reader, uint8_t* out) {
  size_t stride = RowStride(header);
  const uint8_t* in = reader->data + reader->pos;
  size_t outStride = static_cast<size_t>(header.width) * 3;
  for (int y = 0; y < header.height; ++y)
    DecodeUncompressedRow(header, in + y * stride, out + y * outStride);
}

// Run-length data: pixels the runs skip (delta, early end of line or bitmap) stay black.
BitmapError DecodeRunLength(const BitmapHeader& header, ByteReader* reader, uint8_t* out) {
  bool fourBit = header.compression == kBiRle4;
  size_t outStride = static_cast<size_t>(header.width) * 3;
  int x = 0, y = 0;
  auto put = [&](uint32_t index) {
    if (x < header.width && y < header.height) PutIndex(header, index, out + y * outStride + x * 3);
    ++x;
  };
  while (y < header.height) {
    if (!reader->Has(2)) return BitmapError::ConversionError;
    uint8_t count = reader->U8();
    uint8_t value = reader->U8();
    if (count > 0) {
      for (int i = 0; i < count; ++i)
        put(fourBit ? (i % 2 == 0 ? value >> 4 : value & 0x0F) : value);
    } else if (value == 0) {  // end of line
      x = 0;
      ++y;
    } else if (value == 1) {  // end of bitmap
      break;
    } else if (value == 2) {  // delta
      if (!reader->Has(2)) return BitmapError::ConversionError;
      x += reader->U8();
      y += reader->U8();
    } else {  // absolute run of `value` pixels, padded to a 16-bit boundary
      size_t bytes = fourBit ? (value + 1u) / 2 : value;
      if (!reader->Has(bytes + bytes % 2)) return BitmapError::ConversionError;
      const uint8_t* in = reader->data + reader->pos;
      for (int i = 0; i < value; ++i) put(fourBit ? (i % 2 == 0 ? in[i / 2] >> 4 : in[i / 2] & 0x0F) : in[i]);
      reader->Skip(bytes + bytes % 2);
    }
    if (x > header.width) x = header.width;  // keeps the counter bounded on hostile runs
  }
  return BitmapError::None;
}

// Whether the run-length data could describe the picture the header claims.
bool RunLengthDataCanHold(const BitmapHeader& header, const ByteReader& reader) {
  return uint64_t(header.width) * uint64_t(header.height) <=
         uint64_t(reader.Remaining()) * kMaxRunLengthPixelsPerByte;
}

BitmapError DecodeInto(const uint8_t* data, size_t size, const PictureLimits& limits,
                       RgbImage* image) {
  ByteReader reader = MakeByteReader(data, size);
  size_t pixelOffset = 0;
  bool hasFileHeader = size >= 2 && data[0] == 'B' && data[1] == 'M';
  if (hasFileHeader) {
    if (!reader.Has(kFileHeaderSize)) return BitmapError::UnknownFormat;
    reader.Skip(10);
    pixelOffset = reader.U32();
  }
  BitmapHeader header;
  BitmapError error = ReadInfoHeader(&reader, pixelOffset, limits, &header);
  if (error != BitmapError::None) return error;
  // The file header's pixel offset is authoritative when it points into the file past
  // itself; without it the pixels follow the palette.
  if (pixelOffset > kFileHeaderSize && pixelOffset < size) reader.pos = pixelOffset;

  bool runLength = header.compression == kBiRle8 || header.compression == kBiRle4;
  // Checked before allocating, so a huge size in a tiny file costs nothing.
  if (runLength ? !RunLengthDataCanHold(header, reader) : !UncompressedRowsPresent(header, reader))
    return BitmapError::ConversionError;
  size_t outStride = static_cast<size_t>(header.width) * 3;
  try {
    image->pixels.assign(outStride * header.height, 0);
  } catch (const std::bad_alloc&) {
    return BitmapError::OutOfMemory;
  }
  if (runLength) {
    error = DecodeRunLength(header, &reader, image->pixels.data());
    if (error != BitmapError::None) return error;
  } else {
    DecodeUncompressed(header, &reader, image->pixels.data());
  }
  image->width = header.width;
  image->height = header.height;
  image->rowBytes = static_cast<int>(outStride);
  image->topRowFirst = header.topDown;
  return BitmapError::None;
}

void ShowBitmapError(BitmapError error, const char* path) {
  char text[600];
  switch (error) {
    case BitmapError::OpenFailed:
      std::snprintf(text, sizeof text, "Failed to open DIB file %s.\n", path ? path : "");
      break;
    case BitmapError::UnknownFormat:
      std::snprintf(text, sizeof text, "Unknown DIB file format.");
      break;
    case BitmapError::OutOfMemory:
      std::snprintf(text, sizeof text, "Out of memory.");
      break;
    default:
      std::snprintf(text, sizeof text, "Image file conversion error.");
      break;
  }
  PlatformMessageBox(text, "Error");
}

}  // namespace

BitmapError DecodeBitmap(const uint8_t* data, size_t size, RgbImage* image,
                         const PictureLimits& limits) {
  *image = RgbImage();
  BitmapError error = data ? DecodeInto(data, size, limits, image) : BitmapError::UnknownFormat;
  if (error != BitmapError::None) *image = RgbImage();
  return error;
}

bool ReadBitmapFile(const char* path, RgbImage* image, const PictureLimits& limits) {
  *image = RgbImage();
  std::vector<uint8_t> bytes;
  FileReadResult read = ReadFileBytes(path, &bytes, kMaxPictureFileBytes);
  BitmapError error = read == FileReadResult::OpenFailed    ? BitmapError::OpenFailed
                      : read == FileReadResult::OutOfMemory ? BitmapError::OutOfMemory
                                                            : DecodeBitmap(bytes.data(), bytes.size(), image, limits);
  if (error == BitmapError::None) return true;
  ShowBitmapError(error, path);
  return false;
}
