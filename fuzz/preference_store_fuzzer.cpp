// The preference store opened on a file of arbitrary bytes. It must never
// crash; a file that is no SQLite database it refuses (NotAPreferenceStore)
// and leaves byte for byte as it was; whatever else it makes of the file, an
// unlock it reports as kept must read back after the store is opened again.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "fuzz/fuzz_input.hpp"
#include "game/state/preference_keys.hpp"
#include "platform/base/log.hpp"
#include "platform/prefs/not_a_store_error.hpp"
#include "platform/prefs/sqlite/sqlite_preference_store.hpp"
#include "support/scratch_folder.hpp"

namespace {

namespace fs = std::filesystem;

constexpr const char* kUnlockKey = "Level2Lock";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const test::ScratchFolder folder;
  static const auto keys = game::preference_keys();
  // A fresh folder each time: a damaged file is moved aside, not removed.
  for (const auto& entry : fs::directory_iterator(folder.path())) fs::remove_all(entry.path());
  const fs::path file = folder.path() / "preferences.sqlite3";
  fuzz::write_bytes(file, fuzz::as_text(data, size));

  platform::Log log;
  bool kept = false;
  {
    std::unique_ptr<platform::SqlitePreferenceStore> store;
    try {
      store = platform::SqlitePreferenceStore::open(file, keys, log);
    } catch (const platform::NotAPreferenceStore&) {
      if (fuzz::read_bytes(file) != fuzz::as_text(data, size)) {
        std::abort();  // someone else's file was changed
      }
      return 0;
    }
    for (const std::string& key : keys) (void)store->get_int(key);
    store->set_int(kUnlockKey, 1);
    kept = !store->failed();
  }
  if (kept && platform::SqlitePreferenceStore::open(file, keys, log)->get_int(kUnlockKey) != 1) {
    std::abort();  // an unlock reported as kept was lost
  }
  return 0;
}
