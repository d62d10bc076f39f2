#include <gtk/gtk.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/default_extension.h"
#include "platform/file_dialog_filter.h"
#include "platform/linux/gtk_owner.h"
#include "platform/linux/gtk_startup.h"
#include "platform/platform.h"

namespace {

void AddFilters(GtkFileChooser* chooser, const char* filter) {
  for (const FileDialogFilter& choice : ParseFileDialogFilter(filter)) {
    GtkFileFilter* gtkFilter = gtk_file_filter_new();
    gchar* label = g_utf8_make_valid(choice.label.c_str(), -1);
    gtk_file_filter_set_name(gtkFilter, label);
    g_free(label);
    for (const std::string& pattern : choice.patterns)
      gtk_file_filter_add_pattern(gtkFilter, FileDialogGlob(pattern).c_str());
    gtk_file_chooser_add_filter(chooser, gtkFilter);  // the chooser takes the filter
  }
}

// Both dialogs start in the current folder, as the save dialog does by itself: an open
// dialog would otherwise start on the recently used files, where a key typed before the
// location field is opened goes to that hidden field.
void StartInCurrentFolder(GtkFileChooser* chooser) {
  gchar* folder = g_get_current_dir();
  gtk_file_chooser_set_current_folder(chooser, folder);
  g_free(folder);
}

// A bare name is what a save dialog offers to type over; a path also picks the folder the
// dialog shows (the current one when that folder is gone), and an open dialog selects the
// file there when it exists.
void StartWith(GtkFileChooser* chooser, GtkFileChooserAction action, const char* initialName) {
  bool save = action == GTK_FILE_CHOOSER_ACTION_SAVE;
  if (!initialName || !std::strchr(initialName, '/')) {
    StartInCurrentFolder(chooser);
    if (!save || !initialName || !initialName[0]) return;
    gchar* shown = g_filename_display_name(initialName);
    gtk_file_chooser_set_current_name(chooser, shown);
    g_free(shown);
    return;
  }
  gchar* full = g_canonicalize_filename(initialName, nullptr);
  gchar* folder = g_path_get_dirname(full);
  if (g_file_test(folder, G_FILE_TEST_IS_DIR))
    gtk_file_chooser_set_current_folder(chooser, folder);
  else
    StartInCurrentFolder(chooser);
  if (save) {
    gchar* name = g_path_get_basename(full);
    gchar* shown = g_filename_display_name(name);
    gtk_file_chooser_set_current_name(chooser, shown);
    g_free(shown);
    g_free(name);
  } else if (g_file_test(full, G_FILE_TEST_EXISTS)) {
    gtk_file_chooser_select_filename(chooser, full);
  }
  g_free(folder);
  g_free(full);
}

// The path the player confirmed, as the file system names it; empty when they cancelled
// or chose something that is no local file.
std::string RunChooser(GtkFileChooserAction action, PlatformWindow* owner, const PlatformFileDialog& dialog) {
  bool save = action == GTK_FILE_CHOOSER_ACTION_SAVE;
  GtkWidget* widget = gtk_file_chooser_dialog_new(save ? "Save As" : "Open", nullptr, action, "_Cancel",
                                                  GTK_RESPONSE_CANCEL, save ? "_Save" : "_Open",
                                                  GTK_RESPONSE_ACCEPT, nullptr);
  GtkFileChooser* chooser = GTK_FILE_CHOOSER(widget);
  gtk_dialog_set_default_response(GTK_DIALOG(widget), GTK_RESPONSE_ACCEPT);
  gtk_file_chooser_set_do_overwrite_confirmation(chooser, FALSE);
  gtk_file_chooser_set_local_only(chooser, TRUE);
  AddFilters(chooser, dialog.filter);
  StartWith(chooser, action, dialog.initialName);
  PlatformSetGtkDialogOwner(GTK_WINDOW(widget), owner);

  std::string chosen;
  if (gtk_dialog_run(GTK_DIALOG(widget)) == GTK_RESPONSE_ACCEPT) {
    gchar* name = gtk_file_chooser_get_filename(chooser);
    if (name) chosen = name;
    g_free(name);
  }
  gtk_widget_destroy(widget);
  PlatformFinishGtkDialog();
  PlatformDiscardInputAfterDialog();
  return chosen;
}

// An open dialog leaves alone a chosen name that names a file as it stands, so a file
// without an extension can still be opened.
std::string CompleteName(GtkFileChooserAction action, const std::string& chosen, const char* extension) {
  if (action == GTK_FILE_CHOOSER_ACTION_OPEN && g_file_test(chosen.c_str(), G_FILE_TEST_EXISTS)) return chosen;
  return WithDefaultExtension(chosen, extension);
}

bool ShowFileDialog(GtkFileChooserAction action, PlatformWindow* owner, const PlatformFileDialog& dialog,
                    char* path, int size) {
  if (!path || size <= 0) return false;
  if (!PlatformStartGtk()) {
    std::fprintf(stderr, "%s: cannot show a file dialog: GTK cannot start (no display)\n",
                 program_invocation_short_name);
    return false;
  }
  std::string chosen = RunChooser(action, owner, dialog);
  if (chosen.empty()) return false;
  chosen = CompleteName(action, chosen, dialog.defaultExtension);
  if (chosen.size() >= static_cast<size_t>(size)) {
    std::fprintf(stderr, "%s: the chosen path is longer than %d bytes; nothing is done with it\n",
                 program_invocation_short_name, size - 1);
    return false;
  }
  std::memcpy(path, chosen.c_str(), chosen.size() + 1);
  return true;
}

}  // namespace

bool PlatformOpenFileDialog(PlatformWindow* owner, const PlatformFileDialog& dialog, char* path, int size) {
  return ShowFileDialog(GTK_FILE_CHOOSER_ACTION_OPEN, owner, dialog, path, size);
}

bool PlatformSaveFileDialog(PlatformWindow* owner, const PlatformFileDialog& dialog, char* path, int size) {
  return ShowFileDialog(GTK_FILE_CHOOSER_ACTION_SAVE, owner, dialog, path, size);
}
