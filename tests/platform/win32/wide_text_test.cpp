/*
 * Checks the conversions between UTF-8 and Windows' wide text. Paths are strict and fail on
 * malformed bytes, display text puts a replacement character there instead, and the way back fails
 * when the buffer is too small.
 */
#include "platform/win32/wide_text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(WideText, PathsTurnSlashesAndRefuseBytesThatAreNotUtf8) {
  std::wstring wide;
  ASSERT_TRUE(WidePathFromUtf8("C:/Spiele/Sp\xC3\xBCle/a.qrx", &wide));
  EXPECT_EQ(wide, L"C:\\Spiele\\Sp\u00FCle\\a.qrx");
  // C3 opens a two-byte sequence that never finishes. The string still holds the path from before,
  // so finding it empty shows that a failure clears it.
  EXPECT_FALSE(WidePathFromUtf8("C:/bad\xC3", &wide));
  EXPECT_TRUE(wide.empty());
  EXPECT_FALSE(WidePathFromUtf8(nullptr, &wide));
  ASSERT_TRUE(WidePathFromUtf8("", &wide));
  EXPECT_TRUE(wide.empty());
}

TEST(WideText, DisplayTextKeepsWhatItCanRead) {
  EXPECT_EQ(WideFromUtf8("Error"), L"Error");
  // The literal is split so that the b is not read as a further hex digit of the escape.
  EXPECT_EQ(WideFromUtf8("a\xFF" "b"), L"a\uFFFDb");
  EXPECT_EQ(WideFromUtf8(nullptr), L"");
}

TEST(WideText, BackToUtf8WithTheGamesSlashesOnlyWhenItFits) {
  char out[16];
  ASSERT_TRUE(Utf8FromWide(L"C:\\Sp\u00FCle\\", true, out, sizeof out));
  EXPECT_STREQ(out, "C:/Sp\xC3\xBCle/");
  ASSERT_TRUE(Utf8FromWide(L"C:\\x", false, out, sizeof out));
  EXPECT_STREQ(out, "C:\\x");
  // "ü" takes two bytes: nine characters need eleven bytes with the terminator.
  EXPECT_FALSE(Utf8FromWide(L"\u00FC12345678", true, out, 10));
  // The buffer held "C:\x" until now, so a failed call must have emptied it.
  EXPECT_STREQ(out, "");
  EXPECT_TRUE(Utf8FromWide(L"\u00FC12345678", true, out, 11));
}

}  // namespace
