// The program directory and the single-instance lock of the Win32 side. A second process
// refused by the lock is covered by the whole-program test.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "platform/platform.h"

namespace {

// The expected text comes from the module path Windows reports, turned to '/' and cut after its
// last slash, so "C:/Games/a.exe" would give "C:/Games/" with the slash kept.
TEST(ProgramDirectory, IsTheExecutablesFolderWithTheGamesSlashes) {
  std::string directory = PlatformProgramDirectory();
  ASSERT_FALSE(directory.empty());
  EXPECT_EQ(directory.back(), '/');
  EXPECT_EQ(directory.find('\\'), std::string::npos);
  wchar_t module[MAX_PATH];
  ASSERT_GT(GetModuleFileNameW(nullptr, module, MAX_PATH), 0u);
  // One UTF-16 unit becomes at most three UTF-8 bytes, so three times MAX_PATH holds whatever the
  // module path contains.
  char narrow[MAX_PATH * 3];
  WideCharToMultiByte(CP_UTF8, 0, module, -1, narrow, sizeof narrow, nullptr, nullptr);
  std::string expected = narrow;
  for (char& c : expected)
    if (c == '\\') c = '/';
  EXPECT_EQ(expected.substr(0, expected.rfind('/') + 1), directory);
  EXPECT_EQ(PlatformProgramDirectory(), PlatformProgramDirectory());  // one text for the process
}

// A Win32 mutex lets its owning thread take it again, so a second call from this thread cannot
// show that others are kept out. Another thread plays that part.
TEST(InstanceLock, HeldAgainByItsHolderAndFoundOwnedByAnyoneElse) {
  // The process id keeps test runs going on at the same time from meeting in one mutex.
  std::string name = "QuorixTest-" + std::to_string(GetCurrentProcessId());
  ASSERT_TRUE(PlatformAcquireInstanceLock(name.c_str()));
  EXPECT_TRUE(PlatformAcquireInstanceLock(name.c_str()));
  // Anyone else who opens the same mutex finds it owned.
  DWORD otherWait = WAIT_FAILED;
  // CreateThread takes a plain function pointer, so the lambda captures nothing and gets the name
  // as its parameter. The text outlives the thread because the test waits for the thread to end.
  HANDLE other = CreateThread(nullptr, 0, [](void* lockName) -> DWORD {
    // Copying byte by byte into wide characters is enough for a name of ASCII letters, digits and
    // a hyphen.
    std::wstring wide(static_cast<const char*>(lockName), static_cast<const char*>(lockName) +
                                                              std::strlen(static_cast<const char*>(lockName)));
    HANDLE mutex = CreateMutexW(nullptr, FALSE, wide.c_str());
    // With a timeout of zero the wait answers at once: WAIT_TIMEOUT while another thread owns the
    // mutex. The thread's exit code carries that answer out.
    DWORD wait = WaitForSingleObject(mutex, 0);
    CloseHandle(mutex);
    return wait;
  }, const_cast<char*>(name.c_str()), 0, nullptr);
  ASSERT_NE(other, nullptr);
  WaitForSingleObject(other, INFINITE);
  GetExitCodeThread(other, &otherWait);
  CloseHandle(other);
  EXPECT_EQ(otherWait, static_cast<DWORD>(WAIT_TIMEOUT));
}

// A backslash matters beyond paths: in a mutex name, "Global\" chooses the kernel namespace.
TEST(InstanceLock, RefusesNamesOutsideItsAlphabet) {
  for (const char* name : {"", ".hidden", "a/b", "a\\b", "Global\\Quorix",
                           "a-name-longer-than-sixty-four-characters-is-refused-before-any-mutex"})
    EXPECT_FALSE(PlatformAcquireInstanceLock(name)) << name;
  EXPECT_FALSE(PlatformAcquireInstanceLock(nullptr));
}

}  // namespace
