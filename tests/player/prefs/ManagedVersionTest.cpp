/*
 * Tests how a stored version compares with another one, how it is updated and how it is written as
 * text. The Master, Client and Resource kinds are made by category through one factory. Two
 * comparisons are checked: one asks whether any part of the other version is larger, the other
 * whether the stored version is ahead part by part.
 */
#include <gtest/gtest.h>

#include "foundation/extensions/Version.h"
#include "player/prefs/ManagedVersion.h"

namespace {

using Brevant::App::ClientData::Prefs::ManagedVersion;
using Category = Brevant::Core::Manager::VersionCategory;
using Solvane::Version;

// All four parts are given, so a comparison never meets a missing part on the stored side.
ManagedVersion::Master stored(int major, int minor, int micro, int revision) {
    ManagedVersion::Master version;
    version.SetVersion(Version(major, minor, micro, revision));
    return version;
}

TEST(ManagedVersionTest, AnyLargerPartOfTheOtherVersionIsAVersionUp) {
    struct Case {
        ManagedVersion::Master mine;
        Version other;
        bool up;
    };
    const Case cases[] = {
        {stored(1, 5, 0, 0), Version(2, 0, 0, 0), true},
        {stored(2, 0, 0, 0), Version(1, 5, 0, 0), true},  // the server's word, even backwards
        {stored(1, 2, 3, 4), Version(1, 2, 3, 4), false},
        {stored(1, 2, 3, 4), Version(1, 2, 3, 5), true},
        {stored(1, 2, 3, 4), Version(1, 2, 3), false},  // no revision given
        {stored(0, 0, 0, 0), Version(0, 0, 0, 0), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.mine.IsVersionUp(c.other), c.up)
            << c.mine.ToString() << " against " << c.other.ToString();
    }
}

TEST(ManagedVersionTest, FutureComparesInOrderAndARevisionOnlyWhenTheOtherGivesOne) {
    struct Case {
        ManagedVersion::Master mine;
        Version other;
        bool future;
    };
    const Case cases[] = {
        {stored(2, 0, 0, 0), Version(1, 5, 0, 0), true},
        {stored(1, 5, 0, 0), Version(2, 0, 0, 0), false},
        {stored(1, 2, 3, 4), Version(1, 2, 3), false},
        {stored(1, 2, 3, 4), Version(1, 2, 3, 3), true},
        {stored(1, 2, 3, 4), Version(1, 2, 3, 4), false},
        {stored(1, 2, 0, 0), Version(1, 2), true},  // any build is ahead of one not given
        {stored(1, 3, 0, 0), Version(1, 2, 9, 9), true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.mine.IsFuture(c.other), c.future)
            << c.mine.ToString() << " against " << c.other.ToString();
    }
}

TEST(ManagedVersionTest, SettingTakesOnlyTheGivenPartsAndEachKindWritesItsOwnText) {
    ManagedVersion::Master master = stored(1, 2, 3, 4);
    master.SetVersion(Version(5, 6, 7));
    EXPECT_EQ(master.ToString(), "5.6.7.4") << "a three-part value keeps the stored revision";
    // Two parts overwrite major and minor only, so build 7 and revision 4 remain and the version
    // is not zero.
    master.SetVersion(Version(0, 0));
    EXPECT_EQ(master.ToString(), "0.0.7.4");
    EXPECT_FALSE(master.IsVersionZero());

    ManagedVersion::Client client;
    client.SetVersion(Version(2, 4, 1, 9));
    // The client text leaves out the revision, but the value keeps it: Version still returns
    // 2.4.1.9.
    EXPECT_EQ(client.ToString(), "2.4.1");
    EXPECT_EQ(client.Version(), Version(2, 4, 1, 9));

    EXPECT_TRUE(ManagedVersion::FromCategory(Category::CLIENT)->IsVersionZero());
    EXPECT_NE(dynamic_cast<ManagedVersion::Master*>(ManagedVersion::FromCategory(Category::MASTER).get()),
              nullptr);
    EXPECT_NE(dynamic_cast<ManagedVersion::Resource*>(ManagedVersion::FromCategory(Category::RESOURCE).get()),
              nullptr);
    // A category without a stored kind gives null, so a caller has to check before using the
    // result.
    EXPECT_EQ(ManagedVersion::FromCategory(Category::CLIENT_MINIMUM), nullptr);
}

}  // namespace
