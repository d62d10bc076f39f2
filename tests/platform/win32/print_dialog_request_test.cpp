// What the print dialog is asked for: each choice the one-page job needs, and none that
// would offer or do more.
#include <windows.h>
#include <commdlg.h>

#include <gtest/gtest.h>

#include "platform/win32/print_dialog_request.h"

namespace {

// A row passes when "some bit of the mask is set" equals its second field. Rows that join several
// flags therefore have to expect false, which demands that none is set; with true, one flag of the
// group would be enough.
TEST(PrintDialogRequest, AsksForTheOnePageDialog) {
  struct Flag {
    DWORD flag;
    bool set;
    const char* meaning;
  } flags[] = {
      {PD_RETURNDC, true, "the printer's device context comes back"},
      {PD_NOPAGENUMS, true, "no page range"},
      {PD_NOSELECTION, true, "no selection"},
      {PD_HIDEPRINTTOFILE, true, "no print-to-file box"},
      {PD_USEDEVMODECOPIESANDCOLLATE, true, "copies and collation left to the driver"},
      {PD_PRINTSETUP, false, "the print dialog, not the setup form"},
      {PD_PAGENUMS | PD_SELECTION | PD_CURRENTPAGE, false, "all pages chosen"},
      {PD_PRINTTOFILE, false, "print to file not ticked"},
      {PD_RETURNDEFAULT, false, "the dialog is shown"},
      {PD_COLLATE, false, "no collation of its own"},
      {PD_ENABLEPRINTHOOK | PD_ENABLESETUPHOOK | PD_ENABLEPRINTTEMPLATE | PD_ENABLESETUPTEMPLATE, false,
       "the system's own dialog"},
  };
  // An arbitrary value that is only compared here, to show the owner comes through unchanged; no
  // window stands behind it.
  HWND owner = reinterpret_cast<HWND>(0x1234);
  const PRINTDLGW request = OnePagePrintDialogRequest(owner);
  for (const Flag& f : flags) EXPECT_EQ((request.Flags & f.flag) != 0, f.set) << f.meaning;
  // PrintDlgW refuses a structure whose size field is wrong.
  EXPECT_EQ(request.lStructSize, sizeof(PRINTDLGW));
  EXPECT_EQ(request.hwndOwner, owner);
  EXPECT_EQ(request.nCopies, 1);
  // Null for both handles lets PrintDlgW allocate the printer's settings and names itself,
  // starting from the default printer.
  EXPECT_EQ(request.hDevMode, nullptr);
  EXPECT_EQ(request.hDevNames, nullptr);
  EXPECT_EQ(OnePagePrintDialogRequest(nullptr).hwndOwner, nullptr);
}

}  // namespace
