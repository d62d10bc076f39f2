#include "platform/linux/gtk_owner.h"

#include <SDL_syswm.h>
#include <gdk/gdkx.h>

#include "platform/linux/sdl_window.h"

namespace {

// The game window as a GdkWindow of the dialog's display (a new reference), or null.
GdkWindow* ForeignOwnerWindow(GtkWindow* dialog, PlatformWindow* owner) {
  SDL_Window* window = PlatformSdlWindow(owner);
  if (!window) return nullptr;
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return nullptr;
  GdkDisplay* display = gtk_widget_get_display(GTK_WIDGET(dialog));
  if (!GDK_IS_X11_DISPLAY(display)) return nullptr;
  return gdk_x11_window_foreign_new_for_display(display, info.info.x11.window);
}

}  // namespace

void PlatformSetGtkDialogOwner(GtkWindow* dialog, PlatformWindow* owner) {
  gtk_window_set_modal(dialog, TRUE);
  gtk_window_set_position(dialog, GTK_WIN_POS_CENTER);
  GdkWindow* parent = ForeignOwnerWindow(dialog, owner);
  if (!parent) {
    gtk_window_set_keep_above(dialog, TRUE);
    return;
  }
  // GTK's own transient-for takes only a GtkWindow; the property is set on the realized
  // GdkWindow instead.
  gtk_widget_realize(GTK_WIDGET(dialog));
  gdk_window_set_transient_for(gtk_widget_get_window(GTK_WIDGET(dialog)), parent);
  g_object_set_data_full(G_OBJECT(dialog), "quorix-owner", parent, g_object_unref);
}

void PlatformDiscardKeysAfterDialog() {
  if (!SDL_WasInit(SDL_INIT_VIDEO)) return;
  SDL_PumpEvents();
  // The texts that the keys typed go with them.
  SDL_FlushEvents(SDL_KEYDOWN, SDL_TEXTINPUT);
}

void PlatformDiscardInputAfterDialog() {
  PlatformDiscardKeysAfterDialog();
  if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_FlushEvents(SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP);
}
