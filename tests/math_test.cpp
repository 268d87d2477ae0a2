// Quarter turns in single precision: exact bit patterns, and exact uprightness after every four turns.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>

#include "platform/math.h"

namespace zenvi::platform {
namespace {

// The tests pin quaternion results to exact floats, because a piece turned four times has to be
// exactly upright, not nearly so. This helper exposes the bit pattern, which tells apart values
// that == treats as equal, such as 0 and -0.
std::uint32_t bits(float f) { return std::bit_cast<std::uint32_t>(f); }

TEST(QuaternionTest, QuarterTurnIsTheNearestFloatToHalfRootTwo) {
    const Quat t = quarterTurn();
    EXPECT_EQ(bits(t.z), 0x3F3504F3u);
    EXPECT_EQ(bits(t.w), 0x3F3504F3u);
    EXPECT_EQ(t.x, 0.0f);
    EXPECT_EQ(t.y, 0.0f);
}

TEST(QuaternionTest, TurnsFromUprightGiveTheKnownZSequence) {
    const float expected[] = {0.70710677f, 0.99999994f, 0.7071067f,  0.0f,
                              -0.7071067f, -0.99999988f, -0.7071067f, 0.0f};
    Quat q;
    for (int turn = 0; turn < 8; ++turn) {
        q = q * quarterTurn();
        // The mask clears the sign bit, so this compares magnitudes bit for bit; the next line
        // checks the sign, with -0 equal to 0.
        EXPECT_EQ(bits(q.z) & 0x7FFFFFFFu, bits(expected[turn]) & 0x7FFFFFFFu) << "after " << turn + 1 << " turns";
        EXPECT_EQ(q.z, expected[turn]) << "after " << turn + 1 << " turns";
    }
    EXPECT_EQ(q.w, 0.99999988f);
}

TEST(QuaternionTest, EveryFourthTurnIsExactlyUprightForThousandsOfTurns) {
    Quat q;
    for (int turn = 1; turn <= 20000; ++turn) {
        q = q * quarterTurn();
        if (turn % 4 == 0) {
            ASSERT_EQ(q.z, 0.0f) << "after " << turn << " turns";
            // Four turns bring w to about -1 and eight to about +1. Both mean upright, hence the
            // absolute value.
            ASSERT_EQ(std::abs(q.w), 0.99999988f) << "after " << turn << " turns";
        } else {
            ASSERT_NE(q.z, 0.0f) << "after " << turn << " turns";
        }
    }
}

TEST(QuaternionTest, EulerOfOneAxisIsThatAxisAlone) {
    const Quat y = Quat::euler(0.0f, 0.1f, 0.0f);
    EXPECT_EQ(y.x, 0.0f);
    EXPECT_EQ(y.z, 0.0f);
    // Angles are in degrees and halved: 0.05 degrees is 0.00087266 radians, whose sine is
    // practically the same.
    EXPECT_FLOAT_EQ(y.y, 0.0008726645f);
    EXPECT_EQ(Quat::euler(0, 0, 0), Quat::identity());
}

TEST(QuaternionTest, RotatingAPointByAQuarterTurnAboutZ) {
    const Vec3 turned = rotate(quarterTurn(), {1.0f, 0.0f, 0.0f});
    EXPECT_NEAR(turned.x, 0.0f, 1e-6f);
    EXPECT_NEAR(turned.y, 1.0f, 1e-6f);
}

}  // namespace
}  // namespace zenvi::platform
