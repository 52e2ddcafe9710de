/*
 * Drives the character scene against the local server: how it opens and is left, how a member is
 * lent by dropping it on the information panel, and when a tab's help is reported. openScene runs
 * the switch and hands back the scene's controller, and the helpers reach through it to the unit
 * controller, its model, view and panel. What the client sent is read back from the server's own
 * record, so a test that counts requests depends on when that record was last cleared.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/LayoutRect.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "framework/navigation/ScreenTransitionManager.h"
#include "scenes/pregame/PreGameSceneFixture.h"
#include "scenes/teamedit/SceneTumbleonController.h"
#include "scenes/teamedit/TeamEditFixture.h"
#include "scenes/teamedit/memberlist/UIMemberScrollListController.h"
#include "scenes/teamedit/tumbleon/SceneTumbleonTemplate.h"
#include "scenes/teamedit/tumbleon/UITeamEditMemberInfo.h"
#include "scenes/teamedit/tumbleon/UIUnitEditController.h"
#include "scenes/teamedit/tumbleon/UIUnitEditView.h"
#include "services/contentopen/ContentOpenRecord.h"
#include "ui/widgets/SceneChange.h"

namespace {
namespace TumbleonTests {

using Brevant::Core::Manager::ScreenTransitionManager;
using Level = Brevant::Core::Scene::SceneSwitch::SceneLevel;
using Brevant::Scenes::TeamEdit::SceneTumbleonController;
using Brevant::Scenes::TeamEdit::SceneTumbleonTemplate;
using Brevant::Scenes::TeamEdit::UIUnitEditController;
using Mode = Brevant::Scenes::TeamEdit::UIUnitEditModel::Mode;
using Target = SceneTumbleonController::Args::EPageTarget;
using ContentType = Brevant::Data::Record::ContentOpen::ContentOpenRecord::ContentType;
using Brevant::Data::Service::Member::MemberService;

// The character scene opened by its switch over an account of the local server with five members, Home
// only noting its arrival.
class SceneTumbleonTest : public TeamEditTests::TeamAccount<PreGameTests::PreGameSceneFixture> {
protected:
    void SetUp() override {
        TeamAccount::SetUp();
        // TeamAccount::SetUp has registered nothing for this scene, so the switch in openScene
        // relies on this line.
        Engine::SceneManager::Register(SceneTumbleonController::SceneName, SceneTumbleonController::Build);
    }

    // Returns the controller found last, even when the wait ran out and only recorded a failure,
    // so the tests check it for null before they use it.
    static SceneTumbleonController* openScene(Target target) {
        ScreenTransitionManager::SwitchStart(Level::Tumbleon, 1, true,
                                             std::make_shared<SceneTumbleonController::Args>(target));
        SceneTumbleonController* scene = nullptr;
        EXPECT_TRUE(until([&scene] {
            scene = Engine::SceneObject::FindComponentOfType<SceneTumbleonController>();
            // The checks run from the outside in: the unit controller is looked at only once the
            // scene is found, and its model only once the unit controller is there. Switch and
            // curtain come last, as the scene exists before they are done.
            return scene && scene->unitController && scene->unitController->Context() &&
                   !ScreenTransitionManager::IsSwitching() && !Brevant::UI::SceneChange::IsSceneChangeing();
        }));
        Frames(10);
        return scene;
    }
    static UIUnitEditController& unit(SceneTumbleonController& scene) { return *scene.unitController; }
    static std::int32_t shown(SceneTumbleonController& scene) { return unit(scene).memberInfo->ShownMemberId(); }
    // Corners 0 and 2 lie diagonally opposite, so their mean is the centre: (100, 200) and (300,
    // 260) give (200, 230). The result is in world coordinates, the form in which drop hands it
    // on.
    static Engine::Vec2 middleOf(const char* path, SceneTumbleonController& scene) {
        const auto corners =
            scene.GetTransform()->Find(path)->GetSceneObject()->GetTransform()->GetLayoutRect()->WorldCorners();
        return {(corners[0].x + corners[2].x) / 2.0f, (corners[0].y + corners[2].y) / 2.0f};
    }
    // Calls the release handler directly instead of playing a touch, so only the place of the drop
    // is under test. A member missing from the client's list ends this helper alone; the test
    // calling it goes on with the failure recorded.
    static void drop(SceneTumbleonController& scene, std::int32_t memberId, Engine::Vec2 at) {
        const auto* member = data().MemberList().FindById(memberId);
        ASSERT_NE(member, nullptr);
        unit(scene).OnReleaseDraggingUnit(*member, at);
        Frames(30);
    }
    // Payloads for exactly this path, in the order the server received them, so that one
    // comparison with a list checks number, order and content together.
    static std::vector<std::string> sentTo(const std::string& path) {
        std::vector<std::string> payloads;
        for (const Sent& request : sent()) {
            if (request.path == path) {
                payloads.push_back(request.payload);
            }
        }
        return payloads;
    }
    static void clearSent() { server().Command({{"cmd", "api_clear"}}); }
};

TEST_F(SceneTumbleonTest, FromHomeItOpensOnTheMemberListWithTheFirstOwnedMemberAndBackReturnsHome) {
    SceneTumbleonController* scene = openScene(Target::Home);
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(unit(*scene).Context()->EditMode(), Mode::MemberList);
    EXPECT_EQ(unit(*scene).view->EditMode(), Mode::MemberList);
    EXPECT_TRUE(unit(*scene).UiMemberList->GetSceneObject()->ActiveSelf());
    // Zero stands for nobody found. Entries without a member and members not owned are passed
    // over, and the first owned one on the current page is kept.
    std::int32_t head = 0;
    for (const auto& entry : unit(*scene).UiMemberList->CurrentPageMembers()) {
        if (entry.member && entry.member->IsHave) {
            head = entry.member->MemberId();
            break;
        }
    }
    // Without this, a page with no owned member could still match a panel that shows id 0.
    ASSERT_NE(head, 0);
    EXPECT_EQ(shown(*scene), head);
    EXPECT_TRUE(sentTo(MemberService::UrlSetHelper).empty()) << "the member list tab lends nobody";

    press(scene->GetTransform()->Find(SceneTumbleonTemplate::BackPath)->GetSceneObject());
    EXPECT_TRUE(arrivedAt("Home"));
}

TEST_F(SceneTumbleonTest, FromThePreGameBackStaysInTheScene) {
    SceneTumbleonController* scene = openScene(Target::PreGame);
    ASSERT_NE(scene, nullptr);
    unit(*scene).OnClickBack();
    // A switch would get thirty frames to begin before the test concludes that there is none.
    Frames(30);
    EXPECT_FALSE(ScreenTransitionManager::IsSwitching());
    // The same pointer as before shows that the scene was not left and built anew.
    EXPECT_EQ(Engine::SceneObject::FindComponentOfType<SceneTumbleonController>(), scene);
}

TEST_F(SceneTumbleonTest, TheLentMemberTabShowsTheLentOneAndLendsAnotherDroppedOnThePanelOnce) {
    SceneTumbleonController* scene = openScene(Target::Home);
    ASSERT_NE(scene, nullptr);
    const std::int32_t lent = unit(*scene).Context()->HelperMemberMstId();
    ASSERT_NE(lent, 0);
    // Always someone other than the lent member, so the drop is a real change: Support2 if Drawn
    // is lent, otherwise Drawn.
    const std::int32_t other = lent == Drawn ? Support2 : Drawn;
    // Requests made while the scene opened are forgotten here; the checks below count from the tab
    // change on.
    clearSent();

    unit(*scene).OnClickTabView(static_cast<std::int32_t>(Mode::Helper));
    Frames(30);
    EXPECT_EQ(unit(*scene).Context()->EditMode(), Mode::Helper);
    EXPECT_TRUE(unit(*scene).UiMemberList->GetSceneObject()->ActiveSelf()) << "members are chosen from it";
    EXPECT_TRUE(unit(*scene).view->objFriend.front()->ActiveSelf());
    EXPECT_FALSE(unit(*scene).view->objMemberList.front()->ActiveSelf());
    EXPECT_EQ(shown(*scene), lent);
    EXPECT_TRUE(sentTo(MemberService::UrlSetHelper).empty()) << "the lent member is not asked for again";

    const Engine::Vec2 panel = middleOf(SceneTumbleonTemplate::MemberInfoPath, *scene);
    // The middle of the back button serves as a point away from the member panel.
    drop(*scene, other, middleOf(SceneTumbleonTemplate::BackPath, *scene));
    EXPECT_EQ(shown(*scene), lent) << "a drop outside the drop area changes nothing";
    EXPECT_TRUE(sentTo(MemberService::UrlSetHelper).empty());

    drop(*scene, other, panel);
    // Lending goes through a request to the server, so the model and the panel are each waited for
    // rather than read at once.
    EXPECT_TRUE(until([&] { return unit(*scene).Context()->HelperMemberMstId() == other; }));
    EXPECT_TRUE(until([&] { return shown(*scene) == other; }));
    // The whole text is compared: if Drawn is the other member, the only payload must be
    // {"memberId":20002202}. A second request for the same drop would fail here too.
    EXPECT_EQ(sentTo(MemberService::UrlSetHelper),
              std::vector<std::string>{"{\"memberId\":" + std::to_string(other) + "}"});
    EXPECT_EQ(data().MemberList().CurrentHelperId, other);

    // The record still holds the first drop's request, so a count of one means that this drop
    // added none.
    drop(*scene, other, panel);
    EXPECT_EQ(sentTo(MemberService::UrlSetHelper).size(), 1u) << "the same member sends nothing";
}

TEST_F(SceneTumbleonTest, EachTabsFirstVisitHelpIsReportedOnce) {
    SceneTumbleonController* scene = openScene(Target::Home);
    ASSERT_NE(scene, nullptr);
    const std::string report = "/api/content_open/add_content_type";
    // Builds the expected payload with the type as its number, the form in which the client sends
    // it.
    const auto typed = [](ContentType type) {
        return "{\"contentType\":" + std::to_string(static_cast<std::int32_t>(type)) + "}";
    };
    // The member list's report goes out by the opening alone, without a tab being pressed, and is
    // the only one so far.
    EXPECT_TRUE(until([&] { return !sentTo(report).empty(); }));
    EXPECT_EQ(sentTo(report), std::vector<std::string>{typed(ContentType::TutorialSterngth)});

    // The first round brings the helper tab's report as the second entry. In the second round the
    // count is already two, so the wait ends at once, and a repeated report would show up as a
    // third entry in the comparison after the loop.
    for (int round = 0; round < 2; ++round) {
        unit(*scene).OnClickTabView(static_cast<std::int32_t>(Mode::Helper));
        // A report is out as long as its server takes: the next visit waits for it.
        EXPECT_TRUE(until([&] { return sentTo(report).size() == 2u; }));
        unit(*scene).OnClickTabView(static_cast<std::int32_t>(Mode::MemberList));
        Frames(30);
    }
    EXPECT_EQ(sentTo(report),
              (std::vector<std::string>{typed(ContentType::TutorialSterngth), typed(ContentType::TutorialHelper)}));
}

}  // namespace TumbleonTests
}  // namespace
