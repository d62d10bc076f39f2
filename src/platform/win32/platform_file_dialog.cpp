#include <windows.h>
#include <commdlg.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "platform/win32/system_dialog.h"
#include "platform/win32/wide_text.h"
#include "platform/win32/window_handle.h"

namespace {

constexpr DWORD kLongestPath = 32768;  // wide characters, the system's own limit

// The game's "label|patterns|...||" as the dialog's list of zero-terminated strings that
// ends in an empty one.
std::wstring DialogFilter(const char* filter) {
  std::wstring wide = WideFromUtf8(filter);
  std::replace(wide.begin(), wide.end(), L'|', L'\0');
  wide.append(2, L'\0');  // the end, also for a filter written without its "||"
  return wide;
}

bool RunDialog(PlatformWindow* owner, const PlatformFileDialog& dialog, bool save, char* path, int size) {
  if (size > 0) path[0] = '\0';
  std::wstring filter = DialogFilter(dialog.filter);
  std::wstring extension = WideFromUtf8(dialog.defaultExtension);
  std::vector<wchar_t> file(kLongestPath, L'\0');
  std::wstring initial;
  if (WidePathFromUtf8(dialog.initialName, &initial) && initial.size() < kLongestPath)
    std::copy(initial.begin(), initial.end(), file.begin());

  OPENFILENAMEW request{};
  request.lStructSize = sizeof request;
  request.hwndOwner = PlatformWindowHandle(owner);
  request.lpstrFilter = dialog.filter ? filter.c_str() : nullptr;
  request.nFilterIndex = 1;
  request.lpstrFile = file.data();
  request.nMaxFile = kLongestPath;
  request.lpstrDefExt = extension.empty() ? nullptr : extension.c_str();
  // The models and the font are found from the current directory, which the dialog would
  // otherwise move to wherever the player browsed.
  request.Flags = OFN_EXPLORER | OFN_NOCHANGEDIR | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY;
  SystemDialogScope open;
  BOOL confirmed = save ? GetSaveFileNameW(&request) : GetOpenFileNameW(&request);
  if (!confirmed) {
    if (DWORD error = CommDlgExtendedError())
      std::fprintf(stderr, "quorix: no file dialog (error 0x%lx)\n", error);
    return false;
  }
  if (Utf8FromWide(file.data(), true, path, size)) return true;
  // Cut short, it would name some other file.
  std::fprintf(stderr, "quorix: the chosen path is longer than %d bytes\n", size - 1);
  return false;
}

}  // namespace

bool PlatformOpenFileDialog(PlatformWindow* owner, const PlatformFileDialog& dialog, char* path, int size) {
  return RunDialog(owner, dialog, false, path, size);
}

bool PlatformSaveFileDialog(PlatformWindow* owner, const PlatformFileDialog& dialog, char* path, int size) {
  return RunDialog(owner, dialog, true, path, size);
}
