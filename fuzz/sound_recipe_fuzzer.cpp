// The sound recipe parser on arbitrary bytes: a malformed file must end in a
// ContentError, and every recipe it accepts must have a finite, positive
// length (the synthesiser sizes its buffer from it).
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "fuzz/fuzz_input.hpp"
#include "platform/audio/sound_recipe.hpp"
#include "platform/content/content_error.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  try {
    for (const auto& [name, recipe] :
         platform::parse_sound_recipes(fuzz::as_text(data, size), "recipes.json")) {
      const double seconds = platform::length_seconds(recipe);
      if (!std::isfinite(seconds) || seconds <= 0) std::abort();
    }
  } catch (const platform::ContentError&) {
    // The expected end of a malformed file.
  }
  return 0;
}
