/*
 * Builds the puzzle's heads-up display in code: plates, gauges, texts, animators and buttons, hung
 * as one tree under a root object. Make hands the engine a callback that puts a UIGameMain on the
 * root and then runs the helper makers, which create their parts and leave them in the fields
 * UIGameMain forwards to. Updates therefore travel from UIGameMain down into the parts, while
 * presses travel back up through it, either to one of its methods or to a handler the scene has
 * set. The helpers share the name "Fill" for a gauge's bar, and some later steps look the bar up
 * by that name.
 */
#include "puzzle/view/hud/UIGameMainTemplate.h"

#include <functional>
#include <string>

#include "engine/animation/AnimationGraph.h"
#include "engine/animation/StateAnimator.h"
#include "engine/events/CanvasHitTest.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/LayoutRect.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/ImageWidget.h"
#include "engine/ui/TextWidget.h"
#include "engine/widgets/SliderWidget.h"
#include "puzzle/view/hud/HudParts.h"
#include "puzzle/view/hud/UICoin.h"
#include "puzzle/view/hud/UIColorAnimator.h"
#include "puzzle/view/hud/UICombo.h"
#include "puzzle/view/hud/UICountdownTimer.h"
#include "puzzle/view/hud/UIFever.h"
#include "puzzle/view/hud/UIFeverAddTime.h"
#include "puzzle/view/hud/UIFeverScoreCount.h"
#include "puzzle/view/hud/UIGameMain.h"
#include "puzzle/view/hud/UIMission.h"
#include "puzzle/view/hud/UIMissionMacaronBonus.h"
#include "puzzle/view/hud/UIScore.h"
#include "puzzle/view/hud/UISkillMeter.h"
#include "puzzle/view/hud/UITimeGauge.h"
#include "ui/widgets/UIButton.h"

