// Runs the built quorix-puzzle's rate, hint and explain and checks what they print
// against the plain reference solver: every step a hint or an explanation names is
// replayed, each placement must be the solution's digit and no elimination may remove it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "cli/puzzle_commands.h"
#include "reference_solver.h"
#include "sample_boards.h"
#include "tool_run.h"

namespace {

// The techniques by name, easiest first, with the rating a path whose hardest they are
// gets.
const struct {
  const char* name;
  const char* rating;
} kTechniques[] = {
    {"naked-single", "easy"},   {"hidden-single", "easy"}, {"pointing", "moderate"},    {"claiming", "moderate"},
    {"naked-pair", "moderate"}, {"naked-triple", "moderate"}, {"naked-quad", "moderate"}, {"hidden-pair", "moderate"},
    {"hidden-triple", "moderate"}, {"hidden-quad", "moderate"}, {"x-wing", "hard"},     {"swordfish", "hard"},
    {"xy-wing", "hard"},        {"xyz-wing", "hard"},      {"skyscraper", "hard"},       {"two-string-kite", "hard"},
    {"empty-rectangle", "hard"}, {"w-wing", "hard"},       {"unique-rectangle", "hard"}, {"bug-plus-one", "hard"}, {"simple-colouring", "extreme"}, {"x-chain", "extreme"}, {"xy-chain", "extreme"},
    {"forcing-chain", "extreme"},
};
constexpr int kTechniqueCount = sizeof kTechniques / sizeof kTechniques[0];

int TechniqueIndex(const std::string& name) {
  for (int i = 0; i < kTechniqueCount; ++i) {
    if (name == kTechniques[i].name) return i;
  }
  return -1;
}

struct Answer {
  int count = 0;  // 0, 1, 2 for two or more
  int solution[81] = {};
};

Answer Solve(const std::string& puzzle) {
  auto solver = std::make_unique<ReferenceSolver>();
  for (int i = 0; i < 81; ++i) {
    const char c = puzzle[i];
    solver->SetCellDigit(i / 9, i % 9, c >= '1' && c <= '9' ? c - '0' : 0);
  }
  solver->Solve();
  Answer answer;
  answer.count = solver->solutionCount;
  for (int i = 0; i < 81; ++i) answer.solution[i] = solver->solutionDigits[i];
  return answer;
}

// One printed step, read back by the grammar the manual page gives.
struct ParsedStep {
  int technique = -1;
  int placedCell = -1;  // -1 for eliminations
  int digit = 0;
  std::vector<int> removedCells;
  std::vector<int> proofCells;
};

bool ReadCell(const std::string& word, int* cell) {
  if (word.size() != 4 || word[0] != 'r' || word[2] != 'c' || word[1] < '1' || word[1] > '9' || word[3] < '1' ||
      word[3] > '9')
    return false;
  *cell = (word[1] - '1') * 9 + (word[3] - '1');
  return true;
}

bool ReadDigit(const std::string& word, int* digit) {
  if (word.size() != 1 || word[0] < '1' || word[0] > '9') return false;
  *digit = word[0] - '0';
  return true;
}

// "<technique> place rXcY=D by <cells>" or "<technique> remove D from <cells> by <cells>",
// the latter followed, for a chain technique, by its proof in brackets.
bool ParseStep(const std::string& line, ParsedStep* step) {
  std::istringstream in(line);
  std::vector<std::string> words;
  for (std::string word; in >> word;) words.push_back(word);
  if (words.size() < 4 || (step->technique = TechniqueIndex(words[0])) < 0) return false;
  size_t next = 0;
  if (words[1] == "place") {
    const std::string& target = words[2];
    if (target.size() != 6 || target[4] != '=' || !ReadCell(target.substr(0, 4), &step->placedCell) ||
        !ReadDigit(target.substr(5), &step->digit))
      return false;
    next = 3;
  } else if (words[1] == "remove" && words.size() >= 6 && words[3] == "from" && ReadDigit(words[2], &step->digit)) {
    for (next = 4; next < words.size() && words[next] != "by"; ++next) {
      int cell = 0;
      if (!ReadCell(words[next], &cell)) return false;
      step->removedCells.push_back(cell);
    }
    if (step->removedCells.empty()) return false;
  } else {
    return false;
  }
  if (next >= words.size() || words[next] != "by" || next + 1 == words.size()) return false;
  for (++next; next < words.size() && words[next][0] != '('; ++next) {
    int cell = 0;
    if (!ReadCell(words[next], &cell)) return false;
    step->proofCells.push_back(cell);
  }
  const std::string name = kTechniques[step->technique].name;
  const bool chain = name == "forcing-chain" || name == "x-chain" || name == "xy-chain" || name == "simple-colouring";
  if (chain != (next < words.size()) || (chain && line.back() != ')')) return false;
  return !step->proofCells.empty() && step->proofCells.size() <= 16;
}

bool IsNumber(const std::string& word) {
  return !word.empty() && word.find_first_not_of("0123456789") == std::string::npos;
}

// "none", "many", "error", "fiendish stuck N" or "<easy|moderate|hard|extreme> <technique> N".
bool IsRatingLine(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> words;
  for (std::string word; in >> word;) words.push_back(word);
  if (words.size() == 1) return words[0] == "none" || words[0] == "many" || words[0] == "error";
  if (words.size() != 3 || !IsNumber(words[2])) return false;
  if (words[0] == "fiendish") return words[1] == "stuck";
  return (words[0] == "easy" || words[0] == "moderate" || words[0] == "hard" || words[0] == "extreme") &&
         (words[1] == "none" || TechniqueIndex(words[1]) >= 0);
}

// A board as a player keeps it while following the steps: digits and candidates.
struct Replay {
  int digits[81] = {};
  int candidates[81] = {};  // bit d - 1 for digit d

