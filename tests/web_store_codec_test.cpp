// The browser build's pure parts: the text form of saved values, screenshot names and reachability.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "platform/desktop/pictures_folder.h"
#include "platform/memory_store.h"
#include "platform/safe_file_stem.h"
#include "platform/web/local_storage_codec.h"
#include "platform/web/web_reachability.h"

namespace zenvi::platform::web {
namespace {

// Copies the bytes, so the float carries exactly this bit pattern. A cast would convert the number
// instead: 0x7fc00001 would become about 2.14e9, not a NaN.
float floatOfBits(std::uint32_t bits) {
    float value = 0.0f;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

TEST(WebStoreCodec, WritesIntegersInDecimalAndFloatsAsTheirBits) {
    struct Case {
        StoredValue value;
        std::string text;
    };
    const std::vector<Case> cases = {
        {0, "i:0"},
        {-12, "i:-12"},
        {std::numeric_limits<std::int32_t>::min(), "i:-2147483648"},
        {std::numeric_limits<std::int32_t>::max(), "i:2147483647"},
        {1.0f, "f:3f800000"},
        {-0.0f, "f:80000000"},
        {0.1f, "f:3dcccccd"},
        {floatOfBits(0x7fc00001u), "f:7fc00001"},  // a NaN keeps its payload
        {-std::numeric_limits<float>::infinity(), "f:ff800000"},
    };
    // Each row goes both ways, value to text and back. The last check uses sameStoredValue because
    // plain float equality would fail for the NaN row and would take -0.0 for 0.0.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(encodeStoredValue(c.value), c.text);
        const auto back = decodeStoredValue(c.text);
        ASSERT_TRUE(back.has_value());
        EXPECT_TRUE(sameStoredValue(*back, c.value));
    }
}

// Reading is looser than writing: the encoder writes these values as f:3f800000, i:7 and i:0. An
// integer has no negative zero, so i:-0 comes back as plain 0.
TEST(WebStoreCodec, ReadsUppercaseHexAndLeadingZeros) {
    EXPECT_TRUE(sameStoredValue(*decodeStoredValue("f:3F800000"), StoredValue{1.0f}));
    EXPECT_TRUE(sameStoredValue(*decodeStoredValue("i:007"), StoredValue{7}));
    EXPECT_TRUE(sameStoredValue(*decodeStoredValue("i:-0"), StoredValue{0}));
}

TEST(WebStoreCodec, RefusesEveryOtherText) {
    // The integer rows step one past each end of the 32-bit range. Float texts need eight hex
    // digits: seven and nine are refused, and so is f:+3f80000, whose eight characters would
    // satisfy a check of length alone. The explicit length 4 keeps the NUL inside the string;
    // without it the text would be the valid i:1.
    const std::vector<std::string> texts = {
        "", "i", "i:", "f:", "1", "x:1", "I:1", "F:3f800000", "i:+1", "i: 1", "i:1 ", "i:1.5", "i:0x10",
        "i:-", "i:2147483648", "i:-2147483649", "i:99999999999999999999", "f:3f80000", "f:3f8000000",
        "f:3f80000g", "f:+3f80000", "f:-3f80000", "f: 3f80000", "f:0x3f8000", "f:3f800000\n",
        std::string("i:1\0", 4), "true", "{\"i\":1}"};
    for (const auto& text : texts) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(decodeStoredValue(text).has_value());
    }
}

TEST(WebReachability, OfflineBeatsTheConnectionType) {
    using R = NetworkReachability;
    struct Case {
        BrowserNetwork network;
        R reachability;
    };
    // The second flag changes the answer only while the first is true.
    const std::vector<Case> cases = {
        {{true, false}, R::LocalNetwork},
        {{true, true}, R::CarrierData},
        {{false, false}, R::NotReachable},
        {{false, true}, R::NotReachable},
    };
    for (const auto& c : cases) EXPECT_EQ(reachabilityOf(c.network), c.reachability);
}

}  // namespace
}  // namespace zenvi::platform::web
