#include "ui/interaction/puzzle_file_commands.h"

#include "platform/platform.h"
#include "scene/puzzle_view.h"

namespace {

// Room for any path the system's dialogs return.
constexpr int kChosenPathSize = 4096;

constexpr PlatformFileDialog kSavedPuzzleDialog = {kSavedPuzzleFilter, kSavedPuzzleExtension, nullptr};

}  // namespace

void SavePuzzleCommand(CPuzzleView& view) {
  view.PlaySound(kHitSound);
  char path[kChosenPathSize];
  if (!PlatformSaveFileDialog(view.window, kSavedPuzzleDialog, path, sizeof path)) return;
  // The player believes the game saved unless told otherwise.
  if (!view.session.SavePuzzle(path)) PlatformMessageBox(kSaveFailedText, kFileErrorCaption);
}

void LoadPuzzleCommand(CPuzzleView& view) {
  view.PlaySound(kHitSound);
  char path[kChosenPathSize];
  if (!PlatformOpenFileDialog(view.window, kSavedPuzzleDialog, path, sizeof path)) return;
  if (view.session.LoadPuzzle(path))
    view.pieces.StartFadeIn();
  else
    PlatformMessageBox(kLoadFailedText, kFileErrorCaption);
}
