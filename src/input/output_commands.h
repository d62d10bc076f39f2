#pragma once

struct PlayContext;

// "Print puzzle": the print dialog and, when confirmed, one printed page of the board.
void PrintPuzzleCommand(const PlayContext& play);
// "Export": the save dialog and, when confirmed, the board as an HTML table in that file.
void ExportHtmlCommand(const PlayContext& play);
