/*
 * Turns solving steps and ratings into single lines of text. Both formatters wrap the caller's
 * buffer in a StepTextWriter, append piece by piece and return the writer's length. A step reads
 * as technique, action, proof cells and, for chain techniques, a bracketed proof.
 */
#include "cli/step_text.h"

#include "engine/step_text_writer.h"

namespace {

// A chain technique's proof in brackets; nothing for the others.
void AddChainProof(const LogicStep& step, StepTextWriter& writer) {
  const LogicChain& chain = step.chain;
  if (chain.count < 1 || chain.count > kMaxChainLinks) return;
  switch (step.technique) {
    case Technique::kForcingChain:
      writer.Add(" (");
      writer.AddForcingChainProof(chain);
      writer.Add(")");
      break;
    case Technique::kXChain:
    case Technique::kXYChain:
      writer.Add(" (");
      writer.AddAlternatingChainProof(chain);
      writer.Add(")");
      break;
    case Technique::kSimpleColouring:
      // The split must leave links on both sides: with a count of 6, splits 1 to 5 print a proof,
      // 0 and 6 none.
      if (chain.colourSplit > 0 && chain.colourSplit < chain.count) {
        writer.Add(" (");
        writer.AddColoursProof(chain);
        writer.Add(")");
      }
      break;
    default:
      break;
  }
}

}  // namespace

size_t FormatStep(const LogicStep& step, char text[kStepTextSize]) {
  StepTextWriter writer{text, kStepTextSize};
  writer.Add(TechniqueName(step.technique));
  // Cell 0 is a real cell, so only a negative placedCell marks a removal.
  if (step.placedCell >= 0) {
    // No space after the word, because AddCell writes its own before the cell.
    writer.Add(" place");
    writer.AddCell(step.placedCell);
    writer.Add("=");
    writer.AddNumber(step.digit);
  } else {
    writer.Add(" remove ");
    writer.AddNumber(step.digit);
    writer.Add(" from");
    writer.AddCells(step.removedCells, step.removedCount, static_cast<int>(sizeof step.removedCells));
  }
  writer.Add(" by");
  writer.AddCells(step.proofCells, step.proofCount, kMaxProofCells);
  AddChainProof(step, writer);
  return writer.length;
}

size_t FormatRating(const RatingResult& result, char text[kRatingTextSize]) {
  StepTextWriter writer{text, kRatingTextSize};
  writer.Add(RatingName(result.rating));
  if (result.rating == PuzzleRating::kNone || result.rating == PuzzleRating::kMany) return writer.length;
  writer.Add(" ");
  if (result.path.stuck) {
    writer.Add("stuck");
  } else {
    // A negative hardest means no technique was used and must not reach the cast: a full board
    // gives "easy none 0".
    writer.Add(result.path.hardest < 0 ? "none" : TechniqueName(static_cast<Technique>(result.path.hardest)));
  }
  writer.Add(" ");
  writer.AddNumber(result.path.steps);
  return writer.length;
}
