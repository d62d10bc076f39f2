#pragma once
// Inside the platform layer only: GTK dialogs that belong to the game's window.
#include <gtk/gtk.h>

#include "platform/platform.h"

// Makes `dialog` modal and transient for `owner`'s X11 window, so the window manager keeps
// it above the game and with it; realizes the dialog to do so. When that cannot be done
// (no owner, SDL or GDK not on X11) the dialog is kept modal and above all windows instead.
// The dialog holds the reference to the owner's foreign GdkWindow until it is destroyed.
void PlatformSetGtkDialogOwner(GtkWindow* dialog, PlatformWindow* owner);
// Drops the key presses that reached the game's window while a modal dialog was open.
void PlatformDiscardKeysAfterDialog();
// Drops them and the mouse clicks that reached it meanwhile, as a disabled owner window
// would never have received them; moves are kept.
void PlatformDiscardInputAfterDialog();
