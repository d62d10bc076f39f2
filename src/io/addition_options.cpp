#include "io/addition_options.h"

#include <cstdio>
#include <cstring>
#include <memory>

#include "io/atomic_file.h"
#include "io/small_file_read.h"

namespace {

constexpr char kYes[] = "yes";
constexpr char kNo[] = "no";
constexpr char kNotRemembered[] = "none";
constexpr char kFirstLine[] = "# Quorix: the options of the additions; settings.dat holds the others.\n";

enum class OptionKind { kYesNo, kPlacement };

// One option of the file: its key and the field it sets, of one kind.
struct OptionRow {
  const char* key;
  OptionKind kind;
  bool AdditionOptions::*yesNo;
  WindowPlacement AdditionOptions::*placement;
};

constexpr OptionRow YesNo(const char* key, bool AdditionOptions::*field) {
  return {key, OptionKind::kYesNo, field, nullptr};
}
constexpr OptionRow Placement(const char* key, WindowPlacement AdditionOptions::*field) {
  return {key, OptionKind::kPlacement, nullptr, field};
}

// Every option of the file, in the order it is written.
const OptionRow kOptionRows[] = {
    YesNo("pause_on_focus_loss", &AdditionOptions::pauseOnFocusLoss),
    Placement("window", &AdditionOptions::window),
};

// Text without the spaces and tabs at its two ends.
struct Text {
  const char* start;
  size_t length;
};

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

Text Trimmed(const char* start, size_t length) {
  while (length > 0 && IsBlank(*start)) ++start, --length;
  while (length > 0 && IsBlank(start[length - 1])) --length;
  return {start, length};
}

bool Equals(Text text, const char* word) {
  return std::strlen(word) == text.length && std::memcmp(text.start, word, text.length) == 0;
}

// A whole decimal number of `text`, with an optional '-', within ±kMaxWindowExtent.
bool ParseCoordinate(Text text, int32_t* value) {
  size_t i = text.length > 0 && text.start[0] == '-' ? 1 : 0;
  if (i == text.length) return false;
  int32_t v = 0;
  for (; i < text.length; ++i) {
    const char c = text.start[i];
    if (c < '0' || c > '9') return false;
    v = v * 10 + (c - '0');
    if (v > kMaxWindowExtent) return false;
  }
  *value = text.start[0] == '-' ? -v : v;
  return true;
}

// "x,y,width,height", the size at least 1 × 1.
bool ParsePlacement(Text text, WindowPlacement* placement) {
  if (Equals(text, kNotRemembered)) {
    *placement = WindowPlacement();
    return true;
  }
  WindowPlacement read;
  int32_t* parts[] = {&read.x, &read.y, &read.width, &read.height};
  for (size_t part = 0; part < 4; ++part) {
    const char* comma = static_cast<const char*>(std::memchr(text.start, ',', text.length));
    const bool last = part == 3;
    if (last == (comma != nullptr)) return false;
    const size_t length = last ? text.length : size_t(comma - text.start);
    if (!ParseCoordinate(Trimmed(text.start, length), parts[part])) return false;
    if (!last) text = {comma + 1, text.length - length - 1};
  }
  if (read.width < 1 || read.height < 1) return false;
  read.remembered = true;
  *placement = read;
  return true;
}

// Sets the option of `row` from `value` when it is one the option takes.
void ReadValue(const OptionRow& row, Text value, AdditionOptions* options) {
  switch (row.kind) {
    case OptionKind::kYesNo:
      if (Equals(value, kYes) || Equals(value, kNo)) options->*row.yesNo = Equals(value, kYes);
      return;
    case OptionKind::kPlacement:
      ParsePlacement(value, &(options->*row.placement));
      return;
  }
}

std::string FormatValue(const OptionRow& row, const AdditionOptions& options) {
  if (row.kind == OptionKind::kYesNo) return options.*row.yesNo ? kYes : kNo;
  const WindowPlacement& placement = options.*row.placement;
  if (!placement.remembered) return kNotRemembered;
  char text[64];
  std::snprintf(text, sizeof text, "%d,%d,%d,%d", int(placement.x), int(placement.y), int(placement.width),
                int(placement.height));
  return text;
}

// A line of the file split at its first '=', both parts trimmed.
struct KeyValue {
  Text key;
  Text value;
};

// The key and value of `line`; false for an empty line, a comment or a line without '='.
bool SplitLine(Text line, KeyValue* split) {
  if (line.length == 0 || line.start[0] == '#') return false;
  const char* equals = static_cast<const char*>(std::memchr(line.start, '=', line.length));
  if (!equals) return false;
  const size_t keyLength = size_t(equals - line.start);
  *split = {Trimmed(line.start, keyLength), Trimmed(equals + 1, line.length - keyLength - 1)};
  return true;
}

// The option of `key`; none for a key the game does not know.
const OptionRow* FindOption(Text key) {
  for (const OptionRow& row : kOptionRows)
    if (Equals(key, row.key)) return &row;
  return nullptr;
}

void ReadLine(Text line, AdditionOptions* options) {
  KeyValue split;
  if (!SplitLine(line, &split)) return;
  if (const OptionRow* row = FindOption(split.key)) ReadValue(*row, split.value, options);
}

// Whether `bytes` may be an options file at all: not too big, no zero byte.
bool MayBeOptionsFile(const uint8_t* bytes, size_t length) {
  return length <= kMaxAdditionOptionsFileBytes && !(length > 0 && std::memchr(bytes, '\0', length));
}

// Calls `visit` with each line of `bytes` (LF or CR LF), trimmed.
template <class Visit>
void ForEachLine(const uint8_t* bytes, size_t length, Visit visit) {
  const char* text = reinterpret_cast<const char*>(bytes);
  while (length > 0) {
    const char* end = static_cast<const char*>(std::memchr(text, '\n', length));
    const size_t lineLength = end ? size_t(end - text) : length;
    visit(Trimmed(text, lineLength));
    const size_t consumed = end ? lineLength + 1 : lineLength;
    text += consumed;
    length -= consumed;
  }
}

// The bytes of the options file at `path` into `bytes`, with one byte more than the
// largest file to tell a file of that size from a bigger one; false when it cannot be read.
bool ReadOptionsFile(const char* path, std::unique_ptr<uint8_t[]>* bytes, size_t* length) {
  const size_t capacity = kMaxAdditionOptionsFileBytes + 1;
  bytes->reset(new uint8_t[capacity]);
  *length = 0;
  return path && ReadSmallFile(path, bytes->get(), capacity, length);
}

}  // namespace

