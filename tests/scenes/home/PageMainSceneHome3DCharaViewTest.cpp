/*
 * Exercises the team of three models on Home: loads with failed slots, sway, face changes,
 * pedestals, taps, and the member panel that a hold opens. Many tests build a view of their own
 * with view(), adjust its ranges and times, and call load(), which waits for IsCircle; others use
 * the view that Home built for itself. Timed checks step the loop in frames of a sixtieth of a
 * second. A slot index from 0 to 2 ties a member of the unit to its holder, cover, pedestal, model
 * and face.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/loop/Loop.h"
#include "engine/render/Material.h"
#include "engine/render/ModelStandIn.h"
#include "engine/scene/Template.h"
#include "foundation/text/LocalizeUtil.h"
#include "player/Member.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/LayoutRect.h"
#include "framework/navigation/ScreenTransitionManager.h"
#include "scenes/cards/shared/UIInfomationMainView.h"
#include "scenes/cards/shared/UIMemberInfomationController.h"
#include "scenes/cards/shared/UIPopupMemberLvUpController.h"
#include "ui/popup/UIPopupController.h"
#include "scenes/home/HomeSceneFixture.h"
#include "scenes/home/PageMainSceneHome3DCharaView.h"
#include "scenes/home/PageMainSceneHomeController.h"
#include "storage/master/MasterDBManager.h"
#include "storage/master/StageMasters.h"

namespace {
namespace HomeTests {

using namespace ::HomeTests;
using Brevant::Scenes::Home::PageMainSceneHome3DCharaView;
using Brevant::UI::MemberInfomation::UIMemberInfomationController;
using Face = PageMainSceneHome3DCharaView::FaceType;

// Slot 0 is the leader, 1 and 2 the supports. A model is asked for as "sprawl3d" followed by the
// id, so "sprawl3d20001202" in missingNames makes slot 1 fail.
constexpr std::array<std::int32_t, 3> kTeam{20001201, 20001202, 20001203};

// Home visited with a team of three whose models are stand-ins with a face material ("_Type" 0) and a
// body one ("_Type" 1); each test builds a view of its own over Home's page, with its own values.
class PageMainSceneHome3DCharaViewTest : public HomeSceneFixture {
protected:
    // The model maker and the unit's members are set before visitedHome(), because Home loads a
    // team of its own from them.
    void SetUp() override {
        HomeSceneFixture::SetUp();
        sprawl->make = [](const std::string& name) {
            return std::make_shared<Engine::Template>(name, [](Engine::SceneObject& root) {
                auto face = std::make_shared<Engine::Material>("default");
                face->SetName("face");
                face->SetInt("_Type", 0);
                auto body = std::make_shared<Engine::Material>("default");
                body->SetName("body");
                body->SetInt("_Type", 1);
                // The order of the materials matters: faceId() reads index 0 as the face, and the
                // sway test reads index 1 to see that the body is left alone.
                Engine::SceneObject::Create("Body", root.GetTransform())
                    ->AddComponent<Engine::ModelStandIn>()
                    ->SetSharedMaterials({face, body});
            });
        };
        for (std::size_t i = 0; i < kTeam.size(); ++i) {
            // The fixture owns the members and the unit holds plain pointers to them, in slot
            // order.
            members.push_back(std::make_unique<Brevant::App::ClientData::Member>(kTeam[i], 201 + static_cast<int>(i)));
            data().Units.Current().Members[i] = members.back().get();
        }
        home = visitedHome();
        ASSERT_NE(home, nullptr);
    }
    // The unit's data is not part of this object, so its pointers are cleared here, while the
    // members still exist; left in place they would dangle once the fixture is destroyed.
    void TearDown() override {
        for (auto*& member : data().Units.Current().Members) {
            member = nullptr;
        }
        HomeSceneFixture::TearDown();
    }

    // Minimum and maximum are set to the same value for the speed and for the face change time,
    // which leaves nothing to chance: a change falls due after 0.5 s and the face returns 0.25 s
    // later. Tests that need other values overwrite them on the returned view.
    PageMainSceneHome3DCharaView* view(float rotationMax = 1.0f, float speed = 1.0f) {
        auto* made = PageMainSceneHome3DCharaView::Build(*home->pageController->GetSceneObject());
        made->homeView = home->pageController->view;
        made->pageController = home->pageController;
        made->fRotationMax = rotationMax;
        made->fCircleSpeedMin = speed;
        made->fCircleSpeedMax = speed;
        made->fCharaFaceChangeTimeMin = 0.5f;
        made->fCharaFaceChangeTimeMax = 0.5f;
        made->fCharaFaceBackTime = 0.25f;
        made->StartViewAnim.Connect([this] { ++entrances; });
        return made;
    }
    // A failed ASSERT leaves this helper only, and the calling test runs on.
    void load(PageMainSceneHome3DCharaView& made) {
        made.SetUIChara(home->pageController->view->Chara());
        ASSERT_TRUE(until([&made] { return made.IsCircle(); }));
    }
    // The sway is applied to the cover, not to the holder around it. Angles left of zero read as
    // values just under 360, so a turn of -10 comes back as 350.
    static float yaw(const PageMainSceneHome3DCharaView& made, int slot) {
        return made.transListCharaCover[static_cast<std::size_t>(slot)]->LocalEulerAngles().y;
    }
    static int faceId(const PageMainSceneHome3DCharaView& made, int slot) {
        return made.Model(slot)->GetMaterials()[0]->GetInt("_FaceId");
    }
    // The product is cut to a whole number of frames: 0.1 s makes 6 steps and 0.5 s makes 30.
    static void seconds(float time) { Engine::Loop::StepFrames(static_cast<int>(time * 60.0f), 1.0f / 60.0f); }

    std::vector<std::unique_ptr<Brevant::App::ClientData::Member>> members;
    SceneHomeController* home = nullptr;
    // Counts the StartViewAnim signals of views made by view(); those of Home's own view are not
    // connected to it.
    int entrances = 0;
};

TEST_F(PageMainSceneHome3DCharaViewTest, AFailedSlotStaysEmptyWhileTheOthersLoadSwayAndChangeFaces) {
    sprawl->missingNames = {"sprawl3d20001202"};
    auto* made = view(10.0f, 1.0f);
    load(*made);
    EXPECT_EQ(made->Model(1), nullptr);
    EXPECT_FALSE(made->transListCharaCover[1]->GetSceneObject()->ActiveSelf()) << "its cover never shows";
    EXPECT_EQ(entrances, 1) << "two of three are the holders less one: the page's entrance starts";
    for (int slot : {0, 2}) {
        ASSERT_NE(made->Model(slot), nullptr) << slot;
        EXPECT_TRUE(made->transListCharaCover[static_cast<std::size_t>(slot)]->GetSceneObject()->ActiveSelf());
    }
    made->iCharaFaceChangeRange1 = 100;  // every draw is Face1
    // After these 6 frames the sway has moved the covers off zero, while the first face change,
    // due at 0.5 s, is still ahead.
    seconds(0.1f);
    EXPECT_NE(yaw(*made, 0), 0.0f);
    EXPECT_NE(yaw(*made, 2), 0.0f);
    // About 0.6 s have now passed, so the change due at 0.5 s has come and the return due at 0.75
    // s has not. The 0.3 s stepped further down lead to 0.9 s, past the return.
    seconds(0.5f);
    EXPECT_EQ(made->Face(0), Face::Face1);
    EXPECT_EQ(made->Face(2), Face::Face1);
    // Slot 1 failed, so slot 2 holds the second model that came; an index counted over loaded
    // models instead of slots would go wrong here.
    EXPECT_EQ(faceId(*made, 2), 1) << "the face reaches the slot's own model";
    EXPECT_EQ(made->Model(0)->GetMaterials()[1]->GetInt("_FaceId"), 0) << "a body material keeps its own";
    seconds(0.3f);
    EXPECT_EQ(made->Face(2), Face::Normal) << "back after fCharaFaceBackTime";
}

// The page's entrance starts with each model from the last but one on, and once at the end of the loads
// when fewer came: a team without models still enters the page.
TEST_F(PageMainSceneHome3DCharaViewTest, TheEntranceStartsFromTheLastButOneModelAndOnceWhenFewerCame) {
    // With three holders the signal is due from the second model on: three models give it at the
    // second and the third, two models give it once. With one model or none that point is not
    // reached, and the end of the loads gives the single signal instead.
    const struct {
        std::vector<std::string> missing;
        int entrances;
    } cases[] = {{{}, 2},
                 {{"sprawl3d20001203"}, 1},
                 {{"sprawl3d20001201", "sprawl3d20001203"}, 1},
                 {{"sprawl3d20001201", "sprawl3d20001202", "sprawl3d20001203"}, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.missing.size());
        sprawl->missingNames = c.missing;
        // The counter belongs to the fixture and would otherwise carry over from the case before.
        entrances = 0;
        auto* made = view();
        made->SetUIChara(home->pageController->view->Chara());
        ASSERT_TRUE(until([made] { return made->IsCircle(); }));
        EXPECT_EQ(entrances, c.entrances);
        // The view is destroyed and a frame run before the next case builds its own over the same
        // page.
        Engine::Destroy(made->GetSceneObject());
        Engine::Loop::Step(1.0f / 60.0f);
    }
}

// Home has no camera: a pedestal shows with its model, on the page's canvas, sorted just under the model.
TEST_F(PageMainSceneHome3DCharaViewTest, EachPedestalShowsWithItsModelOnThePageJustUnderIt) {
    sprawl->missingNames = {"sprawl3d20001202"};
    auto* made = view();
    load(*made);
    for (int slot = 0; slot < 3; ++slot) {
        SCOPED_TRACE(slot);
        Engine::Renderer* stage = made->renderCharaStage[static_cast<std::size_t>(slot)].Get();
        ASSERT_NE(stage, nullptr);
        if (slot == 1) {
            EXPECT_FALSE(stage->GetSceneObject()->ActiveSelf()) << "an empty slot has no pedestal";
            // Slot 1 has no model, so the comparisons below, which go through Model(slot), must
            // not be reached for it.
            continue;
        }
        EXPECT_TRUE(stage->GetSceneObject()->ActiveSelf());
        // No camera is passed, since the page is drawn as an overlay without one.
        EXPECT_TRUE(stage->DrawsFor(nullptr)) << "drawn in the page's overlay";
        ASSERT_FALSE(stage->GetMaterials().empty());
        EXPECT_NE(stage->GetMaterials()[0]->MainTexture(), nullptr) << "the costume's stage texture";
        EXPECT_EQ(stage->SortingLayerName(), made->Model(slot)->SortingLayerName());
        // One less than the model's order within the same sorting layer, which puts the pedestal
        // directly behind the feet of its own model.
        EXPECT_EQ(stage->SortingOrder(), made->Model(slot)->SortingOrder() - 1);
    }
}

// Home's own page waits for its team: its entrance runs once the models have come.
TEST_F(PageMainSceneHome3DCharaViewTest, HomesPageEntersOnItsTeamsSignal) {
    auto& page = *home->pageController->view;
    ASSERT_TRUE(until([this] { return home->pageController->view3DChara->IsCircle(); }));
    for (auto& bar : page.sliderMemberScore) {
        bar->SetValue(0.0f);
    }
    // 300 frames are five seconds. The page has to report no slider animation after them, so the
    // one seen after the Emit can only have been started by the signal.
    Engine::Loop::StepFrames(300, 1.0f / 60.0f);
    EXPECT_FALSE(page.IsViewAnimSlider());
    home->pageController->view3DChara->StartViewAnim.Emit();
    EXPECT_TRUE(page.IsViewAnimSlider());
}

TEST_F(PageMainSceneHome3DCharaViewTest, TheYawOfEachCoverStaysWithinTheSwayThroughZero) {
    // Several speeds are tried because a faster swing takes larger steps and could overshoot the
    // end of its range.
    for (const float speed : {1.0f, 3.0f, 7.0f}) {
        SCOPED_TRACE(speed);
        auto* made = view(10.0f, speed);
        load(*made);
        bool reachedLeft = false;
        bool reachedRight = false;
        for (int frame = 0; frame < 200; ++frame) {
            Engine::Loop::Step(1.0f / 60.0f);
            for (int slot = 0; slot < 3; ++slot) {
                const float y = yaw(*made, slot);
                // With a maximum of 10 the allowed yaws are 0 to 10 and 350 to 360, the second
                // band being the negative side; the extra 0.001 allows for float rounding. A value
                // such as 180 would mean that the wrap through zero went wrong.
                ASSERT_TRUE(y <= 10.001f || y >= 349.999f) << "frame " << frame << " slot " << slot << ": " << y;
                // The tolerance of 0.01 asks for the end itself, not a turn somewhere short of it.
                // The two flags are shared by the slots, so it is enough that one of them gets
                // there.
                reachedLeft = reachedLeft || std::fabs(y - 10.0f) < 0.01f;
                reachedRight = reachedRight || std::fabs(y - 350.0f) < 0.01f;
                // The holder is checked as well, to see that it gets no tilt about x or z.
                const auto holder = made->transListChara[static_cast<std::size_t>(slot)]->LocalEulerAngles();
                EXPECT_EQ(holder.x, 0.0f);
                EXPECT_EQ(holder.z, 0.0f);
            }
        }
        EXPECT_TRUE(reachedLeft && reachedRight) << "it swings to both ends and back";
        Engine::Destroy(made->GetSceneObject());
        Engine::Loop::Step(1.0f / 60.0f);
    }
}

TEST_F(PageMainSceneHome3DCharaViewTest, TheFaceBandsEndWhereTheirRangesSayAndTheThirdGivesFace3) {
    auto* made = view();
    made->iCharaFaceChangeRange1 = 40;
    made->iCharaFaceChangeRange2 = 30;
    // The first band includes its end and the second does not: with 40 and 30, draws up to 40 give
    // Face1, 41 to 69 give Face2, and 70, the sum of both ranges, already gives Face3. No models
    // are loaded, as FaceForDraw needs just the ranges.
    const std::vector<std::pair<int, Face>> cases{
        {0, Face::Face1}, {40, Face::Face1}, {41, Face::Face2}, {69, Face::Face2}, {70, Face::Face3}, {100, Face::Face3}};
    for (const auto& [r, face] : cases) {
        EXPECT_EQ(made->FaceForDraw(r), face) << r;
    }
}

TEST_F(PageMainSceneHome3DCharaViewTest, ASeededViewDrawsTheSameFacesWhateverElseDrawsFromTheSharedSource) {
    // Runs one seeded view for 240 frames, four seconds, and returns the face of each slot at each
    // frame. With drawElsewhere the shared random source is advanced once a frame, which would
    // shift the faces if the view drew from it.
    const auto facesOf = [this](bool drawElsewhere) {
        auto* made = view();
        // By the band rule, 33 and 33 make draws up to 33 Face1, 34 to 65 Face2 and 66 upwards
        // Face3.
        made->iCharaFaceChangeRange1 = 33;
        made->iCharaFaceChangeRange2 = 33;
        made->fCharaFaceChangeTimeMin = 0.2f;
        made->fCharaFaceChangeTimeMax = 0.6f;
        // Seeded before the load, so that the first change times are drawn from the seed too.
        made->SeedFaceDraws(7);
        load(*made);
        std::vector<Face> seen;
        for (int frame = 0; frame < 240; ++frame) {
            if (drawElsewhere) {
                Engine::Random::Int(0, 100);
            }
            Engine::Loop::Step(1.0f / 60.0f);
            // A held Face2 would end the draws: taps restart them.
            for (int slot = 0; slot < 3; ++slot) {
                // Recorded before the tap below, because the tap replaces Face2 at once and the
                // face would be missing from the list.
                seen.push_back(made->Face(slot));
                if (made->Face(slot) == Face::Face2) {
                    made->OnClickChara(slot);
                }
            }
        }
        Engine::Destroy(made->GetSceneObject());
        Engine::Loop::Step(1.0f / 60.0f);
        return seen;
    };
    const std::vector<Face> quiet = facesOf(false);
    EXPECT_EQ(facesOf(true), quiet);
    // Guards against an empty success: two runs in which no face ever changed would be equal as
    // well.
    for (Face face : {Face::Face1, Face::Face2, Face::Face3}) {
        EXPECT_NE(std::find(quiet.begin(), quiet.end(), face), quiet.end()) << static_cast<int>(face);
    }
}

TEST_F(PageMainSceneHome3DCharaViewTest, AfterFace2AModelKeepsItsFaceUntilTappedAndATapRestartsTheChanges) {
    auto* made = view();
    // -1 keeps even a draw of 0 out of the Face1 band, and the sum of 199 lies above the draws, so
    // none reaches Face3.
    made->iCharaFaceChangeRange1 = -1;
    made->iCharaFaceChangeRange2 = 200;  // every draw is Face2
    load(*made);
    seconds(3.0f);
    for (int slot = 0; slot < 3; ++slot) {
        EXPECT_EQ(made->Face(slot), Face::Face2) << slot;
        EXPECT_EQ(faceId(*made, slot), 2);
        // -1 stands for no change being due, which is why the model would keep Face2 without a
        // tap.
        EXPECT_EQ(made->NextFaceChangeAt(slot), -1.0f);
    }
    // Set before the tap, since the tap draws the next change time; with both ends at 0.8 the
    // result is exact.
    made->fCharaFaceChangeTimeMin = 0.8f;
    made->fCharaFaceChangeTimeMax = 0.8f;
    made->OnClickChara(1);
    EXPECT_EQ(faceId(*made, 1), 3) << "a tap surprises";
    EXPECT_FLOAT_EQ(made->NextFaceChangeAt(1), 0.8f) << "and restarts the changes";
    seconds(0.55f);
    EXPECT_EQ(made->Face(1), Face::Normal) << "back 0.5 s after the tap";
    EXPECT_EQ(faceId(*made, 1), 0);
    // 0.55 s and 0.35 s make 0.9 s since the tap, so the change due at 0.8 s has come, and with
    // these ranges it is Face2 again.
    seconds(0.35f);
    EXPECT_EQ(made->Face(1), Face::Face2) << "the restarted change came";
    EXPECT_EQ(made->Face(0), Face::Face2) << "untapped models keep theirs";
}

TEST_F(PageMainSceneHome3DCharaViewTest, HomesOwnTeamTakesATapOnAModelAndAHoldOpensItsMember) {
    auto* team = home->pageController->view3DChara.Get();
    ASSERT_NE(team, nullptr);
    ASSERT_TRUE(until([team] { return team->IsCircle(); }));
    for (int slot = 0; slot < 3; ++slot) {
        ASSERT_NE(team->Model(slot), nullptr) << "the team's " << slot << " stands";
    }
    // This test builds no view of its own, so the touch areas found by name are those of Home's
    // team. A short press gives the surprised face to that slot alone and opens no panel.
    press(Engine::SceneObject::Find("CharaTouch2"));
    EXPECT_EQ(team->Face(2), Face::Face3) << "a tap on support 2";
    EXPECT_EQ(team->Face(0), Face::Normal);
    EXPECT_EQ(UIMemberInfomationController::Current(), nullptr);
    // The second argument is how long the press is held, in seconds; 1.2 is long enough to count
    // as a hold.
    press(Engine::SceneObject::Find("CharaTouch0"), 1.2f);
    ASSERT_TRUE(until([] { return UIMemberInfomationController::Current() != nullptr; }));
    EXPECT_EQ(UIMemberInfomationController::Current()->Shown().get(), members[0].get()) << "the leader's panel";
}

// The canvas order the object draws in.
int drawOrder(const Engine::SceneObject& object) {
    const auto* canvas = object.GetComponentInParent<Engine::Canvas>();
    return canvas ? canvas->SortingCanvas()->SortingOrder() : -1;
}

TEST_F(PageMainSceneHome3DCharaViewTest, ThePanelAHoldOpensCoversHomeUnderItsPopupsAndTakesTheTapsOnIt) {
    auto* team = home->pageController->view3DChara.Get();
    ASSERT_TRUE(until([team] { return team->IsCircle(); }));
    press(Engine::SceneObject::Find("CharaTouch0"), 1.2f);
    ASSERT_TRUE(until([] { return UIMemberInfomationController::Current() != nullptr; }));
    UIMemberInfomationController* panel = UIMemberInfomationController::Current();
    // A few frames for the new panel to be laid out before its corners are read.
    Engine::Loop::StepFrames(5, 1.0f / 60.0f);

    const Engine::SceneObject* page = Brevant::Core::Manager::ScreenTransitionManager::GetSelectPage();
    ASSERT_NE(page, nullptr);
    const auto pageCorners = page->GetTransform()->GetLayoutRect()->WorldCorners();
    const auto panelCorners = panel->GetTransform()->GetLayoutRect()->WorldCorners();
    // Corner by corner the panel has to match the page within one unit, so that no strip of Home
    // stays uncovered at an edge.
    for (std::size_t i = 0; i < pageCorners.size(); ++i) {
        EXPECT_NEAR(panelCorners[i].x, pageCorners[i].x, 1.0f) << "corner " << i << " of Home's page";
        EXPECT_NEAR(panelCorners[i].y, pageCorners[i].y, 1.0f) << "corner " << i << " of Home's page";
    }
    const int homeOrder = drawOrder(*home->pageController->view->GetSceneObject());
    EXPECT_EQ(drawOrder(*panel->GetSceneObject()), UIMemberInfomationController::Priority);
    EXPECT_GT(drawOrder(*panel->GetSceneObject()), homeOrder) << "in front of Home";
    const auto popups = Brevant::UI::UIPopupController::Instance();
    ASSERT_TRUE(popups);
    // Together with the check above this fixes the order Home, panel, popups; a popup opened from
    // the panel would otherwise appear behind it.
    EXPECT_LT(drawOrder(*panel->GetSceneObject()), drawOrder(*popups->GetSceneObject())) << "under its popups";

    ASSERT_TRUE(panel->view->nodeNormal && panel->view->nodeNormal->ActiveSelf()) << "the level-up is offered";
    // Presses the button's object instead of calling its handler, so the tap has to find its way
    // through whatever lies at that point, Home's touch areas included.
    press(panel->view->nodeNormal->GetTransform()->Find("Button")->GetSceneObject());
    EXPECT_TRUE(until([] {
        return Engine::SceneObject::FindComponentOfType<Brevant::Scenes::Cards::UIPopupMemberLvUpController>() != nullptr;
    })) << "the panel's level-up button takes the tap, not Home under it";
}

TEST_F(PageMainSceneHome3DCharaViewTest, ClosingTheMemberPanelAsksForTheDailyMissionsOnlyAfterALevelUp) {
    using namespace Brevant::Data::TypeMap::MasterData;
    using Brevant::Localizer::LocalizeUtil;
    DailyMissionMst strengthen;
    strengthen.dailyMissionMstId = 31;
    // Put together from the localized words, so that the mission's text agrees with what
    // LocalizeUtil returns.
    strengthen.content = LocalizeUtil::GetString("Tumbleon") + "を" + LocalizeUtil::GetString("Strengthening") + "しよう";
    strengthen.startTime = longAgo;
    strengthen.endTime = farAhead;
    std::vector<DailyMissionMst> rows{strengthen};
    Brevant::Core::Manager::LocalDBManager::LocalInsertData(
        rows, Brevant::Core::Manager::LocalDBManager::InsertType::OrReplace, nullptr);
    auto& table = Brevant::Core::Manager::MasterDBManager::Instance().Get<DailyMissionMstTable>();
    // The inserted row is not taken as readable at once: the table is expanded and the test waits
    // until row 31 can be fetched, since the scripted answer below refers to it by that id.
    table.Expand(nullptr);
    ASSERT_TRUE(until([&table] { return table.GetSingleData(31) != nullptr; }));
    const std::string listPath = "/api/daily_mission/get_user_daily_mission_data_list";
    // The answer lists one mission, enabled and with its reward not yet received, which is what
    // turns the attention mark on.
    script(listPath, {{"payload",
                       {{"getUserDailyMissionDataList",
                         Json::array({{{"userDailyMissionDataId", 5}, {"dailyMissionMstId", 31}, {"isEnabled", 1},
                                       {"receivedFlag", 0}}})}}}});
    auto* made = view();
    load(*made);
    // Calls the hold handler directly, without a press. ASSERT cannot be used in a function that
    // returns a value, so a panel that never opens comes back as null and the callers check for
    // it.
    const auto openPanel = [&made](int slot) {
        made->OnLongClickChara(slot);
        UIMemberInfomationController* panel = nullptr;
        EXPECT_TRUE(until([&panel] { return (panel = UIMemberInfomationController::Current()) != nullptr; }));
        return panel;
    };
    const auto countOf = [](const std::vector<std::string>& paths, const std::string& path) {
        return std::count(paths.begin(), paths.end(), path);
    };

    UIMemberInfomationController* panel = openPanel(1);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->Shown().get(), members[1].get()) << "support 1's member";
    EXPECT_FALSE(home->IsEnableBackToTitle()) << "no back key under the panel";
    // The difference is compared, not the total, as the visit to Home may already have sent this
    // request.
    const auto before = countOf(sentPaths(), listPath);
    panel->OnClickClose();
    // Half a second in which a request could still go out, so that an unchanged count means
    // something.
    Engine::Loop::StepFrames(30, 1.0f / 60.0f);
    EXPECT_EQ(countOf(sentPaths(), listPath), before) << "no level-up, no request";
    EXPECT_TRUE(home->IsEnableBackToTitle());
    EXPECT_EQ(UIMemberInfomationController::Current(), nullptr);
    EXPECT_FALSE(home->pageController->view->UI().IsDailyMissionAttention);

    panel = openPanel(2);
    ASSERT_NE(panel, nullptr);
    // Set by hand in place of a real level-up; closing the panel reads the flag to decide whether
    // to ask for the missions.
    panel->IsLvUp = true;
    panel->OnClickClose();
    ASSERT_TRUE(until([this] { return home->pageController->view->UI().IsDailyMissionAttention; }));
    // Exactly one request more than before both panels, so the first close did not send one late
    // either.
    EXPECT_EQ(countOf(sentPaths(), listPath), before + 1);
    EXPECT_TRUE(made->IsCircle() || until([made] { return made->IsCircle(); })) << "the team is shown again";
}

TEST_F(PageMainSceneHome3DCharaViewTest, AFailedDailyMissionListAfterALevelUpLeavesTheAttentionMarkAsItWas) {
    const std::string listPath = "/api/daily_mission/get_user_daily_mission_data_list";
    // The script is set after Home has been visited and before the panel closes, so the failure
    // meets the request sent on closing.
    script(listPath, {{"http_status", 500}});
    auto* made = view();
    load(*made);
    made->OnLongClickChara(0);
    UIMemberInfomationController* panel = nullptr;
    ASSERT_TRUE(until([&panel] { return (panel = UIMemberInfomationController::Current()) != nullptr; }));
    panel->IsLvUp = true;
    panel->OnClickClose();
    // Waits for the request itself first: the mark is off before the answer comes, so an earlier
    // check would pass without having tested the failure. The 30 frames after it leave time for
    // the answer to be handled.
    ASSERT_TRUE(until([this, &listPath] {
        const auto paths = sentPaths();
        return std::find(paths.begin(), paths.end(), listPath) != paths.end();
    }));
    Engine::Loop::StepFrames(30, 1.0f / 60.0f);
    EXPECT_FALSE(home->pageController->view->UI().IsDailyMissionAttention);
    // The back key has to return after a failed request too, or the user would be left on Home
    // without it.
    EXPECT_TRUE(home->IsEnableBackToTitle());
}

}  // namespace HomeTests
}  // namespace
