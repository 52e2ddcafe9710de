/*
 * Runs the start-up chain against a local server and checks the order of its requests, the way it
 * ends and what it leaves behind in the model, the local tables and the key-value store. The
 * fixture first loads the server and the payment plugin with sample answers; a test may then
 * replace one of them, and run() drives frames until the chain reports or a dialog opens. The
 * counters that run() returns say which callbacks fired, and asked() reads the order of the steps
 * back from the server's request log. An override has to come after serveSamples(), which clears
 * the server and sets the samples again.
 */
#include "framework/startup/ReadyChain.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "network/wrapper/PostUrlDefine.h"
#include "platform/quenta/LocalPaymentPlugin.h"
#include "platform/quenta/Payment.h"
#include "player/DataManager.h"
#include "player/prefs/CardCollectionBookCache.h"
#include "player/prefs/ServerMemberDataListCache.h"
#include "services/ServiceFixture.h"
#include "services/team/ServerMemberData.h"
#include "services/team/UserCardDeckData.h"
#include "storage/kvs/KvsManager.h"
#include "storage/records/LocalDBManager.h"

namespace {
namespace ReadyChainTests {

using Brevant::App::ClientData::TutorialStep;
using Brevant::Core::Manager::DataManager;
using Brevant::Core::Manager::KvsManager;
using Brevant::Core::Manager::ReadyChain;
using Brevant::Data::Service::PostUrlDefine;

// The seven paths stand in the order a full run asks for them, which the first test compares as
// one list.
const std::string MasterPath(PostUrlDefine::CheckMasterTableVersion);
const std::string TutorialPath = "/api/tutorial/get_user_tutorial_data";
const std::string BasicPath = "/api/home/get_basic_data_first";
const std::string CardsPath = "/api/card/card_data_list";
const std::string TeamsPath = "/api/team_formation/get_scene_team_formation";
const std::string HelperPath = "/api/team_formation/get_helper_member";
const std::string BookPath = "/api/collection_book/get_collection_book_list";
// The master pass downloads every sample table, each waited for frame by frame.
constexpr int ChainFrames = 20000;

// How a run of the chain ended, and whether the collection book had been asked for when the player
// was marked ready.
struct ChainEnd {
    // The three counters are counts and not flags, so a callback that fires twice fails a test
    // just as one that never fires.
    int oks = 0;
    int ngs = 0;
    int marks = 0;
    // Stays empty until the mark callback runs, so comparing it with false also fails when the
    // player was never marked ready.
    std::optional<bool> bookAskedWhenMarked;
};

// A logged-in client against the local server, which serves the sample master tables and answers every
// step of the chain with its sample.
class ReadyChainTest : public ServiceTests::ServiceFixture {
protected:
    // The plugin has to exist before serveSamples(), which scripts the balance on it. The test
    // keeps its own pointer to script further answers and to read the recorded calls.
    void SetUp() override {
        ServiceFixture::SetUp();
        payment = std::make_shared<QuentaGameLib::LocalPaymentPlugin>();
        QuentaGameLib::Payment::SetPlugin(payment);
        serveSamples();
    }

    // Brings the server and the balance back to the successful case, so a test can call it between
    // two runs. The clear comes first, since a later one would wipe the answers just set. The
    // master check is missing from the loop because master_serve provides for it.
    void serveSamples() {
        server().Command({{"cmd", "api_clear"}});
        server().Command({{"cmd", "master_serve"}, {"root", std::string(BREVANT_CONTENT_DIR) + "/master"}});
        for (const std::string& path :
             {TutorialPath, BasicPath, CardsPath, TeamsPath, HelperPath, BookPath}) {
            sample(path);
        }
        // The two parts add up to the 42 jewels that the tests expect from JewelTotal().
        payment->ScriptAnswer("queryBalance", {{"balance_free_gem", 40}, {"balance_charge_gem", 2}});
    }

    // Starts the chain and steps frames until it ends. The result is held by a shared pointer that
    // the callbacks copy, so they stay valid however long the chain keeps them, even when a dialog
    // ends the wait and neither end callback has fired.
    ChainEnd run() {
        auto end = std::make_shared<ChainEnd>();
        ReadyChain::Run(
            [end] {
                ++end->marks;
                // The request log is read inside the callback, at the moment of marking; after the
                // run the book has been asked for in any case.
                end->bookAskedWhenMarked = requestsTo(BookPath) > 0;
            },
            [end](ReadyChain::ReadyOkStatus) { ++end->oks; },
            [end](ReadyChain::ReadyNGStatus) { ++end->ngs; });
        // An open dialog also ends the wait, because a chain stopped by a notice calls neither end
        // callback and would use up all the frames.
        EXPECT_TRUE(until([&] { return end->oks + end->ngs > 0 || !Dialogs().empty(); }, ChainFrames))
            << "the chain neither ended nor opened a dialog";
        // A few more frames give a second, unwanted callback the chance to be counted.
        Frames(3);
        return *end;
    }

