// The scripted-input parser on arbitrary bytes: a malformed script must end
// in a ContentError; an accepted one is played into the input queue.
#include <cstddef>
#include <cstdint>
#include <limits>

#include "fuzz/fuzz_input.hpp"
#include "platform/content/content_error.hpp"
#include "platform/input/input.hpp"
#include "platform/input/input_script.hpp"
#include "platform/render/camera.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  try {
    platform::InputPlayer player(platform::parse_input_script(fuzz::as_text(data, size), "fuzz"));
    platform::Input input;
    const platform::Camera camera;
    // Every event is due by the last frame there can be.
    player.feed(input, camera, std::numeric_limits<std::uint64_t>::max(),
                std::numeric_limits<double>::max());
    for (const platform::InputEvent& event : input.begin_frame()) input.apply(event);
  } catch (const platform::ContentError&) {
    // The expected end of a malformed script.
  }
  return 0;
}
