// The per-frame progress monitor's values: when each monitored stage counts
// as finished, where its tool goes, what plays, and how the next stage opens.
#include "game/levels/level_table.hpp"

namespace game {

namespace {
using platform::Ease;

constexpr Ease kElastic = Ease::OutElastic;

// Every stage end plays "task" and one further sound.
Cheer cheer(std::string_view sound, std::vector<std::string_view> particles) {
  // The shared sound comes first in the list and the stage's own sound second; the particle list
  // is moved in, not copied.
  return {{"task", sound}, std::move(particles)};
}
// Shorthand for the usual case of one particle effect. Building the vector explicitly selects the
// overload above; passing the bare name on would call this function again.
Cheer cheer(std::string_view sound, std::string_view particles) {
  return cheer(sound, std::vector<std::string_view>{particles});
}
// For the stage ends that set off two effects together. The rows use it with "task3"; level 7
// plays that sound with "Particle3" alone and so uses the plain form.
Cheer cheer_with_second_burst(std::string_view sound) {
  return cheer(sound, std::vector<std::string_view>{"Particle3", "Particle33"});
}

// The bin always leaves after 1 s, easeOutElastic.
constexpr float kBinExitDelay = 1;
// The time is the length of the move without the delay: a bin given 2 s is gone 3 s after the last
// piece is counted. trash_test sends MopTrue at that point, so this value also sets when the mop
// stage opens.
Move bin_exit(Point to, float time) {
  return {to, time, kBinExitDelay, kElastic};
}

// The next stage does not wait for the tool's exit. In level 1 the net stage opens while the mop
// still has its 1 s delay and 2 s move ahead of it.
NextStage called(std::string_view operation) {
  return {operation, Handover::Call};
}
// The next stage waits for the whole exit. Level 1's net leaves after 1 s and moves for 2 s, so
// PumpCome comes 3 s after the net is full.
NextStage on_exit(std::string_view operation) {
  return {operation, Handover::TweenThen};
}
// The delay is in seconds from the end of the stage and does not depend on the exit move. Level
// 5's mop needs 2 s to leave, but NetTrue is due after 1 s, just as the mop starts to move.
NextStage later(std::string_view operation, float delay) {
  return {operation, Handover::InvokeLater, delay};
}

const std::array<Move, 3> kButtonsAwayLeft = {{{{-5.7f, 1.77f}, 1.2f, 1, kElastic},
                                               {{-5.47f, 0.76f}, 1.3f, 1.5f, kElastic},
                                               {{-5.66f, -0.27f}, 1.2f, 1, kElastic}}};

// The exit point of the bin and all three tools in levels 1 to 5; levels 6 to 10 give their own
// points.
constexpr Point kCorner{6.4f, -2.14f};
}  // namespace

// Each row lists trash, mop, net and vacuum in that order, then the completion score. The mop's
// number before its cheer is its award. The trash entry names no next stage, because trash_test
// itself always sends MopTrue.
const MonitorRows& monitor_rows() {
  // Row order is level order, as assemble takes index 0 for level 1. Level 1 alone goes from the
  // vacuum to ReplacObject; levels 2 to 10 go to PipeCome. Operations are plain text here, so a
  // renamed method must be renamed in these rows as well.
  static const MonitorRows rows = {{
      // Level 1
      {{bin_exit(kCorner, 1), cheer("task2", "Particle2")},
       {{kCorner, 2, 1, kElastic}, 0, cheer("task1", "Particle1"), called("NetTrue")},
       {{kCorner, 2, 1, kElastic}, cheer_with_second_burst("task3"), on_exit("PumpCome")},
       {{kCorner, 2, 1, kElastic},
        cheer("task4", "Particle4"),
        called("ReplacObject"),
        {{{{-5.77f, 1.78f}, 2, 0, Ease::Linear},
          {{-5.95f, 0.55f}, 1.5f, 0.5f, Ease::Linear},
          {{-6.07f, -0.74f}, 1.5f, 0, Ease::Linear}}}},
       370},
      // Level 2
      {{bin_exit(kCorner, 1), cheer("task4", "Particle4")},
       {{kCorner, 2, 1, kElastic}, 20, cheer("task5", "Particle5"), on_exit("NetTrue")},
       {{kCorner, 2, 0, kElastic}, cheer("task1", "Particle1"), called("PumpCome")},
       {{kCorner, 2, 0, kElastic},
        cheer("task2", "Particle2"),
        called("PipeCome"),
        {{{{5.63f, 1.75f}, 1, 0, kElastic},
          {{5.63f, 0.55f}, 1, 0.5f, kElastic},
          {{6.07f, -0.63f}, 1, 0, kElastic}}}},
       340},
      // Level 3
      {{bin_exit(kCorner, 2), cheer("task2", "Particle2")},
       {{kCorner, 2, 1, kElastic}, 10, cheer("task1", "Particle1"), on_exit("NetTrue")},
       {{kCorner, 1, 1, kElastic}, cheer_with_second_burst("task3"), called("PumpCome")},
       {{kCorner, 2, 0, kElastic},
        cheer("task4", "Particle4"),
        called("PipeCome"),
        {{{{5.63f, 1.75f}, 1.2f, 0, kElastic},
          {{5.63f, 0.55f}, 1.3f, 0.5f, kElastic},
          {{6.07f, -0.63f}, 1.2f, 0, kElastic}}}},
       330},
      // Level 4
      {{bin_exit(kCorner, 2), cheer("task4", "Particle4")},
       {{kCorner, 2, 1, kElastic}, 10, cheer("task5", "Particle5"), on_exit("NetTrue")},
       {{kCorner, 2, 1, kElastic}, cheer("task1", "Particle1"), on_exit("PumpCome")},
       {{kCorner, 2, 0, kElastic},
        cheer_with_second_burst("task3"),
        called("PipeCome"),
        {{{{-5.5f, 1.33f}, 1.2f, 0, kElastic},
          {{5.63f, 0.19f}, 1.3f, 0.5f, kElastic},
          {{6.07f, -0.95f}, 1.2f, 0, kElastic}}}},
       340},
      // Level 5
      {{bin_exit(kCorner, 2), cheer("task1", "Particle1")},
       {{kCorner, 1, 1, kElastic}, 0, cheer("task2", "Particle2"), later("NetTrue", 1)},
       {{kCorner, 1, 1, kElastic}, cheer_with_second_burst("task3"), later("PumpCome", 1)},
       {{kCorner, 1, 0, kElastic},
        cheer("task4", "Particle4"),
        later("PipeCome", 1),
        {{{{5.5f, 1.95f}, 1.2f, 1, kElastic},
          {{5.3f, 0.94f}, 1.3f, 1.5f, kElastic},
          {{5.48f, -0.07f}, 1.2f, 1, kElastic}}}},
       310},
      // Level 6
      {{bin_exit({6.4f, -2.4f}, 2), cheer("task1", "Particle1")},
       {{{-6.08f, 0.34f}, 2, 1, kElastic}, 10, cheer("task2", "Particle2"), later("NetTrue", 1)},
       {{{-7.6f, -0.78f}, 2, 1, kElastic}, cheer_with_second_burst("task3"), later("PumpCome", 1)},
       {{{-6.2f, 0.12f}, 1, 0, kElastic},
        cheer("task4", "Particle4"),
        later("PipeCome", 1),
        {{{{5.34f, 1.62f}, 1.2f, 1, kElastic},
          {{5.43f, 0.58f}, 1.3f, 1.5f, kElastic},
          {{5.48f, -0.4f}, 1.2f, 1, kElastic}}}},
       320},
      // Level 7
      {{bin_exit({6.4f, -2.4f}, 1), cheer("task1", "Particle1")},
       {{{-6.08f, 0.34f}, 2, 1, kElastic}, 10, cheer("task4", "Particle4"), later("NetTrue", 1)},
       {{{-7.6f, -0.78f}, 2, 1, kElastic}, cheer("task2", "Particle2"), later("PumpCome", 1)},
       {{{7.7f, 0.12f}, 1, 0, kElastic},
        cheer("task3", "Particle3"),
        later("PipeCome", 1),
        kButtonsAwayLeft},
       340},
      // Level 8
      {{bin_exit({-6.4f, -2.15f}, 2), cheer("task1", "Particle1")},
       {{{6.97f, 0.46f}, 2, 1, kElastic}, 10, cheer("task2", "Particle2"), later("NetTrue", 1)},
       {{{6.3f, 0.62f}, 1, 1, kElastic}, cheer_with_second_burst("task3"), later("PumpCome", 1)},
       {{{6.07f, 0.47f}, 1, 0, kElastic},
        cheer("task4", "Particle4"),
        later("PipeCome", 1),
        kButtonsAwayLeft},
       400},
      // Level 9
      {{bin_exit({5.9f, -1.75f}, 2), cheer("task1", "Particle1")},
       {{{6.97f, 0.46f}, 2, 1, kElastic}, 10, cheer("task2", "Particle2"), later("NetTrue", 2)},
       {{{6.3f, 0.62f}, 1, 1, kElastic}, cheer_with_second_burst("task3"), later("PumpCome", 1)},
       {{{6.04f, 0.47f}, 1, 0, kElastic},
        cheer("task4", "Particle4"),
        later("PipeCome", 1),
        kButtonsAwayLeft},
       340},
      // Level 10
      {{bin_exit({5.6f, -2.09f}, 2), cheer("task1", "Particle1")},
       {{{6.8f, 0.02f}, 2, 0, Ease::Linear}, 0, cheer("task2", "Particle2"), later("NetTrue", 1)},
       {{{6.3f, 0.62f}, 2, 1, kElastic}, cheer("task5", "Particle5"), later("PumpCome", 1)},
       {{{6.35f, -0.11f}, 2, 0, kElastic},
        cheer("task4", "Particle4"),
        later("PipeCome", 1),
        {{{{-5.7f, 1.77f}, 1.5f, 1, kElastic},
          {{-5.47f, 0.76f}, 1.5f, 1.5f, kElastic},
          {{-5.66f, -0.27f}, 1.5f, 1, kElastic}}}},
       310},
  }};
  // The completion scores run from 310, in levels 5 and 10, to 400 in level 8. completion_test
  // looks for an exact match, so each must be a total that the level's awards really add up to.
  return rows;
}

}  // namespace game
