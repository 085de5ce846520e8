// The grown-ups' gate before every way out of the main menu: one tap opens
// the gate and nothing else; only the number asked for lets the link out,
// once; a wrong number, the close button and the back key let nothing out.
#include "game/grown_ups/grown_up_gate.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "game/menus/main_menu.hpp"
#include "platform/core/object.hpp"
#include "platform/input/focus.hpp"
#include "platform/render/sprite.hpp"
#include "platform/services/link_opener.hpp"
#include "support/game_harness.hpp"
#include "support/grown_up_gate_answers.hpp"

namespace {

using Key = platform::InputEvent::Key;
using test::answer_gate_right;
using test::answer_gate_wrong;
using test::gate_of;
using test::opened_links;

// Seconds the menu is given to come to rest before the first tap.
constexpr double kMenuSettle = 2.0;
const std::string kStorePage = "https://play.google.com/store/apps/details?id=com.tidewell.game";
const std::string kPolicyPage = "https://tidewell.example/pool-cleanup/privacy";

// One way out of the menu, a parameter of the tests below: the taps that lead to its button, the
// button itself and the link it must open.
struct WayOut {
  const char* name;
  /// The button the child taps.
  const char* button;
  /// Taps that bring the button on screen first.
  std::vector<const char*> before;
  // Points at a constant that lives for the whole run, so the copies made for the test parameters
  // stay valid.
  const std::string* link;
};

// The star is on the menu itself, while the privacy link is reached by first opening another
// panel.
const WayOut kWaysOut[] = {
    {"MenuStar", "Rate", {}, &kStorePage},
    {"PrivacyLink", "PolicyLinkButton", {"PrivacyPolicies"}, &kPolicyPage},
};

/// How the one at the gate answers it.
struct Answer {
  const char* what;
  // Holds both the shared helpers and the small lambdas below, so that each answer is given in the
  // same way.
  std::function<void(test::GameHarness&)> give;
  bool lets_out;
};

// Only the first lets the link out. It also comes first, so the later answers are tried in a game
// where a link has already been opened.
const Answer kAnswers[] = {
    {"the number asked for", answer_gate_right, true},
    {"another number", answer_gate_wrong, false},
    {"the close button", [](test::GameHarness& g) { g.tap("GateClose"); }, false},
    {"the back key", [](test::GameHarness& g) { g.press_key(Key::Escape); }, false},
};

class GrownUpGateMenu : public testing::TestWithParam<WayOut> {
 protected:
  GrownUpGateMenu() : game_({.scene = 0}) { game_.run_for(kMenuSettle); }

  void reach_the_button() {
    // Nothing is tapped for a button that is on the menu from the start.
    for (const char* tap : GetParam().before) game_.tap(tap);
    game_.step();
  }