namespace Brevant::Scenes::Puzzle {
namespace {

using Kind = Engine::AnimatorParameterKind;

// Red, green, blue and alpha, each from 0 to 1. Several of these colours serve more than one part,
// so a change spreads: kFeverFill also paints the combo label, the added-time badge and the
// macaron bonus gauge, and kMissionFill also paints the coin icon and the encore button.
constexpr Engine::Color kPanel{0.12f, 0.1f, 0.22f, 0.85f};
constexpr Engine::Color kTrack{0.25f, 0.22f, 0.35f, 1.0f};
constexpr Engine::Color kTimeFill{0.4f, 0.85f, 1.0f, 1.0f};
constexpr Engine::Color kFeverFill{1.0f, 0.45f, 0.75f, 1.0f};
constexpr Engine::Color kFeverGlow{1.0f, 0.85f, 0.3f, 0.6f};
constexpr Engine::Color kSkillFill{0.5f, 1.0f, 0.5f, 1.0f};
constexpr Engine::Color kMissionFill{1.0f, 0.75f, 0.2f, 1.0f};
constexpr Engine::Color kSlot{1.0f, 1.0f, 1.0f, 1.0f};

// A gauge over a dark track whose fill stretches from the left.
Engine::SliderWidget* hudGauge(const std::string& name, Engine::Transform* parent, Engine::Vec2 at,
                               Engine::Vec2 size, Engine::Color fill,
                               Engine::ImageWidget** fillImage = nullptr) {
    // One object is both the track picture and the slider; the coloured bar is its child.
    Engine::SceneObject* root = HudParts::Part(name, parent, at, size);
    root->AddComponent<Engine::ImageWidget>()->SetColor(kTrack);
    // makeFever and makeMission find this child by the name "Fill" and use the result without a
    // null check, so a new name must be changed there too.
    Engine::SceneObject* bar = Engine::SceneObject::Create("Fill", root->GetTransform());
    Engine::LayoutRect* barRect = Engine::LayoutRect::Ensure(bar);
    barRect->SetSizeDelta({0.0f, 0.0f});
    auto* barImage = bar->AddComponent<Engine::ImageWidget>();
    barImage->SetColor(fill);
    // Optional: a caller that has to recolour the bar asks for its picture here, others leave the
    // argument out.
    if (fillImage) {
        *fillImage = barImage;
    }
    auto* slider = root->AddComponent<Engine::SliderWidget>();
    // The gauge only displays a value, so a finger must not be able to drag it.
    slider->SetInteractable(false);
    slider->SetFillRect(barRect);
    // Starts empty on a scale of fractions: a value of 0.25 fills a quarter of the track.
    slider->SetRange(0.0f, 1.0f);
    slider->SetValue(0.0f);
    return slider;
}

void makeCounters(UIGameMain& main, Engine::Transform* top) {
    auto* score = HudParts::Part("Score", top, {0.0f, 560.0f}, {400.0f, 80.0f})->AddComponent<UIScore>();
    score->imageScoreBg = HudParts::Image("ScoreBg", score->GetTransform(), {0, 0}, {400.0f, 80.0f}, kPanel);
    // Only the picture component is switched off. The score's object stays active, so the number
    // shows without its background.
    score->imageScoreBg->SetEnabled(false);
    score->_scoreText = HudParts::Text("ScoreText", score->GetTransform(), {0, 0}, {400.0f, 80.0f}, 56);
    main._uiScore = score;

    auto* combo = HudParts::Part("Combo", top, {-250.0f, 470.0f}, {200.0f, 60.0f})->AddComponent<UICombo>();
    combo->_comboLabel =
        HudParts::Image("ComboLabel", combo->GetTransform(), {-60.0f, 0}, {70.0f, 40.0f}, kFeverFill);
    combo->_comboText = HudParts::Text("ComboText", combo->GetTransform(), {40.0f, 0}, {120.0f, 60.0f}, 40);
    main._uiCombo = combo;

    auto* coin = HudParts::Part("Coin", top, {250.0f, 470.0f}, {200.0f, 60.0f})->AddComponent<UICoin>();
    // No field keeps the icon, because nothing changes it after it is built.
    HudParts::Image("CoinIcon", coin->GetTransform(), {-70.0f, 0}, {44.0f, 44.0f}, kMissionFill);
    coin->_coinText = HudParts::Text("CoinText", coin->GetTransform(), {30.0f, 0}, {140.0f, 60.0f}, 36);
    main._uiCoin = coin;
}

// Returns the finished part instead of storing it; Make puts it into _uiFever.
UIFever* makeFever(Engine::Transform* top) {
    auto* fever = HudParts::Part("Fever", top, {-150.0f, -540.0f}, {380.0f, 60.0f})->AddComponent<UIFever>();
    Engine::SliderWidget* meter =
        hudGauge("FeverMeter", fever->GetTransform(), {0, 0}, {380.0f, 36.0f}, kFeverFill);
    // The parameter's name comes from UIFever's own constant, so the animator and the component
    // that uses it cannot drift apart in spelling. The other HUD animators follow the same
    // pattern, except the time-up light.
    HudParts::Animator(meter->GetSceneObject(), {{UIFever::FeverParameter, Kind::Bool}});
    fever->_feverMeater = meter;
    fever->feverImage = HudParts::Image("FeverImage", fever->GetTransform(), {0, 0}, {400.0f, 56.0f}, kFeverGlow);
    auto* gauge = HudParts::Part("FeverGauge", fever->GetTransform(), {0, 0}, {380.0f, 36.0f})
                      ->AddComponent<UIColorAnimator>();
    // The colour animator sits on its own object but works on the meter's bar, so the meter must
    // already exist here.
    gauge->targetImage = meter->GetSceneObject()
                             ->GetTransform()
                             ->Find("Fill")
                             ->GetSceneObject()
                             ->GetComponent<Engine::ImageWidget>();
    fever->feverGauge = gauge;

    auto* count = HudParts::Part("FeverScore", fever->GetTransform(), {0, 80.0f}, {300.0f, 56.0f})
                      ->AddComponent<UIFeverScoreCount>();
    count->_feverScoreText = HudParts::Text("FeverScoreText", count->GetTransform(), {0, 0}, {300.0f, 56.0f}, 40);
    // Colour and movement are separate whole-number parameters, so one can change without
    // disturbing the other.
    count->_anim = HudParts::Animator(count->GetSceneObject(), {{UIFeverScoreCount::ColorParameter, Kind::Int},
                                                         {UIFeverScoreCount::MoveParameter, Kind::Int}});
    fever->_feverScoreCount = count;

    auto* added = HudParts::Part("FeverAddTime", fever->GetTransform(), {230.0f, 0}, {80.0f, 50.0f})
                      ->AddComponent<UIFeverAddTime>();
    HudParts::Image("Badge", added->GetTransform(), {0, 0}, {80.0f, 50.0f}, kFeverFill);
    added->_timeValueText = HudParts::Text("FeverAddTimeText", added->GetTransform(), {0, 0}, {80.0f, 50.0f}, 32);
    added->_anim = HudParts::Animator(added->GetSceneObject(), {{UIFeverAddTime::AddTimeOnParameter, Kind::Bool}});
    fever->_feverAddTime = added;
    return fever;
}

// A press goes to the scene's handler for that button, which decides what it does.
void connectPress(UI::UIButton& button, UIGameMain& main, std::function<void()> UIGameMain::*handler) {
    // Captures which member to call, not the function stored in it. The member is read at each
    // press, so the scene may set or replace its handler after the display is built; a copy taken
    // here would miss that. While the handler is empty, or the display is gone, a press does
    // nothing.
    button.Clicked.Connect([self = Engine::Ref<UIGameMain>(&main), handler] {
        if (self && (*self).*handler) {
            ((*self).*handler)();
        }
    });
}

// The meter's face is its button: a finger on it fires the skill once the meter is full.
UISkillMeter* makeSkillMeter(const std::string& name, Engine::Transform* top, Engine::Vec2 at,
                             UI::UIButton*& button) {
    // Measured from the meter's centre, the button covers heights -35 to 75 and the gauge -65 to
    // -45, so both fit the 150 high part with a gap of 10 between them.
    auto* meter = HudParts::Part(name, top, at, {120.0f, 150.0f})->AddComponent<UISkillMeter>();
    meter->skillBtnImage = HudParts::Image("Button", meter->GetTransform(), {0, 20.0f}, {110.0f, 110.0f}, kPanel);
    // The button shares the plate's object and goes back to the caller through the reference,
    // since the caller has to store it and connect its press.
    button = meter->skillBtnImage->GetSceneObject()->AddComponent<UI::UIButton>();
    // On the button, so that a finger on the face presses it.
    meter->skillCharImage = HudParts::Image("Leader", button->GetTransform(), {0, 0}, {80.0f, 80.0f}, kSlot);
    // Hidden at first, so that no blank white square shows before a face picture is set.
    meter->skillCharImage->SetEnabled(false);
    meter->skillMeater = hudGauge("Meter", meter->GetTransform(), {0, -55.0f}, {110.0f, 20.0f}, kSkillFill);
    meter->skillBtnAnim =
        HudParts::Animator(meter->GetSceneObject(), {{UISkillMeter::SkillMaxParameter, Kind::Int}});
    return meter;
}

void makeTime(UIGameMain& main, Engine::Transform* top) {
    auto* gauge = HudParts::Part("TimeGauge", top, {0.0f, -600.0f}, {680.0f, 50.0f})->AddComponent<UITimeGauge>();
    // The bar spans -330 to 250 and the number 260 to 340, which leaves 10 between them inside the
    // 680 wide gauge.
    gauge->_timeSlider =
        hudGauge("TimeSlider", gauge->GetTransform(), {-40.0f, 0}, {580.0f, 24.0f}, kTimeFill);
    gauge->_timerText = HudParts::Text("TimeText", gauge->GetTransform(), {300.0f, 0}, {80.0f, 50.0f}, 36);
    main._uiTimeGauge = gauge;

    Engine::SceneObject* light =
        HudParts::Part("TimeUpLight", top, {0, 0}, {UIGameMainTemplate::Width, UIGameMainTemplate::Height});
    // This name is written out rather than taken from a constant, so code that sets the parameter
    // must spell it exactly the same way.
    main._TimeUpLight = HudParts::Animator(light, {{"timeuplight", Kind::Bool}});
    auto* countdown = HudParts::Part("Countdown", top, {0, 0}, {300.0f, 300.0f})->AddComponent<UICountdownTimer>();
    countdown->_countText = HudParts::Text("CountText", countdown->GetTransform(), {0, 0}, {300.0f, 300.0f}, 200);
    countdown->_countDownAnim =
        HudParts::Animator(countdown->GetSceneObject(), {{UICountdownTimer::FeverCountParameter, Kind::Int}});
    // The whole object is inactive, text included, until a countdown is wanted.
    countdown->GetSceneObject()->SetActive(false);
    main._timeUpCount = countdown;
}

void makeMission(UIGameMain& main, Engine::Transform* top) {
    Engine::SceneObject* area = HudParts::Part("Mission", top, {0.0f, 360.0f}, {680.0f, 150.0f});
    area->AddComponent<Engine::ImageWidget>()->SetColor(kPanel);
    auto* mission = area->AddComponent<UIMission>();
    Engine::Transform* panel = area->GetTransform();
    mission->_missionTitleText =
        HudParts::Text("Title", panel, {40.0f, 45.0f}, {580.0f, 40.0f}, 28, Engine::TextAlignment::MiddleLeft);
    mission->_missionProgressText =
        HudParts::Text("Progress", panel, {100.0f, 0.0f}, {460.0f, 36.0f}, 26, Engine::TextAlignment::MiddleRight);
    mission->_missionStateAnim = HudParts::Animator(area, {{UIMission::MissionParameter, Kind::Int}});
    // Fills the slots in rows of three; the array's size decides how many there are. The row comes
    // from a whole-number division made before the cast: slot 4 is column 1, row 1, so it lands at
    // x = -300 + 52 = -248 and y = 20 - 52 = -32. A step of 52 leaves 4 between the 48 wide
    // pictures.
    for (size_t slot = 0; slot < mission->targetImages.size(); ++slot) {
        Engine::ImageWidget* image = HudParts::Image(
            "Target" + std::to_string(slot), panel,
            {-300.0f + 52.0f * static_cast<float>(slot % 3), 20.0f - 52.0f * static_cast<float>(slot / 3)},
            {48.0f, 48.0f}, kSlot);
        image->GetSceneObject()->SetActive(false);
        mission->targetImages[slot] = image;
    }
    // Receives the bar's picture, not the track's, so that the mission panel can reach the
    // coloured part directly.
    Engine::ImageWidget* bar = nullptr;
    mission->sliderMain = hudGauge("Gauge", panel, {60.0f, -45.0f}, {540.0f, 22.0f}, kMissionFill, &bar);
    mission->sliderBarImage = bar;

    // Has the same centre and width as the plain gauge above, and starts inactive so that the two
    // do not show on top of each other.
    Engine::SceneObject* tower = HudParts::Part("TowerGauge", panel, {60.0f, -45.0f}, {540.0f, 40.0f});
    tower->SetActive(false);
    mission->objTowerGuage = tower;
    // The three sliders lie exactly on one another and serve as position markers: only their
    // handles are visible. Because they share one rectangle, equal values mean equal places, and a
    // value of 0.5 puts any of the handles at the middle of the gauge.
    for (int32_t step = 0; step < 3; ++step) {
        Engine::SliderWidget* marker =
            hudGauge("Step" + std::to_string(step), tower->GetTransform(), {0, 0}, {540.0f, 40.0f}, kSlot);
        // An alpha of 0 hides the track, which would otherwise cover the gauge three times over.
        marker->GetSceneObject()->GetComponent<Engine::ImageWidget>()->SetColor({0, 0, 0, 0});
        Engine::SceneObject* handle = HudParts::Part("Handle", marker->GetTransform(), {0, 0}, {28.0f, 28.0f});
        marker->SetHandleRect(Engine::LayoutRect::Ensure(handle));
        // The bar is switched off as well, or it would stretch in white from the left edge to the
        // marker.
        marker->GetSceneObject()->GetTransform()->Find("Fill")->GetSceneObject()->SetActive(false);
        // Both lists grow in the same pass, so one index names the same step in each; keep the two
        // additions together.
        mission->sliderStep.push_back(marker);
        mission->imageStepIcon.push_back(handle->AddComponent<Engine::ImageWidget>());
    }
    // A child of the tower gauge, so it appears and disappears along with it.
    mission->textMissionProgressTower = HudParts::Text("TowerProgress", tower->GetTransform(), {40.0f, 40.0f},
                                                {460.0f, 36.0f}, 26, Engine::TextAlignment::MiddleRight);
    main._uiMission = mission;

    auto* bonus =
        HudParts::Part("MacaronBonus", top, {0.0f, 250.0f}, {400.0f, 40.0f})->AddComponent<UIMissionMacaronBonus>();
    bonus->sliderGuage = hudGauge("Gauge", bonus->GetTransform(), {0, 0}, {360.0f, 24.0f}, kFeverFill);
    bonus->objMax =
        HudParts::Image("Max", bonus->GetTransform(), {200.0f, 0}, {40.0f, 40.0f}, kMissionFill)->GetSceneObject();
    // Switched off separately from its parent: when the bonus gauge is shown, this mark stays
    // hidden until it is turned on itself.
    bonus->objMax->SetActive(false);
    bonus->GetSceneObject()->SetActive(false);
    main._uiMissionMacaronBonus = bonus;
}

// A button drawn as a plate; the plate is also what a finger hits.
UI::UIButton* hudButton(const std::string& name, Engine::Transform* parent, Engine::Vec2 at, Engine::Vec2 size,
                        Engine::Color colour, Engine::ImageWidget** plate = nullptr) {
    // The button is added to the plate's own object, and the plate's picture is handed out only to
    // a caller that will recolour it.
    Engine::ImageWidget* image = HudParts::Image(name, parent, at, size, colour);
    if (plate) {
        *plate = image;
    }
    return image->GetSceneObject()->AddComponent<UI::UIButton>();
}

void makeButtons(UIGameMain& main, Engine::Transform* top) {
    const Engine::Ref<UIGameMain> self(&main);
    Engine::ImageWidget* pausePicture = nullptr;
    UI::UIButton* pause = hudButton("PauseButton", top, {310.0f, 600.0f}, {80.0f, 80.0f}, kSlot, &pausePicture);
    main._pauseBtnImg = pausePicture;
    main._pauseBtnObj = pause;
    main._pauseBtn = pause;
    // Pause and encore call UIGameMain's own methods, whereas the fan and help buttons go through
    // connectPress to handlers the scene supplies. The reference is tested first in case the
    // display no longer exists.
    pause->Clicked.Connect([self] {
        if (self) {
            self->OnPauseBtnPrs();
        }
    });
    UI::UIButton* fan = hudButton("FanButton", top, {-310.0f, 600.0f}, {80.0f, 80.0f}, kFeverGlow);
    main._fanBtnObj = fan;
    connectPress(*fan, main, &UIGameMain::OnFanBtnFunc);
    UI::UIButton* encore = hudButton("EncoreButton", top, {310.0f, 250.0f}, {90.0f, 60.0f}, kMissionFill);
    encore->Clicked.Connect([self] {
        if (self) {
            self->OnSelfEncoreBtn();
        }
    });
    encore->GetSceneObject()->SetActive(false);
    // Keeps the object, as the encore button is only shown and hidden; the help button below is
    // kept as a widget, because its interactable flag changes too.
    main._uiEncoreBtn = encore->GetSceneObject();
    UI::UIButton* help = hudButton("TutorialHelpButton", top, {-310.0f, 250.0f}, {80.0f, 60.0f}, kSkillFill);
    connectPress(*help, main, &UIGameMain::OnHelpBtnFunc);
    help->GetSceneObject()->SetActive(false);
    main._uiTutorialHelpBtn = help;
    // Positions count from the display's centre, and 6 is half the strip's width of 12, so each
    // strip lies flush with its side. With a width of 720 the centres would be -354 and 354, and
    // the left strip would cover -360 to -348.
    for (float x : {-UIGameMainTemplate::Width / 2.0f + 6.0f, UIGameMainTemplate::Width / 2.0f - 6.0f}) {
        main._flame.emplace_back(HudParts::Image("Flame", top, {x, 0.0f}, {12.0f, UIGameMainTemplate::Height}, kSlot));
    }
}

}  // namespace

std::shared_ptr<Engine::Template> UIGameMainTemplate::Make() {
    // The callback captures nothing and works only on the root it is given, so every run builds a
    // separate display with its own parts.
    return std::make_shared<Engine::Template>("UIGameMain", [](Engine::SceneObject& root) {
        root.AddComponent<Engine::Canvas>();
        // Without it no finger would reach the display's buttons.
        root.AddComponent<Engine::CanvasHitTest>();
        Engine::LayoutRect::Ensure(&root)->SetSize(Width, Height);
        // Must come before the makers, which write the parts they create into this component.
        auto* main = root.AddComponent<UIGameMain>();
        Engine::Transform* top = root.GetTransform();
        makeCounters(*main, top);
        makeMission(*main, top);
        main->_uiFever = makeFever(top);
        // Both pointers stay null until the makeSkillMeter calls fill them, so storing and
        // connecting the buttons has to come after those calls.
        UI::UIButton* skill = nullptr;
        UI::UIButton* special = nullptr;
        main->_uiSkillMeter = makeSkillMeter("SkillMeter", top, {160.0f, -520.0f}, skill);
        main->uiSpecialSkillMater = makeSkillMeter("SpecialSkillMeter", top, {290.0f, -520.0f}, special);
        main->_uiSkillBtn = skill;
        main->btnSpecialSkill = special;
        connectPress(*skill, *main, &UIGameMain::OnSkillBtnFunc);
        connectPress(*special, *main, &UIGameMain::OnSpecialSkillBtnFunc);
        makeTime(*main, top);
        makeButtons(*main, top);
    });
}

}  // namespace Brevant::Scenes::Puzzle
