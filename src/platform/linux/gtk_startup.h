#pragma once
// Inside the platform layer only: the one place that starts GTK, for every dialog built on it.

// Starts GTK on the first call and answers the same from then on; false when it cannot
// (no display). Keeps the C locale, so number formatting elsewhere does not change.
bool PlatformStartGtk();
// Returns once a dialog just destroyed has left the screen: GTK has handled what was
// waiting and the display server has carried out every request GTK made so far.
void PlatformFinishGtkDialog();
