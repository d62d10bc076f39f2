#include "io/html_export.h"
#include "platform/platform.h"
#include "input/output_commands.h"
#include "input/play_context.h"

namespace {

constexpr const char* kExportFailedText = "Couldn't export puzzle!";
constexpr const char* kErrorCaption = "Error";

}  // namespace

void ExportHtmlCommand(const PlayContext& play) {
  char path[kPlatformPathSize];
  const PlatformFileDialog dialog = {kHtmlExportFilter, kHtmlExportExtension, kHtmlExportDefaultName};
  if (!PlatformSaveFileDialog(play.window, dialog, path, sizeof path)) return;
  // An existing file is replaced without asking; one that cannot be written stays as it was.
  if (!WriteHtmlExport(path, play.session.Puzzle().board.cellDigits))
    PlatformMessageBox(kExportFailedText, kErrorCaption);
}