  test::GameHarness game_;
};

// All four answers are given one after another in the same game, so this also shows that the gate
// can be opened again after each way of closing it.
TEST_P(GrownUpGateMenu, OneTapOpensTheGateAndOnlyTheRightNumberOpensTheLinkOnce) {
  for (const Answer& answer : kAnswers) {
    SCOPED_TRACE(answer.what);
    // Counted anew for each answer, because links opened in earlier rounds stay in the list.
    const std::size_t links_before = opened_links(game_).size();
    reach_the_button();
    game_.tap(GetParam().button);
    ASSERT_TRUE(gate_of(game_)->is_open());
    EXPECT_TRUE(game_.object(game::GrownUpGate::kObjectName).active_in_hierarchy());
    // Checked while the gate is still open: the tap on the button alone must not have opened the
    // link.
    EXPECT_EQ(opened_links(game_).size(), links_before) << "a link opened without the gate";

    answer.give(game_);
    game_.step();
    EXPECT_FALSE(gate_of(game_)->is_open());
    EXPECT_FALSE(game_.object(game::GrownUpGate::kObjectName).active_in_hierarchy());
    const std::size_t expected = links_before + (answer.lets_out ? 1 : 0);
    // An exact count, so that a right answer that opened the link twice would fail too.
    ASSERT_EQ(opened_links(game_).size(), expected);
    if (answer.lets_out) {
      EXPECT_EQ(opened_links(game_).back(), *GetParam().link);
    }
    // The panel opened on the way is still there after the gate has gone; closing it lets the next
    // round start from the plain menu.
    if (!GetParam().before.empty()) game_.tap("CloseBtns");
    game_.step();
  }
}

// The test framework accepts only letters, digits and underscores in these names, so the table's
// names have no spaces.
std::string way_name(const testing::TestParamInfo<WayOut>& info) {
  return info.param.name;
}

INSTANTIATE_TEST_SUITE_P(WaysOut, GrownUpGateMenu, testing::ValuesIn(kWaysOut), way_name);

// Opens and closes the gate six times in one game and checks each question against the number the
// gate holds as its answer.
TEST(GrownUpGate, AsksForAnotherNumberEachTimeInWordsAmongFourDifferentNumbers) {
  test::GameHarness game({.scene = 0});
  game.run_for(kMenuSettle);
  std::set<int> asked;
  // Matches no number asked for, so the first draw passes the comparison.
  int previous = -1;
  for (int draw = 0; draw < 6; ++draw) {
    game.tap("Rate");
    game::GrownUpGate& gate = *gate_of(game);
    ASSERT_TRUE(gate.is_open());
    EXPECT_NE(gate.answer(), previous) << "draw " << draw;
    previous = gate.answer();
    asked.insert(gate.answer());
    const std::string question = game.object("GateQuestion").get<platform::TextMesh>().text;
    // The digits must not appear in the question, or it could be answered by matching shapes
    // without reading the word.
    EXPECT_EQ(question.find(std::to_string(gate.answer())), std::string::npos)
        << "the question shows the number as digits: " << question;
    // With the search held to position 0, this asks whether the question starts with these words.
    EXPECT_EQ(question.rfind("Tap the number ", 0), 0u) << question;
    // A set drops repeats, so it reaches the full count only if the buttons all show different
    // numbers; the right one must be among them.
    std::set<std::string> shown;
    for (int k = 1; k <= game::GrownUpGate::kAnswerCount; ++k) {
      shown.insert(game.object(test::gate_button(k) + "Text").get<platform::TextMesh>().text);
    }
    EXPECT_EQ(shown.size(), static_cast<std::size_t>(game::GrownUpGate::kAnswerCount));
    EXPECT_EQ(shown.count(std::to_string(gate.answer())), 1u);
    game.tap("GateClose");
    game.step();
  }
  // Two numbers taking turns would also differ from the previous one each time, so more than two
  // must turn up in the six draws.
  EXPECT_GT(asked.size(), 2u);
}

// The same seed must give the same first number, and six seeds must give at least two different
// ones; otherwise a fixed number would pass the first check.
TEST(GrownUpGate, TheDrawFollowsTheSeed) {
  // Builds a fresh game for each call, so that no earlier draw has moved the random stream on.
  const auto first_answer = [](std::uint32_t seed) {
    test::GameHarness game({.scene = 0, .seed = seed});
    game.run_for(kMenuSettle);
    game.tap("Rate");
    return gate_of(game)->answer();
  };
  EXPECT_EQ(first_answer(7), first_answer(7));
  std::set<int> answers;
  for (std::uint32_t seed = 1; seed <= 6; ++seed) answers.insert(first_answer(seed));
  EXPECT_GT(answers.size(), 1u);
}

// Answers the gate twice without a pointer, first with Tab and Enter, then with the scanning ring
// and Space.
TEST(GrownUpGate, KeepsTheFocusInsideAndCanBeAnsweredByKeysAndBySwitch) {
  test::GameHarness game({.scene = 0});
  game.run_for(kMenuSettle);
  game.tap("Rate");
  const std::vector<platform::GameObject*> targets = game.engine().focus().targets();
  // The answer buttons and one more, the close button; a larger count would mean that something
  // behind the gate can still be reached.
  ASSERT_EQ(targets.size(), static_cast<std::size_t>(game::GrownUpGate::kAnswerCount + 1));
  for (const platform::GameObject* o : targets) {
    EXPECT_TRUE(o->name().rfind("Gate", 0) == 0) << o->name() << " is focusable behind the gate";
  }
  // By keys: Tab to the right number, Enter.
  const std::string right = test::gate_button(gate_of(game)->right_button());
  // The limit ends the loop if the right button never gets the focus; Enter then lets no link out
  // and the count below fails.
  for (int tabs = 0; tabs < 10; ++tabs) {
    game.press_key(Key::Tab);
    const platform::GameObject* focused = game.engine().focus().focused();
    if (focused != nullptr && focused->name() == right) break;
  }
  game.press_key(Key::Enter);
  game.step();
  ASSERT_EQ(opened_links(game).size(), 1u);

  // By switch: Space when the ring rests on the right number.
  game.engine().focus().set_scanning(true);
  game.tap("Rate");
  // The gate draws again each time it opens, so the right button has to be looked up anew.
  const std::string again = test::gate_button(gate_of(game)->right_button());
  // The ring moves on by itself; the wait of up to 30 s ends in the frame where it rests on the
  // right button, and Space follows before it can move away.
  ASSERT_TRUE(game.run_until(
      [&] {
        const platform::GameObject* f = game.engine().focus().focused();
        return f != nullptr && f->name() == again;
      },
      30));
  game.press_key(Key::Space);
  game.step();
  EXPECT_EQ(opened_links(game).size(), 2u);
}

// The back key means two things here: with the gate open it closes the gate, and only without it
// does it reach the menu and bring in the exit dialog.
TEST(GrownUpGate, TheBackKeyClosesTheGateWithoutRaisingTheExitDialog) {
  test::GameHarness game({.scene = 0});
  game.run_for(kMenuSettle);
  // The dialog's resting place off to the side; its x tells later whether it has been called in.
  const float parked_x = game.object("pop").position().x;
  game.tap("Rate");
  game.press_key(Key::Escape);
  // Long enough for the dialog to have moved, had the key reached the menu as well.
  game.run_for(1.6);
  EXPECT_FALSE(gate_of(game)->is_open());
  EXPECT_FLOAT_EQ(game.object("pop").position().x, parked_x);
  EXPECT_TRUE(game.behaviour<game::MainMenu>("Menu")->check);
  // The next back key is the menu's again.
  game.press_key(Key::Escape);
  game.run_for(1.6);
  // The dialog comes in from the right, so a smaller x shows that this second key press has raised
  // it.
  EXPECT_LT(game.object("pop").position().x, parked_x);
}

}  // namespace
