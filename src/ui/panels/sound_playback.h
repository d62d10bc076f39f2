#pragma once

// Plays `name`, a path relative to the data directory such as "sounds/hit.wav", and
// returns at once; silent when `soundsOn` is false, and for a missing file or a path too
// long to form. A new sound cuts off the one playing.
void PlaySoundFile(const char* name, bool soundsOn);
