#include "input/puzzle_file_commands.h"

#include "platform/platform.h"
#include "input/play_context.h"

namespace {

// Room for any path the system's dialogs return.
constexpr int kChosenPathSize = 4096;

constexpr PlatformFileDialog kSavedPuzzleDialog = {kSavedPuzzleFilter, kSavedPuzzleExtension, nullptr};

}  // namespace

void SavePuzzleCommand(const PlayContext& play) {
  play.PlaySound(kHitSound);
  char path[kChosenPathSize];
  if (!PlatformSaveFileDialog(play.window, kSavedPuzzleDialog, path, sizeof path)) return;
  // The player believes the game saved unless told otherwise.
  if (!play.session.SavePuzzle(path)) PlatformMessageBox(kSaveFailedText, kFileErrorCaption);
}

void LoadPuzzleCommand(const PlayContext& play) {
  play.PlaySound(kHitSound);
  char path[kChosenPathSize];
  if (!PlatformOpenFileDialog(play.window, kSavedPuzzleDialog, path, sizeof path)) return;
  if (play.session.LoadPuzzle(path))
    play.scene.StartFadeIn();
  else
    PlatformMessageBox(kLoadFailedText, kFileErrorCaption);
}
