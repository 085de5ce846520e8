/*
 * Puts a question between a request and its operation. A call to ask stores who wants what, draws
 * the numbers and shows them; a tap on an answer then sends the stored operation or drops it, and
 * both go through close. Requester, operation and the open flag are set and cleared together, so
 * one request is sent at most once. The last number asked for outlives the closing, which keeps
 * two questions in a row different.
 */
#include "game/grown_ups/grown_up_gate.hpp"

#include <algorithm>
#include <string_view>

#include "game/grown_ups/shown_text.hpp"
#include "platform/base/log.hpp"
#include "platform/core/object.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/field_reader.hpp"
#include "platform/input/input.hpp"
#include "platform/locale/number_words.hpp"
#include "platform/locale/texts.hpp"
#include "platform/render/sprite.hpp"
#include "platform/time/game_time.hpp"

namespace game {

namespace {
constexpr std::string_view kAnswerPrefix = "GateAnswer";
constexpr std::string_view kAnswerTextSuffix = "Text";
constexpr std::string_view kNumberMark = "{number}";
}  // namespace

void GrownUpGate::read_fields(platform::FieldReader& fields) {
  instruction_ = fields.text("Instruction", "gate.instruction");
  first_number_ = fields.integer("FirstNumber", 0);
  last_number_ = fields.integer("LastNumber", 0);
}

const platform::OperationTable& GrownUpGate::operations() const {
  static const platform::OperationTable table = platform::OperationTable()
                                                    .add("clickAnswer", &GrownUpGate::clickAnswer)
                                                    .add("clickClose", &GrownUpGate::clickClose);
  return table;
}

GrownUpGate* GrownUpGate::of_scene(platform::Engine& engine) {
  return engine.object(kObjectName).find<GrownUpGate>();
}

void GrownUpGate::ask(platform::ObjectId requester, std::string operation) {
  // The draw needs four different numbers: a range of 20 to 22 holds three and would run past the
  // end of the pool. Refusing here leaves any earlier request untouched.
  if (number_count() < kAnswerCount || first_number_ < 0 ||
      last_number_ > platform::kHighestNumberInWords) {
    engine().log().error("GrownUpGate: FirstNumber to LastNumber must hold " +
                         std::to_string(kAnswerCount) + " numbers from 0 to " +
                         std::to_string(platform::kHighestNumberInWords) + "; the gate stays shut");
    return;
  }
  requester_ = requester;
  operation_ = std::move(operation);
  draw_question();
  show_question();
  open_ = true;
  object().set_active(true);
}

void GrownUpGate::update() {
  if (open_ && engine().input().key_released_this_frame(platform::InputEvent::Key::Escape)) {
    close();
  }
}

bool GrownUpGate::holds_back_key() const {
  // The frame number keeps the answer true for the rest of the closing frame, whichever behaviour
  // updates first, so one press does not also act on what lies behind the gate.
  return open_ || closed_frame_ == engine().time().frame;
}

void GrownUpGate::clickAnswer(int button) {
  if (!open_) return;
  const bool right = button == right_button_;
  // Copied because close clears both members. Closing comes before sending, so that an operation
  // which calls ask again does not have its new request wiped.
  const platform::ObjectId requester = requester_;
  const std::string operation = operation_;
  close();
  if (!right) return;
  // Looked up by id at the time of the tap; if the requester is gone by then, nothing is sent.
  if (platform::GameObject* target = engine().find_object(requester)) {
    target->send(operation);
  }
}

void GrownUpGate::clickClose() {
  close();
}

void GrownUpGate::close() {
  open_ = false;
  closed_frame_ = engine().time().frame;
  requester_ = platform::kNoObject;
  operation_.clear();
  object().set_active(false);
}

int GrownUpGate::draw_below(int count) {
  const int k = static_cast<int>(engine().random().value() * static_cast<float>(count));
  // A random value of 1, or a product rounded up, would give count itself; the cap keeps the
  // result within 0 to count - 1.
  return std::min(k, count - 1);
}

void GrownUpGate::draw_question() {
  const int words = number_count();
  // Four different numbers of the named range, in a random order.
  std::vector<int> pool(static_cast<std::size_t>(words));
  for (int k = 0; k < words; ++k) pool[static_cast<std::size_t>(k)] = first_number_ + k;
  // A shuffle that stops after four places: place k swaps with itself or a later one, so no number
  // comes twice. For 20 to 29, k = 1 picks from places 1 to 9.
  for (int k = 0; k < kAnswerCount; ++k) {
    const int pick = k + draw_below(words - k);
    std::swap(pool[static_cast<std::size_t>(k)], pool[static_cast<std::size_t>(pick)]);
    numbers_[static_cast<std::size_t>(k)] = pool[static_cast<std::size_t>(k)];
  }
  right_button_ = 1 + draw_below(kAnswerCount);
  // The numbers differ, so another button asks for another number.
  if (answer() == asked_before_) right_button_ = 1 + right_button_ % kAnswerCount;
  // Moving on by one wraps from button 4 to 1, as 1 + 4 % 4 = 1. The initial -1 matches no number,
  // so the first question is never moved.
  asked_before_ = answer();
}

std::string GrownUpGate::question_for(const platform::Texts& texts, int number) const {
  return with_mark_filled(texts.text(instruction_), kNumberMark, texts.number_in_words(number));
}

void GrownUpGate::show_question() {
  platform::Engine& e = engine();
  show_text(e, kQuestionObject, instruction_, question_for(e.texts(), answer()));
  for (int k = 1; k <= kAnswerCount; ++k) {
    const std::string name = std::string(kAnswerPrefix) + std::to_string(k);
    if (auto* text = e.object(name + std::string(kAnswerTextSuffix)).find<platform::TextMesh>()) {
      // Buttons count from 1 and the numbers from 0.
      text->text = std::to_string(numbers_.at(static_cast<std::size_t>(k - 1)));
    }
  }
}

}  // namespace game
