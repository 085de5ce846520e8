// Every shown text of every scene, in every language the game ships and in
// the pseudo-language.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>

#include "game/content_check/text_fit.hpp"
#include "game/state/scene_numbers.hpp"
#include "platform/locale/pseudo_language.hpp"
#include "platform/locale/texts.hpp"
#include "platform/render/sdl/font_lookup.hpp"
#include "platform/render/sprite.hpp"
#include "support/game_harness.hpp"

namespace {

// The level scenes take the last numbers, so this is one past the last scene, and the loops and
// ranges below stop before it.
constexpr int kSceneCount = game::kFirstLevelScene + game::kLevelCount;

struct SceneInLanguage {
  int scene;
  std::string language;
};

// Pairs each of the seven languages with each scene, so that every pair runs as a test case of its
// own and a failure names both.
std::vector<SceneInLanguage> every_scene_in_every_language() {
  std::vector<SceneInLanguage> all;
  for (const char* language : {"en", "es", "fr", "de", "pt-BR", "ru", "qps"}) {
    for (int scene = 0; scene < kSceneCount; ++scene) all.push_back({scene, language});
  }
  return all;
}

// The parameter is an unsigned char because std::isalpha is undefined for negative values, which
// the bytes of UTF-8 text can have where char is signed.
bool has_letter(const std::string& text) {
  return std::ranges::any_of(text, [](unsigned char c) { return std::isalpha(c) != 0; });
}

class SceneTexts : public testing::TestWithParam<SceneInLanguage> {};

// Looks each text up again by its id in the chosen language and compares it with what the scene
// shows. A text borrowed from another language therefore fails, even though something is on the
// screen.
TEST_P(SceneTexts, EachTextResolvesInTheLanguageItself) {
  test::GameHarness game({.scene = GetParam().scene, .language = GetParam().language});
  const platform::Texts& texts = game.engine().texts();
  ASSERT_EQ(texts.language(), GetParam().language);
  int named = 0;
  // The returns and the ASSERT inside this lambda leave only the current object; the walk goes on
  // to the next one.
  game.engine().for_each_object([&](platform::GameObject& holder) {
    const auto* text = holder.find<platform::TextMesh>();
    if (text == nullptr) return;
    if (text->text_id.empty()) {
      // Words given as they are must be the same in every language.
      EXPECT_FALSE(has_letter(text->text)) << holder.name() << ": \"" << text->text << "\"";
      return;
    }
    ++named;
    const std::string* own = texts.find(texts.language(), text->text_id);
    ASSERT_NE(own, nullptr) << holder.name() << ": " << text->text_id;
    EXPECT_EQ(text->text, *own) << holder.name();
  });
  for (const std::string& line : game.engine().log().lines()) {
    EXPECT_EQ(line.find("missing from the catalogue"), std::string::npos) << line;
  }
  // Guards against passing with nothing checked: the scenes up to the loading screen must have at
  // least one text with an id. Level scenes may have none.
  if (GetParam().scene <= game::kLoadingScene) {
    EXPECT_GT(named, 0);
  }
}

class PseudoSceneTexts : public testing::TestWithParam<int> {};

// Each text with letters must equal the pseudo form of its English entry. Words typed straight
// into a scene have no such entry and fail at the ASSERT.
TEST_P(PseudoSceneTexts, ShowNoPlainEnglish) {
  test::GameHarness game({.scene = GetParam(), .language = std::string(platform::kPseudoLanguage)});
  const platform::Texts& texts = game.engine().texts();
  game.engine().for_each_object([&](platform::GameObject& holder) {
    const auto* text = holder.find<platform::TextMesh>();
    if (text == nullptr || !has_letter(text->text)) return;
    const std::string* english = texts.find("en", text->text_id);
    ASSERT_NE(english, nullptr) << holder.name()
                                << " shows words from no catalogue: " << text->text;
    EXPECT_EQ(text->text, platform::pseudo_text(*english)) << holder.name();
  });
}

// Every translation may be up to 40 % longer than its English: the
// pseudo-language's texts must fit their panels too.
TEST_P(PseudoSceneTexts, FitTheirPanels) {
  // Widths can only be measured with a real font, so a machine without one skips this test instead
  // of failing it.
  if (!platform::find_font(platform::font_candidates(true))) GTEST_SKIP() << "no font installed";
  test::GameHarness game({.scene = GetParam(), .language = std::string(platform::kPseudoLanguage)});
  std::ostringstream out;
  // The check writes its findings to the stream, and they become the failure message when the
  // result is not 0.
  EXPECT_EQ(game::check_text_fit(game.engine(), "scene", out), 0) << out.str();
}

INSTANTIATE_TEST_SUITE_P(AllScenes, PseudoSceneTexts, testing::Range(0, kSceneCount),
                         [](const auto& row) { return "Scene" + std::to_string(row.param); });

INSTANTIATE_TEST_SUITE_P(AllScenes, SceneTexts, testing::ValuesIn(every_scene_in_every_language()),
                         [](const auto& row) {
                           // GoogleTest allows only letters, digits and underscores in these
                           // names, so the hyphen goes: scene 3 in pt-BR becomes Scene3_ptBR.
                           std::string language = row.param.language;
                           std::erase(language, '-');
                           return "Scene" + std::to_string(row.param.scene) + "_" + language;
                         });

}  // namespace
