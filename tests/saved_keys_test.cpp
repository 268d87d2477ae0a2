// The saved keys built from numbers, and how flags are read.
#include "core/saved_keys.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/memory_store.h"

namespace zenvi::core::keys {
namespace {

TEST(SavedKeys, KeysBuiltFromNumbers) {
    const std::vector<std::pair<int, const char*>> packs = {
        {1, "Pack1"}, {2, "Pack2"}, {9, "Pack9"}, {10, "Pack10"}, {14, "Pack14"}};
    for (const auto& [number, key] : packs) EXPECT_EQ(packKey(number), key);

    // Written as a number: a uint8_t must never come out as a character.
    const std::vector<std::pair<std::uint8_t, const char*>> flags = {
        {1, "1"}, {7, "7"}, {10, "10"}, {14, "14"}, {65, "65"}};
    for (const auto& [id, key] : flags) EXPECT_EQ(collectionFlagKey(id), key);
}

TEST(SavedKeys, AFlagIsSetOnlyByExactlyOne) {
    platform::MemoryStore store;
    store.setInt("one", 1);
    store.setInt("zero", 0);
    store.setInt("two", 2);
    store.setInt("minus", -1);
    store.setFloat("float.one", 1.0f);
    EXPECT_TRUE(isFlagSet(store, "one"));
    for (const char* key : {"zero", "two", "minus", "float.one", "absent"})
        EXPECT_FALSE(isFlagSet(store, key)) << key;
}

}  // namespace
}  // namespace zenvi::core::keys
