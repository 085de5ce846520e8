/*
 * Finds the widest question the gate can ask by writing each one into the scene's own text
 * component and measuring its ink, then hands that one to text_fit_fault. The component is only
 * borrowed: its string is saved first and put back before the function reports.
 */
#include "game/content_check/gate_question_fit.hpp"

#include <ostream>
#include <string>

#include "game/content_check/text_fit.hpp"
#include "game/grown_ups/grown_up_gate.hpp"
#include "platform/core/object.hpp"
#include "platform/engine/engine.hpp"
#include "platform/render/sprite.hpp"
#include "platform/render/text_ink_box.hpp"

namespace game {

int check_gate_question_fit(platform::Engine& engine, const std::string& file, std::ostream& out) {
  platform::GameObject* gate_object = engine.find(GrownUpGate::kObjectName);
  platform::GameObject* question = engine.find(GrownUpGate::kQuestionObject);
  if (gate_object == nullptr || question == nullptr) return 0;
  const auto* gate = gate_object->find<GrownUpGate>();
  auto* text = question->find<platform::TextMesh>();
  if (gate == nullptr || text == nullptr) return 0;
  // The widest of the questions is the one that may not fit: it is found on
  // one view size and then measured on all of them.
  const std::string shown = text->text;
  std::string widest;
  // Below any real width, so the first question is taken even when it has no ink and counts as 0
  // wide.
  float widest_ink = -1;
  for (int number = gate->first_number(); number <= gate->last_number(); ++number) {
    text->text = gate->question_for(engine.texts(), number);
    const auto ink = platform::text_ink_box(*text, kTextFitViewHeights.back());
    const float width = ink ? ink->max.x - ink->min.x : 0;
    if (width > widest_ink) {
      widest_ink = width;
      widest = text->text;
    }
  }
  text->text = widest;
  const auto fault = text_fit_fault(*question);
  // Restored before the early return below, so the scene reads as it was loaded whether or not
  // there is a fault.
  text->text = shown;
  if (!fault) return 0;
  out << file << ": " << *fault << "\n";
  return 1;
}

}  // namespace game
