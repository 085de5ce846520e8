#pragma once

// Answers the grown-ups' gate the way a grown-up or a child would: by tapping
// one of its number buttons.

#include <string>
#include <vector>

#include "game/grown_ups/grown_up_gate.hpp"
#include "platform/services/link_opener.hpp"
#include "support/engine_harness.hpp"

namespace test {

/// The scene's gate; null when it has none.
inline game::GrownUpGate* gate_of(EngineHarness& game) {
  return game.behaviour<game::GrownUpGate>(game::GrownUpGate::kObjectName);
}

inline std::string gate_button(int k) {
  return "GateAnswer" + std::to_string(k);
}

/// Taps the button that shows the number asked for.
inline void answer_gate_right(EngineHarness& game) {
  game.tap(gate_button(gate_of(game)->right_button()));
}

/// Taps a button that shows another number.
inline void answer_gate_wrong(EngineHarness& game) {
  const int right = gate_of(game)->right_button();
  game.tap(gate_button(right % game::GrownUpGate::kAnswerCount + 1));
}

/// The links the game opened, in order.
inline const std::vector<std::string>& opened_links(EngineHarness& game) {
  return dynamic_cast<platform::LoggingLinkOpener&>(game.engine().links()).opened();
}

}  // namespace test
