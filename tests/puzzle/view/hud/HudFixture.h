/*
 * Wires a heads-up display by hand, so that tests can drive it through the presentation seam and
 * read the results from plain fields. Setting up puts a leader into the global team, binds the
 * stage's links to the fixture, builds the parts and makes the seam last, on the finished view.
 * Calls then run from the seam through the view to the parts, while frames are stepped by hand.
 * Sounds and picture requests land in lists of the fixture. Tearing down unhooks the global state
 * again, since it points into the fixture.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "../ViewFixture.h"
#include "engine/animation/AnimationGraph.h"
#include "engine/animation/StateAnimator.h"
#include "engine/loop/Loop.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/ImageWidget.h"
#include "engine/ui/TextWidget.h"
#include "engine/widgets/SliderWidget.h"
#include "player/DataManager.h"
#include "player/Member.h"
#include "player/MemberWraper.h"
#include "player/teams/Unit.h"
#include "player/teams/Units.h"
#include "puzzle/stage/StageServices.h"
#include "puzzle/view/ScenePuzzlePresentation.h"
#include "puzzle/view/hud/UICoin.h"
#include "puzzle/view/hud/UIColorAnimator.h"
#include "puzzle/view/hud/UICombo.h"
#include "puzzle/view/hud/UICountdownTimer.h"
#include "puzzle/view/hud/UIFever.h"
#include "puzzle/view/hud/UIFeverAddTime.h"
#include "puzzle/view/hud/UIFeverScoreCount.h"
#include "puzzle/view/hud/UIMission.h"
#include "puzzle/view/hud/UIMissionMacaronBonus.h"
#include "puzzle/view/hud/UIScore.h"
#include "puzzle/view/hud/UISkillMeter.h"
#include "puzzle/view/hud/UITimeGauge.h"
#include "services/team/ServerMemberData.h"

namespace HudTests {

using namespace Brevant::Scenes::Puzzle;
using Cue = Brevant::Define::SoundDefine::VoiceCuePreset;

// A picture of its own, told apart by its size.
inline std::shared_ptr<Engine::Sprite> Picture(float size) {
    // There is no texture behind it, so it serves comparisons and not drawing. SizeOf reads the
    // width back: Picture(30.0f) gives 30.
    return std::make_shared<Engine::Sprite>(nullptr, Engine::Rect{0, 0, size, size});
}

// What a play writes into the counters a few seconds before its end: 3.2 s of 60 left, a combo of 42,
// 120 coins and a score of 123,456 on its way.
inline void WriteCountersNearTheEnd(ScenePuzzlePresentation& seam) {
    // The timer takes a share of the full time and not seconds, so 3.2 s of 60 goes in as 3.2 /
    // 60.
    seam.SetTimerValue(3.2f / 60.0f, 60.0f);
    seam.UpdateComboCount(42);
    seam.UpdateCoins(120);
    ScenePuzzleView::ScoreParam param;
    param.score = 123'456;
    param.delCount = 3;
    // The score display counts up to its target over several frames, so a test has to step the
    // loop before the number is reached.
    seam.CreateScoreDirection(param);
}

// The puzzle view with a heads-up display whose every meter, counter and panel is wired as the scene
// wires them, each on an object of its own, and a leader of the given level in the player's team. The
// stage reaches it through the presentation seam.
class HudFixture : public ::ViewTests::ViewFixture {
protected:
    // The base comes first because the parts and the seam are built on its view. The links are
    // bound before the parts exist, so whatever a part asks of the stage is answered from the
    // start.
    void SetUp() override {
        ::ViewTests::ViewFixture::SetUp();
        SetLeaderLevel(20);
        Brevant::Scenes::Puzzle::StageServices::Links links;
        // Both links capture the fixture itself, which is why TearDown has to bind empty ones
        // before the fixture goes.
        links.playPreset = [this](Brevant::Define::SoundDefine::MainPuzzle preset) {
            sounds.push_back(preset);
        };
        // Read at each call and not copied, so a test can flip the field halfway through and the
        // next update sees it.
        links.isTutorialEnd = [this] { return tutorialEnd; };
        StageServices::Bind(links);
        buildHud();
        seam = std::make_unique<ScenePuzzlePresentation>(view, nullptr);
    }
    // Undoes SetUp from the end backwards: the seam goes while its view still stands, then the
    // links that capture the fixture, then the team that points at its leader. The base is torn
    // down last.
    void TearDown() override {
        seam.reset();
        StageServices::Bind({});
        // The data manager outlives the test and its team holds plain pointers to the leader, so
        // the team is emptied before the leader is destroyed with the fixture.
        Brevant::Core::Manager::DataManager::Instance().Units = Brevant::App::ClientData::Units();
        ::ViewTests::ViewFixture::TearDown();
    }

    // The player's team, led by member 101 of that level.
    void SetLeaderLevel(int32_t level) {
        // Can be called again within a test for another level: the fixture then owns the new
        // leader, and the last line renews the team's pointers to match.
        Brevant::Data::TypeMap::Member::ServerMemberData record;
        record.memberId = 101;
        record.memberLevel = level;
        leader = std::make_unique<Brevant::App::ClientData::Member>(
            std::make_shared<Brevant::App::ClientData::MemberWraper::User>(record));
        Brevant::App::ClientData::Unit team;
        // The same member fills all three places, so whichever place is read gives member 101 at
        // the level asked for.
        team.Members = {leader.get(), leader.get(), leader.get()};
        Brevant::Core::Manager::DataManager::Instance().Units = Brevant::App::ClientData::Units(team);
    }

    // Makes a new scene object holding one component of the wanted type and returns that
    // component. Without a parent the object stands at the root. The scene object keeps the
    // component, so the plain pointer returned is not to be deleted.
    template <class T>
    T* Part(const char* name, Engine::SceneObject* parent = nullptr) {
        return Engine::SceneObject::Create(name, parent ? parent->GetTransform() : nullptr)
            ->AddComponent<T>();
    }

    // Gives the object an animator that knows just the named parameters and has the single state
    // Idle. No state can end by itself here, so tests read the parameters the display writes and
    // report the end of a move by hand.
    static Engine::StateAnimator* Animator(Engine::SceneObject* on,
                                           std::vector<Engine::AnimatorParameter> parameters) {
        auto* animator = on->AddComponent<Engine::StateAnimator>();
        animator->SetGraph(std::make_shared<const Engine::AnimationGraph>(
            std::move(parameters),
            std::vector<Engine::AnimatorLayer>{{"Base Layer", 1.0f, "", {{"Idle"}}, {}}}));
        return animator;
    }

    // Each block makes a part, hangs its widgets below it and hands it to the main UI. The parts
    // reach their widgets through these fields alone, so a new field that a part reads has to be
    // filled here too.
    void buildHud() {
        using Kind = Engine::AnimatorParameterKind;
        score = Part<UIScore>("Score");
        score->_scoreText = Part<Engine::TextWidget>("ScoreText", score->GetSceneObject());
        score->imageScoreBg = Part<Engine::ImageWidget>("ScoreBg", score->GetSceneObject());
        // One background for each of the six levels, 10 to 15 wide, so the width tells which level
        // is shown: 12 means index 2.
        for (int32_t level = 0; level < 6; ++level) {
            score->spriteBg.push_back(Picture(10.0f + static_cast<float>(level)));
        }
        score->puzzleView = view;
        score->SetPuzzleParam(::ViewTests::SixLevels());
        main->_uiScore = score;

        combo = Part<UICombo>("Combo");
        combo->_comboText = Part<Engine::TextWidget>("ComboText", combo->GetSceneObject());
        combo->_comboLabel = Part<Engine::ImageWidget>("ComboLabel", combo->GetSceneObject());
        combo->puzzleView = view;
        main->_uiCombo = combo;

        coin = Part<UICoin>("Coin");
        coin->_coinText = Part<Engine::TextWidget>("CoinText", coin->GetSceneObject());
        coin->puzzleView = view;
        main->_uiCoin = coin;

        fever = Part<UIFever>("Fever");
        auto* meter = Part<Engine::SliderWidget>("FeverMeter", fever->GetSceneObject());
        // The animator sits on the slider's own object and not on the fever part, and the fixture
        // keeps it so tests can read the flag.
        feverMeter = Animator(meter->GetSceneObject(), {{"fever", Kind::Bool}});
        fever->_feverMeater = meter;
        fever->feverImage = Part<Engine::ImageWidget>("FeverImage", fever->GetSceneObject());
        feverCount = Part<UIFeverScoreCount>("FeverScore", fever->GetSceneObject());
        feverCount->_feverScoreText =
            Part<Engine::TextWidget>("FeverScoreText", feverCount->GetSceneObject());
        // Parameter names must match those the display writes. The tests read the colour and the
        // stage of the move back from here.
        feverCountAnim =
            Animator(feverCount->GetSceneObject(), {{"fevercolor", Kind::Int}, {"fevermove", Kind::Int}});
        feverCount->_anim = feverCountAnim;
        fever->_feverScoreCount = feverCount;
        addTime = Part<UIFeverAddTime>("FeverAddTime", fever->GetSceneObject());
        addTime->_timeValueText = Part<Engine::TextWidget>("FeverAddTimeText", addTime->GetSceneObject());
        addTime->_anim = Animator(addTime->GetSceneObject(), {{"FeverAddTimeOn", Kind::Bool}});
        fever->_feverAddTime = addTime;
        feverGauge = Part<UIColorAnimator>("FeverGauge", fever->GetSceneObject());
        feverGauge->targetImage = Part<Engine::ImageWidget>("FeverGaugeImage", feverGauge->GetSceneObject());
        fever->feverGauge = feverGauge;
        main->_uiFever = fever;

        // Goes through the addresses of both fields, so the normal and the special meter are built
        // alike. The first sprite, 30 wide, is the one shown when the skill is ready, and the
        // second, 31 wide, the one before that.
        for (UISkillMeter** made : {&skillMeter, &specialMeter}) {
            *made = Part<UISkillMeter>("SkillMeter");
            (*made)->skillMeater = Part<Engine::SliderWidget>("Slider", (*made)->GetSceneObject());
            (*made)->skillBtnImage = Part<Engine::ImageWidget>("Button", (*made)->GetSceneObject());
            (*made)->skillCharImage = Part<Engine::ImageWidget>("Leader", (*made)->GetSceneObject());
            (*made)->replaceSprites = {Picture(30.0f), Picture(31.0f)};
            (*made)->skillBtnAnim = Animator((*made)->GetSceneObject(), {{"skill_max", Kind::Int}});
        }
        main->_uiSkillMeter = skillMeter;
        main->uiSpecialSkillMater = specialMeter;

        timeGauge = Part<UITimeGauge>("TimeGauge");
        timeGauge->_timerText = Part<Engine::TextWidget>("TimeText", timeGauge->GetSceneObject());
        timeGauge->_timeSlider = Part<Engine::SliderWidget>("TimeSlider", timeGauge->GetSceneObject());
        main->_uiTimeGauge = timeGauge;

        countdown = Part<UICountdownTimer>("Countdown");
        countdown->_countText = Part<Engine::TextWidget>("CountText", countdown->GetSceneObject());
        countdownAnim = Animator(countdown->GetSceneObject(), {{"FeverCount", Kind::Int}});
        countdown->_countDownAnim = countdownAnim;
        main->_timeUpCount = countdown;

        mission = Part<UIMission>("Mission");
        mission->_missionTitleText = Part<Engine::TextWidget>("Title", mission->GetSceneObject());
        mission->_missionProgressText = Part<Engine::TextWidget>("Progress", mission->GetSceneObject());
        missionAnim = Animator(mission->GetSceneObject(), {{"mission", Kind::Int}});
        mission->_missionStateAnim = missionAnim;
        // The number of slots comes from the part itself. They start hidden, so an active one has
        // been switched on by the mission display.
        for (size_t slot = 0; slot < mission->targetImages.size(); ++slot) {
            auto* image = Part<Engine::ImageWidget>("Target", mission->GetSceneObject());
            image->GetSceneObject()->SetActive(false);
            mission->targetImages[slot] = image;
        }
        // Widths from 40 up name the kind of bomb: 41 is the picture at index 1.
        for (size_t kind = 0; kind < mission->bombImages.size(); ++kind) {
            mission->bombImages[kind] = Picture(40.0f + static_cast<float>(kind));
        }
        mission->SetPuzzleParam(::ViewTests::SixLevels());
        mission->objTowerGuage =
            Engine::SceneObject::Create("Tower", mission->GetSceneObject()->GetTransform());
        mission->objTowerGuage->SetActive(false);
        mission->sliderMain = Part<Engine::SliderWidget>("Gauge", mission->GetSceneObject());
        mission->sliderBarImage = Part<Engine::ImageWidget>("Bar", mission->GetSceneObject());
        mission->sliderFillSprites = {Picture(50.0f), Picture(51.0f), Picture(52.0f)};
        for (int32_t step = 0; step < 3; ++step) {
            // The step sliders and their icons hang below the tower object, so they are shown and
            // hidden together with it.
            mission->sliderStep.push_back(Part<Engine::SliderWidget>("Step", mission->objTowerGuage.Get()));
            mission->imageStepIcon.push_back(
                Part<Engine::ImageWidget>("StepIcon", mission->objTowerGuage.Get()));
        }
        mission->textMissionProgressTower =
            Part<Engine::TextWidget>("TowerProgress", mission->objTowerGuage.Get());
        // Answers before it returns, so no frame is needed for a picture to arrive. The picture is
        // as wide as the id asked for: member 101 gives a width of 101.
        mission->loadFacePicture = [this](int32_t id, HudPictures::Callback onLoad) {
            faceRequests.push_back(id);
            onLoad(Picture(static_cast<float>(id)));
        };
        mission->loadEventPicture = [this](int32_t id, HudPictures::Callback onLoad) {
            eventRequests.push_back(id);
            onLoad(Picture(static_cast<float>(id)));
        };
        main->_uiMission = mission;
        // Shares the mission's loader, which must be set by now. Faces asked for by the main UI
        // therefore land in the same list of requests.
        main->loadFacePicture = mission->loadFacePicture;

        macaronBonus = Part<UIMissionMacaronBonus>("MacaronBonus");
        macaronBonus->sliderGuage = Part<Engine::SliderWidget>("Gauge", macaronBonus->GetSceneObject());
        macaronBonus->objMax =
            Engine::SceneObject::Create("Max", macaronBonus->GetSceneObject()->GetTransform());
        macaronBonus->objMax->SetActive(false);
        main->_uiMissionMacaronBonus = macaronBonus;
    }

    // One frame of the loop.
    static void Frame() { Engine::Loop::Step(1.0f / 60.0f); }
    // Steps of one sixtieth of a second, so 30 frames are half a second whatever the speed of the
    // machine.
    static void Frames(int32_t count) {
        for (int32_t i = 0; i < count; ++i) {
            Frame();
        }
    }

    static std::string TextOf(const Engine::Ref<Engine::TextWidget>& text) { return text->Text(); }
    // A missing picture gives -1, which no Picture of a test is wide, so it cannot pass for one.
    static float SizeOf(const std::shared_ptr<Engine::Sprite>& picture) {
        return picture ? picture->PixelRect().width : -1.0f;
    }
    // Keeps the order in which the view played them and drops all but the cue, so a whole run can
    // be compared with one list.
    std::vector<Cue> Voices() const {
        std::vector<Cue> cues;
        for (const auto& played : view->Played()) {
            cues.push_back(played.cue);
        }
        return cues;
    }

    // Owns the member that the global team points at.
    std::unique_ptr<Brevant::App::ClientData::Member> leader;
    std::unique_ptr<ScenePuzzlePresentation> seam;
    // Every preset the stage asked for, in order and with repeats, so its size counts the sounds.
    std::vector<Brevant::Define::SoundDefine::MainPuzzle> sounds;
    bool tutorialEnd = true;
    // Ids in the order they were asked for. A repeated request appears twice, which lets a test
    // see needless loading.
    std::vector<int32_t> faceRequests;
    std::vector<int32_t> eventRequests;

    // Set by buildHud and null until then. They only point at parts that live on scene objects,
    // and the fixture does not delete them.
    UIScore* score = nullptr;
    UICombo* combo = nullptr;
    UICoin* coin = nullptr;
    UIFever* fever = nullptr;
    Engine::StateAnimator* feverMeter = nullptr;
    UIFeverScoreCount* feverCount = nullptr;
    Engine::StateAnimator* feverCountAnim = nullptr;
    UIFeverAddTime* addTime = nullptr;
    UIColorAnimator* feverGauge = nullptr;
    UISkillMeter* skillMeter = nullptr;
    UISkillMeter* specialMeter = nullptr;
    UITimeGauge* timeGauge = nullptr;
    UICountdownTimer* countdown = nullptr;
    Engine::StateAnimator* countdownAnim = nullptr;
    UIMission* mission = nullptr;
    Engine::StateAnimator* missionAnim = nullptr;
    UIMissionMacaronBonus* macaronBonus = nullptr;
};

}  // namespace HudTests
