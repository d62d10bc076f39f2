// The undo history on its own: what a step is, the order of undo and redo, what drops the
// undone steps, the limit, and how an entry that still waits for its commit is replaced.
#include "game/undo_history.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Cell `cell` going from digit `from` to `to`, no marks.
CellChange Entry(int cell, int from, int to) {
  CellChange change{uint8_t(cell), {}, {}};
  change.before.digit = int8_t(from);
  change.after.digit = int8_t(to);
  return change;
}

// The digits of the newest step as "cell:from>to", or "-" for none.
std::string Describe(const UndoStep* step) {
  if (!step) return "-";
  std::string text;
  for (const CellChange& c : step->cells)
    text += (text.empty() ? "" : " ") + std::to_string(c.cell) + ":" + std::to_string(c.before.digit) + ">" +
            std::to_string(c.after.digit);
  return text;
}

TEST(UndoHistory, UndoesNewestFirstAndRedoesWhatItUndid) {
  UndoHistory history;
  history.Record(UndoStep{{Entry(1, 0, 5)}});
  history.Record(UndoStep{{Entry(2, 0, 6), Entry(3, 0, 7)}});
  EXPECT_EQ(history.StepCount(), 2);
  EXPECT_EQ(Describe(history.Undo()), "2:0>6 3:0>7");
  EXPECT_EQ(Describe(history.Undo()), "1:0>5");
  EXPECT_EQ(Describe(history.Undo()), "-");
  EXPECT_EQ(history.UndoneCount(), 2);
  EXPECT_EQ(Describe(history.Redo()), "1:0>5");
  EXPECT_EQ(Describe(history.Redo()), "2:0>6 3:0>7");
  EXPECT_EQ(Describe(history.Redo()), "-");
  EXPECT_EQ(history.StepCount(), 2);
}

// A new change drops what was undone; a step of no cells is no change and drops nothing.
TEST(UndoHistory, ANewChangeDropsTheUndoneSteps) {
  UndoHistory history;
  history.Record(UndoStep{{Entry(1, 0, 5)}});
  history.Record(UndoStep{{Entry(2, 0, 6)}});
  history.Undo();
  history.Record(UndoStep{});
  EXPECT_EQ(history.UndoneCount(), 1);
  EXPECT_EQ(history.StepCount(), 1);
  history.Record(UndoStep{{Entry(4, 0, 8)}});
  EXPECT_EQ(history.UndoneCount(), 0);
  EXPECT_EQ(Describe(history.Redo()), "-");
  EXPECT_EQ(Describe(history.Undo()), "4:0>8");
  EXPECT_EQ(Describe(history.Undo()), "1:0>5");
}

TEST(UndoHistory, KeepsTheNewestTenThousandSteps) {
  UndoHistory history;
  const int recorded = kUndoStepLimit + 5;
  for (int i = 0; i < recorded; ++i) history.Record(UndoStep{{Entry(i % 81, 0, i % 9 + 1)}});
  EXPECT_EQ(history.StepCount(), kUndoStepLimit);
  int undone = 0;
  const UndoStep* oldest = nullptr;
  while (const UndoStep* step = history.Undo()) {
    oldest = step;
    ++undone;
  }
  EXPECT_EQ(undone, kUndoStepLimit);
  // The first five went: the oldest kept is the sixth.
  EXPECT_EQ(Describe(oldest), "5:0>6");
  history.Clear();
  EXPECT_EQ(history.StepCount(), 0);
  EXPECT_EQ(history.UndoneCount(), 0);
}

// An entry replaced before its commit is one step from where the cell was to the last
// digit chosen; once committed, or after another change, the next entry is a step of its own.
TEST(UndoHistory, AnEntryReplacedBeforeItsCommitStaysOneStep) {
  struct Case {
    const char* what;
    void (*between)(UndoHistory&);
    int steps;
    const char* newest;
  } cases[] = {
      {"still waiting", [](UndoHistory&) {}, 1, "7:0>4"},
      {"committed", [](UndoHistory& h) { h.EntryCommitted(7); }, 2, "7:3>4"},
      {"another cell committed", [](UndoHistory& h) { h.EntryCommitted(8); }, 1, "7:0>4"},
      {"another cell entered", [](UndoHistory& h) { h.RecordEntry(Entry(8, 0, 1)); }, 3, "7:3>4"},
      {"undone and redone", [](UndoHistory& h) { h.Undo(), h.Redo(); }, 2, "7:3>4"},
  };
  for (const Case& c : cases) {
    UndoHistory history;
    history.RecordEntry(Entry(7, 0, 3));
    c.between(history);
    history.RecordEntry(Entry(7, 3, 4));
    EXPECT_EQ(history.StepCount(), c.steps) << c.what;
    EXPECT_EQ(Describe(history.Newest()), c.newest) << c.what;
  }
  // Replaced by the digit it started from, the entry changed nothing.
  UndoHistory history;
  history.Record(UndoStep{{Entry(1, 0, 5)}});
  history.RecordEntry(Entry(7, 2, 3));
  history.RecordEntry(Entry(7, 3, 2));
  EXPECT_EQ(Describe(history.Newest()), "1:0>5");
  // An entry that changes nothing is no step, and leaves the waiting one waiting.
  history.RecordEntry(Entry(7, 2, 6));
  history.RecordEntry(Entry(9, 4, 4));
  history.RecordEntry(Entry(7, 6, 8));
  EXPECT_EQ(history.StepCount(), 2);
  EXPECT_EQ(Describe(history.Newest()), "7:2>8");
}

}  // namespace
