// What the grown-ups' gate and corner look up by name.
#include <string>

#include "game/content_check/requirement.hpp"
#include "game/grown_ups/grown_up_gate.hpp"

namespace game {

namespace {
using K = ComponentKind;
}  // namespace

// Appends to the caller's list and leaves what is already there in place. Each answer takes two
// objects, numbered from 1: the first needs a collider on GateAnswer1 and a text on
// GateAnswer1Text.
void add_grown_up_gate(std::vector<Requirement>& needs) {
  needs.push_back({std::string(GrownUpGate::kObjectName), K::Behaviour, "GrownUpGate"});
  needs.push_back({"GateQuestion", K::Text});
  needs.push_back({"GateClose", K::TapButton});
  for (int k = 1; k <= GrownUpGate::kAnswerCount; ++k) {
    const std::string answer = "GateAnswer" + std::to_string(k);
    needs.push_back({answer, K::Collider});
    needs.push_back({answer + "Text", K::Text});
  }
}

// The buttons are listed without an operation, so these entries ask for a tap button on the object
// but state nothing about what it sends.
void add_grown_ups_corner(std::vector<Requirement>& needs) {
  needs.push_back({"GrownUpsCorner", K::Behaviour, "GrownUpsCorner"});
  for (const char* text :
       {"CornerSoundText", "CornerScanText", "CornerScanSpeed", "CornerClockText"}) {
    needs.push_back({text, K::Text});
  }
  for (const char* button : {"CornerBack", "CornerSound", "CornerScan", "CornerScanFaster",
                             "CornerScanSlower", "CornerClock"}) {
    needs.push_back({button, K::TapButton});
  }
}

}  // namespace game
