/*
 * Drives the helper popup and its rows without a server: member rows go into the master tables,
 * three helpers into the player data, and the tests then call the controller, a row element or a
 * static function directly. State passes through the DataManager singleton, so the helpers, the
 * game mode and the selected stage must be set before the code that reads them runs. The popup
 * tests open a new controller, press its handlers and read back the current helper or the closing
 * callback. The row tests build an element with an icon template of their own, initialise it and
 * look at which marks are active. The last test formats mission texts and needs no scene.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/loop/Loop.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/ui/TextWidget.h"
#include "player/DataManager.h"
#include "player/Helpers.h"
#include "player/tutorial/Tutorial.h"
#include "scenes/pregame/helpers/MissionLineText.h"
#include "scenes/pregame/helpers/UIHelperListElement.h"
#include "scenes/pregame/helpers/UIPopupHelperListController.h"
#include "scenes/pregame/helpers/UIPopupHelperListModel.h"
#include "scenes/pregame/helpers/UIPopupHelperListView.h"
#include "storage/master/MasterQueryFixture.h"
#include "storage/master/MemberMasterTables.h"
#include "support/TestCatalogs.h"
#include "ui/widgets/CharaIcon.h"

namespace {
namespace HelperListTests {

using Brevant::App::ClientData::Helper;
using Brevant::App::ClientData::Helpers;
using Brevant::App::PreGame::MissionLineText;
using Brevant::App::PreGame::UIHelperListElement;
using Brevant::App::PreGame::UIPopupHelperListController;
using Brevant::App::PreGame::UIPopupHelperListView;
using Brevant::Core::Manager::DataManager;
using Brevant::Data::TypeMap::MasterData::MemberMasterTables;
using Brevant::Data::TypeMap::MasterData::MemberMst;
using Mode = Brevant::Define::GameDefine::GameMode;

constexpr float kFrame = 1.0f / 60.0f;

// Helpers lent by the players 1 to 3, of the members 501 (costume 10001), 502 (costume 10002) and 503
// (costume 1); the first followed and titled.
class UIPopupHelperListTest : public MasterQueryTests::MasterQueryFixture {
protected:
    // The base fixture comes first because Fill writes into the master tables it looks after. The
    // member rows go in before the helpers that name them by memberId.
    void SetUp() override {
        MasterQueryFixture::SetUp();
        catalogs.emplace(BREVANT_TEST_LOCALES_DIR);
        std::vector<MemberMst> members;
        // Each pair is a member id and its costume. The costumes are picked against stage
        // 10001001, which a later test selects: 10001 and 1 are text prefixes of that id, 10002 is
        // not.
        for (auto [id, costume] :
             std::vector<std::pair<std::int32_t, std::int32_t>>{{501, 10001}, {502, 10002}, {503, 1}}) {
            MemberMst row;
            row.memberMstId = id;
            row.personalMstId = 101;
            row.costumeMstId = costume;
            members.push_back(row);
        }
        Fill(MemberMasterTables::Current().members, members);
        std::vector<Helper::Record> records;
        // The loop makes i serve as user id and as offset of the member id: i = 2 gives user 2
        // with member 502, not followed and with title 0. Only i = 1 is followed and has title 4.
        for (std::int32_t i = 1; i <= 3; ++i) {
            Helper::Record record;
            record.userId = i;
            record.userName = "player " + std::to_string(i);
            record.memberId = 500 + i;
            record.isFollow = i == 1;
            record.titleMstId = i == 1 ? 4 : 0;
            records.push_back(record);
        }
        // The helpers are stored before the random list is made, since the list is made on the
        // object GetHelpers returns; made earlier, it would belong to the helpers being replaced.
        DataManager::Instance().SetHelpers(Helpers(records, {}));
        DataManager::Instance().GetHelpers().CreateHelperRandomList();
    }

    void TearDown() override {
        // Undoes SetUp in reverse: the catalogs were put in place after the base fixture was
        // ready, so they go before it is torn down.
        catalogs.reset();
        MasterQueryFixture::TearDown();
    }

    // Builds the popup by hand with view and controller on one object. The view is assigned before
    // Init so that Init finds it, and two frames run before the controller is handed back, so
    // tests start from a popup that has been through the loop.
    static UIPopupHelperListController* openList(Mode mode) {
        Engine::SceneObject* popup = Engine::SceneObject::Create("UIPopupHelperList");
        auto* view = popup->AddComponent<UIPopupHelperListView>();
        auto* controller = popup->AddComponent<UIPopupHelperListController>();
        controller->view = view;
        controller->Init({}, {}, mode);
        Engine::Loop::StepFrames(2, kFrame);
        return controller;
    }

    // A row whose member icon carries its boost marks.
    static UIHelperListElement* row() {
        // The element gets its root, its icon template and its reward text here, before a test
        // calls Init on it. The caller must do that itself, after setting the mode and stage.
        auto* element = Engine::SceneObject::Create("Row")->AddComponent<UIHelperListElement>();
        element->charaRoot = Engine::SceneObject::Create("CharaRoot", element->GetTransform());
        // The icon is built by a callback when the template is instantiated, so each row gets
        // marks of its own and no state passes from one case to the next.
        element->charaIconTemplate =
            std::make_shared<Engine::Template>("CharaIcon", [](Engine::SceneObject& root) {
                auto* icon = root.AddComponent<Brevant::UI::CharaIcon>();
                icon->eventBoostSmall = Engine::SceneObject::Create("EventSmall", root.GetTransform());
                icon->eventBoostLarge = Engine::SceneObject::Create("EventLarge", root.GetTransform());
                icon->missionBoost = Engine::SceneObject::Create("MissionBoost", root.GetTransform());
                // The mission mark starts off. A case expecting "left as it was" therefore reads
                // false, and a true can only come from the row's Init switching it on.
                icon->missionBoost->SetActive(false);
            });
        element->textRewardCoin = Engine::SceneObject::Create("Reward", element->GetTransform())
                                      ->AddComponent<Engine::TextWidget>();
        return element;
    }
    // Looks the helper up in the popup's list by member id, which works as a key because the three
    // helpers have different members. An id that is not in the list gives null.
    static std::shared_ptr<Helper> helperOf(std::int32_t memberId) {
        for (const auto& helper : DataManager::Instance().GetHelpers().HelperPopupList()) {
            if (helper->MemberId() == memberId) {
                return helper;
            }
        }
        return nullptr;
    }

    std::optional<TestSupport::ScopedTestCatalogs> catalogs;
};

// The button flag and the current helper are watched together: the flag shows that the wait is
// running, the helper shows whether a press did anything.
TEST_F(UIPopupHelperListTest, ASecondRefreshWithinHalfASecondIsIgnored) {
    auto* controller = openList(Mode::Mission);
    EXPECT_EQ(controller->context().CurrentHelper, nullptr);
    controller->OnClickUpdate();
    const auto first = controller->context().CurrentHelper;
    ASSERT_NE(first, nullptr);
    EXPECT_FALSE(controller->isUpdateBtn);

    // The helper is cleared by hand so that a second refresh would be visible. Were it left set,
    // an ignored press and a working one could look the same.
    controller->context().CurrentHelper = nullptr;
    Engine::Loop::StepFrames(static_cast<int>(0.4f / kFrame), kFrame);
    controller->OnClickUpdate();
    EXPECT_EQ(controller->context().CurrentHelper, nullptr);

    // These frames add to the earlier ones: about 24 plus 12 make 36 frames, or 0.6 seconds since
    // the first press, past the half second even if the casts drop a frame each.
    Engine::Loop::StepFrames(static_cast<int>(0.2f / kFrame), kFrame);
    EXPECT_TRUE(controller->isUpdateBtn);
    controller->OnClickUpdate();
    EXPECT_NE(controller->context().CurrentHelper, nullptr);
}

TEST_F(UIPopupHelperListTest, AfterARefreshClosingReportsTheNewFirstHelperAndWithoutOneNone) {
    auto* controller = openList(Mode::Mission);
    // A vector rather than a single pointer, so the test sees how often the callback ran as well
    // as what it was given; a null report still counts as one entry.
    std::vector<std::shared_ptr<Helper>> reported;
    controller->EventOnClosed = [&reported](const std::shared_ptr<Helper>& helper) {
        reported.push_back(helper);
    };
    controller->OnClockClose();
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_EQ(reported.front(), nullptr);

    // A second popup is opened because the first has already been closed. It shares the vector
    // with the first, hence the expected size of two.
    auto* again = openList(Mode::Mission);
    again->EventOnClosed = [&reported](const std::shared_ptr<Helper>& helper) { reported.push_back(helper); };
    again->OnClickUpdate();
    again->OnClockClose();
    ASSERT_EQ(reported.size(), 2u);
    // The reported helper must be the very object the player data holds as current, since shared
    // pointers compare by address.
    EXPECT_EQ(reported.back(), DataManager::Instance().GetHelpers().CurrentHelper());
    EXPECT_NE(reported.back(), nullptr);
    // The close reports once.
    again->OnClockClose();
    EXPECT_EQ(reported.size(), 2u);
}

TEST_F(UIPopupHelperListTest, TheMissionBoostMarkIsATextPrefixMatchOfTheStageId) {
    struct Case {
        std::int32_t stage;
        std::int32_t costume;
        bool boost;
    };
    // The ids are compared as digits, not as numbers. "10001001" starts with "10001", "1000" and
    // "1", so all three match; it does not start with "10002". In the last case the stage "1000"
    // is shorter than the costume "10001", so it cannot start with it.
    for (const Case& c : {Case{10001001, 10001, true}, Case{10001001, 1000, true}, Case{10001001, 1, true},
                          Case{10001001, 10002, false}, Case{1000, 10001, false}}) {
        EXPECT_EQ(UIHelperListElement::IsMissionBoost(c.stage, c.costume), c.boost)
            << c.stage << " " << c.costume;
    }
}

TEST_F(UIPopupHelperListTest, TheMarksFollowTheModeExtraBeingAStageMode) {
    auto& data = DataManager::Instance();
    // The row takes only the helper and the event flag as arguments; stage and mode reach it
    // through the player data, so both are set before Init.
    data.SellectedStageMstId = 10001001;
    struct Case {
        const char* name;
        Mode mode;
        bool isEvent;
        std::int32_t member;
        bool missionMark;
    };
    // In the Secret case member 501 has costume 10001, which does match the stage, so the false
    // result comes from the mode and not from the costume. Member 503 has costume 1, which matches
    // by its single digit and shows that Extra really compares. No case is an event, so both event
    // marks are expected off throughout.
    const std::vector<Case> cases = {
        {"mission, costume of the stage", Mode::Mission, false, 501, true},
        {"mission, another costume", Mode::Mission, false, 502, false},
        {"extra is evaluated", Mode::Extra, false, 503, true},
        {"secret leaves the mark as it was", Mode::Secret, false, 501, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        data.GameMode = c.mode;
        auto* element = row();
        element->Init(helperOf(c.member), c.isEvent);
        ASSERT_NE(element->Icon(), nullptr);
        EXPECT_EQ(element->Icon()->missionBoost->ActiveSelf(), c.missionMark);
        EXPECT_FALSE(element->Icon()->eventBoostSmall->ActiveSelf());
        EXPECT_FALSE(element->Icon()->eventBoostLarge->ActiveSelf());
    }
    // The tutorial's mission stage leaves the mark as it was.
    data.GameMode = Mode::Mission;
    // The loop above ended on Secret, a mode that leaves the mark alone. Mission has to be set
    // again first, or the check would pass because of the mode and say nothing about the stage.
    data.SellectedStageMstId = Brevant::App::ClientData::Tutorial::TutorialMissionStageId;
    auto* element = row();
    element->Init(helperOf(503), false);
    EXPECT_FALSE(element->Icon()->missionBoost->ActiveSelf());
}

TEST_F(UIPopupHelperListTest, MasterTextsFillWhatTheyCanAndKeepTheRest) {
    struct Case {
        const char* format;
        const char* shown;
    };
    // Only a closed {0} is filled with the number. {1} has no argument and {x} is no index, so
    // both stay as written, as do an unclosed brace and a stray pair. Doubled braces stand for
    // single ones: "{{0}}" comes out as the text "{0}" and is not filled in a second time.
    for (const Case& c : {Case{"clear {0} stages", "clear 12 stages"}, Case{"{0} of {1}", "12 of {1}"},
                          Case{"an open {0", "an open {0"}, Case{"{x} and {0}", "{x} and 12"},
                          Case{"{{0}} and {0}", "{0} and 12"}, Case{"}{", "}{"}}) {
        EXPECT_EQ(MissionLineText::Format(c.format, 12), c.shown) << c.format;
    }
}

}  // namespace HelperListTests
}  // namespace
