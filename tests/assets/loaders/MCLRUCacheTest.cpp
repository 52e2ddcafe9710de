/*
 * Tests the order in which the least-recently-used cache evicts and disposes its items, and when
 * it forces a garbage collection. RecordingCache logs disposed items as key=value, and
 * CollectionCounter reports the collections since it was last read, so a test reads it once to
 * discard earlier ones before the step it measures. A last test uses a std::list as a first-in,
 * first-out queue.
 */
#include "assets/loaders/MCLRUCache.h"

#include <gtest/gtest.h>

#include <list>
#include <stdexcept>
#include <string>
#include <vector>

#include "assets/loaders/CollectionCounter.h"
#include "support/EngineFixture.h"

namespace AssetsTests {
namespace {
namespace LruCacheTests {

using Brevant::Core::PellamMC::MCLRUCache;

// Remembers what left it, and in which order.
class RecordingCache : public MCLRUCache<std::string, int> {
public:
    using MCLRUCache::MCLRUCache;
    // Dispose has to run here: once the base destructor runs, a virtual call no longer reaches
    // this class's disposeItem, and the log is already destroyed.
    ~RecordingCache() override { Dispose(); }
    std::vector<std::string> disposed;

protected:
    void disposeItem(CacheItem& item) override {
        disposed.push_back(item.Key() + "=" + std::to_string(item.Value()));
    }
};

class MCLRUCacheTest : public TestSupport::EngineFixture {};

TEST_F(MCLRUCacheTest, TheLeastRecentlyUsedKeyIsEvictedAndOnlyAGetProtectsOne) {
    CollectionCounter collections;
    RecordingCache cache(2, false);
    cache.Add("A", 1);
    cache.Add("B", 2);
    EXPECT_EQ(cache.Get("A"), 1);
    // The Get has moved A behind B, so the third key in a cache of two pushes out B.
    cache.Add("C", 3);
    EXPECT_EQ(cache.disposed, std::vector<std::string>{"B=2"});
    EXPECT_EQ(cache.Dump(), "now/capacity = 2/2\n\tA : 1\n\tC : 3\n");
    EXPECT_EQ(collections.Since(), 1u) << "the eviction";

    RecordingCache checked(2, false);
    checked.Add("A", 1);
    checked.Add("B", 2);
    EXPECT_TRUE(checked.Exist("A"));
    checked.Add("C", 3);
    EXPECT_EQ(checked.disposed, std::vector<std::string>{"A=1"}) << "Exist is no use";
    EXPECT_EQ(checked.Get("A"), 0) << "an absent key gives the empty value";
}

TEST_F(MCLRUCacheTest, ReplacingRemovingAndClearingDisposeInTheirOrder) {
    CollectionCounter collections;
    RecordingCache cache(3, false);
    cache.Add("A", 1);
    cache.Add("B", 2);
    // Discards the count so far, so that the next read covers the replacement alone.
    collections.Since();
    cache.Add("A", 1);
    EXPECT_EQ(cache.disposed, std::vector<std::string>{"A=1"}) << "the same value is disposed too";
    EXPECT_EQ(cache.Dump(), "now/capacity = 2/3\n\tB : 2\n\tA : 1\n");
    EXPECT_EQ(collections.Since(), 1u);

    cache.Remove("missing", true);
    EXPECT_EQ(collections.Since(), 0u) << "an absent key forces no collection";
    cache.Remove("B", false);
    EXPECT_EQ(cache.disposed.size(), 1u) << "removed without disposing";
    EXPECT_EQ(collections.Since(), 1u);

    cache["C"] = 3;
    cache["D"] = 4;
    // Reading through the brackets counts as use: A moves behind C and D, which gives the order
    // that Clear is checked for below.
    EXPECT_EQ(static_cast<int>(cache["A"]), 1);
    cache.disposed.clear();
    collections.Since();
    cache.Clear();
    EXPECT_EQ(cache.disposed, (std::vector<std::string>{"C=3", "D=4", "A=1"})) << "least recent first";
    EXPECT_EQ(cache.Count(), 0u);
    EXPECT_EQ(collections.Since(), 0u) << "clearing forces no collection";

    cache.LockGCCollect(true);
    // With room for three, adding five keys evicts 0 and 1; without the lock, these evictions and
    // the removal of 4 would force collections.
    for (int i = 0; i < 5; ++i) {
        cache.Add(std::to_string(i), i);
    }
    cache.Remove("4", true);
    EXPECT_EQ(collections.Since(), 0u) << "locked";
}

TEST_F(MCLRUCacheTest, EmptyAndZeroCapacityCaches) {
    RecordingCache sixteen(16, false);
    EXPECT_EQ(sixteen.Dump(), "now/capacity = 0/16\n");

    RecordingCache none;
    EXPECT_EQ(none.Capacity(), 0u);
    none.Add("A", 1);
    EXPECT_EQ(none.Count(), 0u) << "a cache of capacity 0 stores nothing";
    EXPECT_FALSE(none.Exist("A"));
    EXPECT_EQ(none.disposed, std::vector<std::string>{"A=1"}) << "what is added leaves at once";
}

TEST(GenericListExtensionTest, AListServesAsAQueue) {
    using Brevant::Extensions::GenericListExtension;
    std::list<int> queue;
    GenericListExtension::Enqueue(queue, 1);
    GenericListExtension::Enqueue(queue, 2);
    EXPECT_EQ(GenericListExtension::Dequeue(queue), 1);
    EXPECT_EQ(GenericListExtension::Dequeue(queue), 2);
    // Taking from an empty list throws instead of returning a default value.
    EXPECT_THROW(GenericListExtension::Dequeue(queue), std::out_of_range);
}

}  // namespace LruCacheTests
}  // namespace
}  // namespace AssetsTests
