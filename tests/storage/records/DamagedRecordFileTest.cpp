/*
 * Damages stored record files on purpose and checks how the next write of a login answer copes
 * with them. Each test stores a first round of answers, spoils a file, then stores a second round
 * whose values reveal which round a row came from. One test goes through the four record classes
 * in turn and expects the spoiled file to be renamed and its class stored anew. The other blocks
 * that renaming, so the write fails and the file stays listed as damaged until it is deleted.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "services/card/CardMessages.h"
#include "services/team/MemberMessages.h"
#include "storage/StorageFixture.h"
#include "storage/records/LocalDBManager.h"
#include "support/LogCapture.h"
#include "support/TestFiles.h"

namespace DamagedRecordFileTests {
namespace {

namespace fs = std::filesystem;
using Brevant::Core::Manager::LocalDBManager;
using Brevant::Data::Record::Card::CardDataRecord;
using Brevant::Data::Record::Card::UserCardDeckData;
using Brevant::Data::TypeMap::Card::UserCardDataRes;
using Brevant::Data::TypeMap::Member::MemberGetRes;
using Brevant::Data::TypeMap::Member::ServerMemberData;
using Brevant::Data::TypeMap::Member::ServerTeamData;
using InsertType = LocalDBManager::InsertType;

// The login's team and card answers, each record class of them in a file of its own.
struct LoginAnswers {
    MemberGetRes team;
    UserCardDataRes cards;
};

// The round is packed into the ids: row 1 of round 2 has centerId 2001, and 2001 / 1000 gives back
// 2. This holds because i stays below 1000. The keys are the same in both rounds, so a second
// store replaces rows instead of adding them.
LoginAnswers answers(std::int32_t round) {
    LoginAnswers a;
    auto& formation = a.team.getSceneTeamFormation;
    for (std::int32_t i = 1; i <= 40; ++i) {
        ServerTeamData team;
        team.teamNo = i;
        team.centerId = round * 1000 + i;
        formation.team.push_back(team);
        ServerMemberData member;
        member.memberId = i;
        member.memberLevel = round;
        formation.member.push_back(member);
        UserCardDeckData deck;
        deck.teamNo = i;
        deck.userCardId = round * 1000 + i;
        formation.cardDeck.push_back(deck);
        CardDataRecord card;
        card.userCardId = i;
        card.level = round;
        a.cards.cardDataList.push_back(card);
    }
    return a;
}

void store(LoginAnswers& a, const std::function<void()>& onFailed) {
    LocalDBManager::RegistrationDataAtLocalDB(a.team, InsertType::OrReplace, onFailed);
    LocalDBManager::RegistrationDataAtLocalDB(a.cards, InsertType::OrReplace, onFailed);
}

class DamagedRecordFileTest : public StorageTests::StorageFixture {};

// What a second round of the answers left in the file of one record class.
struct PlayerFile {
    std::string name;
    std::function<std::string()> path;
    // Reads the first row with at(0), so a class that ended up without rows throws here instead of
    // passing.
    std::function<std::int32_t()> roundStored;
};

std::vector<PlayerFile> playerFiles() {
    return {
        {"ServerTeamData", LocalDBManager::localCachePath<ServerTeamData>,
         [] { return LocalDBManager::GetDataSync<ServerTeamData>().at(0).centerId / 1000; }},
        {"ServerMemberData", LocalDBManager::localCachePath<ServerMemberData>,
         [] { return LocalDBManager::GetDataSync<ServerMemberData>().at(0).memberLevel; }},
        {"UserCardDeckData", LocalDBManager::localCachePath<UserCardDeckData>,
         [] { return LocalDBManager::GetDataSync<UserCardDeckData>().at(0).userCardId / 1000; }},
        {"CardDataRecord", LocalDBManager::localCachePath<CardDataRecord>,
         [] { return LocalDBManager::GetDataSync<CardDataRecord>().at(0).level; }},
    };
}

TEST_F(DamagedRecordFileTest, AWriteIntoADamagedPlayerFileSetsItAsideAndStoresTheAnswerAfresh) {
    // All four classes run in one fixture, so a later pass first stores round 1 over the round 2
    // rows of the pass before.
    for (const PlayerFile& file : playerFiles()) {
        SCOPED_TRACE(file.name);
        LoginAnswers first = answers(1);
        store(first, [] { ADD_FAILURE() << "the first store"; });
        const std::string path = file.path();
        ASSERT_TRUE(TestSupport::DamageMiddle(path)) << path;

        // The capture starts after the first store and lives for one pass, so the count below
        // covers this file's second store alone.
        TestSupport::LogCapture log;
        LoginAnswers second = answers(2);
        store(second, [] { ADD_FAILURE() << "a damaged file fails the login again at every start"; });
        EXPECT_TRUE(fs::exists(path + ".corrupt"));
        EXPECT_EQ(log.Count("the local database " + path + " is damaged; it is kept as " + path + ".corrupt"),
                  1u);
        EXPECT_EQ(file.roundStored(), 2);
        EXPECT_EQ(LocalDBManager::GetDataSync<ServerTeamData>().size(), 40u);
        EXPECT_EQ(LocalDBManager::GetDataSync<CardDataRecord>().size(), 40u);
        EXPECT_THAT(LocalDBManager::DamagedFiles(), ::testing::IsEmpty()) << "nothing stays damaged";
    }
}

TEST_F(DamagedRecordFileTest, AFileThatCannotBeSetAsideFailsTheWriteOnce) {
    LoginAnswers first = answers(1);
    store(first, nullptr);
    const std::string path = LocalDBManager::localCachePath<ServerTeamData>();
    ASSERT_TRUE(TestSupport::DamageMiddle(path)) << path;
    // A file cannot be renamed onto a directory, and the file inside keeps a plain remove from
    // clearing the directory out of the way.
    fs::create_directory(path + ".corrupt");
    std::ofstream(path + ".corrupt/kept") << "a set-aside that is in the way";

    TestSupport::LogCapture log;
    int failures = 0;
    LoginAnswers second = answers(2);
    store(second, [&] { ++failures; });
    // Both calls in store share this counter, so 1 means that one class of the four failed.
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(log.Count("could not be moved aside"), 1u);
    EXPECT_EQ(LocalDBManager::GetDataSync<ServerMemberData>().at(0).memberLevel, 2)
        << "the other classes are stored";
    // The list holds the path of the record file itself, not the name it would have been moved to.
    EXPECT_THAT(LocalDBManager::DamagedFiles(), ::testing::ElementsAre(path));

    store(second, [&] { ++failures; });
    EXPECT_EQ(failures, 2) << "the file fails every write until it is gone";
    // Deleting removes the file and also clears its entry from the list, which lets the store
    // below succeed.
    EXPECT_TRUE(LocalDBManager::DeleteDamagedFiles());
    EXPECT_FALSE(fs::exists(path));
    EXPECT_THAT(LocalDBManager::DamagedFiles(), ::testing::IsEmpty());
    store(second, [] { ADD_FAILURE() << "the class starts afresh once its damaged file is gone"; });
    EXPECT_EQ(LocalDBManager::GetDataSync<ServerTeamData>().at(0).centerId / 1000, 2);
}

}  // namespace
}  // namespace DamagedRecordFileTests
