#include "common/ReadAhead.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace zr9 {
namespace {

// Far more items than the threads keep read ahead, so that they wait for the caller and are
// woken again.
constexpr std::size_t kManyItems = 1000;

TEST(ReadAhead, GivesEveryItemInOrderWhateverTheThreads) {
    for (const int threads : {1, 2, 8}) {
        const std::vector<std::string> read = ReadAll<std::string>(
            kManyItems, threads, [](std::size_t i) { return std::to_string(i * i); });
        ASSERT_EQ(read.size(), kManyItems) << threads;
        for (std::size_t i = 0; i < kManyItems; ++i) {
            ASSERT_EQ(read[i], std::to_string(i * i)) << threads;
        }
    }
}

TEST(ReadAhead, AFailedReadIsThrownWhenItsItemIsTakenAndTheOthersAreGiven) {
    ReadAhead<std::size_t> reads(kManyItems, 8, [](std::size_t i) {
        if (i == 500) {
            throw std::runtime_error("item 500");
        }
        return i;
    });
    for (std::size_t i = 0; i < 500; ++i) {
        ASSERT_EQ(reads.Take(i), i);
    }
    EXPECT_THROW(reads.Take(500), std::runtime_error);
    EXPECT_EQ(reads.Take(501), 501u);
}

TEST(ReadAhead, ItemsNotTakenAreDroppedAndNoneOrZeroItemsEnd) {
    {
        ReadAhead<int> reads(kManyItems, 8, [](std::size_t) { return 1; });
    }
    {
        ReadAhead<int> reads(kManyItems, 8, [](std::size_t) { return 1; });
        EXPECT_EQ(reads.Take(0), 1);
    }
    EXPECT_TRUE(ReadAll<int>(0, 8, [](std::size_t) { return 1; }).empty());
}

}  // namespace
}  // namespace zr9
