#pragma once
#include "platform/platform.h"

struct PlayContext;

// Runs a command of the Options page: a switch, a built-in background, "browse" (with
// the platform's open dialog) or a number set; each writes the settings file when it
// changes a setting. The page stays open. False, doing nothing, for any other id.
bool RunOptionsCommand(const PlayContext& play, int id);

// The open dialog of "browse", as the platform's PlatformOpenFileDialog.
using OpenFileDialogFunction = bool (*)(PlatformWindow* owner, const PlatformFileDialog& dialog,
                                        char* path, int size);
// "browse": asks `openDialog` for a picture, starting at the background in use. A chosen
// path becomes the background, is written to the settings file and loaded. A cancelled
// dialog, or a path that does not fit the settings record, changes nothing. True when the
// background changed.
bool BrowseBackground(const PlayContext& play, OpenFileDialogFunction openDialog);
