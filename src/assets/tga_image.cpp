/*
 * Turns the bytes of a TGA file into tightly packed pixels. Load fetches the bytes and hands them
 * to Decode, which walks header, id field, colour map and pixel data with one shared reader, so
 * each part must be read or skipped in file order. Stored values first become four-byte RGBA in a
 * scratch buffer; a last pass reorders the rows and drops alpha where the file has none. The sides
 * are filled in early and the pixels last, so a refused picture can have a size but no pixels.
 */
#include "assets/tga_image.h"

#include <new>

#include "assets/byte_reader.h"
#include "assets/file_bytes.h"
#include "assets/rgb_image.h"

namespace {

constexpr size_t kHeaderSize = 18;

// A run-length file stores one of these plus 8, so 10 is run-length true colour; Decode splits the
// flag off before comparing.
enum TgaType : uint8_t { kColourMapped = 1, kTrueColour = 2, kGrey = 3 };
constexpr uint8_t kRunLengthFlag = 8;

struct TgaHeader {
  uint8_t idLength, colourMapType, imageType;
  uint16_t mapFirst, mapLength;
  uint8_t mapEntryBits;
  uint16_t width, height;
  uint8_t bitsPerPixel, descriptor;
};

// Each read moves the reader on, so the order here is the file's layout and the widths must add up
// to kHeaderSize. The caller checks beforehand that those 18 bytes are there.
TgaHeader ReadHeader(ByteReader* reader) {
  TgaHeader h;
  h.idLength = reader->U8();
  h.colourMapType = reader->U8();
  h.imageType = reader->U8();
  h.mapFirst = reader->U16();
  h.mapLength = reader->U16();
  h.mapEntryBits = reader->U8();
  reader->Skip(4);  // origin
  h.width = reader->U16();
  h.height = reader->U16();
  h.bitsPerPixel = reader->U8();
  h.descriptor = reader->U8();
  return h;
}

// Converts one stored pixel of `bits` bits (little-endian, blue first) to RGBA.
void ToRgba(const uint8_t* in, int bits, bool grey, uint8_t* out) {
  if (grey) {
    out[0] = out[1] = out[2] = in[0];
    // A 16-bit grey value is a grey byte followed by an alpha byte.
    out[3] = bits == 16 ? in[1] : 255;
  } else if (bits == 15 || bits == 16) {
    unsigned v = in[0] | in[1] << 8;
    unsigned r = (v >> 10) & 31, g = (v >> 5) & 31, b = v & 31;
    // Repeating the top three bits at the bottom stretches 0 to 31 over the full byte: 31 gives
    // 248 | 7 = 255, 16 gives 128 | 4 = 132.
    out[0] = static_cast<uint8_t>(r << 3 | r >> 2);
    out[1] = static_cast<uint8_t>(g << 3 | g >> 2);
    out[2] = static_cast<uint8_t>(b << 3 | b >> 2);
    out[3] = 255;
  } else {
    out[0] = in[2];
    out[1] = in[1];
    out[2] = in[0];
    out[3] = bits == 32 ? in[3] : 255;
  }
}

// Everything needed to turn stored pixel values into RGBA.
struct PixelSource {
  int bits = 0;        // bits of one stored value
  bool grey = false;
  bool mapped = false;
  int mapFirst = 0;
  std::vector<uint8_t> map;  // RGBA per colour-map entry
};

void StoredToRgba(const PixelSource& source, const uint8_t* in, uint8_t* out) {
  if (!source.mapped) {
    ToRgba(in, source.bits, source.grey, out);
    return;
  }
  // Stored indices count from mapFirst, while the map starts at zero: with mapFirst 16, a stored
  // 18 is entry 2, at bytes 8 to 11.
  int index = (source.bits == 16 ? in[0] | in[1] << 8 : in[0]) - source.mapFirst;
  // The index comes from the file, so one outside the map gives opaque black instead of a read
  // past its end.
  if (index < 0 || static_cast<size_t>(index) * 4 >= source.map.size()) {
    out[0] = out[1] = out[2] = 0;
    out[3] = 255;
    return;
  }
  for (int i = 0; i < 4; ++i) out[i] = source.map[index * 4 + i];
}

bool ValidValueBits(int bits, uint8_t type) {
  if (type == kGrey) return bits == 8 || bits == 16;
  if (type == kColourMapped) return bits == 8 || bits == 16;
  return bits == 15 || bits == 16 || bits == 24 || bits == 32;
}

// Reads all `count` pixels as RGBA, run-length or raw.
bool ReadPixels(ByteReader* reader, const PixelSource& source, bool runLength, size_t count,
                uint8_t* rgba) {
  // Rounds up to whole bytes: a 15-bit value takes (15 + 7) / 8 = 2.
  size_t valueBytes = (source.bits + 7) / 8;
  if (!runLength) {
    // One check covers the whole block, so the loop needs none of its own.
    if (!reader->Has(count * valueBytes)) return false;
    for (size_t i = 0; i < count; ++i)
      StoredToRgba(source, reader->data + reader->pos + i * valueBytes, rgba + i * 4);
    return true;
  }
  size_t done = 0;
  while (done < count) {
    uint8_t packet = reader->U8();
    // The low seven bits hold the run length less one and the top bit marks a repeat: 0x83 is one
    // value used four times, 0x02 is three separate values.
    size_t run = (packet & 0x7F) + 1u;
    if (run > count - done) run = count - done;  // runs may not spill past the picture
    bool repeat = packet & 0x80;
    // Taken from the shortened run, so a last packet needs only the bytes of the pixels still
    // wanted.
    size_t need = repeat ? valueBytes : run * valueBytes;
    if (reader->failed || !reader->Has(need)) return false;
    for (size_t i = 0; i < run; ++i)
      StoredToRgba(source, reader->data + reader->pos + (repeat ? 0 : i * valueBytes),
                   rgba + (done + i) * 4);
    reader->Skip(need);
    done += run;
  }
  return true;
}

// Whether the bytes left could hold `count` pixels at all, checked before allocating
// so a header that claims a huge picture in a tiny file costs nothing.
bool DataCanHold(const ByteReader& reader, const PixelSource& source, bool runLength, size_t count) {
  // Never zero here, because Decode has already passed the depth through ValidValueBits; the
  // divisions below depend on that.
  size_t valueBytes = (source.bits + 7) / 8;
  size_t remaining = reader.Remaining();
  if (!runLength) return count <= remaining / valueBytes;
  return count <= remaining / (valueBytes + 1) * 128;  // a packet of 1 + value bytes covers 128
}

bool ReadColourMap(ByteReader* reader, const TgaHeader& h, PixelSource* source) {
  int entryBits = h.mapEntryBits;
  if (entryBits != 15 && entryBits != 16 && entryBits != 24 && entryBits != 32) return false;
  size_t entryBytes = (entryBits + 7) / 8;
  if (!reader->Has(h.mapLength * entryBytes)) return false;
  source->map.resize(h.mapLength * size_t{4});
  for (size_t i = 0; i < h.mapLength; ++i)
    ToRgba(reader->data + reader->pos + i * entryBytes, entryBits, false, &source->map[i * 4]);
  // Leaves the reader at the first pixel value, where DataCanHold and ReadPixels expect it.
  reader->Skip(h.mapLength * entryBytes);
  source->mapFirst = h.mapFirst;
  return true;
}

// For a mapped picture the depth of the map entries decides, not that of the indices. 16-bit
// colour counts as opaque, matching the 255 that ToRgba writes.
bool HasAlpha(const TgaHeader& h, const PixelSource& source) {
  if (source.mapped) return h.mapEntryBits == 32;
  return source.bits == 32 || (source.grey && source.bits == 16);
}

// Packs RGBA pixels into `format`, turning the rows bottom row first and left to right.
void PackRows(const std::vector<uint8_t>& rgba, const TgaHeader& h, int channels,
              std::vector<uint8_t>* pixels) {
  bool topFirst = h.descriptor & 0x20;
  bool rightToLeft = h.descriptor & 0x10;
  size_t width = h.width, height = h.height;
  pixels->resize(width * height * channels);
  for (size_t y = 0; y < height; ++y) {
    // With three rows stored top first, row 0 goes to row 2 and row 1 stays.
    size_t outRow = topFirst ? height - 1 - y : y;
    for (size_t x = 0; x < width; ++x) {
      size_t outX = rightToLeft ? width - 1 - x : x;
      const uint8_t* in = &rgba[(y * width + x) * 4];
      uint8_t* out = &(*pixels)[(outRow * width + outX) * channels];
      for (int c = 0; c < channels; ++c) out[c] = in[c];
    }
  }
}

}  // namespace