  static bool Peers(int a, int b) {
    return a != b && (a / 9 == b / 9 || a % 9 == b % 9 || (a / 27 == b / 27 && a % 9 / 3 == b % 9 / 3));
  }

  void Place(int cell, int digit) {
    digits[cell] = digit;
    candidates[cell] = 1 << (digit - 1);
    for (int other = 0; other < 81; ++other) {
      if (Peers(cell, other)) candidates[other] &= ~(1 << (digit - 1));
    }
  }

  explicit Replay(const std::string& puzzle) {
    for (int i = 0; i < 81; ++i) candidates[i] = 0x1ff;
    for (int i = 0; i < 81; ++i) {
      if (puzzle[i] >= '1' && puzzle[i] <= '9') Place(i, puzzle[i] - '0');
    }
  }
};

// Follows the steps printed for `puzzle` and says what went wrong, or "" when every step
// was sound, did something, and a path not rated fiendish ended in the solution. The rating
// line must agree with the steps: their number, the hardest of them and its rating.
std::string CheckPath(const std::string& puzzle, const std::vector<std::string>& steps, const std::string& rating) {
  const Answer answer = Solve(puzzle);
  if (answer.count != 1) return "the puzzle has no unique solution";
  Replay board(puzzle);
  int hardest = -1;
  for (const std::string& line : steps) {
    ParsedStep step;
    if (!ParseStep(line, &step)) return "unreadable step: " + line;
    hardest = std::max(hardest, step.technique);
    const int bit = 1 << (step.digit - 1);
    if (step.placedCell >= 0) {
      const int cell = step.placedCell;
      if (board.digits[cell] != 0) return "places into a full cell: " + line;
      if (answer.solution[cell] != step.digit) return "places a wrong digit: " + line;
      board.Place(cell, step.digit);
      continue;
    }
    for (int cell : step.removedCells) {
      if (answer.solution[cell] == step.digit) return "removes the solution's digit: " + line;
      if ((board.candidates[cell] & bit) == 0) return "removes a digit already gone: " + line;
      board.candidates[cell] &= ~bit;
    }
  }
  std::ostringstream expected;
  bool full = true;
  for (int i = 0; i < 81; ++i) full = full && board.digits[i] != 0;
  if (rating.compare(0, 9, "fiendish ") == 0) {
    if (full) return "a path rated fiendish filled the board";
    expected << "fiendish stuck " << steps.size();
  } else {
    if (!full) return "the path stops short of the solution without being rated fiendish";
    if (hardest < 0) {
      expected << "easy none 0";
    } else {
      expected << kTechniques[hardest].rating << " " << kTechniques[hardest].name << " " << steps.size();
    }
  }
  if (rating != expected.str()) return "rated " + rating + ", the steps say " + expected.str();
  return "";
}

// The explanations of every line of `input`: each a list of steps and its last line.
struct Explained {
  std::vector<std::string> steps;
  std::string rating;
};

std::vector<Explained> SplitExplanations(const std::string& output) {
  std::vector<Explained> explained(1);
  for (const std::string& line : Lines(output)) {
    if (IsRatingLine(line)) {
      explained.back().rating = line;
      explained.emplace_back();
    } else {
      explained.back().steps.push_back(line);
    }
  }
  explained.pop_back();
  return explained;
}

const std::string kFull =
    "534678912672195348198342567859761423426853791713924856961537284287419635345286179";
// Right but for two digits swapped in a row, so two columns repeat.
const std::string kFullWrong =
    "354678912672195348198342567859761423426853791713924856961537284287419635345286179";

const char* const kRatingNames[] = {"easy", "moderate", "hard", "extreme", "fiendish"};
constexpr int kRatingCount = sizeof kRatingNames / sizeof kRatingNames[0];

// Boards the generator seldom makes: one that no technique takes a step into, and one
// with a player's entries already on it.
const std::string kHandMadePuzzles[] = {
    // Few givens and long stuck.
    "1.......2.9.4...5...6...7...5.9.3.......7.......85..4.7.....6...3...9.8...2.....1",
    // kUnique with five of its digits entered.
    "534.7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79",
};

std::string Joined(const std::vector<std::string>& lines, const char* ending = "\n") {
  std::string text;
  for (const std::string& line : lines) text += line + ending;
  return text;
}

// Every kind of line, as rate, hint and explain answer it: a puzzle (also with CR LF and
// long trailing blanks), no solution, several, a full board right and wrong, and lines
// that are not puzzles, with the same messages and status as solve.
TEST(LogicCommandsTest, AnswerEveryKindOfLineAsSolveDoes) {
  const std::string longBlank = kUnique + std::string(5000, ' ');
  const std::vector<std::string> lines = {kUnique, kUnique + "\r",      kNone,           kMany,
                                          kFull,   kFullWrong,          "hello",         std::string(80, '.'),
                                          "",      longBlank,           longBlank + "7", kMany};
  const std::string input = Joined(lines);
  const ToolRun solve = RunTool("solve", input);
  const ToolRun rate = RunTool("rate", input);
  const ToolRun hint = RunTool("hint", input);
  const ToolRun explain = RunTool("explain", input);
  for (const ToolRun* run : {&rate, &hint, &explain}) {
    EXPECT_EQ(run->status, 1);
    EXPECT_EQ(run->err, solve.err);
  }
  ASSERT_EQ(Lines(solve.err).size(), 4u) << solve.err;

  const std::vector<std::string> rated = Lines(rate.out);
  const std::vector<std::string> hinted = Lines(hint.out);
  const std::vector<Explained> explained = SplitExplanations(explain.out);
  ASSERT_EQ(rated.size(), lines.size()) << rate.out;
  ASSERT_EQ(hinted.size(), lines.size()) << hint.out;
  ASSERT_EQ(explained.size(), lines.size()) << explain.out;
  const struct {
    const char* rate;  // null: a puzzle the singles solve in 51 steps
    const char* hint;  // null: a step
  } expected[] = {
      {nullptr, nullptr}, {nullptr, nullptr}, {"none", "none"},   {"many", "many"},
      {"easy none 0", "solved"}, {"none", "none"}, {"error", "error"}, {"error", "error"},
      {"error", "error"}, {nullptr, nullptr}, {"error", "error"}, {"many", "many"},
  };
  for (size_t i = 0; i < lines.size(); ++i) {
    EXPECT_EQ(explained[i].rating, rated[i]) << i;
    if (expected[i].rate) {
      EXPECT_EQ(rated[i], expected[i].rate) << i;
      EXPECT_EQ(hinted[i], expected[i].hint) << i;
      EXPECT_TRUE(explained[i].steps.empty()) << i;
      continue;
    }
    EXPECT_TRUE(rated[i] == "easy naked-single 51" || rated[i] == "easy hidden-single 51") << i << ": " << rated[i];
    EXPECT_EQ(CheckPath(kUnique, explained[i].steps, explained[i].rating), "") << i;
    ASSERT_FALSE(explained[i].steps.empty()) << i;
    EXPECT_EQ(hinted[i], explained[i].steps[0]) << i;
  }
}

TEST(LogicCommandsTest, NothingInNothingOut) {
  for (const char* command : {"rate", "hint", "explain"}) {
    const ToolRun run = RunTool(command, "");
    EXPECT_EQ(run.status, 0) << command;
    EXPECT_EQ(run.out, "") << command;
    EXPECT_EQ(run.err, "") << command;
  }
}

// Puzzles of every type and difficulty, and boards the generator would not make: every
// explanation replays to the solution (or stops where it is rated fiendish), rate says
// what explain ends with, and hint names explain's first step.
TEST(LogicCommandsTest, ExplanationsReplayToTheSolution) {
  std::vector<std::string> puzzles;
  for (const char* type : {"asymmetric", "rotational", "central", "vertical", "horizontal"}) {
    for (const char* difficulty : {"easy", "normal", "hard"}) {
      const ToolRun run = RunTool(std::string("generate --count 16 --seed 17 --type ") + type + " --difficulty " +
                                  difficulty);
      ASSERT_EQ(run.status, 0) << run.err;
      for (const std::string& line : Lines(run.out)) puzzles.push_back(line);
    }
  }
  puzzles.insert(puzzles.end(), std::begin(kHandMadePuzzles), std::end(kHandMadePuzzles));
  const std::string input = Joined(puzzles);
  const ToolRun explain = RunTool("explain", input);
  const ToolRun rate = RunTool("rate", input);
  const ToolRun hint = RunTool("hint", input);
  ASSERT_EQ(explain.status, 0) << explain.err;
  ASSERT_EQ(rate.status, 0) << rate.err;
  ASSERT_EQ(hint.status, 0) << hint.err;
  const std::vector<Explained> explained = SplitExplanations(explain.out);
  const std::vector<std::string> rated = Lines(rate.out);
  const std::vector<std::string> hinted = Lines(hint.out);
  ASSERT_EQ(explained.size(), puzzles.size());
  ASSERT_EQ(rated.size(), puzzles.size());
  ASSERT_EQ(hinted.size(), puzzles.size());
  int ratings[kRatingCount] = {};
  for (size_t i = 0; i < puzzles.size(); ++i) {
    EXPECT_EQ(CheckPath(puzzles[i], explained[i].steps, explained[i].rating), "") << puzzles[i];
    EXPECT_EQ(rated[i], explained[i].rating) << puzzles[i];
    EXPECT_EQ(hinted[i], explained[i].steps.empty() ? "stuck" : explained[i].steps[0]) << puzzles[i];
    for (int r = 0; r < kRatingCount; ++r) {
      if (rated[i].compare(0, std::strlen(kRatingNames[r]), kRatingNames[r]) == 0) ++ratings[r];
    }
  }
  // The set is worth its time only if it walks every kind of path.
  for (int r = 0; r < kRatingCount; ++r) EXPECT_GT(ratings[r], 0) << kRatingNames[r];
}

}  // namespace

