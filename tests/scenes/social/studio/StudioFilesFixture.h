/*
 * Supplies the studio tests with master rows, device files, owned members and a card collection.
 * SetUp fills only the master tables; the static helpers then write files to the paths the loaders
 * use and set the lists in DataManager and KvsManager. Ids follow from a small index, so member i
 * has the id 1000 + i and the costume 10 + i, and the file names are built from these. The list
 * setters replace the whole list and do not add to it, so the last call in a test counts.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "assets/loaders/LoaderPaths.h"
#include "player/DataManager.h"
#include "player/Members.h"
#include "player/prefs/CardCollectionBookCache.h"
#include "player/prefs/ServerMemberDataListCache.h"
#include "storage/kvs/KvsManager.h"
#include "storage/master/CardMasterTables.h"
#include "storage/master/MasterQueryFixture.h"
#include "storage/master/MemberMasterTables.h"
#include "support/TestFiles.h"

namespace StudioTests {

using Brevant::Data::TypeMap::MasterData::CardMst;
using Brevant::Data::TypeMap::MasterData::MemberMst;

// Members 1001 to 1004 (costumes 11 to 14) and a small book of cards: base 1 at rarities 1 to 3 (cards
// 101 to 103, all with a special skill), base 2 (card 201, no special skill), base 3 (card 301, rarity 2
// of 1 to 2, its lowest 302 after it). Nothing lies on the device until a test stores it.
class StudioFilesFixture : public MasterQueryTests::MasterQueryFixture {
protected:
    void SetUp() override {
        MasterQueryFixture::SetUp();
        std::vector<MemberMst> members;
        for (std::int32_t i = 1; i <= 4; ++i) {
            MemberMst row;
            row.memberMstId = 1000 + i;
            row.costumeMstId = 10 + i;
            row.personalMstId = i;
            members.push_back(row);
        }
        // A fatal assertion inside Fill only leaves Fill itself. The wrapper ends SetUp as well,
        // so no test runs on half-filled tables.
        ASSERT_NO_FATAL_FAILURE(Fill(Brevant::Data::TypeMap::MasterData::MemberMasterTables::Current().members, members));
        struct Card {
            std::int64_t id;
            std::int32_t base, rarity, minRarity, maxRarity, special;
        };
        std::vector<CardMst> cards;
        // The columns are id, base, rarity, lowest rarity, highest rarity and special skill, where
        // 0 means no special skill. Card 103 has rarity 3 of 1 to 3 and so stands at its highest.
        for (const Card& c : {Card{101, 1, 1, 1, 3, 5}, Card{102, 1, 2, 1, 3, 5}, Card{103, 1, 3, 1, 3, 5},
                              Card{201, 2, 1, 1, 1, 0}, Card{301, 3, 2, 1, 2, 7}, Card{302, 3, 1, 1, 2, 7}}) {
            CardMst row;
            row.cardMstId = c.id;
            row.cardBaseId = c.base;
            row.rarity = c.rarity;
            row.minRarity = c.minRarity;
            row.maxRarity = c.maxRarity;
            row.specialSkillMstId = c.special;
            cards.push_back(row);
        }
        ASSERT_NO_FATAL_FAILURE(Fill(Brevant::Data::TypeMap::MasterData::CardMasterTables::Current().cards, cards));
    }

    // Pads with zeros on the left: 11 at width 5 becomes 00011. The id must not have more digits
    // than the width, because the unsigned difference would wrap round.
    static std::string padded(std::int64_t id, std::size_t width) {
        const std::string digits = std::to_string(id);
        return std::string(width - digits.size(), '0') + digits;
    }
    // Every file gets the same dummy content, so only its presence can matter to a test.
    static void store(const std::string& folder, const std::string& name) {
        TestSupport::WriteFile(Brevant::Core::Manager::LoaderPaths::DevicePath(folder, name), "package");
    }
    // The four studio files of member 1000 + i, all but the one left out.
    static void storeMember(std::int32_t i, const std::string& leftOut = "") {
        // The first two names use the costume id and the last two the member id. For i = 2 they
        // are costumelistimage00012, costumeimage00012, sprawlpict00001002 and sprawl3d00001002.
        const std::vector<std::pair<std::string, std::string>> files{
            {"costumelistimage", "costumelistimage" + padded(10 + i, 5)},
            {"costumeimage", "costumeimage" + padded(10 + i, 5)},
            {"sprawlpict", "sprawlpict" + padded(1000 + i, 8)},
            {"sprawl3d", "sprawl3d" + padded(1000 + i, 8)}};
        for (const auto& [folder, name] : files) {
            // The default leaves nothing out, as no folder has an empty name. Leaving a file out
            // only skips the writing: one stored earlier stays, so a later call without an
            // exception completes the member.
            if (folder != leftOut) {
                store(folder, name);
            }
        }
    }
    static void storeCard(std::int64_t id, bool stand = true) {
        store("cardsmall", "cardsmall" + padded(id, 9));
        if (stand) {
            store("cardstand", "cardstand" + padded(id, 9));
        }
    }
    // Takes ids without a master row too, which the tests use to show that such members are passed
    // over. An empty list leaves the player without members.
    static void own(const std::vector<std::int32_t>& memberIds) {
        std::vector<Brevant::App::ClientData::Members::ServerMemberData> records;
        for (const std::int32_t id : memberIds) {
            Brevant::App::ClientData::Members::ServerMemberData record;
            record.memberId = id;
            record.memberLevel = 1;
            records.push_back(record);
        }
        Brevant::Core::Manager::DataManager::Instance().SetMemberList(Brevant::App::ClientData::Members(records));
    }
    // The ids are stored in the order given, duplicates included, and the rest of the cache keeps
    // its defaults.
    static void collect(std::vector<std::int64_t> ids) {
        Brevant::App::ClientData::Prefs::CardCollectionBookCache cache;
        cache.cardMstIds = std::move(ids);
        Brevant::Core::Manager::KvsManager::Instance().SetData(cache);
    }
    // Reads the ids in the order DataManager keeps them, so a test can check that order too.
    static std::vector<std::int32_t> ownedIds() {
        std::vector<std::int32_t> ids;
        for (const auto& member : Brevant::Core::Manager::DataManager::Instance().MemberList().List()) {
            ids.push_back(member->MemberId());
        }
        return ids;
    }
};

}  // namespace StudioTests
