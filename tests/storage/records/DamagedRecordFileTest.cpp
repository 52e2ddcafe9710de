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

// As a disk fault leaves it: the middle 4 KiB of the file overwritten.
void damage(const std::string& path) {
    const auto size = static_cast<std::streamoff>(fs::file_size(path));
    ASSERT_GE(size, 8192) << path;
    std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
    file.seekp(size / 2 - 2048);
    file << std::string(4096, '\xa5');
}

class DamagedRecordFileTest : public StorageTests::StorageFixture {};

// What a second round of the answers left in the file of one record class.
struct PlayerFile {
    std::string name;
    std::function<std::string()> path;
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
    for (const PlayerFile& file : playerFiles()) {
        SCOPED_TRACE(file.name);
        LoginAnswers first = answers(1);
        store(first, [] { ADD_FAILURE() << "the first store"; });
        const std::string path = file.path();
        damage(path);

        TestSupport::LogCapture log;
        LoginAnswers second = answers(2);
        store(second, [] { ADD_FAILURE() << "a damaged file fails the login again at every start"; });
        EXPECT_TRUE(fs::exists(path + ".corrupt"));
        EXPECT_EQ(log.Count("the local database " + path + " is damaged; it is kept as " + path + ".corrupt"),
                  1u);
        EXPECT_EQ(file.roundStored(), 2);
        EXPECT_EQ(LocalDBManager::GetDataSync<ServerTeamData>().size(), 40u);
        EXPECT_EQ(LocalDBManager::GetDataSync<CardDataRecord>().size(), 40u);
    }
}

TEST_F(DamagedRecordFileTest, AFileThatCannotBeSetAsideFailsTheWriteOnce) {
    LoginAnswers first = answers(1);
    store(first, nullptr);
    const std::string path = LocalDBManager::localCachePath<ServerTeamData>();
    damage(path);
    fs::create_directory(path + ".corrupt");
    std::ofstream(path + ".corrupt/kept") << "a set-aside that is in the way";

    TestSupport::LogCapture log;
    int failures = 0;
    LoginAnswers second = answers(2);
    store(second, [&] { ++failures; });
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(log.Count("could not be moved aside"), 1u);
    EXPECT_EQ(LocalDBManager::GetDataSync<ServerMemberData>().at(0).memberLevel, 2)
        << "the other classes are stored";
}

}  // namespace
}  // namespace DamagedRecordFileTests
