#include "gtk_startup.h"

#include <gtk/gtk.h>

bool PlatformStartGtk() {
  static const bool started = [] {
    // gtk_init would otherwise switch the process to the user's locale, and the game's
    // printf-formatted numbers and files would follow it.
    gtk_disable_setlocale();
    return gtk_init_check(nullptr, nullptr) != FALSE;
  }();
  return started;
}

void PlatformDrainGtkEvents() {
  while (gtk_events_pending()) gtk_main_iteration();
}
