#pragma once
// Inside the platform layer only: the one place that starts GTK, for every dialog built on it.

// Starts GTK on the first call and answers the same from then on; false when it cannot
// (no display). Keeps the C locale, so number formatting elsewhere does not change.
bool PlatformStartGtk();
// Lets GTK handle what is waiting, so a closed dialog really leaves the screen.
void PlatformDrainGtkEvents();
