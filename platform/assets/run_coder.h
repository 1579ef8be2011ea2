#pragma once

#include <algorithm>
#include <vector>

#include "platform/assets/bytes.h"
#include "platform/assets/ink.h"
#include "platform/assets/range_coder.h"

namespace platform {

// A stretch of one ink within a row. It ends where the next begins.
struct Run {
  int start = 0;
  Ink ink = 0;

  // The course of its left edge through the rows above, which foretells the next.
  int slope = 0;             // How far it moved in the last row.
  int turn = 0;              // The latest change of slope.
  int steady = 0, pace = 0;  // Rows since that change, and between the latest two that were not neighbours.
  int age = 0;
};

// Closed by a run that starts at the picture's width.
using Runs = std::vector<Run>;

// Codes the rows of a picture from the top, each as what becomes of the edges of the row above.
template <typename Coder>
class RunCoder {
 public:
  RunCoder(Coder& coder, int width) : coder_(coder), width_(width), above_{{.start = width}} {}

  // A decoder is given an empty row. The result holds until the next call.
  const Runs& code(const Runs& wanted) {
    row_.clear();
    next_ = 0;
    last_ = Step::Follow;
    while (true) {
      Run run;
      Step step{};
      if constexpr (Coder::kEncodes) run = wanted[row_.size()], step = choose(wanted);
      step = codeStep(step);
      if (step != Step::Begin && next_ + 1 == above_.size()) break;
      if (step == Step::Begin) append(begin(run));
      if (step == Step::Follow || step == Step::Change) append(follow(run, step == Step::Change));
      next_ += step != Step::Begin;
      last_ = step;
    }
    if (row_.empty() || row_.front().start != 0) throw DamagedData("a picture has a gap");
    row_.push_back({.start = width_});
    std::swap(row_, above_);
    return above_;
  }

 private:
  // The next edge above goes on, goes on with another ink on its right, or ends; or a new one begins before it.
  enum class Step { Follow, Change, End, Begin };

  // No real ink is clear and white at once.
  static constexpr Ink kNoInk = std::bit_cast<Ink>(Channels{255, 255, 255, 0});
  static constexpr int kNear = 3;
  static constexpr std::size_t kLookAhead = 8, kSuccessorBits = 10;

  static int sign(int value) { return (value > 0) - (value < 0); }
  static int magnitude(int value, int most) { return std::min<int>(std::bit_width<unsigned>(std::abs(value)), most); }

  int lastStart() const { return row_.empty() ? -1 : row_.back().start; }
  Ink lastInk() const { return row_.empty() ? kNoInk : row_.back().ink; }

  void append(const Run& run) {
    if (run.start <= lastStart() || run.start >= width_) throw DamagedData("a picture has an edge out of place");
    row_.push_back(run);
  }

  bool continues(const Runs& wanted, std::size_t index, std::size_t upper) const {
    if (index + 1 >= wanted.size() || upper + 1 >= above_.size()) return false;
    const Run &run = wanted[index], &edge = above_[upper];
    if (run.ink != edge.ink) return false;
    const int moved = run.start - edge.start;
    if (std::abs(moved) <= kNear || std::abs(moved - edge.slope) <= kNear) return true;
    if (index == 0 || upper == 0) return false;
    return moved > 0 ? run.start <= above_[upper + 1].start + 1 && wanted[index - 1].start <= edge.start + 1
                     : edge.start <= wanted[index + 1].start + 1 && above_[upper - 1].start <= run.start + 1;
  }

  Step choose(const Runs& wanted) const {
    const std::size_t index = row_.size();
    const bool moreAbove = next_ + 1 < above_.size();
    if (index + 1 == wanted.size()) return moreAbove ? Step::End : Step::Follow;
    if (!moreAbove) return Step::Begin;
    if (continues(wanted, index, next_)) return Step::Follow;
    for (std::size_t ahead = 1; ahead < kLookAhead; ++ahead) {
      if (continues(wanted, index + ahead, next_)) return Step::Begin;
      if (continues(wanted, index, next_ + ahead)) return Step::End;
    }
    const int moved = wanted[index].start - above_[next_].start;
    return std::abs(moved) <= kNear ? Step::Change : moved > 0 ? Step::End : Step::Begin;
  }

  Step codeStep(Step step) {
    const Run& edge = above_[next_];
    const Run& after = above_[std::min(next_ + 1, above_.size() - 1)];
    const int room = after.start + after.slope - std::max(edge.start + edge.slope, lastStart() + 1);
    const int narrow = &after == &edge ? 5 : room <= 0 ? 0 : magnitude(room, 4);
    const bool sameInk = edge.ink == lastInk(), sameLeft = next_ > 0 && above_[next_ - 1].ink == lastInk();
    auto& odds = steps_[static_cast<int>(last_)][sameInk ? 2 : sameLeft][narrow][magnitude(edge.slope, 2)];
    if (coder_.bit(odds[0], step == Step::Follow)) return Step::Follow;
    if (coder_.bit(odds[1], step == Step::End)) return Step::End;
    return coder_.bit(odds[2], step == Step::Begin) ? Step::Begin : Step::Change;
  }

