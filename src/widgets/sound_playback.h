#pragma once

// The game's three sounds, relative to the data directory.
constexpr char kHitSound[] = "sounds/hit.wav";      // a button
constexpr char kCloseSound[] = "sounds/close.wav";  // a page's "OK" or "Cancel"
constexpr char kRollSound[] = "sounds/roll.wav";    // a digit chosen from the number popup

// Plays `name`, a path relative to the data directory such as "sounds/hit.wav", and
// returns at once; silent when `soundsOn` is false, and for a missing file or a path too
// long to form. A new sound cuts off the one playing.
void PlaySoundFile(const char* name, bool soundsOn);
