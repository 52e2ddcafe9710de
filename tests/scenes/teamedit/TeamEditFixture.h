/*
 * Gives a test a fresh account on the local server and brings the client into step with it: master
 * rows, owned cards and two teams. TeamAccount is layered over whichever base fixture a test
 * needs, which has to supply the login, the server's commands, run and until. account does the
 * whole setup in a fixed order and clears the server's request record at its end, so sent shows
 * only what came afterwards. The remaining helpers compare the client's state with the server's,
 * or prepare cards, models and refusals.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "foundation/defines/GameDefine.h"
#include "player/DataManager.h"
#include "player/cards/UserCard.h"
#include "player/teams/Units.h"
#include "scenes/teamedit/shared/UIUnitEditModel.h"
#include "services/ServiceFixture.h"
#include "services/calls/card/CardService.h"
#include "services/calls/gacha/GachaPlayGachaDataService.h"
#include "services/calls/team/MemberService.h"
#include "storage/master/CardMasterTables.h"
#include "storage/master/MemberMasterTables.h"
#include "storage/records/LocalDBManager.h"

namespace TeamEditTests {

using Brevant::Core::Manager::DataManager;
using Brevant::Data::Service::Member::MemberService;
using Brevant::Scenes::TeamEdit::UIUnitEditModel;
using Unit = Brevant::App::ClientData::Unit;

// A new account of the local server that drew two members besides its three starting ones, with a
// second team saved there, and the client holding its cards and teams as the loading screen leaves
// them. The members' characters: the first starting member's and the first drawn member's may not
// play together.
template <class Base>
class TeamAccount : public Base {
protected:
    using Json = typename Base::Json;

    // account gives each of these five members a master row, with a personal id of its own.
    static constexpr std::int32_t Leader = 20001201;
    static constexpr std::int32_t Support1 = 20001202;
    static constexpr std::int32_t Support2 = 20001203;
    static constexpr std::int32_t DrawnNg = 20002201;  // may not play with Leader
    static constexpr std::int32_t Drawn = 20002202;
    static constexpr std::int64_t SpareCard = 10002040043;  // owned and placed nowhere

    // A fatal failure inside account leaves only account, not the test, so a derived SetUp that
    // builds on the account should look at HasFatalFailure before going on.
    void SetUp() override {
        Base::SetUp();
        account();
    }

    // The order matters: the login comes before the requests, the draws before the team that needs
    // a drawn member, and the loading after both, so that the client receives the final state.
    void account() {
        userId = Base::logInToNewAccount("team-edit");
        cardRows();
        memberRows({{Leader, 101}, {Support1, 102}, {Support2, 103}, {DrawnNg, 105}, {Drawn, 104}});
        for (int draw = 0; draw < 2; ++draw) {
            const auto drawn = Base::template run<Brevant::Data::TypeMap::Gacha::GachaPlayGachaDataRes>([](auto ok, auto failed) {
                Brevant::Data::Service::Gacha::GachaPlayGachaDataService::PlayGachaData(
                    11, Brevant::Define::GameDefine::GachaType::Gold, 0, ok, failed);
            });
            ASSERT_TRUE(drawn.answer);
        }
        const auto second = Base::template run<MemberService::MemberEditTeamsRes>([](auto ok, auto failed) {
            // Team 2 holds Drawn, Support2 and Support1, so it can be saved only once the draws
            // have brought Drawn into the account.
            MemberService::RequestEditTeam(2, Drawn, Support2, Support1, ok, failed);
        });
        ASSERT_TRUE(second.answer);
        loadCards();
        loadTeams();
        // loadTeams checks only that an answer came; this makes sure that the client's own list
        // holds the starting team and the one just saved.
        ASSERT_EQ(DataManager::Instance().Units.Count(), 2);
        Base::server().Command({{"cmd", "api_clear"}});
    }

    // Each pair is a member id and its personal id. The rows are inserted first and the table
    // expanded after that.
    static void memberRows(const std::vector<std::pair<std::int32_t, std::int32_t>>& ids) {
        using Brevant::Core::Manager::LocalDBManager;
        using Brevant::Data::TypeMap::MasterData::MemberMst;
        std::vector<MemberMst> rows;
        for (const auto& [member, personal] : ids) {
            MemberMst row;
            row.memberMstId = member;
            row.personalMstId = personal;
            rows.push_back(row);
        }
        auto& table = Brevant::Data::TypeMap::MasterData::MemberMasterTables::Current().members;
        LocalDBManager::LocalInsertData(rows, LocalDBManager::InsertType::Default, nullptr);
        table.Expand(nullptr);
        // Waits for the exact number of rows, so the ids given must differ from one another.
        ASSERT_TRUE(Base::until([&] { return table.GetCount() == static_cast<int>(rows.size()); }));
    }

    // The master rows of the sample player's cards, each of a base of its own.
    static void cardRows() {
        using Brevant::Core::Manager::LocalDBManager;
        using Brevant::Data::TypeMap::MasterData::CardMst;
        std::vector<CardMst> rows;
        for (const std::int64_t id : {10002010011, 10002020011, 10002030011, 10002010035, 10002010044,
                                      10002020044, 10002030044, 10002040043}) {
            CardMst row;
            row.cardMstId = id;
            // The last five digits make the base: 10002010011 gives 10011 and 10002020011 gives
            // 20011. They differ for all eight ids, and the result fits 32 bits, which the full id
            // does not.
            row.cardBaseId = static_cast<std::int32_t>(id % 100000);
            rows.push_back(row);
        }
        auto& table = Brevant::Data::TypeMap::MasterData::CardMasterTables::Current().cards;
        LocalDBManager::LocalInsertData(rows, LocalDBManager::InsertType::Default, nullptr);
        table.Expand(nullptr);
        ASSERT_TRUE(Base::until([&] { return table.GetCount() == static_cast<int>(rows.size()); }));
    }

    // The owned cards as the loading screen keeps them, and their user card ids by master id.
    void loadCards() {
        const auto owned = Base::template run<Brevant::Data::TypeMap::Card::UserCardDataRes>([](auto ok, auto failed) {
            Brevant::Data::Service::Card::CardService::GetCardDataList(ok, failed);
        });
        ASSERT_TRUE(owned.answer);
        Brevant::App::ClientData::UserCardList cards;
        for (const auto& record : owned.answer->cardDataList) {
            cards.push_back(std::make_shared<Brevant::App::ClientData::UserCard>(record));
            // Should two owned cards share a master id, the later record's user card id stays.
            cardIds[record.cardMstId] = record.userCardId;
        }
        // The finished list replaces the old one as a whole, so cards of an earlier account don't
        // linger in it.
        DataManager::Instance().UserCards = std::move(cards);
    }

    // Stores nothing itself: the service's function is run as it is, and only the presence of an
    // answer is checked.
    static void loadTeams() {
        const auto teams = Base::template run<MemberService::MemberGetRes>(MemberService::GetTeams);
        ASSERT_TRUE(teams.answer);
    }

    // The teams as the server keeps them: team number to its leader, first and second support.
    static std::map<std::int32_t, std::vector<std::int32_t>> serverTeams() {
        // Asks the server directly, past the client's services and lists, so a test can tell what
        // was really saved from what the client merely holds.
        std::map<std::int32_t, std::vector<std::int32_t>> teams;
        const Json player = Base::server().Command({{"cmd", "player_get"}, {"userId", userId}});
        for (const Json& team : player["player"]["teams"]) {
            teams[team["team"].template get<std::int32_t>()] = team["members"].template get<std::vector<std::int32_t>>();
        }
        return teams;
    }

    // The model over the saved teams, ready.
    static std::shared_ptr<UIUnitEditModel> readyModel() {
        // Set by the model's own callback; the model is handed out after the wait for it, and a
        // wait that runs out is recorded as a failure.
        bool ready = false;
        auto model = UIUnitEditModel::Create(DataManager::Instance().Units, nullptr, [&](UIUnitEditModel&) { ready = true; });
        EXPECT_TRUE(Base::until([&] { return ready; }));
        return model;
    }

    // A fresh copy of the owned card in the slot.
    std::shared_ptr<Brevant::App::ClientData::UserCard> cardInSlot(std::int64_t cardMstId, std::int32_t slot) {
        for (const auto& card : DataManager::Instance().UserCards) {
            if (card->cardMstId == cardMstId) {
                // Copied because the slot is about to change: setting it on the shared card would
                // alter the client's owned list too.
                auto copy = std::make_shared<Brevant::App::ClientData::UserCard>(*card);
                copy->slotId = slot;
                return copy;
            }
        }
        // A card that is not owned fails the test but doesn't stop it, and the caller receives
        // null.
        ADD_FAILURE() << "no card " << cardMstId;
        return nullptr;
    }

    struct Sent {
        std::string path;
        std::string payload;
        bool canonical = false;
    };
    // The requests the server received, each with its payload as it came, in its order.
    static std::vector<Sent> sent() {
        std::vector<Sent> requests;
        const Json received = Base::server().Command({{"cmd", "api_requests"}});
        for (const Json& request : received["requests"]) {
            // A request without payload text gets an empty string. The type of canonical is tested
            // first because get<bool> throws on anything but a boolean; such a value counts as
            // false.
            requests.push_back({request["path"].template get<std::string>(), request.value("payload_text", ""),
                                request["canonical"].is_boolean() && request["canonical"].template get<bool>()});
        }
        return requests;
    }
    // For tests that care about which calls were made and in what order, but not about their
    // payloads.
    static std::vector<std::string> sentPathsOnly() {
        std::vector<std::string> paths;
        for (const Sent& request : sent()) {
            paths.push_back(request.path);
        }
        return paths;
    }

    // Has to be called before the request it is meant for. The answer is set for one time and
    // carries a single error with the given code.
    static void refuse(const std::string& path, std::int32_t code = 6001) {
        Base::server().Command({{"cmd", "api_answer"},
                          {"path", path},
                          {"times", 1},
                          {"errors", Json::array({{{"domain", "player"}, {"code", code}, {"reason", "refused"}}})}});
    }

    // Static because serverTeams, itself static, reads it; account overwrites it for each test.
    static inline std::uint32_t userId = 0;
    // Belongs to the single test, unlike userId: master id to user card id, filled by loadCards.
    std::map<std::int64_t, std::int64_t> cardIds;
};

using TeamEditFixture = TeamAccount<ServiceTests::ServiceFixture>;

}  // namespace TeamEditTests
