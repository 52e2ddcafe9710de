/*
 * Checks how the loading screen chooses, stores and finds the characters it displays: one profile
 * member, and three small characters drawn together. The static Save functions write a choice to
 * the key-value store; a logic object picks it up in Initialize, and IsAssetsExist then tells
 * whether the pictures it needs are on the device. A new choice therefore has to be followed by
 * Initialize, while a picture installed later is noticed without it. The fixture's small master
 * tables leave deliberate gaps, so that failed choices can be tested next to successful ones.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "assets/AssetManager.h"
#include "assets/loaders/LoaderPaths.h"
#include "engine/scene/SceneObject.h"
#include "foundation/defines/GameDefine.h"
#include "scenes/loading/DisplayedMember.h"
#include "ui/widgets/DisplayedTumbleon.h"
#include "scenes/loading/LoadingProfileLogic.h"
#include "ui/widgets/LoadingTumbleonLogic.h"
#include "storage/kvs/KvsManager.h"
#include "storage/master/MasterQueryFixture.h"
#include "storage/master/MemberMasterTables.h"

namespace {
namespace LoadingLogicTests {

using Brevant::Core::Manager::AssetManager;
using Brevant::Core::Manager::KvsManager;
using Brevant::Core::Manager::LoaderPaths;
using Brevant::Data::TypeMap::MasterData::MemberMasterTables;
using Brevant::Data::TypeMap::MasterData::MemberMst;
using Brevant::Data::TypeMap::MasterData::PersonalMst;
using Brevant::Scenes::Loading::DisplayedMember;
using Brevant::Scenes::Loading::DisplayedTumbleon;
using Brevant::Scenes::Loading::LoadingProfileLogic;
using Brevant::Scenes::Loading::LoadingTumbleonLogic;
using Personal = Brevant::Define::GameDefine::Personal;

// A device with the asset manager, and master tables that give school uniforms to two characters of the
// first group and one of the second (Bexi has a character row but no uniform; Tamsel a uniform but no
// character row).
class LoadingLogicTest : public MasterQueryTests::MasterQueryFixture {
protected:
    void SetUp() override {
        MasterQueryFixture::SetUp();
        Engine::SceneObject::Create("Assets")->AddComponent<AssetManager>()->Init();
        std::vector<PersonalMst> characters;
        // Id, group and unit. 105 is Bexi, who has no row among the members below.
        for (auto [id, group, unit] : {std::tuple{101, 1, 1}, {105, 1, 3}, {201, 2, 4}}) {
            PersonalMst row;
            row.personalMstId = id;
            row.groupId = group;
            row.unitId = unit;
            characters.push_back(row);
        }
        std::vector<MemberMst> members;
        // Member id, character and costume. The member id is the costume id followed by the
        // character id: costume 10001 and character 101 give 10001101. 107 is Tamsel, who has no
        // character row above.
        for (auto [id, personal, costume] :
             {std::tuple{10001101, 101, 10001}, {20001201, 201, 20001}, {10001107, 107, 10001}}) {
            MemberMst row;
            row.memberMstId = id;
            row.personalMstId = personal;
            row.costumeMstId = costume;
            members.push_back(row);
        }
        Fill(MemberMasterTables::Current().personals, characters);
        Fill(MemberMasterTables::Current().members, members);
    }

    // Puts an empty package where the picture loader of that folder looks for it.
    static void install(const std::string& directory, const std::string& assetName) {
        const std::filesystem::path path = LoaderPaths::DevicePath(directory, assetName);
        // The folders are made first because opening an output stream does not create them. The
        // stream is a temporary and closes at the end of its statement, so the file is complete
        // when install returns.
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path) << "package";
    }
    static void installPortrait(std::int32_t memberId) {
        install("sprawlpict", "sprawlpict" + std::to_string(memberId));
    }
    static void installFace(std::int32_t memberId) {
        install("puzzlecharafaces", "puzzlecharafaces" + std::to_string(memberId));
    }

    // Gives a member with id 0 while nothing has been stored, which the tests use as the sign of
    // an empty store.
    static DisplayedMember storedMember() {
        return KvsManager::Instance().SafeGetDataSync<DisplayedMember>();
    }
    static void store(DisplayedMember member) { KvsManager::Instance().SetData(member); }
};

TEST_F(LoadingLogicTest, TheCardsListTheEighteenMembersInTheirOrderWithTheirCostumeIds) {
    LoadingProfileLogic logic;
    logic.Initialize();
    // Eighteen cards appear although the tables hold three characters and three members, so
    // missing rows do not shorten the list. The second group's cards start at 0 and the first
    // group's at 9.
    ASSERT_EQ(logic.ListDisplayMember.size(), 18u);
    const DisplayedMember& first = logic.ListDisplayMember.front();
    EXPECT_EQ(first.memberId, 20001201);
    EXPECT_EQ(first.groupId, 2);
    EXPECT_EQ(first.unitId, 4);
    EXPECT_EQ(logic.ListDisplayMember[9].memberId, 10001101);
    EXPECT_EQ(logic.ListDisplayMember[9].unitId, 1);
    EXPECT_EQ(logic.ListDisplayMember.back().personal, Personal::Tamsel);
    EXPECT_EQ(logic.ListDisplayMember.back().memberId, 10001107);

    // With an empty store the displayed member has id 0 but still names Sorvi, whose card is the
    // first one.
    const DisplayedMember never = logic.GetDisplayedMember();
    EXPECT_EQ(never.memberId, 0);
    EXPECT_EQ(never.personal, Personal::Sorvi);
    EXPECT_EQ(logic.GetPersonNo(), 0);
}

TEST_F(LoadingLogicTest, TheStoredCharacterPicksItsCard) {
    // The first and last card of both halves, then Calvix, who has no card of their own and falls
    // back to card 0.
    const struct {
        Personal personal;
        std::int32_t card;
    } cases[] = {{Personal::Sorvi, 0},
                 {Personal::Cadwin, 8},
                 {Personal::Sefira, 9},
                 {Personal::Tamsel, 17},
                 {Personal::Calvix, 0}};
    for (const auto& c : cases) {
        // Member id, group and unit stay the same throughout, so the card can depend on nothing
        // but the character.
        store(DisplayedMember(10001, c.personal, 1, 1));
        LoadingProfileLogic logic;
        logic.Initialize();
        EXPECT_EQ(logic.GetPersonNo(), c.card) << static_cast<int>(c.personal);
    }
}

TEST_F(LoadingLogicTest, SavingACharacterStoresItsSchoolMemberWithItsGroupAndUnit) {
    // The two failing saves come first, while the store is empty, so that an id of 0 proves
    // nothing was written. Bexi is tried again at the end to show that a failure does not erase an
    // earlier choice either.
    LoadingProfileLogic::SaveNextMember(Personal::Bexi);
    EXPECT_EQ(storedMember().memberId, 0) << "no school uniform: nothing stored";
    LoadingProfileLogic::SaveNextMember(Personal::Tamsel);
    EXPECT_EQ(storedMember().memberId, 0) << "no character row: nothing stored";

    LoadingProfileLogic::SaveNextMember(Personal::Sorvi);
    const DisplayedMember saved = storedMember();
    EXPECT_EQ(saved.memberId, 20001201);
    EXPECT_EQ(saved.personal, Personal::Sorvi);
    EXPECT_EQ(saved.groupId, 2);
    EXPECT_EQ(saved.unitId, 4);

    LoadingProfileLogic::SaveNextMember(Personal::Bexi);
    EXPECT_EQ(storedMember().memberId, 20001201) << "a failed draw keeps the last choice";
}

TEST_F(LoadingLogicTest, TheProfileCountsAsPresentOnlyWithAStoredMemberWhosePortraitIsOnTheDevice) {
    LoadingProfileLogic logic;
    logic.Initialize();
    EXPECT_FALSE(logic.IsAssetsExist()) << "nothing stored";

    LoadingProfileLogic::SaveNextMember(Personal::Sefira);
    // Reads the newly saved member; without this the logic would still hold the empty choice from
    // before.
    logic.Initialize();
    EXPECT_FALSE(logic.IsAssetsExist()) << "portrait missing";

    installPortrait(20001201);
    EXPECT_FALSE(logic.IsAssetsExist()) << "another member's portrait";
    installPortrait(10001101);
    EXPECT_TRUE(logic.IsAssetsExist());

    LoadingProfileLogic empty;
    EXPECT_FALSE(empty.IsAssetsExist()) << "not initialised: no cards";
}

TEST_F(LoadingLogicTest, TheThreeSmallCharactersAreThreeDifferentDrawsStoredAsTheirSchoolMembers) {
    // PersonalList: 0 is Sefira, 4 Bexi (no uniform), 6 Tamsel, 9 Sorvi.
    std::vector<int> draws = {0, 0, 9, 9, 0, 6};
    std::size_t next = 0;
    // The function gets the number of candidates and returns an index into them. It reads draws
    // without a bounds check, so the list must be long enough for the repeats as well.
    LoadingTumbleonLogic::SaveNextTumbleon([&](int count) {
        EXPECT_EQ(count, 26);
        return draws[next++];
    });
    LoadingTumbleonLogic logic;
    logic.Initialize();
    const DisplayedTumbleon& drawn = logic.GetDisplayedTumbleon();
    EXPECT_EQ(drawn.leftMemberID, 10001101);
    EXPECT_EQ(drawn.centerMemberID, 20001201);
    EXPECT_EQ(drawn.rightMemberID, 10001107) << "Tamsel, after three repeats";
    EXPECT_EQ(next, 6u);

    installFace(10001101);
    installFace(20001201);
    EXPECT_FALSE(logic.IsAssetsExist()) << "one face missing";
    installFace(10001107);
    EXPECT_TRUE(logic.IsAssetsExist());

    // Three different draws, so no repeats are needed. The faces of the centre and right
    // characters are already installed, which leaves the left one's id of 0 as the reason the
    // assets count as missing.
    draws = {4, 0, 9};
    next = 0;
    LoadingTumbleonLogic::SaveNextTumbleon([&](int) { return draws[next++]; });
    logic.Initialize();
    EXPECT_EQ(logic.GetDisplayedTumbleon().leftMemberID, 0) << "Bexi has no uniform";
    EXPECT_FALSE(logic.IsAssetsExist()) << "a character without a member hides all three";
}

}  // namespace LoadingLogicTests
}  // namespace
