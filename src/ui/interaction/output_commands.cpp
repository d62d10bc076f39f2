#include "output_commands.h"

// Printing and the HTML export arrive with the output commands; until then both buttons
// do nothing.
void PrintPuzzleCommand(CPuzzleView&) {}
void ExportHtmlCommand(CPuzzleView&) {}
