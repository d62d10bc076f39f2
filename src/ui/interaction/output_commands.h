#pragma once

class CPuzzleView;

// "Print puzzle": the print dialog and, when confirmed, one printed page of the board.
void PrintPuzzleCommand(CPuzzleView& view);
// "Export": the save dialog and, when confirmed, the board as an HTML table in that file.
void ExportHtmlCommand(CPuzzleView& view);
