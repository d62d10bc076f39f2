/*
 * Builds the print dialog's request from a zeroed structure: null hDevMode and hDevNames make the
 * dialog allocate both.
 */
#include "platform/win32/print_dialog_request.h"

PRINTDLGW OnePagePrintDialogRequest(HWND owner) {
  PRINTDLGW request{};
  request.lStructSize = sizeof request;
  request.hwndOwner = owner;
  request.Flags = PD_ALLPAGES | PD_NOPAGENUMS | PD_NOSELECTION | PD_HIDEPRINTTOFILE | PD_USEDEVMODECOPIESANDCOLLATE |
                  PD_RETURNDC;
  request.nCopies = 1;
  return request;
}
