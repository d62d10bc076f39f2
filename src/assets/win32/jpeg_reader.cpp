// JPEG through the Windows Imaging Component, which every Windows since Vista carries:
// the program needs no decoder of its own there.
#include "jpeg_reader.h"

#include <windows.h>
#include <objbase.h>
#include <wincodec.h>

#include <algorithm>
#include <new>
#include <vector>

#include "file_bytes.h"

namespace {

constexpr size_t kMaxJpegFileBytes = size_t{256} << 20;
// Even a picture of one flat colour needs about a byte per few hundred pixels; a header
// that claims far more pixels than the file could describe is refused before decoding.
constexpr uint64_t kMaxPixelsPerFileByte = 4096;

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

// Greyscale and colour (YCbCr or RGB) files; CMYK and anything else has no picture here.
bool AcceptedFormat(const WICPixelFormatGUID& format) {
  return IsEqualGUID(format, GUID_WICPixelFormat8bppGray) ||
         IsEqualGUID(format, GUID_WICPixelFormat24bppBGR) ||
         IsEqualGUID(format, GUID_WICPixelFormat24bppRGB);
}

bool AcceptedSize(UINT width, UINT height, size_t fileBytes) {
  return width > 0 && height > 0 && width <= UINT(kMaxImageSide) && height <= UINT(kMaxImageSide) &&
         uint64_t{width} * height <= uint64_t{fileBytes} * kMaxPixelsPerFileByte;
}

// The system's decoder hands out the top row first; the game wants the bottom row first.
void ReverseRows(std::vector<uint8_t>* pixels, size_t rowBytes, UINT height) {
  for (UINT y = 0; y < height / 2; ++y) {
    auto top = pixels->begin() + static_cast<ptrdiff_t>(y * rowBytes);
    auto bottom = pixels->begin() + static_cast<ptrdiff_t>((height - 1 - y) * rowBytes);
    std::swap_ranges(top, top + static_cast<ptrdiff_t>(rowBytes), bottom);
  }
}

// The first frame of the JPEG data as RGB rows, top row first, into `image`.
bool DecodeFrame(IWICImagingFactory* factory, const uint8_t* data, size_t size, RgbImage* image) {
  ComReference<IWICStream> stream;
  ComReference<IWICBitmapDecoder> decoder;
  ComReference<IWICBitmapFrameDecode> frame;
  ComReference<IWICFormatConverter> converter;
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
  if (FAILED(frame->GetSize(&width, &height)) || !AcceptedSize(width, height, size) ||
      FAILED(frame->GetPixelFormat(&format)) || !AcceptedFormat(format))
    return false;
  // Greyscale comes out with three equal channels.
  if (FAILED(factory->CreateFormatConverter(converter.Out())) ||
      FAILED(converter->Initialize(frame.object, GUID_WICPixelFormat24bppRGB, WICBitmapDitherTypeNone,
                                   nullptr, 0.0, WICBitmapPaletteTypeCustom)))
    return false;
  size_t rowBytes = PaddedRowBytes(width);
  std::vector<uint8_t> pixels(rowBytes * height, 0);
  if (FAILED(converter->CopyPixels(nullptr, static_cast<UINT>(rowBytes), static_cast<UINT>(pixels.size()),
                                   pixels.data())))
    return false;
  ReverseRows(&pixels, rowBytes, height);
  image->width = static_cast<int>(width);
  image->height = static_cast<int>(height);
  image->rowBytes = static_cast<int>(rowBytes);
  image->topRowFirst = false;
  image->pixels.swap(pixels);
  return true;
}

}  // namespace

bool DecodeJpeg(const uint8_t* data, size_t size, RgbImage* image) {
  *image = RgbImage();
  if (!data || size == 0 || size > kMaxJpegFileBytes) return false;
  ComScope com;
  ComReference<IWICImagingFactory> factory;
  if (FAILED(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER,
                              IID_IWICImagingFactory, reinterpret_cast<void**>(factory.Out()))))
    return false;
  bool ok = false;
  try {
    ok = DecodeFrame(factory.object, data, size, image);
  } catch (const std::bad_alloc&) {
    ok = false;
  }
  if (!ok) *image = RgbImage();
  return ok;
}

bool ReadJpegFile(const char* path, RgbImage* image) {
  *image = RgbImage();
  std::vector<uint8_t> bytes;
  if (ReadFileBytes(path, &bytes, kMaxJpegFileBytes) != FileReadResult::Ok) return false;
  return DecodeJpeg(bytes.data(), bytes.size(), image);
}
