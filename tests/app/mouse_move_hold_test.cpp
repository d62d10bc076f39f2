#include "app/mouse_move_hold.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Events written as one letter and an x: M move, D left down, U left up, R resize.
PlatformEvent Event(char kind, int x) {
  PlatformEvent event{};
  event.type = kind == 'M'   ? PlatformEventType::MouseMove
               : kind == 'D' ? PlatformEventType::LeftDown
               : kind == 'U' ? PlatformEventType::LeftUp
                             : PlatformEventType::Resized;
  event.x = x;
  return event;
}

std::string Written(const PlatformEvent& event) {
  const char kind = event.type == PlatformEventType::MouseMove  ? 'M'
                    : event.type == PlatformEventType::LeftDown ? 'D'
                    : event.type == PlatformEventType::LeftUp   ? 'U'
                                                                : 'R';
  return kind + std::to_string(event.x);
}

// One frame's events through the hold as the loop hands them on: each in turn, then the
// release before the frame is drawn.
std::string HandedOn(const std::vector<std::pair<char, int>>& events) {
  MouseMoveHold hold;
  std::string out;
  for (auto [kind, x] : events) {
    PlatformEvent ready[2];
    int count = hold.Take(Event(kind, x), ready);
    for (int i = 0; i < count; ++i) out += Written(ready[i]) + " ";
  }
  PlatformEvent last;
  if (hold.Release(&last)) out += Written(last) + " ";
  return out + "|";
}

TEST(MouseMoveHoldTest, OnlyTheLastMoveOfARunIsHandedOnAndAlwaysBeforeTheNextEvent) {
  struct Case {
    std::vector<std::pair<char, int>> events;
    const char* handedOn;
  } cases[] = {
      {{}, "|"},
      {{{'M', 1}}, "M1 |"},
      {{{'M', 1}, {'M', 2}, {'M', 3}}, "M3 |"},
      // A press acts on the pick of the last move before it.
      {{{'M', 1}, {'M', 2}, {'D', 2}, {'M', 3}, {'M', 4}, {'U', 4}}, "M2 D2 M4 U4 |"},
      {{{'D', 5}, {'U', 5}}, "D5 U5 |"},
      {{{'M', 1}, {'R', 800}, {'M', 2}}, "M1 R800 M2 |"},
  };
  for (const Case& c : cases) EXPECT_EQ(HandedOn(c.events), c.handedOn);
}

}  // namespace
