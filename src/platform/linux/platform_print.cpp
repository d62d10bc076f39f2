#include <gtk/gtk.h>
#include <gtk/gtkunixprint.h>

#include <cerrno>
#include <cmath>
#include <cstdio>

#include "platform/linux/cairo_page_canvas.h"
#include "platform/linux/gtk_owner.h"
#include "platform/linux/gtk_startup.h"
#include "platform/platform.h"

namespace {

constexpr double kTwipsPerPoint = 20;

struct PrintRun {
  const PlatformPrintJob& job;
  int width = 0;  // the printable area in twips, as the dialog set the page up
  int height = 0;
};

int PointsToTwips(double points) { return int(std::lround(points * kTwipsPerPoint)); }

// Takes the printable area of the page the player set up, then turns the page to portrait:
// the board is always printed upright.
void OnRequestPageSetup(GtkPrintOperation*, GtkPrintContext*, gint, GtkPageSetup* setup, gpointer data) {
  PrintRun& run = *static_cast<PrintRun*>(data);
  run.width = PointsToTwips(gtk_page_setup_get_page_width(setup, GTK_UNIT_POINTS));
  run.height = PointsToTwips(gtk_page_setup_get_page_height(setup, GTK_UNIT_POINTS));
  gtk_page_setup_set_orientation(setup, GTK_PAGE_ORIENTATION_PORTRAIT);
}

// GTK's preview writes the page and the settings to temporary files for a viewer that
// may not be installed, and leaves them behind; the job offers none. GTK asks for a tab of
// the game's own while it builds its dialog, which is then the one print dialog among the
// windows: its Preview button goes with the capability.
GObject* OnCreateCustomWidget(GtkPrintOperation*, gpointer) {
  GList* windows = gtk_window_list_toplevels();
  for (GList* window = windows; window; window = window->next) {
    if (!GTK_IS_PRINT_UNIX_DIALOG(window->data)) continue;
    GtkPrintUnixDialog* dialog = GTK_PRINT_UNIX_DIALOG(window->data);
    const int offered = gtk_print_unix_dialog_get_manual_capabilities(dialog);
    gtk_print_unix_dialog_set_manual_capabilities(dialog,
                                                  GtkPrintCapabilities(offered & ~GTK_PRINT_CAPABILITY_PREVIEW));
  }
  g_list_free(windows);
  return nullptr;  // no tab
}

// The job has one page, and a page range or a choice of even sheets that leaves it out
// would print nothing: the page is printed whatever the player chose. GTK makes the job
// from these settings right after this signal, which it sends with or without a tab.
void OnCustomWidgetApply(GtkPrintOperation* operation, GtkWidget*, gpointer) {
  GtkPrintSettings* settings = gtk_print_operation_get_print_settings(operation);
  gtk_print_settings_set_print_pages(settings, GTK_PRINT_PAGES_ALL);
  gtk_print_settings_set_page_set(settings, GTK_PAGE_SET_ALL);
}

void OnDrawPage(GtkPrintOperation*, GtkPrintContext* context, gint, gpointer data) {
  const PrintRun& run = *static_cast<PrintRun*>(data);
  DrawPageOnCairo(gtk_print_context_get_cairo_context(context), 1 / kTwipsPerPoint, run.width, run.height,
                  run.job);
}

GtkPrintOperation* NewOnePageOperation(const PlatformPrintJob& job, PrintRun* run) {
  GtkPrintOperation* operation = gtk_print_operation_new();
  gtk_print_operation_set_job_name(operation, job.documentName);
  gtk_print_operation_set_n_pages(operation, 1);
  // Points in the context, origin at the printable area's top-left corner.
  gtk_print_operation_set_unit(operation, GTK_UNIT_POINTS);
  gtk_print_operation_set_use_full_page(operation, FALSE);
  gtk_print_operation_set_embed_page_setup(operation, TRUE);
  g_signal_connect(operation, "create-custom-widget", G_CALLBACK(OnCreateCustomWidget), nullptr);
  g_signal_connect(operation, "custom-widget-apply", G_CALLBACK(OnCustomWidgetApply), nullptr);
  g_signal_connect(operation, "request-page-setup", G_CALLBACK(OnRequestPageSetup), run);
  g_signal_connect(operation, "draw-page", G_CALLBACK(OnDrawPage), run);
  return operation;
}

}  // namespace

// The print operation makes its dialog itself, with no way to hand it the SDL window as a
// foreign owner, so `owner` is not used: the dialog is modal on its own.
PlatformPrintResult PlatformPrintOnePage(PlatformWindow*, const PlatformPrintJob& job) {
  if (!PlatformStartGtk()) {
    std::fprintf(stderr, "%s: no print dialog: GTK cannot start\n", program_invocation_short_name);
    return PlatformPrintResult::Failed;
  }
  PrintRun run{job};
  GtkPrintOperation* operation = NewOnePageOperation(job, &run);
  GError* error = nullptr;
  const GtkPrintOperationResult result =
      gtk_print_operation_run(operation, GTK_PRINT_OPERATION_ACTION_PRINT_DIALOG, nullptr, &error);
  g_object_unref(operation);
  PlatformFinishGtkDialog();
  PlatformDiscardInputAfterDialog();
  switch (result) {
    case GTK_PRINT_OPERATION_RESULT_APPLY:
    case GTK_PRINT_OPERATION_RESULT_IN_PROGRESS:
      return PlatformPrintResult::Printed;
    case GTK_PRINT_OPERATION_RESULT_CANCEL:
      return PlatformPrintResult::Cancelled;
    case GTK_PRINT_OPERATION_RESULT_ERROR:
      break;
  }
  PlatformMessageBox(error ? error->message : "Printing failed.", "Error");
  if (error) g_error_free(error);
  return PlatformPrintResult::Failed;
}
