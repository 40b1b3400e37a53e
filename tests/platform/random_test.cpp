#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "platform/xoshiro_random.h"

namespace {

TEST(Random, EveryValueOfTheRangeIsReachedAndNoneOutside) {
    platform::XoshiroRandom random(2026);
    std::array<int, 81> seen{};
    for (int i = 0; i < 80000; ++i) {
        const int v = random.uniform(1, 80);
        ASSERT_GE(v, 1);
        ASSERT_LE(v, 80);
        ++seen[static_cast<std::size_t>(v)];
    }
    for (int v = 1; v <= 80; ++v) {
        EXPECT_GT(seen[static_cast<std::size_t>(v)], 800) << v;
        EXPECT_LT(seen[static_cast<std::size_t>(v)], 1200) << v;
    }
}

TEST(Random, ASeedGivesTheSameSequenceEverywhere) {
    // Fixed values: the engine and the bounded integer are ours, so these never change.
    platform::XoshiroRandom random(42);
    std::vector<int> first;
    for (int i = 0; i < 8; ++i) first.push_back(random.uniform(1, 80));
    platform::XoshiroRandom again(42);
    for (int v : first) EXPECT_EQ(again.uniform(1, 80), v);
    platform::XoshiroRandom other(43);
    std::vector<int> second;
    for (int i = 0; i < 8; ++i) second.push_back(other.uniform(1, 80));
    EXPECT_NE(first, second);
    EXPECT_EQ(first, (std::vector<int>{23, 63, 50, 34, 37, 25, 35, 8}));
}

TEST(Random, BoundedIntegerRejectsTheShortBlock) {
    // With a range just above half of 2^64, a modulo would favour the low half two to one.
    platform::XoshiroRandom random(7);
    const std::uint64_t range = (std::uint64_t{1} << 63) + (std::uint64_t{1} << 62);
    int low = 0;
    for (int i = 0; i < 30000; ++i) low += random.below(range) < range / 2;
    EXPECT_NEAR(low, 15000, 600);
    EXPECT_EQ(random.uniform(5, 5), 5);
    EXPECT_EQ(random.uniform(-3, -3), -3);
}

}  // namespace
