/*
 * Renders the pre-game's helper and event member popups in a window on a virtual display and
 * compares the frames with stored reference pictures. SetUp brings up the display, the window, the
 * camera, the popup layer and the master rows in that order, a test opens one popup and puts it in
 * a known state, and Shows steps the loop and matches the result. Where the display or the font is
 * not available the tests are skipped. Whatever could vary between runs, such as random order or
 * the current day, is pinned by the test's data.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/backend/Backend.h"
#include "engine/loop/Loop.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "player/DataManager.h"
#include "player/Helpers.h"
#include "scenes/pregame/PreGamePopupAssets.h"
#include "scenes/pregame/eventmember/UIPopupEventMemberController.h"
#include "scenes/pregame/eventmember/UIPopupEventMemberTemplate.h"
#include "foundation/time/DateTime.h"
#include "scenes/pregame/helpers/UIPopupHelperFilterController.h"
#include "scenes/pregame/helpers/UIPopupHelperFilterTemplate.h"
#include "scenes/pregame/helpers/UIPopupHelperListController.h"
#include "scenes/pregame/helpers/UIPopupHelperListTemplate.h"
#include "storage/master/EventMasterTables.h"
#include "storage/master/MasterQueryFixture.h"
#include "storage/master/MemberMasterTables.h"
#include "support/FrameCapture.h"
#include "support/ReferenceImage.h"
#include "support/TestCatalogs.h"
#include "support/VirtualDisplay.h"
#include "support/VirtualWindow.h"
#include "ui/popup/UIPopupController.h"

namespace {
namespace HelperPopupPictures {

using Brevant::Data::TypeMap::MasterData::MemberMasterTables;

// The references are compared with frames captured at this size, so a change here calls for new
// pictures.
constexpr int kWidth = 720;
constexpr int kHeight = 1080;
const std::string kFontPath = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc";

// The pre-game's helper filter and event member popups in a window over a dark camera, with three
// characters in each idol group and four boosted members.
class HelperPopupsPictureTest : public MasterQueryTests::MasterQueryFixture {
protected:
    void SetUp() override {
        // This comes before anything is set up. A skip returns from SetUp, but TearDown still
        // runs, and it tells by the empty display that there is nothing to undo.
        if (!TestSupport::VirtualDisplay::Available() || !std::filesystem::exists(kFontPath)) {
            GTEST_SKIP() << "Xvfb or the CJK font is not installed";
        }
        MasterQueryFixture::SetUp();
        catalogs.emplace(BREVANT_TEST_LOCALES_DIR);
        // The window is opened on this display, so it has to be running first.
        display.emplace(kWidth, kHeight);
        ASSERT_TRUE(display->Started()) << display->Failure();
        ASSERT_TRUE(TestSupport::OpenVirtualWindow(kWidth, kHeight));
        Engine::Camera* camera = TestSupport::AddMainCamera({0.2f, 0.3f, 0.35f, 1.0f});
        // The orthographic size is half the height of the view in world units. At 0.01 units a
        // pixel, 1080 pixels give 10.8 units and a size of 5.4, so one canvas pixel covers one
        // pixel of the window.
        camera->SetOrthographicSize(kHeight * 0.01f / 2.0f);
        Engine::SceneObject::Create("PopupLayer")->AddComponent<Brevant::UI::UIPopupController>();
        PreGameTests::RegisterPreGamePopup({Brevant::App::PreGame::UIPopupHelperFilterTemplate::Make(),
                                            Brevant::App::PreGame::UIPopupHelperListTemplate::Make(),
                                            Brevant::Scenes::PreGame::UIPopupEventMemberTemplate::Make()});
        using namespace Brevant::Data::TypeMap::MasterData;
        std::vector<PersonalMst> personals;
        std::vector<MemberMst> members;
        // The ids are built from the group: characters 101 to 103 and 201 to 203, members 1001 to
        // 1003 and 2001 to 2003. The tests below name these ids directly.
        for (std::int32_t group : {1, 2}) {
            for (std::int32_t i = 1; i <= 3; ++i) {
                PersonalMst personal;
                personal.personalMstId = group * 100 + i;
                personal.groupId = group;
                personals.push_back(personal);
                MemberMst member;
                member.memberMstId = group * 1000 + i;
                member.personalMstId = personal.personalMstId;
                members.push_back(member);
            }
        }
        Fill(MemberMasterTables::Current().personals, personals);
        Fill(MemberMasterTables::Current().members, members);
    }
    void TearDown() override {
        // The window is a client of the virtual display, so the loop lets go of its backend and
        // SDL closes its video part before the display is shut down. In the other order SDL would
        // lose the connection it still has to close.
        if (display) {
            Engine::Loop::SetBackend(nullptr);
            catalogs.reset();
            MasterQueryFixture::TearDown();
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
            display.reset();
        }
    }

    ::testing::AssertionResult Shows(const std::string& reference) {
        // 45 steps of a sixtieth are 0.75 seconds, time for the popup's opening to settle. The
        // fixed step makes each run capture the same moment, however fast the machine is.
        Engine::Loop::StepFrames(45, 1.0f / 60.0f);
        auto picture = TestSupport::CaptureFrame();
        if (!picture) {
            // The ASSERT macros need a function that returns void, so the failure is handed back
            // for the caller's EXPECT_TRUE to report.
            return ::testing::AssertionFailure() << "no picture";
        }
        return TestSupport::MatchesReference(*picture, "scenes/references/" + reference);
    }

    std::optional<TestSupport::ScopedTestCatalogs> catalogs;
    // Empty until SetUp has passed its skip check, which is the state TearDown looks at.
    std::optional<TestSupport::VirtualDisplay> display;
};

TEST_F(HelperPopupsPictureTest, TheFilterOnItsMemberTabWithOneCharacterOff) {
    auto* filter = Brevant::App::PreGame::UIPopupHelperFilterController::Create();
    ASSERT_NE(filter, nullptr);
    // The handler is called directly, without a touch on the toggle, so Sync is needed to bring
    // the toggles into line with the filter before the picture is taken.
    filter->OnClickMemberElement(102, false);
    filter->filterView->Sync();
    EXPECT_TRUE(Shows("pregame_helper_filter_members.png"));
}

TEST_F(HelperPopupsPictureTest, TheFilterOnItsSkillTabWithTwoKindsOff) {
    auto* filter = Brevant::App::PreGame::UIPopupHelperFilterController::Create();
    ASSERT_NE(filter, nullptr);
    // The tab is switched through its toggle, with notification, and before Sync, because the
    // skill toggles are made only when their tab is first shown.
    filter->filterView->toggleTabSkill->SetIsOn(true);
    filter->OnClickSkillElement(Brevant::App::PreGame::HelperFiler::SkillType::CoinUp, false);
    filter->OnClickSkillElement(Brevant::App::PreGame::HelperFiler::SkillType::BombRange, false);
    filter->filterView->Sync();
    EXPECT_TRUE(Shows("pregame_helper_filter_skills.png"));
}

TEST_F(HelperPopupsPictureTest, TheEventMembersOfAMacaronEventPickUpsFirst) {
    using namespace Brevant::Data::TypeMap::MasterData;
    auto cycle = std::make_shared<EventCycleMst>();
    cycle->eventId = 7;
    cycle->eventType = 1;
    // The event has to be current before the popup opens, and its id 7 is what links it to the
    // effect row below.
    Brevant::Core::Manager::DataManager::Instance().SetEventCycleMst(cycle);
    EventEffectMst row;
    row.eventEffectMstId = 1;
    row.eventId = 7;
    // The two literals join into one JSON array. Members 1002 and 2002 are the pick-ups and stand
    // second and fourth in it, so the picture can have them in front only if the popup reorders
    // them.
    row.eventEffect = R"([{"memberId":1001,"effect":10},{"memberId":1002,"effect":30,"isPickup":true},)"
                      R"({"memberId":2001,"effect":15},{"memberId":2002,"effect":50,"isPickup":true}])";
    // The span is wide enough to hold the current day, so the effect counts as running whenever
    // the test is run.
    row.eventEffectStartTime = Solvane::DateTime{2000, 1, 1, 0, 0, 0, Solvane::DateTimeKind::Utc};
    row.eventEffectEndTime = Solvane::DateTime{2099, 3, 5, 0, 0, 0, Solvane::DateTimeKind::Utc};
    Fill(EventMasterTables::Current().eventEffects, std::vector<EventEffectMst>{row});
    ASSERT_NE(Brevant::Scenes::PreGame::UIPopupEventMemberController::Open(), nullptr);
    EXPECT_TRUE(Shows("pregame_event_members.png"));
}

TEST_F(HelperPopupsPictureTest, TheHelperListWithTheFollowedHelperFirst) {
    using Brevant::App::ClientData::Helper;
    std::vector<Helper::Record> records;
    for (std::int32_t i = 1; i <= 3; ++i) {
        Helper::Record record;
        record.userId = i;
        record.userName = "player " + std::to_string(i);
        record.memberId = 1000 + i;
        record.userStar = 1200 * i;
        // Player 2 is in the middle by id, stars and last login, so no plain sort on one of these
        // would put it first.
        record.isFollow = i == 2;
        // The list's draw is random; distinct last logins give the rest of it one order.
        record.lastLoginTime = Solvane::DateTime(2024, 3, i, 8, 0, 0, Solvane::DateTimeKind::Local);
        records.push_back(record);
    }
    auto& data = Brevant::Core::Manager::DataManager::Instance();
    data.SetHelpers(Brevant::App::ClientData::Helpers(records, {}));
    // Draws from the helpers just stored, so it has to come after SetHelpers and before the popup
    // is made.
    data.GetHelpers().CreateHelperRandomList();
    ASSERT_NE(Brevant::App::PreGame::UIPopupHelperListController::Create(
                  {}, {}, Brevant::Define::GameDefine::GameMode::Secret),
              nullptr);
    EXPECT_TRUE(Shows("pregame_helper_list.png"));
}

}  // namespace HelperPopupPictures
}  // namespace
