#include "platform/prefs/web/local_storage.hpp"

#include <emscripten/emscripten.h>

#include <cstdlib>
#include <string_view>
#include <utility>

// localStorage writes are synchronous: a value is stored when setItem returns.

// JavaScript bodies, not C++: kept from the C++ formatter and linter.
// clang-format off
// NOLINTBEGIN
EM_JS(int, pool_storage_usable, (const char* probe), {
  try {
    const key = UTF8ToString(probe);
    localStorage.setItem(key, "1");
    localStorage.removeItem(key);
    return 1;
  } catch (e) {
    return 0;
  }
});

// 1 and the text's copy in *found (0 when nothing is stored), or 0 when the
// storage throws.
EM_JS(int, pool_storage_read, (const char* key, char** found), {
  let text = null;
  try {
    text = localStorage.getItem(UTF8ToString(key));
  } catch (e) {
    return 0;
  }
  let copy = 0;
  if (text !== null) {
    const size = lengthBytesUTF8(text) + 1;
    copy = _malloc(size);
    stringToUTF8(text, copy, size);
  }
  HEAPU32[found >> 2] = copy;
  return 1;
});

EM_JS(int, pool_storage_write, (const char* key, const char* text), {
  try {
    localStorage.setItem(UTF8ToString(key), UTF8ToString(text));
    return 1;
  } catch (e) {
    return 0;
  }
});
// NOLINTEND
// clang-format on

namespace platform {
namespace {

/// Written and removed again to learn whether the storage takes writes.
constexpr std::string_view kProbeName = ".probe";

}  // namespace

bool LocalStorage::usable() {
  const std::string probe = std::string(TextPreferenceStore::kKeyPrefix) + std::string(kProbeName);
  return pool_storage_usable(probe.c_str()) != 0;
}

StoredText LocalStorage::read(const std::string& key) {
  char* text = nullptr;
  if (pool_storage_read(key.c_str(), &text) == 0) return {.text = std::nullopt, .refused = true};
  if (text == nullptr) return {};
  std::string copy(text);
  std::free(text);
  return {.text = std::move(copy), .refused = false};
}

bool LocalStorage::write(const std::string& key, const std::string& text) {
  return pool_storage_write(key.c_str(), text.c_str()) != 0;
}

std::unique_ptr<PreferenceStore> open_browser_preferences(Log& log) {
  return TextPreferenceStore::open(std::make_unique<LocalStorage>(), log);
}

}  // namespace platform
