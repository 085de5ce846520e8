#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/ids.hpp"
#include "platform/core/behaviour.hpp"

namespace platform {
class Texts;
class Engine;
}  // namespace platform

namespace game {

/// The grown-ups' gate: stands before every way out of the game and before
/// the grown-ups' corner. It asks, in words, for one of four numbers ("Tap
/// the number twenty-seven"), drawn afresh each time from the game's random
/// source; a child who cannot read yet cannot follow it, and nothing on it
/// shows which button is right. The right button closes the gate and sends
/// the waiting operation to the object that asked; a wrong button, the close
/// button and the back key close it and nothing happens.
///
/// The object (the scene's "GrownUpGate") is inactive until asked; it covers
/// the whole view while it is open, so taps and the keyboard focus stay on it.
/// Its words are fields of the scene: `Instruction` with "{number}" where
/// the number's name goes, and `NumberWords`, the names of the numbers from
/// `FirstNumber` on.
class GrownUpGate : public platform::Behaviour {
 public:
  /// The number buttons on the gate, "GateAnswer1" to "GateAnswer4".
  static constexpr int kAnswerCount = 4;
  /// The scene object that carries the gate.
  static constexpr std::string_view kObjectName = "GrownUpGate";
  /// The gate's object that shows the question.
  static constexpr std::string_view kQuestionObject = "GateQuestion";

  void read_fields(platform::FieldReader& fields) override;
  void update() override;
  [[nodiscard]] const platform::OperationTable& operations() const override;

  /// The scene's gate, or null (logged) when the scene has none.
  static GrownUpGate* of_scene(platform::Engine& engine);

  /// Opens the gate with a new question; passed, it sends `operation` to the
  /// behaviours of `requester`. Asked again while open, the new request
  /// replaces the waiting one.
  void ask(platform::ObjectId requester, std::string operation);
  /// A number button (1 to 4): the right one lets the request through.
  void clickAnswer(int button);
  /// The close button.
  void clickClose();

  [[nodiscard]] bool is_open() const { return open_; }
  /// Open, or closed during this frame: the back key of this frame was the gate's.
  [[nodiscard]] bool holds_back_key() const;
  /// The number the current question asks for, and the button that shows it.
  [[nodiscard]] int answer() const { return numbers_.at(right_button_ - 1); }
  [[nodiscard]] int right_button() const { return right_button_; }
  /// The numbers the gate asks for, both included.
  [[nodiscard]] int first_number() const { return first_number_; }
  [[nodiscard]] int last_number() const { return last_number_; }
  /// The question as the gate shows it when it asks for `number`.
  [[nodiscard]] std::string question_for(const platform::Texts& texts, int number) const;

 private:
  /// Draws four different numbers and which of them is asked for; the number
  /// asked for is never the one asked the time before.
  void draw_question();
  void show_question();
  void close();
  [[nodiscard]] int draw_below(int count);
  [[nodiscard]] int number_count() const { return last_number_ - first_number_ + 1; }

  /// The catalogue id of the question; its {number} is the answer in words.
  std::string instruction_;
  /// The numbers asked for, both included.
  int first_number_ = 0;
  int last_number_ = 0;

  bool open_ = false;
  std::uint64_t closed_frame_ = 0;
  platform::ObjectId requester_ = platform::kNoObject;
  std::string operation_;
  std::vector<int> numbers_ = std::vector<int>(kAnswerCount, 0);
  int right_button_ = 1;
  int asked_before_ = -1;
};

}  // namespace game