namespace {

// Every puzzle is generated as without --rating, in the same order from the same seed;
// only those of the rating are printed, and the count counts them. Every rating but
// fiendish: the forcing chain leaves next to no generated puzzle stuck.
TEST(GenerateByRatingTest, PrintsThePuzzlesOfThatRatingFromTheSameSequence) {
  const std::string options = "generate --difficulty hard --seed 3";
  const ToolRun all = RunTool(options + " --count 300");
  ASSERT_EQ(all.status, 0) << all.err;
  const std::vector<std::string> puzzles = Lines(all.out);
  const std::vector<std::string> rated = Lines(RunTool("rate", all.out).out);
  ASSERT_EQ(rated.size(), puzzles.size());
  for (const char* rating : {"easy", "moderate", "hard", "extreme"}) {
    std::vector<std::string> expected;
    for (size_t i = 0; i < puzzles.size() && expected.size() < 4; ++i) {
      if (rated[i].compare(0, std::strlen(rating), rating) == 0 && rated[i][std::strlen(rating)] == ' ')
        expected.push_back(puzzles[i]);
    }
    ASSERT_EQ(expected.size(), 4u) << "too few " << rating << " puzzles among the first 300";
    const ToolRun kept = RunTool(options + " --count 4 --rating " + rating);
    EXPECT_EQ(kept.status, 0) << kept.err;
    EXPECT_EQ(kept.out, Joined(expected)) << rating;
  }
}

// Empty boards have many solutions and so no rating: asking for one ends, with a message
// and status 1, instead of generating for ever.
TEST(GenerateByRatingTest, GivesUpOnARatingThatNeverComes) {
  const ToolRun run = RunTool("generate --type custom --count 2 --rating easy --seed 1");
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, "quorix-puzzle: no easy puzzle in " + std::to_string(kMaxRatingMisses) +
                         " in a row; stopped after 0 of 2\n");
}

}  // namespace
