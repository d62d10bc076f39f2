#pragma once
#include "platform/platform.h"

struct PlayContext;

// A key as it was pressed.
struct KeyPress {
  PlatformKey key;
  int modifiers;  // kPlatformShift, kPlatformCtrl, kPlatformAlt
  bool repeat;
  PlatformNumberRow numberRow = PlatformNumberRow::Digits;  // of the layout it was typed on
};

// Keys pressed while entries before them still wait for their commit, to act once those
// are committed, in the order pressed. Its room is fixed, far beyond what a player types
// ahead (each entry commits within a spin, well under a second): a key beyond it is
// dropped.
struct KeyQueue {
  static constexpr int kCapacity = 4096;
  KeyPress keys[kCapacity];
  int first = 0;  // the oldest key's place
  int count = 0;

  // Adds `key` as the newest; false, dropping it, when the queue is full.
  bool Push(const KeyPress& key);
  // Takes the oldest key into `key`; false when none waits.
  bool Pop(KeyPress* key);
};

// A key pressed, through the same operations of the game and effects of the scene as the
// mouse: it acts at once unless an entry waits for its commit or keys before it wait, and
// then waits in `queue`. With a popup open it acts at once, which only Escape does.
void PressKey(const PlayContext& play, KeyQueue& queue, const KeyPress& key);
// After a frame's commits: the waiting keys act in order until one leaves an entry waiting
// for its commit.
void ApplyWaitingKeys(const PlayContext& play, KeyQueue& queue);
