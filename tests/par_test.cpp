// Par against breadth-first search over the puzzles' own moves, and the stars a finish earns against it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <queue>
#include <unordered_map>
#include <vector>

#include "puzzle/par.h"
#include "puzzle/quarter_turn.h"

namespace zenvi::puzzle {
namespace {

// A board as the search sees it: where each tile lies (slot index) and the quarter turns it has been given.
struct State {
    std::vector<std::int32_t> slotOf;
    std::vector<std::int32_t> turned;  // 0..3, counter-clockwise from upright
};

std::uint64_t codeOf(const State& s) {
    std::uint64_t code = 0;
    for (const std::int32_t slot : s.slotOf) code = code * 16 + static_cast<std::uint64_t>(slot);
    for (const std::int32_t t : s.turned) code = code * 4 + static_cast<std::uint64_t>(t);
    return code;
}

// Every state's distance to the solved board, searched backwards from it. A move turns one tile a quarter on,
// or (when swaps are allowed) exchanges the places of two tiles; the moves backwards are their inverses.
std::unordered_map<std::uint64_t, int> distancesToSolved(std::size_t tiles, bool swaps, bool turns) {
    State solved{std::vector<std::int32_t>(tiles), std::vector<std::int32_t>(tiles, 0)};
    std::iota(solved.slotOf.begin(), solved.slotOf.end(), 0);
    std::unordered_map<std::uint64_t, int> distance{{codeOf(solved), 0}};
    std::queue<State> open;
    open.push(solved);
    while (!open.empty()) {
        const State s = open.front();
        open.pop();
        const int d = distance[codeOf(s)];
        const auto reach = [&](const State& next) {
            if (distance.emplace(codeOf(next), d + 1).second) open.push(next);
        };
        for (std::size_t i = 0; turns && i < tiles; ++i) {
            State next = s;
            next.turned[i] = (next.turned[i] + 3) % 4;  // undoing a quarter turn
            reach(next);
        }
        for (std::size_t i = 0; swaps && i < tiles; ++i)
            for (std::size_t j = i + 1; j < tiles; ++j) {
                State next = s;
                std::swap(next.slotOf[i], next.slotOf[j]);
                reach(next);
            }
    }
    return distance;
}

std::vector<std::int32_t> needed(const std::vector<std::int32_t>& turned) {
    std::vector<std::int32_t> out;
    for (const std::int32_t t : turned) out.push_back((4 - t) % 4);
    return out;
}

TEST(Par, RotateTwoByTwoEqualsTheSearchInAllTwoHundredFiftySixStates) {
    const auto distance = distancesToSolved(4, false, true);
    ASSERT_EQ(distance.size(), 256u);
    for (int code = 0; code < 256; ++code) {
        State s{{0, 1, 2, 3}, {code & 3, (code >> 2) & 3, (code >> 4) & 3, (code >> 6) & 3}};
        EXPECT_EQ(rotatePar(needed(s.turned)), distance.at(codeOf(s))) << "state " << code;
    }
}

TEST(Par, SwapTwoByTwoWithTurnsEqualsTheSearchInEveryState) {
    const auto distance = distancesToSolved(4, true, true);
    ASSERT_EQ(distance.size(), 24u * 256u);
    std::vector<std::int32_t> slots{0, 1, 2, 3};
    do {
        for (int code = 0; code < 256; ++code) {
            State s{slots, {code & 3, (code >> 2) & 3, (code >> 4) & 3, (code >> 6) & 3}};
            EXPECT_EQ(swapPar(s.slotOf, needed(s.turned)), distance.at(codeOf(s)));
        }
    } while (std::next_permutation(slots.begin(), slots.end()));
}

// The places alone, each order of nine tiles as nine four-bit slot numbers: a swap exchanges two of them.
std::unordered_map<std::uint64_t, std::int8_t> swapDistancesOfNine() {
    constexpr std::uint64_t kSolved = 0x876543210;  // tile i in slot i, tile 0 in the lowest bits
    std::unordered_map<std::uint64_t, std::int8_t> distance;
    distance.reserve(400000);
    distance.emplace(kSolved, 0);
    std::vector<std::uint64_t> frontier{kSolved};
    for (std::int8_t d = 1; !frontier.empty(); ++d) {
        std::vector<std::uint64_t> next;
        for (const std::uint64_t code : frontier)
            for (int i = 0; i < 9; ++i)
                for (int j = i + 1; j < 9; ++j) {
                    const std::uint64_t a = (code >> (4 * i)) & 15, b = (code >> (4 * j)) & 15;
                    const std::uint64_t swapped = code ^ ((a ^ b) << (4 * i)) ^ ((a ^ b) << (4 * j));
                    if (distance.emplace(swapped, d).second) next.push_back(swapped);
                }
        frontier = std::move(next);
    }
    return distance;
}

// The turns are independent of the places (the two-by-two search above shows the sum), so the three-by-three
// search covers the places alone: every one of the 9! orders.
TEST(Par, FewestSwapsOnThreeByThreeEqualsTheSearchInEveryOrder) {
    const auto distance = swapDistancesOfNine();
    ASSERT_EQ(distance.size(), 362880u);
    int mismatches = 0;
    for (const auto& [code, d] : distance) {
        std::vector<std::int32_t> slots;
        for (int i = 0; i < 9; ++i) slots.push_back(static_cast<std::int32_t>((code >> (4 * i)) & 15));
        mismatches += fewestSwaps(slots) == d ? 0 : 1;
    }
    EXPECT_EQ(mismatches, 0);
    const std::vector<std::int32_t> reversed{8, 7, 6, 5, 4, 3, 2, 1, 0};
    EXPECT_EQ(fewestSwaps(reversed), 4);  // four two-cycles and the middle tile at home
}

TEST(Par, SlotsThatAreNotAnOrderOfTheTilesGiveNoPar) {
    EXPECT_EQ(fewestSwaps(std::vector<std::int32_t>{0, 0, 2}), -1);
    EXPECT_EQ(fewestSwaps(std::vector<std::int32_t>{0, 3, 1}), -1);
    EXPECT_EQ(fewestSwaps(std::vector<std::int32_t>{-1, 0, 1}), -1);
    EXPECT_EQ(swapPar(std::vector<std::int32_t>{0, 1}, std::vector<std::int32_t>{0}), -1);
}

TEST(Par, JigsawCountsThePiecesAwayAndTheirTurns) {
    EXPECT_EQ(jigsawPar(15, std::vector<std::int32_t>(15, 3)), 60);  // as the cut sets them out
    EXPECT_EQ(jigsawPar(0, std::vector<std::int32_t>{0, 1, 2}), 3);
    EXPECT_EQ(jigsawPar(2, std::vector<std::int32_t>{0, 0}), 2);
}

// The tiles' own arithmetic: whatever the scramble did, the turns counted are the taps that stand a tile upright
// by the win's exact test.
TEST(Par, TurnsToUprightAreTheTapsTheWinTestNeeds) {
    for (std::int32_t done = 0; done < 24; ++done) {
        const platform::Quat q = quarterTurnedTimes(platform::Quat::identity(), done);
        const std::int32_t turns = turnsToUpright(q);
        EXPECT_EQ(turns, (4 - done % 4) % 4) << done << " turns done";
        EXPECT_TRUE(isUpright(quarterTurnedTimes(q, turns))) << done << " turns done";
    }
}

TEST(Stars, ThreeAtParTwoUpToHalfAsManyAgainOneBeyond) {
    struct Case {
        std::int32_t moves, par, stars;
    };
    for (const Case& c : {Case{17, 17, 3}, Case{18, 17, 2}, Case{25, 17, 2}, Case{26, 17, 1}, Case{12, 8, 2},
                          Case{13, 8, 1}, Case{1, 1, 3}, Case{2, 1, 1}, Case{0, 0, 3}, Case{1, 0, 1},
                          Case{3, 2, 2}, Case{4, 2, 1}})
        EXPECT_EQ(starsFor(c.moves, c.par), c.stars) << c.moves << " moves against " << c.par;
}

}  // namespace
}  // namespace zenvi::puzzle