std::string EncodeAdditionOptions(const AdditionOptions& options) {
  std::string text = kFirstLine;
  for (const OptionRow& row : kOptionRows) text += std::string(row.key) + "=" + FormatValue(row, options) + "\n";
  return text;
}

AdditionOptions DecodeAdditionOptions(const uint8_t* bytes, size_t length) {
  AdditionOptions options;
  if (!MayBeOptionsFile(bytes, length)) return options;
  ForEachLine(bytes, length, [&](Text line) { ReadLine(line, &options); });
  return options;
}

std::string EncodeAdditionOptionsKeeping(const AdditionOptions& options, const uint8_t* previous, size_t length) {
  std::string text = EncodeAdditionOptions(options);
  if (!previous || !MayBeOptionsFile(previous, length)) return text;
  bool full = false;
  ForEachLine(previous, length, [&](Text line) {
    KeyValue split;
    if (full || !SplitLine(line, &split) || split.key.length == 0 || FindOption(split.key)) return;
    // A file the next start would refuse as too big would lose every option, not one.
    full = text.size() + line.length + 1 > kMaxAdditionOptionsFileBytes;
    if (!full) text.append(line.start, line.length).push_back('\n');
  });
  return text;
}

AdditionOptions LoadAdditionOptions(const char* path) {
  std::unique_ptr<uint8_t[]> bytes;
  size_t length = 0;
  if (!ReadOptionsFile(path, &bytes, &length)) return AdditionOptions();
  return DecodeAdditionOptions(bytes.get(), length);
}

bool SaveAdditionOptions(const char* path, const AdditionOptions& options) {
  std::unique_ptr<uint8_t[]> previous;
  size_t length = 0;
  const bool read = ReadOptionsFile(path, &previous, &length);
  const std::string text = EncodeAdditionOptionsKeeping(options, read ? previous.get() : nullptr, length);
  return WriteFileAtomically(path, text.data(), text.size());
}
