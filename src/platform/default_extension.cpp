#include "platform/default_extension.h"

std::string WithDefaultExtension(const std::string& path, const char* extension) {
  if (!extension || !extension[0]) return path;
  size_t slash = path.rfind('/');
  std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  // Only the last component counts: "a.b/c" with "qrx" becomes "a.b/c.qrx".
  if (name.empty() || name.find('.', 1) != std::string::npos) return path;
  return path + "." + extension;
}