    // The chain's paths in the order they were asked for, each once however often it came.
    static std::vector<std::string> asked() {
        // Paths outside the chain are skipped, and a path equal to the last one kept is dropped.
        // Requests A, A, B give A, B, while A, B, A would keep three entries, so a step that comes
        // back later still shows.
        std::vector<std::string> paths;
        const Json received = server().Command({{"cmd", "api_requests"}});
        for (const Json& request : received["requests"]) {
            const std::string path = request["path"];
            for (const std::string& step :
                 {MasterPath, TutorialPath, BasicPath, CardsPath, TeamsPath, HelperPath, BookPath}) {
                if (path == step && (paths.empty() || paths.back() != path)) {
                    paths.push_back(path);
                }
            }
        }
        return paths;
    }

    static DataManager& data() { return DataManager::Instance(); }

    std::shared_ptr<QuentaGameLib::LocalPaymentPlugin> payment;
};

TEST_F(ReadyChainTest, EachStepFollowsTheLastAndTheModelIsReadyBeforeTheCollectionBook) {
    // Nothing has built the stage list yet, so finding it after the run proves that the chain did
    // it.
    ASSERT_EQ(data().Musics, nullptr);
    const ChainEnd end = run();

    EXPECT_EQ(end.oks, 1);
    EXPECT_EQ(end.ngs, 0);
    EXPECT_EQ(asked(), (std::vector<std::string>{MasterPath, TutorialPath, BasicPath, CardsPath, TeamsPath,
                                                 HelperPath, BookPath}));
    EXPECT_EQ(end.marks, 1);
    EXPECT_EQ(end.bookAskedWhenMarked, false);

    EXPECT_EQ(data().Tutorial().Tutorialstep(), TutorialStep::InputName);
    EXPECT_EQ(data().User().JewelTotal(), 42u);
    // Without this check the loop below would pass on an empty call list.
    ASSERT_GE(payment->CountOf("queryBalance"), 1u);
    for (const Platform::NativeCall& call : payment->Calls()) {
        if (call.method == "queryBalance") {
            EXPECT_EQ(call.arguments, std::vector<std::string>{"-1"})
                << "every day's balance, as the shop asks it";
        }
    }
    ASSERT_EQ(data().UserCards.size(), 2u);
    EXPECT_EQ(data().UserCards[0]->userCardId, 501);
    EXPECT_EQ(data().UserCards[1]->userCardId, 502);
    EXPECT_NE(data().Musics, nullptr) << "the stage list is built before the player is ready";
    const auto book =
        KvsManager::Instance().SafeGetDataSync<Brevant::App::ClientData::Prefs::CardCollectionBookCache>();
    EXPECT_EQ(book.cardMstIds, (std::vector<std::int64_t>{101, 102, 2050}));
    EXPECT_EQ(book.nextCollectionRewardMstId, 4);
    ASSERT_EQ(book.favoriteCards.size(), 2u);
    EXPECT_EQ(book.favoriteCards[1].cardMstId, 2050);
}

// The first run puts 42 jewels into the model. In the second the balance query fails at Info
// level, and the chain still has to reach its last step with the old total in place.
TEST_F(ReadyChainTest, ABalanceThePlayerGivesUpLeavesTheLastOneAndTheChainEndsReady) {
    ASSERT_EQ(run().oks, 1);
    serveSamples();
    // Injected after serveSamples(), which scripts a successful balance for the same method.
    payment->InjectFailure("queryBalance", 7001, QuentaGameLib::ErrorLevelType::Info);

    const ChainEnd end = run();

    EXPECT_EQ(end.oks, 1);
    EXPECT_EQ(end.ngs, 0);
    EXPECT_EQ(end.marks, 1);
    EXPECT_EQ(data().User().JewelTotal(), 42u) << "the balance of the run before";
    EXPECT_EQ(asked().back(), BookPath);
}

// The first run fills the list, so an empty one afterwards means that the old cards were replaced
// and not that none ever arrived.
TEST_F(ReadyChainTest, AnEmptyCardListReplacesTheCardsWithNone) {
    ASSERT_EQ(run().oks, 1);
    ASSERT_FALSE(data().UserCards.empty());
    serveSamples();
    answer(CardsPath, {{"payload", {{"cardDataList", Json::array()}}}});

    EXPECT_EQ(run().oks, 1);
    EXPECT_TRUE(data().UserCards.empty());
}

// Each round breaks one step and expects the last request to be that very step. The card list is
// left out because its error ends in a dialog and not in the error callback; the next test covers
// it.
TEST_F(ReadyChainTest, AStepThatCannotGoOnEndsTheChainInOneErrorAndAsksNothingFurther) {
    for (const std::string& failing :
         {MasterPath, TutorialPath, BasicPath, TeamsPath, HelperPath, BookPath}) {
        SCOPED_TRACE(failing);
        // Also restores the step that the round before had broken.
        serveSamples();
        answer(failing, {{"errors", error(10001)}, {"payload", Json::object()}});

        const ChainEnd end = run();

        EXPECT_EQ(end.ngs, 1);
        EXPECT_EQ(end.oks, 0);
        EXPECT_TRUE(Dialogs().empty()) << "the caller shows the error";
        EXPECT_EQ(asked().back(), failing);
    }
}

// Here run() returns because of the dialog, so both end counters have to be zero while the log
// stops at the card list.
TEST_F(ReadyChainTest, ACardListErrorOpensTheLogoutNoticeAndStopsTheChain) {
    answer(CardsPath, {{"errors", error(10001)}, {"payload", Json::object()}});

    const ChainEnd end = run();

    EXPECT_FALSE(Dialogs().empty()) << "the logout notice";
    EXPECT_EQ(end.oks + end.ngs, 0);
    EXPECT_EQ(asked().back(), CardsPath);
}

TEST_F(ReadyChainTest, TheScriptedAnswersOfEachStepLandInTheModelTheFilesAndTheStore) {
    // Sample members of the master tables, listed out of id order, the team led by the highest.
    constexpr std::int32_t First = 20001201, Second = 20001202, Third = 20001203;
    // Hides the fixture's helper of the same name inside this test: it takes the bare payload and
    // wraps it itself.
    const auto answer = [](const std::string& path, Json payload) {
        server().Command({{"cmd", "api_answer"}, {"path", path}, {"payload", std::move(payload)}});
    };
    // Process 4 with both clear flags false has to come out as the game cycle.
    answer(TutorialPath,
           {{"getUserTutorialData", {{"process", 4}, {"isClear", false}, {"isStageClear", false}}}});
    // Members arrive as Third, First, Second, so neither id order nor team order matches the
    // answer by chance. The only card sits at position 0 of team 1, which the checks below expect
    // to be the leader's.
    answer(TeamsPath,
           {{"getSceneTeamFormation",
             {{"team", Json::array({{{"teamNo", 1},
                                     {"teamName", "A"},
                                     {"centerId", Third},
                                     {"support1Id", First},
                                     {"support2Id", Second}}})},
              {"member", Json::array({{{"memberId", Third}, {"memberLevel", 3}},
                                      {{"memberId", First}, {"memberLevel", 1}},
                                      {{"memberId", Second}, {"memberLevel", 2}}})},
              {"cardDeck",
               Json::array({{{"teamNo", 1}, {"positionId", 0}, {"slotId", 1}, {"userCardId", 501}}})}}}});
    answer(HelperPath, {{"getHelperMember", {{"supportMasterId", First}, {"supportDataId", First}}}});

    const ChainEnd end = run();

    ASSERT_EQ(end.oks, 1);
    EXPECT_EQ(data().Tutorial().Tutorialstep(), TutorialStep::GameCycle);
    EXPECT_EQ(data().Tutorial().TutorialSubStep, 3) << "a game cycle resumes at its third sub-step";
    std::vector<std::int32_t> members;
    for (const auto& member : data().MemberList().List()) {
        members.push_back(member->MemberId());
    }
    EXPECT_EQ(members, (std::vector<std::int32_t>{First, Second, Third})) << "in member-id order";
    EXPECT_EQ(data().MemberList().CurrentHelperId, First);
    ASSERT_EQ(data().Units.Count(), 1);
    // The leader has to be the very entry that the member list finds for the id, which ties the
    // team to the list.
    EXPECT_EQ(data().Units.Current().Leader(), data().MemberList().FindById(Third));
    const auto& leaderCards = data().Units.Current().LeaderUserCard;
    ASSERT_TRUE(leaderCards.has_value());
    ASSERT_EQ(leaderCards->size(), 1u) << "the placed card reaches the leader's position";
    EXPECT_EQ(leaderCards->front()->userCardId, 501);
    EXPECT_EQ(leaderCards->front()->slotId, 1);
    EXPECT_TRUE(data().Units.Current().Support1UserCard->empty()) << "no other position wears it";

    using Brevant::Core::Manager::LocalDBManager;
    // The row counts follow the scripted answer: one team, three members, one placed card.
    EXPECT_EQ(LocalDBManager::GetDataSync<Brevant::Data::TypeMap::Member::ServerTeamData>().size(), 1u);
    EXPECT_EQ(LocalDBManager::GetDataSync<Brevant::Data::TypeMap::Member::ServerMemberData>().size(), 3u);
    EXPECT_EQ(LocalDBManager::GetDataSync<Brevant::Data::Record::Card::UserCardDeckData>().size(), 1u);
    const auto cache =
        KvsManager::Instance().SafeGetDataSync<Brevant::App::ClientData::Prefs::ServerMemberDataListCache>();
    // The model sorts the members by id, but the stored list has to begin with Third, as the
    // answer did.
    ASSERT_EQ(cache.list.size(), 3u);
    EXPECT_EQ(cache.list[0].memberId, Third) << "the store keeps the answer's order";
}

}  // namespace ReadyChainTests
}  // namespace