bool TgaImage::Decode(const uint8_t* data, size_t size, const PictureLimits& limits) {
  *this = TgaImage();
  ByteReader reader = MakeByteReader(data, size);
  if (!reader.Has(kHeaderSize)) return false;
  TgaHeader h = ReadHeader(&reader);
  width = h.width;
  height = h.height;
  bitsPerPixel = h.bitsPerPixel;
  // Sides past the cap are refused below; their product would not fit either.
  pixelCount = width <= kMaxImageSide && height <= kMaxImageSide ? width * height : 0;

  uint8_t baseType = h.imageType & ~kRunLengthFlag;
  bool runLength = h.imageType & kRunLengthFlag;
  if (baseType != kColourMapped && baseType != kTrueColour && baseType != kGrey) return false;
  // Refuses a zero side as well as a large one, before any buffer sized from the header exists.
  if (!limits.Allow(uint64_t(width), uint64_t(height))) return false;
  if (!ValidValueBits(h.bitsPerPixel, baseType)) return false;
  reader.Skip(h.idLength);

  PixelSource source;
  source.bits = h.bitsPerPixel;
  source.grey = baseType == kGrey;
  source.mapped = baseType == kColourMapped;
  if (h.colourMapType == 1) {
    if (source.mapped) {
      if (!ReadColourMap(&reader, h, &source)) return false;
    } else {
      // A true-colour or grey file may still carry a map; its bytes have to be passed over or they
      // would be read as pixels.
      reader.Skip(h.mapLength * size_t{(h.mapEntryBits + 7) / 8u});  // unused map
    }
  } else if (source.mapped) {
    return false;
  }
  // The skips above are not checked one by one; this test covers them before the remaining bytes
  // are counted.
  if (reader.failed) return false;

  if (!DataCanHold(reader, source, runLength, size_t{h.width} * h.height)) return false;
  std::vector<uint8_t> rgba;
  try {
    rgba.resize(size_t{h.width} * h.height * 4);
    if (!ReadPixels(&reader, source, runLength, size_t{h.width} * h.height, rgba.data())) return false;
    int channels = HasAlpha(h, source) ? 4 : 3;
    PackRows(rgba, h, channels, &pixels);
    // Set only once the pixels are packed, so format stays 0 whenever there are none.
    format = channels == 4 ? GL_RGBA : GL_RGB;
  } catch (const std::bad_alloc&) {
    pixels.clear();
    return false;
  }
  return true;
}

int TgaImage::Load(const char* path, const PictureLimits& limits) {
  *this = TgaImage();
  std::vector<uint8_t> bytes;
  FileReadResult read = ReadFileBytes(path, &bytes, kMaxPictureFileBytes);
  if (read == FileReadResult::OpenFailed) return kTgaOpenFailed;
  // The result is dropped because an empty pixels already tells the caller. A file too large to
  // read arrives here with no bytes and fails the header check.
  Decode(bytes.data(), bytes.size(), limits);
  return kTgaOpened;
}