  Run follow(const Run& wanted, bool changesInk) {
    Run run = above_[next_];
    const int turn = codeTurn(run, wanted.start - run.start - run.slope);
    run.slope += turn;
    run.start += run.slope;
    ++run.age;
    if (turn == 0) {
      ++run.steady;
    } else {
      if (run.steady > 0) run.pace = run.steady;
      run.turn = turn;
      run.steady = 0;
    }
    if (changesInk) run.ink = codeInk(wanted.ink, above_[next_ + 1].ink, Step::Change);
    return run;
  }

  int codeTurn(const Run& edge, int turn) {
    // Mirror images share their contexts.
    const int way = edge.slope != 0 ? sign(edge.slope) : edge.turn < 0 ? -1 : 1;
    const int slope = magnitude(edge.slope, 5);
    const int rhythm = edge.age == 0      ? 0
                       : edge.steady == 0 ? 1 + (edge.pace > 1)
                       : edge.steady > 2 * edge.pace + 8
                           ? 3 + (edge.steady > 40)
                           : 7 + std::clamp(edge.steady - edge.pace, -2, 2) + 5 * (edge.pace > 3);
    // The two sides of a line turn together.
    const bool beside = last_ == Step::Follow && !row_.empty() && edge.start - above_[next_ - 1].start <= 12;
    const int neighbour = beside ? 2 + std::clamp((row_.back().slope - edge.slope) * way, -1, 1) : 0;
    auto& odds = turns_[slope][rhythm][sign(edge.turn) * way + 1][neighbour];
    auto& relatives = turnRelatives_[slope][edge.steady == 0];
    if (codeBit(coder_, odds[0], relatives[0], turn == 0)) return 0;
    const bool back = codeBit(coder_, odds[1], relatives[1], turn * way < 0);
    const int size = 1 + turnSizes_[edge.age == 0 ? 6 : slope][back].code(coder_, std::abs(turn) - 1);
    return back ? -way * size : way * size;
  }

  Run begin(const Run& wanted) {
    // It is placed from whichever is nearer: the edge before it, or the next one above.
    const int left = lastStart() + 1, right = above_[next_].start;
    const int last = static_cast<int>(last_);
    const bool fromRight = coder_.bit(fromRight_[last], std::abs(right - wanted.start) < wanted.start - left);
    const int start = fromRight ? right - gaps_[1][last].codeSigned(coder_, right - wanted.start)
                                : left + gaps_[0][last].code(coder_, wanted.start - left);
    return {start,
            codeInk(wanted.ink, next_ > 0 ? above_[next_ - 1].ink : kNoInk, last_ == Step::Begin ? last_ : Step::End)};
  }

  // The ink is `likely`, or the one that came after the same ink last time, or a recent one, or a new one.
  Ink codeInk(Ink ink, Ink likely, Step context) {
    const Ink left = lastInk();
    auto& odds = inks_[static_cast<int>(context)][likely == left];
    if (likely != left && coder_.bit(odds[0], ink == likely)) return likely;
    Ink& successor = successors_[left * 0x9e3779b1u >> (32 - kSuccessorBits)];
    if (successor != likely && coder_.bit(odds[1], ink == successor)) return successor;

    std::size_t rank = 0;
    if constexpr (Coder::kEncodes) rank = std::find(recent_.rbegin(), recent_.rend(), ink) - recent_.rbegin();
    if (coder_.bit(odds[2], rank == recent_.size())) {
      recent_.push_back(codeNewInk(ink, left));
    } else {
      rank = ranks_.code(coder_, rank);
      if (rank >= recent_.size()) throw DamagedData("a picture lacks a colour");
      std::rotate(recent_.end() - rank - 1, recent_.end() - rank, recent_.end());
    }
    return successor = recent_.back();
  }

  Ink codeNewInk(Ink ink, Ink beside) {
    Channels result = channels(beside);
    int change = 0;
    for (int i = 0; i < 4; ++i) {
      const int expected = i == 3 ? 0 : change;
      change = expected + channels_[i].codeSigned(coder_, channels(ink)[i] - result[i] - expected);
      result[i] += change;
    }
    return std::bit_cast<Ink>(result);
  }

  Coder& coder_;
  int width_;
  Runs above_, row_;
  std::size_t next_ = 0;  // In `above_`.
  Step last_{};
  std::vector<Ink> recent_;  // The latest last.
  Ink successors_[1 << kSuccessorBits] = {};

  Odds steps_[4][3][6][3][3], turns_[6][15][3][4][2], turnRelatives_[6][2][2], fromRight_[4], inks_[4][2][3];
  NumberOdds turnSizes_[7][2], gaps_[2][4], ranks_, channels_[4];
};

}  // namespace platform
