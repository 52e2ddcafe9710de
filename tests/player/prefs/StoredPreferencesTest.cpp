/*
 * Checks the preference and cache classes that are kept in the key-value store: their defaults,
 * their keys, which of them a data reset removes, and their own small rules. Most tests change an
 * object, hand it to SetData and read it again, often with a Restart between so that the value has
 * to come from storage. An object that was read is a separate copy, so a change to it counts for
 * later reads only once it is saved.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/device/Preferences.h"
#include "engine/loop/Time.h"
#include "foundation/time/DateTime.h"
#include "foundation/time/ServerTime.h"
#include "player/UserDataCacher.h"
#include "player/prefs/AppliStatusCache.h"
#include "player/prefs/CardCollectionBookCache.h"
#include "player/prefs/DailyCache.h"
#include "player/prefs/EventHelp.h"
#include "player/prefs/FriendSortBase.h"
#include "player/prefs/GameOption.h"
#include "player/prefs/ManagedVersion.h"
#include "player/prefs/MovieCache.h"
#include "player/prefs/PushOption.h"
#include "player/prefs/RedirectCache.h"
#include "player/prefs/SceneLoadingCache.h"
#include "player/prefs/ServerMemberDataListCache.h"
#include "player/prefs/TermsOfService.h"
#include "player/prefs/TermsOfServiceV2.h"
#include "player/prefs/TwitterAccessToken.h"
#include "player/prefs/UnitIndex.h"
#include "storage/StorageFixture.h"
#include "storage/kvs/KvsManager.h"

namespace StoredPreferencesTests {
namespace {

using namespace Brevant::App::ClientData::Prefs;
using Brevant::App::ClientData::UserDataCacher;
using Brevant::Core::Manager::KvsManager;
using Solvane::DateTime;
using Solvane::Http::Util::ServerTime;

class StoredPreferencesTest : public StorageTests::StorageFixture {
protected:
    static KvsManager& kvs() { return KvsManager::Instance(); }
    // Looks the key up in the list of keys that the data reset clears.
    static bool resets(std::string_view key) {
        return std::find(KvsManager::ResetKeys.begin(), KvsManager::ResetKeys.end(), key) !=
               KvsManager::ResetKeys.end();
    }
};

TEST_F(StoredPreferencesTest, AFirstReadGivesTheDefaults) {
    const GameOption option = kvs().SafeGetDataSync<GameOption>();
    EXPECT_EQ(std::tie(option.BgmVolume, option.SeVolume, option.VoiceVolume), std::tuple(10, 10, 10));
    EXPECT_TRUE(option.SkillVibration);
    EXPECT_FALSE(option.SkipSupportDirection);

    const PushOption push = kvs().SafeGetDataSync<PushOption>();
    // UserId is unsigned, hence the 0u; the four switches start switched on.
    EXPECT_EQ(std::tie(push.UserId, push.Event, push.Recovery, push.GetHeart, push.Boost),
              std::tuple(0u, true, true, true, true));

    const FollowSort follow = kvs().SafeGetDataSync<FollowSort>();
    EXPECT_EQ(follow.Type, FriendSortBase::SortType::LastPlayTime);
    EXPECT_EQ(follow.Order, FriendSortBase::SortOrder::Descending);

    DailyCache daily = kvs().SafeGetDataSync<DailyCache>();
    EXPECT_EQ(daily.CachedDate, "");
    // With no cached text there is no date to parse, so the lowest DateTime stands in, and it
    // can't match a real server day.
    EXPECT_EQ(daily.LastCacheDate().Ticks(), DateTime::MinValue().Ticks());
    EXPECT_EQ(daily.HelpedCount, 0);

    const ManagedVersion::Master master = kvs().SafeGetDataSync<ManagedVersion::Master>();
    EXPECT_EQ(master.ToString(), "0.0.0.0");
    EXPECT_EQ(kvs().SafeGetDataSync<RedirectCache>().RedirectCount, 0);

    const SceneLoadingCache loading = kvs().SafeGetDataSync<SceneLoadingCache>();
    // Comparing ticks checks the exact instant, down to fractions of a second.
    EXPECT_EQ(loading.EndTime.Ticks(), DateTime(2018, 10, 31, 14, 59, 59).Ticks());
    EXPECT_EQ(loading.Type, 1);

    EXPECT_TRUE(kvs().SafeGetDataSync<MovieCache>().IsFirstTime);
    EXPECT_EQ(kvs().SafeGetDataSync<EventHelp>().lastEventId, 0);
    EXPECT_FALSE(kvs().SafeGetDataSync<AppliStatusCache>().isAppliStatusEnd);
    EXPECT_EQ(kvs().SafeGetDataSync<TermsOfService>().AgreedVersion, "");
    EXPECT_EQ(kvs().SafeGetDataSync<TermsOfServiceV2>().AgreedVersion, "");

    const CardCollectionBookCache book = kvs().SafeGetDataSync<CardCollectionBookCache>();
    EXPECT_TRUE(book.cardMstIds.empty());
    EXPECT_EQ(book.nextCollectionRewardMstId, 0);
    EXPECT_TRUE(book.favoriteCards.empty());
    EXPECT_TRUE(kvs().SafeGetDataSync<ServerMemberDataListCache>().list.empty());

    const TwitterAccessToken token = kvs().SafeGetDataSync<TwitterAccessToken>();
    EXPECT_TRUE(token.IsNullOrEmpty());
    EXPECT_EQ(kvs().SafeGetDataSync<UnitIndex>().SelectIndex, 0);
}

TEST_F(StoredPreferencesTest, EachClassIsKeptUnderItsFullNameAndTheResetTakesTheMarkedOnes) {
    struct Case {
        std::string key;
        bool reset;
    };
    // User settings and caches are cleared, the access token among them. Versions, agreed terms,
    // the application status and the user cache stay. A new stored class belongs in this table,
    // with the side of the reset it falls on.
    const Case cases[] = {
        {KvsManager::KeyOf<GameOption>(), true},
        {KvsManager::KeyOf<PushOption>(), true},
        {KvsManager::KeyOf<FollowSort>(), true},
        {KvsManager::KeyOf<FollowerSort>(), true},
        {KvsManager::KeyOf<TwitterSearchSort>(), true},
        {KvsManager::KeyOf<DailyCache>(), true},
        {KvsManager::KeyOf<RedirectCache>(), true},
        {KvsManager::KeyOf<SceneLoadingCache>(), true},
        {KvsManager::KeyOf<MovieCache>(), true},
        {KvsManager::KeyOf<EventHelp>(), true},
        {KvsManager::KeyOf<CardCollectionBookCache>(), true},
        {KvsManager::KeyOf<ServerMemberDataListCache>(), true},
        {KvsManager::KeyOf<TwitterAccessToken>(), true},
        {KvsManager::KeyOf<UnitIndex>(), true},
        {KvsManager::KeyOf<ManagedVersion::Master>(), false},
        {KvsManager::KeyOf<ManagedVersion::Resource>(), false},
        {KvsManager::KeyOf<ManagedVersion::MinimumVersion>(), false},
        {KvsManager::KeyOf<AppliStatusCache>(), false},
        {KvsManager::KeyOf<TermsOfService>(), false},
        {KvsManager::KeyOf<TermsOfServiceV2>(), false},
        {KvsManager::KeyOf<UserDataCacher::UserCache>(), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(resets(c.key), c.reset) << c.key;
        // The message names the key, since the loop would otherwise not tell which entry failed.
        EXPECT_TRUE(c.key.starts_with("Brevant.App.ClientData.")) << c.key;
    }
    // The key is the full class name with dots, and a nested class is joined to its outer class by
    // a plus sign. Renaming or moving a class in these names changes its key, and data saved under
    // the old key would no longer be found.
    EXPECT_EQ(KvsManager::KeyOf<GameOption>(), "Brevant.App.ClientData.Prefs.GameOption");
    EXPECT_EQ(KvsManager::KeyOf<ManagedVersion::Master>(),
              "Brevant.App.ClientData.Prefs.ManagedVersion+Master");
    EXPECT_EQ(KvsManager::KeyOf<UserDataCacher::UserCache>(),
              "Brevant.App.ClientData.UserDataCacher+UserCache");
}

TEST_F(StoredPreferencesTest, TheDataResetKeepsTheVersionsAndTheTermsAgreedTo) {
    GameOption option;
    option.BgmVolume = 3;
    kvs().SetData(option);
    ManagedVersion::Master master;
    master.SetVersion(Solvane::Version(1, 2, 3, 4));
    kvs().SetData(master);
    TermsOfServiceV2 terms;
    terms.AgreedVersion = "2.0.0";
    kvs().SetData(terms);

    kvs().DeleteValues();
    // The entry is gone, so the read falls back to the default volume.
    EXPECT_EQ(kvs().SafeGetDataSync<GameOption>().BgmVolume, 10);
    EXPECT_EQ(kvs().SafeGetDataSync<ManagedVersion::Master>().ToString(), "1.2.3.4");
    EXPECT_EQ(kvs().SafeGetDataSync<TermsOfServiceV2>().AgreedVersion, "2.0.0");
}

TEST_F(StoredPreferencesTest, GameOptionVolumesSurviveAReload) {
    GameOption option = kvs().SafeGetDataSync<GameOption>();
    // Three different volumes, so that a mix-up between the fields would show.
    option.BgmVolume = 3;
    option.SeVolume = 4;
    option.VoiceVolume = 5;
    option.SkipSupportDirection = true;
    kvs().SetData(option);

    Restart();
    const GameOption read = kvs().SafeGetDataSync<GameOption>();
    EXPECT_EQ(std::tie(read.BgmVolume, read.SeVolume, read.VoiceVolume), std::tuple(3, 4, 5));
    EXPECT_TRUE(read.SkipSupportDirection);

    // Works on a copy because the object read above is const. The volume goes from 3 back to 10
    // and the skip flag from true to false.
    GameOption restored = read;
    restored.SetDefault();
    EXPECT_EQ(std::tie(restored.BgmVolume, restored.SkillVibration, restored.SkipSupportDirection),
              std::tuple(10, true, false));
}

TEST_F(StoredPreferencesTest, APlainUnitIndexEntryIsTheStartAndIsGoneAfterTheFirstSave) {
    // Written straight to the preferences, outside the store. While no UnitIndex object has been
    // saved, this number supplies the starting index in place of 0.
    Engine::Preferences::SetInt("UnitIndex", 2);
    UnitIndex index = kvs().SafeGetDataSync<UnitIndex>();
    EXPECT_EQ(index.SelectIndex, 2);
    EXPECT_TRUE(Engine::Preferences::HasKey("UnitIndex")) << "a read retires nothing";

    // Saving 1 removes the plain entry holding 2, so the two can't disagree after a reload.
    // Removing it on the read would lose the number if no save followed.
    index.SelectIndex = 1;
    kvs().SetData(index);
    EXPECT_FALSE(Engine::Preferences::HasKey("UnitIndex"));
    Restart();
    EXPECT_EQ(kvs().SafeGetDataSync<UnitIndex>().SelectIndex, 1) << "later reads use the stored object";
}

TEST_F(StoredPreferencesTest, TheDailyCacheHoldsForTheRestOfTheServerDay) {
    // The server clock runs on from where it was set: stopped, the cached date reads back exact.
    Engine::MonotonicClock::FreezeForTests();
    ServerTime::SetNow(DateTime(2024, 5, 10, 0, 0, 1, Solvane::DateTimeKind::Local));
    DailyCache cache = kvs().SafeGetDataSync<DailyCache>();
    // Nothing has been cached yet, so the date is still the lowest one.
    EXPECT_FALSE(cache.IsCached());
    // Records the count together with the present server time; the store sees neither until
    // SetData.
    cache.SetCache(7);
    kvs().SetData(cache);

    // Nearly 24 hours later, but still the same calendar day. One second after this the day
    // changes and the cache lapses, so it is the date that counts and not the time elapsed.
    ServerTime::SetNow(DateTime(2024, 5, 10, 23, 59, 59, Solvane::DateTimeKind::Local));
    DailyCache read = kvs().SafeGetDataSync<DailyCache>();
    EXPECT_TRUE(read.IsCached()) << "whatever the time of day";
    EXPECT_EQ(read.HelpedCount, 7);
    EXPECT_EQ(read.LastCacheDate().Ticks(), DateTime(2024, 5, 10, 0, 0, 1).Ticks()) << "exact";
    ServerTime::SetNow(DateTime(2024, 5, 11, 0, 0, 0, Solvane::DateTimeKind::Local));
    // The same object gives a new answer, because the clock is consulted at each call.
    EXPECT_FALSE(read.IsCached());

    // The object holds both the text and the date last parsed from it. Setting the text to 11 May
    // makes the next call parse it and replace the date of 10 May. The unreadable text that
    // follows can't be parsed, so 11 May, 08:00 remains.
    read.CachedDate = "2024-05-11T08:00:00.0000000";
    EXPECT_TRUE(read.IsCached()) << "the text wins over the date";
    read.CachedDate = "yesterday, roughly";
    EXPECT_EQ(read.LastCacheDate().Ticks(), DateTime(2024, 5, 11, 8, 0, 0).Ticks())
        << "a text that does not parse leaves the date";
}

TEST_F(StoredPreferencesTest, VersionsTermsAndTheRedirectCountFollowTheirRules) {
    ManagedVersion::Master version;
    EXPECT_FALSE(version.InvalidVersion());
    version.Major = version.Minor = version.Micro = version.Revision = -1;
    EXPECT_TRUE(version.InvalidVersion());

    TermsOfServiceV2 terms;
    terms.AgreedVersion = "1.0.0";
    EXPECT_TRUE(terms.IsAgreed("1.0.0"));
    // The agreed version has to match as written: "1.0" is not filled up to "1.0.0".
    EXPECT_FALSE(terms.IsAgreed("1.0"));

    PushOption push;
    push.UserId = 12;
    push.Event = push.Boost = false;
    // Restores the switches but leaves the user they belong to.
    push.SetDefault();
    EXPECT_EQ(std::tie(push.UserId, push.Event, push.Boost), std::tuple(12u, true, true)) << "UserId stays";

    RedirectCache redirect = RedirectCache::ReadCache();
    // Counts in the object alone; the single WriteCache below stores the total of 2.
    redirect.OnRedirect();
    redirect.OnRedirect();
    redirect.WriteCache();
    Restart();
    EXPECT_EQ(RedirectCache::ReadCache().RedirectCount, 2);
    // Drops the stored entry, so the next read starts again from 0.
    RedirectCache::RemoveCache();
    EXPECT_EQ(RedirectCache::ReadCache().RedirectCount, 0);
}

TEST_F(StoredPreferencesTest, TheCachesKeepTheirListsWhole) {
    ServerMemberDataListCache members;
    members.list.resize(2);
    // Filled by position: memberId comes first, skillActiveComa ninth and isNew last. Reading
    // those three back would reveal a field that was lost or shifted on the way, and reordering
    // the struct means reordering this line.
    members.list[1] = {7, 50, 2, 1000, 60, 1200, 3, 40, 5, true};
    kvs().SetData(members);
    CardCollectionBookCache book;
    book.cardMstIds = {10001, 10002};
    // Negative, and unlike the default of 0, so the sign has to survive storage too.
    book.nextCollectionRewardMstId = -1;
    book.favoriteCards = {{1, 10002}, {3, 10001}};
    kvs().SetData(book);

    Restart();
    // Copies the element out, so it does not depend on how long the returned list lives; at()
    // throws if the list came back too short.
    const ServerMemberDataCache member = kvs().SafeGetDataSync<ServerMemberDataListCache>().list.at(1);
    EXPECT_EQ(std::tie(member.memberId, member.skillActiveComa, member.isNew), std::tuple(7, 5, true));
    const CardCollectionBookCache read = kvs().SafeGetDataSync<CardCollectionBookCache>();
    EXPECT_EQ(read.cardMstIds, book.cardMstIds);
    EXPECT_EQ(read.nextCollectionRewardMstId, -1);
    // ASSERT ends the test here on a wrong size, before the index below could read past the end.
    ASSERT_EQ(read.favoriteCards.size(), 2u);
    EXPECT_EQ(std::tie(read.favoriteCards[1].favoriteId, read.favoriteCards[1].cardMstId),
              std::tuple(3, 10001));
}

}  // namespace
}  // namespace StoredPreferencesTests
