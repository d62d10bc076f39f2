/*
 * Describes the instructions page as constant data, one text label and one button, and opens it
 * through the page opener that the other pages share.
 */
#include "input/page_commands.h"
#include "input/page_layout.h"
#include "widgets/command_ids.h"

namespace {

// Eight lines; the leading spaces and the double spaces are part of the text.
constexpr char kInstructions[] =
    "    Fill in the blank squares in the grid.  Set\n"
    "the mouse cursor  above  empty  square and hold\n"
    "the left mouse button to select a number.\n"
    "    Columns.  rows and  3x3 blocks may not have\n"
    "duplicate numbers in them.\n"
    "    You can  \"Pencil in\"  candidates  by  right\n"
    "clicking a square  and  choosing a number.  The\n"
    "pencil may be very helpful when solving puzzles";

// The button carries the shared closing command, so this page needs no command of its own.
constexpr PageItem kInstructionsItems[] = {
    PageLabel(kInstructions, 0.12f, 0.35f, 0.006f, 0.8f, 0.8f, 1),
    PageButton(kCommandClosePage, "OK", 0.5f, 1.35f, 1.5f, 0.161f),
};

// Built at compile time; opening the page only passes this layout on.
constexpr PageLayout kInstructionsPage =
    MakePageLayout("Instructions", -0.8f, 1.0f, 2.5f, 1.5f, kInstructionsItems);

}  // namespace

void OpenInstructionsPage(const PlayContext& play) { OpenPageFromLayout(play, kInstructionsPage); }
