#include "platform.h"

// The system's file dialogs are not built yet: every dialog counts as cancelled.
bool PlatformOpenFileDialog(PlatformWindow*, const PlatformFileDialog&, char*, int) { return false; }
bool PlatformSaveFileDialog(PlatformWindow*, const PlatformFileDialog&, char*, int) { return false; }
