// The browser's preference store, on a storage that can refuse, as
// localStorage does in a private window or when its quota is full.
#include "platform/prefs/text_preference_store.hpp"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "platform/base/log.hpp"

namespace platform {
namespace {

/// A storage in memory whose refusals a test sets.
struct FakeStorage {
  // Keyed by the full stored key, prefix included, so a test can seed or inspect exactly what the
  // store would find.
  std::map<std::string, std::string> texts;
  bool usable = true;
  bool refuses_writes = false;
  bool refuses_reads = false;
};

// Holds only a reference to the fixture's FakeStorage. The store can own and destroy this object
// while the texts outlive it, and a flag a test flips after opening takes effect at the next call.
class FakeTextStorage final : public TextStorage {
 public:
  explicit FakeTextStorage(FakeStorage& storage) : storage_(storage) {}
  bool usable() override { return storage_.usable; }
  StoredText read(const std::string& key) override {
    // Checked before the lookup, so a refused read is marked as such even when the key exists.
    if (storage_.refuses_reads) return {.text = std::nullopt, .refused = true};
    const auto found = storage_.texts.find(key);
    if (found == storage_.texts.end()) return {};
    return {.text = found->second, .refused = false};
  }
  bool write(const std::string& key, const std::string& text) override {
    if (storage_.refuses_writes) return false;
    storage_.texts[key] = text;
    return true;
  }

 private:
  FakeStorage& storage_;
};

class TextPreferenceStoreTest : public testing::Test {
 protected:
  std::unique_ptr<PreferenceStore> open() { return open(log); }
  // Each call builds a new store over the same FakeStorage, which is how a test plays a later
  // visit.
  std::unique_ptr<PreferenceStore> open(Log& to) {
    return TextPreferenceStore::open(std::make_unique<FakeTextStorage>(storage), to);
  }

  FakeStorage storage;
  Log log;
};

TEST_F(TextPreferenceStoreTest, StoresEachKeyUnderTheGamesPrefixAsItIsWritten) {
  auto store = open();
  EXPECT_FALSE(store->has_key("Level2Lock"));
  EXPECT_EQ(store->get_int("Level2Lock"), 0);
  store->set_int("Level2Lock", 1);
  // The store is still open here, so a write put off until its destruction would fail this check.
  EXPECT_EQ(storage.texts.at("pool-cleanup/Level2Lock"), "1") << "stored before set_int returns";
  store->set_int("ConsentSet", -3);

  auto next_visit = open();
  EXPECT_TRUE(next_visit->has_key("Level2Lock"));
  EXPECT_EQ(next_visit->get_int("Level2Lock"), 1);
  EXPECT_EQ(next_visit->get_int("ConsentSet"), -3);
  EXPECT_TRUE(log.lines().empty());
}

TEST_F(TextPreferenceStoreTest, ATextThatIsNotAnIntegerCountsAsAbsentAndIsSaidOnce) {
  // The texts "1.5", "1 " and "0x1" start with a digit, so a parser that stops at the first bad
  // character would accept them. The run of nines does not fit a 32-bit int.
  for (const char* text : {"yes", "1.5", " 1", "1 ", "", "99999999999", "0x1"}) {
    SCOPED_TRACE(std::string("stored text '").append(text).append("'"));
    storage.texts["pool-cleanup/Level3Lock"] = text;
    // A fresh log per text keeps the count at one per visit; the fixture's log would add up over
    // the loop.
    Log visit_log;
    auto store = open(visit_log);
    EXPECT_FALSE(store->has_key("Level3Lock"));
    EXPECT_EQ(store->get_int("Level3Lock"), 0);
    EXPECT_EQ(store->get_int("Level3Lock"), 0);
    ASSERT_EQ(visit_log.lines().size(), 1u);
    EXPECT_NE(visit_log.lines()[0].find("pool-cleanup/Level3Lock"), std::string::npos);
  }
  // Another site's keys and unprefixed keys are not the game's.
  storage.texts.insert_or_assign("Level4Lock", std::string{"1"});
  EXPECT_FALSE(open()->has_key("Level4Lock"));
}

TEST_F(TextPreferenceStoreTest, ARefusedStorageGivesAMemoryStoreAndOneLine) {
  storage.usable = false;
  auto store = open();
  store->set_int("Level2Lock", 1);
  EXPECT_EQ(store->get_int("Level2Lock"), 1) << "kept for this visit";
  // Writes are not refused here, so an empty map shows that the store never tried one.
  EXPECT_TRUE(storage.texts.empty());
  EXPECT_EQ(log.lines().size(), 1u);
  EXPECT_TRUE(store->failed());
}

TEST_F(TextPreferenceStoreTest, ARefusedWriteIsSaidAndTheValueKeptForThisVisit) {
  auto store = open();
  // Set after opening, so the store starts on a usable storage and only the write fails.
  storage.refuses_writes = true;
  store->set_int("Level5Lock", 1);
  EXPECT_EQ(store->get_int("Level5Lock"), 1);
  EXPECT_EQ(log.lines().size(), 1u);
  EXPECT_TRUE(store->failed());
  EXPECT_FALSE(open()->has_key("Level5Lock")) << "nothing was stored";
}

TEST_F(TextPreferenceStoreTest, RefusedReadsAreSaidOnceAndReadAsAbsent) {
  storage.texts["pool-cleanup/Level2Lock"] = "1";
  storage.refuses_reads = true;
  auto store = open();
  // Opening alone reports no failure; the refusal shows at the first lookup.
  EXPECT_FALSE(store->failed());
  EXPECT_FALSE(store->has_key("Level2Lock"));
  EXPECT_EQ(store->get_int("Level3Lock"), 0);
  // Two different keys were refused, yet one line is expected: once per store, not once per key.
  ASSERT_EQ(log.lines().size(), 1u) << testing::PrintToString(log.lines());
  EXPECT_NE(log.lines()[0].find("refused to read"), std::string::npos) << log.lines()[0];
  EXPECT_TRUE(store->failed());
}

TEST_F(TextPreferenceStoreTest, AStorageThatAnswersHasNotFailed) {
  auto store = open();
  store->set_int("Level2Lock", 1);
  // A key that is merely missing must not count as a failure.
  EXPECT_EQ(store->get_int("Level3Lock"), 0);
  EXPECT_FALSE(store->failed());
}

}  // namespace
}  // namespace platform
