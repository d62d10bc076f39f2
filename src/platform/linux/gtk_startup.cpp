#include "platform/linux/gtk_startup.h"

#include <gtk/gtk.h>

#include <string>

namespace {

// GLib finds the session bus from this variable or from the socket in the runtime folder;
// failing both it would try to launch a bus of its own.
bool SessionBusReachable() {
  const char* address = g_getenv("DBUS_SESSION_BUS_ADDRESS");
  if (address && address[0]) return true;
  const char* runtime = g_getenv("XDG_RUNTIME_DIR");
  return runtime && runtime[0] && g_file_test((std::string(runtime) + "/bus").c_str(), G_FILE_TEST_EXISTS);
}

}  // namespace

bool PlatformStartGtk() {
  static const bool started = [] {
    // The file chooser stores its window size and view through GSettings, whose usual
    // store needs the session bus; without one every change would print a warning, so the
    // settings then stay in memory for this run (a choice made by the user still stands).
    if (!SessionBusReachable()) g_setenv("GSETTINGS_BACKEND", "memory", FALSE);
    // gtk_init would otherwise switch the process to the user's locale, and the game's
    // printf-formatted numbers and files would follow it.
    gtk_disable_setlocale();
    return gtk_init_check(nullptr, nullptr) != FALSE;
  }();
  return started;
}

void PlatformFinishGtkDialog() {
  while (gtk_events_pending()) gtk_main_iteration();
  // GDK sends its buffered requests when it looks for events, and while its event
  // handling is paused for a frame it does not look: the loop above can end with the
  // dialog's unmap and destroy still in the buffer, the dialog left on screen until GTK
  // next runs. A round trip sends them, and the server, which carries out one client's
  // requests in order, has removed the window by the time it answers.
  gdk_display_sync(gdk_display_get_default());
}
