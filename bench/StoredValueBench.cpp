// Saving and loading the two largest stored objects, a 500-member ServerMemberDataListCache and a
// CardCollectionBookCache of 5,000 card ids, through the key-value store's byte form (SerializeUtil:
// MessagePack with the class's key and layout fingerprint, as Base64 text), each beside bare msgpack-cxx
// plus Base64 on a plain struct of the same values. A save through the store itself also writes the
// preference file to the device at once; that figure is given for what it costs, with no baseline.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <msgpack.hpp>
#include <string>
#include <vector>

#include "engine/device/Preferences.h"
#include "foundation/data/Base64.h"
#include "player/prefs/CardCollectionBookCache.h"
#include "player/prefs/ServerMemberDataListCache.h"
#include "storage/kvs/KvsManager.h"
#include "storage/kvs/SerializeUtil.h"
#include "support/TempDir.h"
#include "support/allocation/AllocationMeter.h"

namespace {

using Brevant::App::ClientData::Prefs::CardCollectionBookCache;
using Brevant::App::ClientData::Prefs::ServerMemberDataCache;
using Brevant::App::ClientData::Prefs::ServerMemberDataListCache;
using Brevant::Core::Manager::SerializeUtil;

// The same values as plain structs with msgpack-cxx's own array form.
struct BareMember {
    // The order matters twice: MSGPACK_DEFINE packs the fields as an array without names, and
    // bare() fills them by position. Nine neighbours share one type, so two swapped there would
    // still compile.
    std::int32_t memberId, memberLevel, memberLimitBreak, experience, limitLevel, nextExperience,
        skillActiveLevel, skillActiveExperience, skillActiveComa;
    bool isNew;
    MSGPACK_DEFINE(memberId, memberLevel, memberLimitBreak, experience, limitLevel, nextExperience,
                   skillActiveLevel, skillActiveExperience, skillActiveComa, isNew)
};
// Packed as an array of one element, which is itself the array of members.
struct BareMemberList {
    std::vector<BareMember> list;
    MSGPACK_DEFINE(list)
};
struct BareFavorite {
    std::int32_t favoriteId;
    std::int64_t cardMstId;
    MSGPACK_DEFINE(favoriteId, cardMstId)
};
struct BareBook {
    std::vector<std::int64_t> cardMstIds;
    std::int32_t nextCollectionRewardMstId;
    std::vector<BareFavorite> favoriteCards;
    MSGPACK_DEFINE(cardMstIds, nextCollectionRewardMstId, favoriteCards)
};

// The values vary with the index because MessagePack stores small integers in fewer bytes: an
// experience of 0 takes one byte, 130000 takes five. Member 499 becomes {1499, 20, 4, 6160155, 80,
// 130000, 10, 449100, 3, false}. Levels stay within 1 to 80 and skill levels within 1 to 10.
ServerMemberDataListCache members() {
    ServerMemberDataListCache cache;
    for (std::int32_t i = 0; i < 500; ++i) {
        cache.list.push_back(
            {1000 + i, 1 + i % 80, i % 5, 12345 * i, 80, 130000, 1 + i % 10, 900 * i, 3, i % 7 == 0});
    }
    return cache;
}
// Copies field by field, in the order BareMember declares, so both sides of a pair pack equal
// values.
BareMemberList bare(const ServerMemberDataListCache& cache) {
    BareMemberList list;
    for (const ServerMemberDataCache& m : cache.list) {
        list.list.push_back({m.memberId, m.memberLevel, m.memberLimitBreak, m.experience, m.limitLevel,
                             m.nextExperience, m.skillActiveLevel, m.skillActiveExperience, m.skillActiveComa,
                             m.isNew});
    }
    return list;
}

// The ids run from 100000 to 134993 in steps of 7. Each is above 65535 and so takes five bytes in
// plain MessagePack, about 25,000 bytes for the list before Base64. The three favourites are the
// ids at indexes 1 to 3.
CardCollectionBookCache book() {
    CardCollectionBookCache cache;
    for (std::int32_t i = 0; i < 5000; ++i) {
        cache.cardMstIds.push_back(100000 + i * 7);
    }
    cache.nextCollectionRewardMstId = 42;
    cache.favoriteCards = {{1, 100007}, {2, 100014}, {3, 100021}};
    return cache;
}
BareBook bare(const CardCollectionBookCache& cache) {
    // The id vector is copied whole; the favourites start empty and are converted one by one,
    // being of another struct type.
    BareBook book{cache.cardMstIds, cache.nextCollectionRewardMstId, {}};
    for (const auto& favorite : cache.favoriteCards) {
        book.favoriteCards.push_back({favorite.favoriteId, favorite.cardMstId});
    }
    return book;
}

template <class T>
std::string barePack(const T& value) {
    msgpack::sbuffer buffer;
    msgpack::pack(buffer, value);
    // The span only views the buffer's bytes, so the encoding has to finish before the buffer goes
    // out of scope; the returned string owns its text.
    return Solvane::Base64::Encode(
        std::span(reinterpret_cast<const std::uint8_t*>(buffer.data()), buffer.size()));
}
template <class T>
T bareUnpack(const std::string& text) {
    const std::vector<std::uint8_t> bytes = Solvane::Base64::Decode(text);
    const msgpack::object_handle handle =
        msgpack::unpack(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    // The handle owns the memory of the unpacked tree, and as<T>() copies the values out of it, so
    // the result outlives the handle. Text of another shape makes msgpack throw.
    return handle.get().as<T>();
}

// Runs the work once per iteration under a meter of its own, so that one iteration's allocations
// do not add to the next one's peak. The meter's own cost falls inside the timing, alike for both
// sides of a pair.
template <class Work>
void measure(benchmark::State& state, const Work& work) {
    std::size_t peak = 0;
    for (auto _ : state) {
        TestSupport::AllocationMeter meter;
        // The result is a temporary that dies at the end of this statement, so freeing it is timed
        // too.
        benchmark::DoNotOptimize(work());
        peak = meter.PeakBytes();
    }
    // Holds the last iteration's peak, not the largest or the mean.
    state.counters["peak_bytes"] = static_cast<double>(peak);
}

void BM_SaveMembers(benchmark::State& state) {
    const ServerMemberDataListCache cache = members();
    // The cache is built before the loop, so only the serialising is timed.
    measure(state, [&] { return SerializeUtil::SerializeObject(cache); });
}
void BM_BareMsgpackSaveMembers(benchmark::State& state) {
    const BareMemberList list = bare(members());
    measure(state, [&] { return barePack(list); });
}
void BM_LoadMembers(benchmark::State& state) {
    // Serialised once, outside the timing; the loop then reads the same text again and again.
    const std::string text = SerializeUtil::SerializeObject(members());
    measure(state,
            [&] { return SerializeUtil::DeserializeObject<ServerMemberDataListCache>(text).list.size(); });
}
void BM_BareMsgpackLoadMembers(benchmark::State& state) {
    const std::string text = barePack(bare(members()));
    // Returning only the size means the loaded list is both built and destroyed within the work,
    // as in BM_LoadMembers.
    measure(state, [&] { return bareUnpack<BareMemberList>(text).list.size(); });
}

void BM_SaveBook(benchmark::State& state) {
    const CardCollectionBookCache cache = book();
    measure(state, [&] { return SerializeUtil::SerializeObject(cache); });
}
void BM_BareMsgpackSaveBook(benchmark::State& state) {
    const BareBook value = bare(book());
    measure(state, [&] { return barePack(value); });
}
void BM_LoadBook(benchmark::State& state) {
    const std::string text = SerializeUtil::SerializeObject(book());
    measure(state, [&] {
        return SerializeUtil::DeserializeObject<CardCollectionBookCache>(text).cardMstIds.size();
    });
}
void BM_BareMsgpackLoadBook(benchmark::State& state) {
    const std::string text = barePack(bare(book()));
    measure(state, [&] { return bareUnpack<BareBook>(text).cardMstIds.size(); });
}

// The whole save: serialised, put in the preference store and the store's file replaced on the device.
void BM_KvsSaveMembersToDevice(benchmark::State& state) {
    TestSupport::TempDir folder("brevant-bench-prefs");
    // Has to come before the first SetData, so that the saves land in the temporary folder.
    Engine::Preferences::UseFolder(folder.Path());
    ServerMemberDataListCache cache = members();
    for (auto _ : state) {
        Brevant::Core::Manager::KvsManager::Instance().SetData(cache);
    }
    // Done while `folder` still exists, since it is destroyed when the function returns.
    Engine::Preferences::UseFolder({});
}

BENCHMARK(BM_SaveMembers);
BENCHMARK(BM_BareMsgpackSaveMembers);
BENCHMARK(BM_LoadMembers);
BENCHMARK(BM_BareMsgpackLoadMembers);
BENCHMARK(BM_SaveBook);
BENCHMARK(BM_BareMsgpackSaveBook);
BENCHMARK(BM_LoadBook);
BENCHMARK(BM_BareMsgpackLoadBook);
// Wall time, because waiting for the device uses little processor time and would hardly show in
// the default CPU measure.
BENCHMARK(BM_KvsSaveMembersToDevice)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
