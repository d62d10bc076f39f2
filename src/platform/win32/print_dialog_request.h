#pragma once
// Inside the Win32 side only (and its tests): what the print dialog is asked for.
#include <windows.h>
#include <commdlg.h>

// The request for the standard print dialog (not the setup form) of a one-page job owned by
// `owner` (may be null): all pages chosen, no page range, no selection, no print-to-file
// box, copies and collation left to the printer driver, and the printer's device context
// returned. The caller frees the hDC, hDevMode and hDevNames the dialog fills in.
PRINTDLGW OnePagePrintDialogRequest(HWND owner);
