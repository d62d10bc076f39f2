/*
 * Cuts the filter string at '|' into fields, takes the fields two by two as label and patterns,
 * and cuts each pattern field at ';'. FileDialogGlob is a separate step, called for one pattern at
 * a time. Nothing is kept between calls.
 */
#include "platform/file_dialog_filter.h"

#include <cctype>
#include <cstring>

namespace {

// The fields between '|', up to the first empty one or the end of the text.
std::vector<std::string> SplitFields(const char* filter) {
  std::vector<std::string> fields;
  const char* at = filter;
  while (*at) {
    const char* end = std::strchr(at, '|');
    size_t length = end ? static_cast<size_t>(end - at) : std::strlen(at);
    if (length == 0) break;
    fields.emplace_back(at, length);
    if (!end) break;
    at = end + 1;
  }
  return fields;
}

std::string TrimSpaces(const std::string& text) {
  size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::vector<std::string> SplitPatterns(const std::string& patterns) {
  std::vector<std::string> list;
  size_t start = 0;
  for (;;) {
    size_t end = patterns.find(';', start);
    std::string one = TrimSpaces(patterns.substr(start, end == std::string::npos ? std::string::npos : end - start));
    if (!one.empty()) list.push_back(one);
    // Tested after the push, so the last piece, which no ';' follows, is kept: "*.jpg; *.png"
    // gives "*.jpg" and "*.png".
    if (end == std::string::npos) return list;
    start = end + 1;
  }
}

}  // namespace

std::vector<FileDialogFilter> ParseFileDialogFilter(const char* filter) {
  std::vector<FileDialogFilter> choices;
  if (!filter) return choices;
  std::vector<std::string> fields = SplitFields(filter);
  // With 3 fields only the pair 0 and 1 is read; the label at 2 has no partner.
  for (size_t i = 0; i + 1 < fields.size(); i += 2) {
    FileDialogFilter choice{fields[i], SplitPatterns(fields[i + 1])};
    if (!choice.patterns.empty()) choices.push_back(choice);
  }
  return choices;
}

std::string FileDialogGlob(const std::string& pattern) {
  if (pattern == "*.*") return "*";
  std::string glob;
  for (char c : pattern) {
    unsigned char byte = static_cast<unsigned char>(c);
    // Bytes from 0x80 up, the parts of a UTF-8 character, must stay together, so they are copied
    // unchanged.
    if (byte < 0x80 && std::isalpha(byte)) {
      glob += '[';
      glob += static_cast<char>(std::tolower(byte));
      glob += static_cast<char>(std::toupper(byte));
      glob += ']';
    } else if (c == '[') {
      glob += "[[]";
    } else {
      glob += c;
    }
  }
  return glob;
}
