#pragma once

#include <iosfwd>
#include <string>

namespace platform {
class Engine;
}

namespace game {

/// The grown-ups' gate's question, filled with each number it may ask for in
/// words of the language shown, must stay inside its panel at every view
/// size: the scene shows it with the place of the number still empty. Writes
/// one line when the widest of those questions runs past (naming the scene
/// file) and returns the number of faults, 0 or 1; a scene without a gate
/// has none.
int check_gate_question_fit(platform::Engine& engine, const std::string& file, std::ostream& out);

}  // namespace game
