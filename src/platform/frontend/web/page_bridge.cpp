/*
 * Carries questions and notices from C++ to the page's JavaScript and brings the answers back as
 * C++ types. The EM_JS bodies run in the page, and the functions in platform::page wrap them. Text
 * comes back as a UTF-8 copy on the program's heap, which the wrapper must free; yes and no travel
 * as 1 and 0. Calls that go through Module.poolPage test for it first, while the query string,
 * languages and window size come from the browser itself.
 */
#include "platform/frontend/web/page_bridge.hpp"

#include <emscripten/emscripten.h>

#include <algorithm>
#include <cstdlib>

// JavaScript bodies, not C++: kept from the C++ formatter and linter.
// clang-format off
// NOLINTBEGIN
EM_JS(char*, pool_page_query_string, (), {
  const text = location.search || "";
  const size = lengthBytesUTF8(text) + 1;
  const copy = _malloc(size);
  stringToUTF8(text, copy, size);
  return copy;
});

// Falls back to the single navigator.language when the list is missing or empty. Language tags
// contain no commas, so a comma can separate them.
EM_JS(char*, pool_page_languages, (), {
  const list = navigator.languages && navigator.languages.length ? navigator.languages
                                                                 : [navigator.language || ""];
  const text = list.join(",");
  const size = lengthBytesUTF8(text) + 1;
  const copy = _malloc(size);
  stringToUTF8(text, copy, size);
  return copy;
});

EM_JS(double, pool_page_window_width, (), { return window.innerWidth; });
EM_JS(double, pool_page_window_height, (), { return window.innerHeight; });

// The sides are numbered 0 left, 1 top, 2 right, 3 bottom, as safe_insets() asks for them.
EM_JS(double, pool_page_safe_inset, (int side), {
  return Module.poolPage ? Module.poolPage.safeInset(side) : 0;
});

EM_JS(int, pool_page_waiting_for_landscape, (), {
  return Module.poolPage && Module.poolPage.waitingForLandscape() ? 1 : 0;
});

EM_JS(int, pool_page_take_back_presses, (), {
  return Module.poolPage ? Module.poolPage.takeBackPresses() : 0;
});

EM_JS(int, pool_page_open_link, (const char* url), {
  return Module.poolPage && Module.poolPage.openLink(UTF8ToString(url)) ? 1 : 0;
});

EM_JS(void, pool_page_game_started, (), {
  if (Module.poolPage) Module.poolPage.gameStarted();
});

EM_JS(void, pool_page_first_frame_drawn, (), {
  if (Module.poolPage) Module.poolPage.firstFrameDrawn();
});

EM_JS(void, pool_page_show_end, (), {
  if (Module.poolPage) Module.poolPage.showEnd();
});

EM_JS(void, pool_page_show_failure, (), {
  if (Module.poolPage) Module.poolPage.showFailure();
});
EM_JS(void, pool_page_show_storage_notice, (int shown), {
  if (Module.poolPage) Module.poolPage.showStorageNotice(shown !== 0);
});
// NOLINTEND
// clang-format on

namespace platform::page {

std::string query_string() {
  char* text = pool_page_query_string();
  std::string copy(text);
  std::free(text);
  return copy;
}

// Splits at commas and skips empty pieces, so an empty answer gives an empty list. For "fr-FR,en"
// the first end is 5 and the next start 6; the second search finds no comma, is cut to the length
// 8, and start 9 ends the loop.
std::vector<std::string> languages() {
  char* text = pool_page_languages();
  const std::string_view all(text);
  std::vector<std::string> list;
  std::size_t start = 0;
  while (start <= all.size()) {
    const std::size_t end = std::min(all.find(',', start), all.size());
    if (end > start) list.emplace_back(all.substr(start, end - start));
    start = end + 1;
  }
  // Freed only after the loop, since `all` is a view into this memory; the list holds copies.
  std::free(text);
  return list;
}

Vec2 window_size() {
  return {static_cast<float>(pool_page_window_width()),
          static_cast<float>(pool_page_window_height())};
}

Camera::Insets safe_insets() {
  const auto side = [](int which) { return static_cast<float>(pool_page_safe_inset(which)); };
  return {.left = side(0), .top = side(1), .right = side(2), .bottom = side(3)};
}

bool waiting_for_landscape() {
  return pool_page_waiting_for_landscape() != 0;
}

int take_back_presses() {
  return pool_page_take_back_presses();
}

bool open_link(std::string_view url) {
  // Copied into a string because the JavaScript side reads up to a zero byte, which a string_view
  // does not promise.
  return pool_page_open_link(std::string(url).c_str()) != 0;
}

void game_started() {
  pool_page_game_started();
}

void first_frame_drawn() {
  pool_page_first_frame_drawn();
}

void show_end() {
  pool_page_show_end();
}

void show_failure() {
  pool_page_show_failure();
}

void show_storage_notice(bool shown) {
  pool_page_show_storage_notice(shown ? 1 : 0);
}

}  // namespace platform::page
