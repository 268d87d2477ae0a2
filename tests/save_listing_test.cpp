// The --print-save listing's escapes: ordinary keys read as themselves, nothing else can forge a column.
#include "app/save_listing.h"

#include <gtest/gtest.h>

#include "platform/memory_store.h"

namespace zenvi::app {
namespace {

TEST(SaveListing, KeysAreEscapedSoThatEveryByteReadsBack) {
    const struct {
        std::string key;
        std::string listed;
    } cases[] = {
        {"1-3x2", "1-3x2"},
        {"key with spaces", "key with spaces"},
        {"Набор ünï", "Набор ünï"},
        {"a\tb", "a\\tb"},
        {"a\nb\rc", "a\\nb\\rc"},
        {"back\\slash", "back\\\\slash"},
        {"lit\\t", "lit\\\\t"},
        {std::string("nul\0x", 5), "nul\\x00x"},
        {"\x1b[2J\x7f", "\\x1b[2J\\x7f"},
        {"\xC2\x85next line", "\\xc2\\x85next line"},  // C1 control NEL
        {"\xE2\x80\xAE" "evil", "\\xe2\\x80\\xaeevil"},   // right-to-left override
        {"\xFF\xC3", "\\xff\\xc3"},                    // not UTF-8
    };
    for (const auto& c : cases) EXPECT_EQ(escapedKey(c.key), c.listed) << c.listed;
}

TEST(SaveListing, OneLinePerKeyWithItsTypeAndAValueThatReadsBack) {
    platform::MemoryStore store;
    store.setInt("coins\tint\t99999\nRateIt", 3);
    store.setFloat("volume", 0.1f);
    EXPECT_EQ(saveListing(store), "coins\\tint\\t99999\\nRateIt\tint\t3\nvolume\tfloat\t0.100000001\n");
}

}  // namespace
}  // namespace zenvi::app
