// WGL cannot show a part of a frame: the frame loop always swaps the whole frame there.
#include <gtest/gtest.h>

#include "platform/platform.h"

TEST(PlatformShowParts, NeverShowsAPartOnWindows) {
  const PlatformRect part = {0, 0, 10, 10};
  EXPECT_FALSE(PlatformShowParts(nullptr, &part, 1));
  EXPECT_FALSE(PlatformShowParts(nullptr, nullptr, 0));
}
