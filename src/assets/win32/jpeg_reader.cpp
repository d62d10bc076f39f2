// JPEG through the Windows Imaging Component, which every Windows since Vista carries:
// the program needs no decoder of its own there.
#include "assets/jpeg_reader.h"

#include <windows.h>
#include <objbase.h>
#include <wincodec.h>

#include <new>
#include <vector>

#include "assets/file_bytes.h"

namespace {

// Holds one reference to a COM object and gives it back at the end of the scope.
template <typename T>
struct ComReference {
  T* object = nullptr;
  ComReference() = default;
  ComReference(const ComReference&) = delete;
  ComReference& operator=(const ComReference&) = delete;
  ~ComReference() {
    if (object) object->Release();
  }
  T* operator->() const { return object; }
  T** Out() { return &object; }
};

// COM for the length of one decode; a thread that has it already keeps its own mode.
struct ComScope {
  HRESULT started = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  ComScope() = default;
  ComScope(const ComScope&) = delete;
  ComScope& operator=(const ComScope&) = delete;
  ~ComScope() {
    if (SUCCEEDED(started)) CoUninitialize();
  }
};

size_t PaddedRowBytes(UINT width) { return (size_t{width} * 3 + 3) / 4 * 4; }

// How the decoder hands out a frame's pixels.
enum class SourceLayout { None, Grey, Bgr, Rgb };

// Greyscale and colour (YCbCr or RGB) files; CMYK and anything else has no picture here.
SourceLayout LayoutOf(const WICPixelFormatGUID& format) {
  if (IsEqualGUID(format, GUID_WICPixelFormat8bppGray)) return SourceLayout::Grey;
  if (IsEqualGUID(format, GUID_WICPixelFormat24bppBGR)) return SourceLayout::Bgr;
  if (IsEqualGUID(format, GUID_WICPixelFormat24bppRGB)) return SourceLayout::Rgb;
  return SourceLayout::None;
}

// Within the caller's limits and no more pixels than a file of `fileBytes` could describe.
bool AcceptedSize(UINT width, UINT height, size_t fileBytes, const PictureLimits& limits) {
  return limits.Allow(width, height) &&
         uint64_t{width} * height <= uint64_t{fileBytes} * kMaxJpegPixelsPerFileByte;
}

// One row of decoded pixels as red, green, blue; grey gets three equal channels.
void ConvertRow(const uint8_t* source, SourceLayout layout, UINT width, uint8_t* rgb) {
  for (UINT x = 0; x < width; ++x, rgb += 3) {
    switch (layout) {
      case SourceLayout::Grey: rgb[0] = rgb[1] = rgb[2] = source[x]; break;
      case SourceLayout::Bgr: rgb[0] = source[3 * x + 2], rgb[1] = source[3 * x + 1], rgb[2] = source[3 * x]; break;
      default: rgb[0] = source[3 * x], rgb[1] = source[3 * x + 1], rgb[2] = source[3 * x + 2]; break;
    }
  }
}

// The first frame of the JPEG data as RGB rows, bottom row first, into `image`. The
// frame's own pixels are converted here rather than by the system's format converter,
// which not every version offers for every format.
bool DecodeFrame(IWICImagingFactory* factory, const uint8_t* data, size_t size,
                 const PictureLimits& limits, RgbImage* image) {
  ComReference<IWICStream> stream;
  ComReference<IWICBitmapDecoder> decoder;
  ComReference<IWICBitmapFrameDecode> frame;
  if (FAILED(factory->CreateStream(stream.Out())) ||
      FAILED(stream->InitializeFromMemory(const_cast<BYTE*>(data), static_cast<DWORD>(size))))
    return false;
  // The JPEG decoder by name: data of another format is refused, not decoded.
  if (FAILED(factory->CreateDecoder(GUID_ContainerFormatJpeg, nullptr, decoder.Out())) ||
      FAILED(decoder->Initialize(stream.object, WICDecodeMetadataCacheOnDemand)) ||
      FAILED(decoder->GetFrame(0, frame.Out())))
    return false;
  UINT width = 0, height = 0;
  WICPixelFormatGUID format;
  if (FAILED(frame->GetSize(&width, &height)) || !AcceptedSize(width, height, size, limits) ||
      FAILED(frame->GetPixelFormat(&format)))
    return false;
  SourceLayout layout = LayoutOf(format);
  if (layout == SourceLayout::None) return false;
  size_t sourceRowBytes = (size_t{width} * (layout == SourceLayout::Grey ? 1 : 3) + 3) / 4 * 4;
  std::vector<uint8_t> decoded(sourceRowBytes * height);
  if (FAILED(frame->CopyPixels(nullptr, static_cast<UINT>(sourceRowBytes), static_cast<UINT>(decoded.size()),
                               decoded.data())))
    return false;
  size_t rowBytes = PaddedRowBytes(width);
  std::vector<uint8_t> pixels(rowBytes * height, 0);
  // The decoder hands out the top row first; the game wants the bottom row first.
  for (UINT y = 0; y < height; ++y)
    ConvertRow(decoded.data() + y * sourceRowBytes, layout, width, pixels.data() + (height - 1 - y) * rowBytes);
  image->width = static_cast<int>(width);
  image->height = static_cast<int>(height);
  image->rowBytes = static_cast<int>(rowBytes);
  image->topRowFirst = false;
  image->pixels.swap(pixels);
  return true;
}

}  // namespace

bool DecodeJpeg(const uint8_t* data, size_t size, RgbImage* image, const PictureLimits& limits) {
  *image = RgbImage();
  // Data beyond the largest picture file is refused unread, as ReadJpegFile refuses the file.
  if (!data || size == 0 || size > kMaxPictureFileBytes) return false;
  ComScope com;
  ComReference<IWICImagingFactory> factory;
  if (FAILED(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER,
                              IID_IWICImagingFactory, reinterpret_cast<void**>(factory.Out()))))
    return false;
  bool ok = false;
  try {
    ok = DecodeFrame(factory.object, data, size, limits, image);
  } catch (const std::bad_alloc&) {
    ok = false;
  }
  if (!ok) *image = RgbImage();
  return ok;
}

bool ReadJpegFile(const char* path, RgbImage* image, const PictureLimits& limits) {
  *image = RgbImage();
  std::vector<uint8_t> bytes;
  if (ReadFileBytes(path, &bytes, kMaxPictureFileBytes) != FileReadResult::Ok) return false;
  return DecodeJpeg(bytes.data(), bytes.size(), image, limits);
}
