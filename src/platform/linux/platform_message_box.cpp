#include <SDL.h>
#include <gtk/gtk.h>

#include <cstdio>

#include "platform/linux/gtk_owner.h"
#include "platform/linux/gtk_startup.h"
#include "platform/platform.h"

namespace {

void ShowGtkMessageBox(const char* text, const char* caption) {
  // Texts may carry paths in any encoding; GTK takes only UTF-8.
  gchar* validText = g_utf8_make_valid(text, -1);
  gchar* validCaption = g_utf8_make_valid(caption, -1);
  GtkWidget* dialog = gtk_message_dialog_new(nullptr, GTK_DIALOG_MODAL, GTK_MESSAGE_OTHER,
                                             GTK_BUTTONS_OK, "%s", validText);
  gtk_window_set_title(GTK_WINDOW(dialog), validCaption);
  gtk_window_set_position(GTK_WINDOW(dialog), GTK_WIN_POS_CENTER);
  gtk_dialog_run(GTK_DIALOG(dialog));
  gtk_widget_destroy(dialog);
  PlatformFinishGtkDialog();
  g_free(validText);
  g_free(validCaption);
}

// The box shown by GTK, else by SDL; false when neither could show it.
bool ShowMessageBox(const char* text, const char* caption) {
  if (PlatformStartGtk()) {
    ShowGtkMessageBox(text, caption);
    return true;
  }
  return SDL_ShowSimpleMessageBox(0, caption, text, nullptr) == 0;
}

}  // namespace

void PlatformMessageBox(const char* text, const char* caption) {
  if (!text) text = "";
  if (!caption) caption = "";
  if (ShowMessageBox(text, caption))
    PlatformDiscardKeysAfterDialog();
  else
    std::fprintf(stderr, "%s: %s\n", caption, text);
}
