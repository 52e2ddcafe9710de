#include <gtest/gtest.h>

#include <cstddef>
#include <utility>
#include <vector>

#include "storage/master/MasterTableList.h"

namespace {
namespace MasterTableListTests {

template <int N>
struct Table {
    static constexpr int Index = N;
};

using Five =
    Brevant::Data::TypeMap::MasterData::MasterTableList<Table<0>, Table<1>, Table<2>, Table<3>, Table<4>>;

template <std::size_t Slices>
std::vector<int> visitAllSlices() {
    std::vector<int> seen;
    [&]<std::size_t... Slice>(std::index_sequence<Slice...>) {
        (Five::ForEachInSlice<Slice, Slices>([&]<class T>() { seen.push_back(T::Index); }), ...);
    }
    (std::make_index_sequence<Slices>{});
    return seen;
}

// A table left out of every slice would have no store and no download; one in two slices, two of each.
TEST(MasterTableListTest, SlicesTogetherVisitEveryTableOnceInListOrder) {
    const std::vector<int> all{0, 1, 2, 3, 4};
    EXPECT_EQ(visitAllSlices<1>(), all);
    EXPECT_EQ(visitAllSlices<2>(), all);
    EXPECT_EQ(visitAllSlices<4>(), all);
    EXPECT_EQ(visitAllSlices<5>(), all);
    EXPECT_EQ(visitAllSlices<7>(), all);
}

}  // namespace MasterTableListTests
}  // namespace
