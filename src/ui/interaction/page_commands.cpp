#include "page_commands.h"

// The pages arrive with the option and information pages; until then nothing opens.
void OpenNewPuzzlePage(CPuzzleView&) {}
void OpenOptionsPage(CPuzzleView&) {}
void OpenInstructionsPage(CPuzzleView&) {}
void OpenAboutPage(CPuzzleView&) {}
bool RunPageCommand(CPuzzleView&, int) { return false; }
