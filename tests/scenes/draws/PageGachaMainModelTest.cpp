/*
 * Drives the gacha page's model from a button press through the confirm popup and the play request
 * to the member panel, against a local server. The helper show gives the model a draw and press
 * clicks a play button; the tests then poll with until wherever a popup, panel or request may take
 * further frames to appear. The fixture swaps the jewel balance request for one that counts its
 * calls and answers only the first, which shows what waits for a balance. The lineup test at the
 * end needs no fixture and calls the model's static functions directly.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "foundation/time/DateUtil.h"
#include "framework/navigation/MCSceneAssets.h"
#include "player/DataManager.h"
#include "player/Members.h"
#include "player/PlayerRequests.h"
#include "scenes/cards/shared/UIInfomationMainTemplate.h"
#include "scenes/cards/shared/UIMemberInfomationController.h"
#include "scenes/draws/PageGachaMainModel.h"
#include "scenes/draws/shared/direction/GachaDirector.h"
#include "scenes/draws/shared/popup/GachaPopUpBuyConfirmController.h"
#include "scenes/draws/shared/popup/GachaPopUpBuyConfirmJewelController.h"
#include "scenes/draws/shared/popup/GachaPopUpCompleteController.h"
#include "scenes/draws/shared/popup/GachaPopupTemplates.h"
#include "services/ServiceFixture.h"
#include "services/calls/gacha/GachaGetGachaOpenListDataService.h"
#include "services/calls/gacha/GachaPlayGachaDataService.h"

namespace {
namespace PageGachaMainModelTests {

using namespace Brevant::Scenes::Gacha;
using Brevant::App::ClientData::JewelCache;
using Brevant::App::ClientData::Members;
using Brevant::App::ClientData::PlayerRequests;
using Brevant::Common::Utility::DateUtil;
using Brevant::Core::Manager::DataManager;
using Brevant::Data::Service::Gacha::GachaGetGachaOpenListDataService;
using Brevant::Data::Service::Gacha::GachaPlayGachaDataService;
using Brevant::UI::MemberInfomation::UIMemberInfomationController;
using Type = Brevant::Define::GameDefine::GachaType;
using Model = PageGachaMainModel;

constexpr const char* PlayPath = GachaPlayGachaDataService::UrlPlayGacha;
constexpr const char* ListPath = GachaGetGachaOpenListDataService::GetGachaOpenList;
// The local server's jewel draw and the first member of its pool (content/player/draws.json).
constexpr std::int32_t JewelDraw = 12;
constexpr std::int32_t JewelDrawFirst = 20003105;
// An arbitrary value that show puts into the model's data; the jewel test expects to find it
// unchanged in the play request.
constexpr std::int32_t ListTime = 1234567;

// A logged-in player past the tutorial on a fresh account of the local server, with the draw scene's
// popups and the member panel where the scene keeps them. The payment service answers the first jewel
// balance asked for and holds the later ones.
class PageGachaMainModelTest : public ServiceTests::ServiceFixture {
protected:
    void SetUp() override {
        ServiceFixture::SetUp();
        logInToNewAccount("gacha-model");
        // Starts from an empty member list, so a member found there after a play was added by that
        // play.
        DataManager::Instance().SetMemberList(Members());
        DataManager::Instance().Tutorial().IsTutorialEnd = true;
        auto* popups = Engine::SceneObject::Create("GachaAssets")
                           ->AddComponent<Brevant::Core::PellamMC::MCSceneAssets>();
        popups->DirectoryName = Popup::GachaPopupTemplates::Directory;
        popups->Assets = Popup::GachaPopupTemplates::Set();
        // The panel gets a holder of its own because an MCSceneAssets carries a single
        // DirectoryName for its assets.
        auto* panel = Engine::SceneObject::Create("MemberAssets")
                          ->AddComponent<Brevant::Core::PellamMC::MCSceneAssets>();
        panel->DirectoryName = Brevant::UI::MemberInfomation::UIInfomationMainTemplate::Directory;
        panel->Assets = {Brevant::UI::MemberInfomation::UIInfomationMainTemplate::Make()};
        // PlayerRequests::Current() outlives a test, while the replacement below captures this
        // fixture. TearDown must put the original back, or a later call would reach a destroyed
        // object.
        keptBalance = PlayerRequests::Current().getJewelBalance;
        // The first call answers at once, within the request itself. Later calls only raise the
        // count, so whatever the model does after a balance stays pending; the second callback is
        // never called.
        PlayerRequests::Current().getJewelBalance = [this](auto onBalance, auto) {
            if (++balanceAsked == 1) {
                onBalance(JewelCache{100, 500});
            }
        };
        model = std::make_shared<Model>();
    }
    void TearDown() override {
        PlayerRequests::Current().getJewelBalance = keptBalance;
        ServiceFixture::TearDown();
    }

    // The draw open from a day ago to `endsIn` seconds from now, giving `members` at `percent` each.
    void show(std::int32_t gachaId, double endsIn, std::vector<std::int32_t> members, std::int32_t percent = 1000) {
        Model::ModelData data;
        data.record.gachaId = gachaId;
        data.record.useCoin = 10000;
        data.record.useJewel = 120;
        data.record.gachaTicketId = 4101;
        data.record.startTime = DateUtil::Now().AddDays(-1);
        // A negative endsIn puts the end in the past: -1 gives a draw that closed one second ago.
        data.record.endTime = DateUtil::Now().AddSeconds(endsIn);
        for (std::int32_t member : members) {
            data.memberList.push_back({member, percent, gachaId, false});
        }
        data.getListTime = ListTime;
        model->SetGacha(data);
    }
    // The param is a local, so its pointer is valid only during the click. The price matters for
    // points, where the popup shows the 30 passed in; a jewel press leaves it at 0 and the popup
    // still shows the record's 120.
    void press(Type type, std::int32_t price = 0) {
        GachaButton::Param param;
        param.GachaType = type;
        param.Price = price;
        model->OnGachaPlayButtonClicked(&param);
    }
    // Counts exact matches of the path among the requests sent so far, so 0 means that none has
    // gone out yet.
    static std::size_t requestsTo(const std::string& path) {
        const auto paths = sentPaths();
        return static_cast<std::size_t>(std::count(paths.begin(), paths.end(), path));
    }
    // Gives null when no such component is in the scene, which the tests also use to check that a
    // popup or panel is absent.
    template <class T>
    static T* open() {
        return Engine::SceneObject::FindComponentOfType<T>();
    }

    std::shared_ptr<Model> model;
    int balanceAsked = 0;
    decltype(PlayerRequests::getJewelBalance) keptBalance;
};

TEST_F(PageGachaMainModelTest, AJewelPlaySpendsTheFreeJewelsFirstAndShowsTheNewMember) {
    show(JewelDraw, 3600, {JewelDrawFirst});
    DataManager::Instance().User().SetJewel(500);
    DataManager::Instance().User().SetJewelFree(100);
    press(Type::Jewel);
    Popup::GachaPopUpBuyConfirmJewelController* confirm = nullptr;
    // The predicate stores what it finds, so confirm is set once the wait has succeeded.
    ASSERT_TRUE(until([&] { return (confirm = open<Popup::GachaPopUpBuyConfirmJewelController>()) != nullptr; }));
    EXPECT_EQ(confirm->view->textNeedValue->Text(), "120");
    EXPECT_EQ(requestsTo(PlayPath), 0u) << "nothing goes before Yes";
    Dialogs().back()->ButtonYes().Press();
    ASSERT_TRUE(until([] { return UIMemberInfomationController::Current() != nullptr; }));
    const auto payload = sentPayload(PlayPath);
    EXPECT_EQ(payload["gachaId"], JewelDraw);
    EXPECT_EQ(payload["useType"], 2);
    EXPECT_EQ(payload["getListTime"], ListTime);
    const auto& user = DataManager::Instance().User();
    // The price of 120 uses up the 100 free jewels first and takes the remaining 20 from the 500,
    // which leaves 480.
    EXPECT_EQ(user.JewelFree(), 0u);
    EXPECT_EQ(user.Jewel(), 480u);
    const auto* drawn = DataManager::Instance().MemberList().FindById(JewelDrawFirst);
    ASSERT_NE(drawn, nullptr);
    EXPECT_EQ(UIMemberInfomationController::Current()->Shown()->MemberId(), JewelDrawFirst);

    // Closing triggers the second balance request, which the fixture leaves unanswered. The list
    // request comes after that answer, so none may be sent here.
    UIMemberInfomationController::Current()->OnClickClose();
    EXPECT_EQ(balanceAsked, 2) << "closing the panel asks the jewel balance again";
    EXPECT_EQ(requestsTo(ListPath), 0u) << "the list waits for the balance";
    // The panel is looked for only after another frame, since its object need not be gone by the
    // time the close call returns.
    Frames(1);
    EXPECT_EQ(open<UIMemberInfomationController>(), nullptr) << "the closed panel no longer stands over the page";
}

// With the lever machine among the scene's assets, the member drawn is shown only once the machine has
// ended, and the machine is gone by then.
TEST_F(PageGachaMainModelTest, ThePlaysMachineRevealsTheMemberBeforeThePanelOpens) {
    auto* machines = Engine::SceneObject::Create("MachineAssets")
                         ->AddComponent<Brevant::Core::PellamMC::MCSceneAssets>();
    machines->DirectoryName = "Gacha";
    // The smallest machine the test needs: a director with its handle on the same object. The test
    // ends it with OnSkip, so no lever has to be turned.
    machines->Assets.push_back(std::make_shared<Engine::Template>("GachaDirection", [](Engine::SceneObject& root) {
        auto* director = root.AddComponent<GachaDirector>();
        director->gachaTrigger = root.AddComponent<GachaHandle>();
    }));
    show(JewelDraw, 3600, {JewelDrawFirst});
    DataManager::Instance().User().SetJewel(500);
    press(Type::Jewel);
    ASSERT_TRUE(until([] { return open<Popup::GachaPopUpBuyConfirmJewelController>() != nullptr; }));
    Dialogs().back()->ButtonYes().Press();
    GachaDirector* machine = nullptr;
    ASSERT_TRUE(until([&] { return (machine = open<GachaDirector>()) != nullptr; }));
    EXPECT_EQ(machine->Param().gachaId, JewelDraw);
    // The machine is handed the member already drawn, so the play has been answered before it
    // appears; only the panel is held back.
    EXPECT_EQ(machine->Param().memberId, JewelDrawFirst);
    EXPECT_EQ(UIMemberInfomationController::Current(), nullptr) << "the panel waits for the machine";
    // Taken before the skip, because the machine pointer must not be used after disposal. The
    // reference can still be tested then and turns false once the object is gone.
    const Engine::Ref<Engine::SceneObject> shown(machine->GetSceneObject());

    machine->OnSkip();
    ASSERT_TRUE(until([] { return UIMemberInfomationController::Current() != nullptr; }));
    EXPECT_EQ(UIMemberInfomationController::Current()->Shown()->MemberId(), JewelDrawFirst);
    EXPECT_FALSE(shown) << "the machine is disposed once it has ended";
}

// The checks follow the press without any wait, so the refusal message has to come up within the
// click itself.
TEST_F(PageGachaMainModelTest, APressOneSecondAfterTheEndRefusesWithoutARequest) {
    show(JewelDraw, -1, {JewelDrawFirst});
    press(Type::Gold);
    EXPECT_TRUE(Shown("ガチャの開催期間が終了しました。"));
    EXPECT_EQ(requestsTo(PlayPath), 0u);
    EXPECT_EQ(open<Popup::GachaPopUpBuyConfirmController>(), nullptr);
}

// Members at rate 0 do not count, so this lineup has nothing left to give and is treated as
// complete. Gold and jewels then get the complete popup, points go on to the usual confirm, and a
// ticket leads to a yes/no question first.
TEST_F(PageGachaMainModelTest, ALineupOfRateZeroIsCompleteForGoldAndJewelsButNotForPoints) {
    show(JewelDraw, 3600, {JewelDrawFirst}, 0);
    press(Type::Gold);
    EXPECT_NE(open<Popup::GachaPopUpCompleteController>(), nullptr);
    EXPECT_EQ(open<Popup::GachaPopUpBuyConfirmController>(), nullptr);
    Dialogs().back()->Close();
    // The closed popup must be gone before the next press, or the checks after it could find the
    // old dialog.
    ASSERT_TRUE(until([] { return Dialogs().empty(); }));

    press(Type::Jewel);
    EXPECT_NE(open<Popup::GachaPopUpCompleteController>(), nullptr);
    EXPECT_EQ(balanceAsked, 0) << "refused before the balance is asked";
    Dialogs().back()->Close();
    ASSERT_TRUE(until([] { return Dialogs().empty(); }));

    press(Type::Point, 30);
    Popup::GachaPopUpBuyConfirmController* points = open<Popup::GachaPopUpBuyConfirmController>();
    ASSERT_NE(points, nullptr);
    EXPECT_EQ(points->view->textNeedValue->Text(), "30");
    Dialogs().back()->Close();
    ASSERT_TRUE(until([] { return Dialogs().empty(); }));

    // Item 4101 is the ticket id that show puts in the record, so the player holds one ticket and
    // the press is not about a missing one.
    DataManager::Instance().User().UserItems->AddItem(4101, 1);
    press(Type::Ticket);
    ASSERT_FALSE(Dialogs().empty());
    EXPECT_EQ(Dialogs().back()->GetData().popupMode, Brevant::UI::UIPopupFramePrefabBase::EnumPopupMode::YesNo);
    EXPECT_EQ(Dialogs().back()->TitleText(), "確認") << "the question, not the confirm";
    EXPECT_EQ(requestsTo(PlayPath), 0u);
}

// The server is told to refuse the play with a given code. Code 54005 must lead to one new list
// request and 51102 to none, and the gold stays untouched in both cases.
TEST_F(PageGachaMainModelTest, AnOutOfDateListAnswerFetchesTheListAgainAndAnyOtherCodeDoesNothingMore) {
    struct Case {
        std::int32_t code;
        std::size_t lists;
    };
    for (const Case c : {Case{51102, 0}, Case{54005, 1}}) {
        // Each round counts on its own: the checks below expect exactly one play request and
        // c.lists list requests.
        server().Command({{"cmd", "api_clear"}});
        server().Command({{"cmd", "api_answer"}, {"path", PlayPath},
                          {"errors", Json::array({{{"domain", "gacha"}, {"code", c.code}, {"field", ""},
                                                   {"reason", "scripted"}}})}});
        show(JewelDraw, 3600, {JewelDrawFirst});
        // Enough for the draw's cost of 10000, so the press reaches the confirm popup, and a
        // wrongly spent play would show as 40000.
        DataManager::Instance().User().Gold = 50000;
        press(Type::Gold);
        ASSERT_NE(open<Popup::GachaPopUpBuyConfirmController>(), nullptr);
        Dialogs().back()->ButtonYes().Press();
        ASSERT_TRUE(until([] { return requestsTo(PlayPath) == 1; })) << c.code;
        // The request layer shows the error; the model hears of it once the player closes it.
        ASSERT_TRUE(until([] { return !Dialogs().empty(); })) << c.code;
        Dialogs().back()->BottomClose().Press();
        int frames = 0;
        // Waiting for something that should not happen needs a limit: with no list expected the
        // wait gives up on poll 61, with one expected on poll 661. The result of until is ignored
        // because the count below decides.
        until([&frames, c] { return requestsTo(ListPath) > 0 || ++frames > 60 + static_cast<int>(c.lists) * 600; });
        EXPECT_EQ(requestsTo(ListPath), c.lists) << c.code;
        EXPECT_EQ(DataManager::Instance().User().Gold, 50000u) << "a refused play spends nothing";
        // Clears the dialogs one at a time, giving each 31 polls to go away, so that the next
        // round does not press a button on a leftover one.
        while (!Dialogs().empty()) {
            Dialogs().back()->Close();
            frames = 0;
            until([&frames] { return ++frames > 30; });
        }
    }
}

TEST(PageGachaMainModelLineupTest, CompleteWhenEveryMemberThatCanComeIsOwnedAtTheTopSkillLevel) {
    const std::vector<Model::MemberRecord> none;
    EXPECT_TRUE(Model::IsCharaCompleted(none, Members(), 5)) << "an empty lineup gives nothing";
    // Member 1 can come at rate 1000 and is not owned, which alone makes the lineup incomplete;
    // member 2 at rate 0 is left out of the question.
    const std::vector<Model::MemberRecord> lineup{{1, 1000, 7, false}, {2, 0, 7, false}};
    EXPECT_FALSE(Model::IsCharaCompleted(lineup, Members(), 5)) << "member 1 is not owned";
    const std::vector<Model::MemberRecord> zero{{2, 0, 7, false}};
    EXPECT_TRUE(Model::IsCharaCompleted(zero, Members(), 5)) << "a rate of 0 never counts";
    // The third value is the gacha id. Filtering for 7 drops member 3, which belongs to 8, and
    // keeps members 1 and 2 in their original order, which ElementsAre checks along with the
    // count.
    const std::vector<Model::MemberRecord> mixed{{1, 10, 7, false}, {3, 5, 8, false}, {2, 1, 7, false}};
    EXPECT_THAT(Model::CreateMemberList(mixed, 7),
                ::testing::ElementsAre(::testing::Field(&Model::MemberRecord::memberId, 1),
                                       ::testing::Field(&Model::MemberRecord::memberId, 2)));
}

}  // namespace PageGachaMainModelTests
}  // namespace
