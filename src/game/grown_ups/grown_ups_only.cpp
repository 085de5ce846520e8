/*
 * Keeps a button's operation waiting behind the grown-ups' gate: the scene's fields say what to
 * send and to whom, and a tap hands both to the gate.
 */
#include "game/grown_ups/grown_ups_only.hpp"

#include "game/grown_ups/grown_up_gate.hpp"
#include "platform/base/log.hpp"
#include "platform/core/object.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/field_reader.hpp"

namespace game {

namespace {
// One name serves reading the field and reporting it missing.
constexpr std::string_view kTargetField = "Target";
}  // namespace

void GrownUpsOnly::read_fields(platform::FieldReader& fields) {
  Target = fields.object(kTargetField);
  Operation = fields.text("Operation", "");
}

const platform::OperationTable& GrownUpsOnly::operations() const {
  static const platform::OperationTable table =
      platform::OperationTable().add(kAsk, &GrownUpsOnly::AskGrownUp);
  return table;
}

void GrownUpsOnly::AskGrownUp() {
  platform::GameObject* target = Target.get_or_report(*this, kTargetField);
  // Leaves before the gate opens, so no question appears without a target to act on.
  if (target == nullptr) return;
  // Without its gate the way out stays shut: it never opens ungated.
  if (GrownUpGate* gate = GrownUpGate::of_scene(engine())) gate->ask(target->id(), Operation);
}

}  // namespace game
