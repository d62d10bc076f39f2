#include <climits>

#include "io/html_export.h"
#include "platform/platform.h"
#include "scene/puzzle_view.h"
#include "ui/interaction/output_commands.h"

namespace {

constexpr const char* kExportFailedText = "Couldn't export puzzle!";
constexpr const char* kErrorCaption = "Error";

}  // namespace

void ExportHtmlCommand(CPuzzleView& view) {
  char path[PATH_MAX];
  const PlatformFileDialog dialog = {kHtmlExportFilter, kHtmlExportExtension, kHtmlExportDefaultName};
  if (!PlatformSaveFileDialog(view.window, dialog, path, sizeof path)) return;
  // An existing file is replaced without asking; one that cannot be written stays as it was.
  if (!WriteHtmlExport(path, view.session.puzzle.board.cellDigits)) PlatformMessageBox(kExportFailedText, kErrorCaption);
}
