#include "game/content_check/gate_question_fit.hpp"

#include <ostream>

#include "game/content_check/text_fit.hpp"
#include "game/grown_ups/grown_up_gate.hpp"
#include "platform/core/object.hpp"
#include "platform/engine/engine.hpp"
#include "platform/render/sprite.hpp"

namespace game {

int check_gate_question_fit(platform::Engine& engine, const std::string& file, std::ostream& out) {
  platform::GameObject* gate_object = engine.find(GrownUpGate::kObjectName);
  platform::GameObject* question = engine.find(GrownUpGate::kQuestionObject);
  if (gate_object == nullptr || question == nullptr) return 0;
  const auto* gate = gate_object->find<GrownUpGate>();
  auto* text = question->find<platform::TextMesh>();
  if (gate == nullptr || text == nullptr) return 0;
  const std::string shown = text->text;
  int faults = 0;
  for (int number = gate->first_number(); number <= gate->last_number() && faults == 0; ++number) {
    text->text = gate->question_for(engine.texts(), number);
    if (const auto fault = text_fit_fault(*question)) {
      out << file << ": " << *fault << "\n";
      ++faults;
    }
  }
  text->text = shown;
  return faults;
}

}  // namespace game
