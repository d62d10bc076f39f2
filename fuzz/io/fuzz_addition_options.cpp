// Options file bytes into the reader: whatever it reads, the file written from it must read
// back to the same options and be written again byte for byte.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "io/addition_options.h"

namespace {

AdditionOptions Decode(const std::string& text) {
  return DecodeAdditionOptions(reinterpret_cast<const uint8_t*>(text.data()), text.size());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const AdditionOptions options = DecodeAdditionOptions(data, size);
  const WindowPlacement& window = options.window;
  if (window.remembered && (window.width < 1 || window.height < 1 || window.width > kMaxWindowExtent ||
                            window.height > kMaxWindowExtent))
    std::abort();
  const std::string text = EncodeAdditionOptions(options);
  if (EncodeAdditionOptions(Decode(text)) != text) std::abort();
  return 0;
}
