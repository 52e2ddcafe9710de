/*
 * Builds the full-screen result in code: shade, panel, texts, gauge, marks and close buttons, all
 * wired into the view. The logic, view and controller sit together on the root, and the controller
 * is given the other two here. Several widgets share one place and rely on the view to show one at
 * a time. The build leaves most of them on, so the view's Init has to run before the result is
 * presented.
 */
#include "scenes/cards/shared/skillup/UISkillupResultTemplate.h"

#include <string>
#include <vector>

#include "engine/animation/AnimationGraph.h"
#include "engine/animation/StateAnimator.h"
#include "engine/events/CanvasHitTest.h"
#include "engine/scene/SceneObject.h"
#include "scenes/cards/shared/skillup/UISkillupResultController.h"
#include "ui/common/LabelledButton.h"
#include "ui/common/PopupTemplateParts.h"
#include "ui/common/ScreenCanvas.h"
#include "ui/touch/UITouchCheck.h"

namespace Brevant::UI::MemberInfomation::Skillup {
namespace skillupresulttemplate {

using Engine::Color;
using Engine::Vec2;
using P = PopupTemplateParts;

constexpr Color ResultShade{0.0f, 0.0f, 0.0f, 0.75f};
constexpr Color ResultPanel{0.98f, 0.96f, 0.92f, 1.0f};
constexpr Color ResultStandIn{0.82f, 0.72f, 0.9f, 1.0f};
constexpr Color ResultTrack{0.82f, 0.78f, 0.72f, 1.0f};
constexpr Color ResultGauge{0.93f, 0.55f, 0.25f, 1.0f};
constexpr Color ResultMark{0.95f, 0.45f, 0.55f, 1.0f};
constexpr Color ResultClose{0.35f, 0.45f, 0.7f, 1.0f};
constexpr float ResultWidth = 600.0f;

Engine::TextWidget* resultText(const std::string& name, Engine::Transform* at, Vec2 offset, Vec2 size,
                               int fontSize) {
    return P::Centred(P::Text(name, at, offset, size, fontSize));
}

// The animator the finish sets "SkillLevel" on: 1 a level gained, 2 the experience grown.
void skillLevelAnimator(Engine::SceneObject& root, UISkillupResultView& view) {
    // The parameter's name comes from the view's constant, so the graph and the view's SetInteger
    // can't drift apart. Idle is the graph's one state.
    Engine::AnimatorLayer layer;
    layer.states.push_back({.name = "Idle"});
    auto graph = std::make_shared<Engine::AnimationGraph>(
        std::vector<Engine::AnimatorParameter>{
            {.name = UISkillupResultView::SkillLevelParameter, .kind = Engine::AnimatorParameterKind::Int}},
        std::vector<Engine::AnimatorLayer>{layer});
    view.animator = root.AddComponent<Engine::StateAnimator>();
    view.animator->SetGraph(graph);
}

// A mark shown at the finish, under the effect lines.
Engine::SceneObject* finishMark(const char* name, Engine::Transform* at, const char* text) {
    // Success and level-up marks share this place; the view turns on one of them when the count
    // ends.
    Engine::ImageWidget* mark = P::Image(name, at, {0.0f, -265.0f}, {360.0f, 56.0f}, ResultMark);
    resultText("Text", mark->GetTransform(), {}, {360.0f, 56.0f}, 30)->SetText(text);
    return mark->GetSceneObject();
}

UIButton* closeButton(const char* name, Engine::Transform* at, UISkillupResultController* controller) {
    UIButton* close = LabelledButton::Add(name, at, {0.0f, -350.0f}, {260.0f, 80.0f}, ResultClose, "×", 44);
    // The click holds a Ref and tests it, rather than keeping a bare pointer to the controller.
    close->Clicked.Connect([owner = Engine::Ref<UISkillupResultController>(controller)] {
        if (owner) {
            owner->OnClickClose();
        }
    });
    return close;
}

void build(Engine::SceneObject& root) {
    ScreenCanvas::Add(root);
    root.AddComponent<Engine::CanvasHitTest>();
    root.AddComponent<UITouchCheck>();
    auto* view = root.AddComponent<UISkillupResultView>();
    auto* logic = root.AddComponent<UISkillupResultLogic>();
    // Replaces the logic field's own default, so the count's duration is to be changed in the
    // template's constant.
    logic->rankExpCountUpSec = UISkillupResultTemplate::CountUpSeconds;
    auto* controller = root.AddComponent<UISkillupResultController>();
    controller->view = view;
    // The controller's Open gives up on a result whose logic is not set.
    controller->logic = logic;
    skillLevelAnimator(root, *view);
    P::Image("Shade", root.GetTransform(), {}, {750.0f, 1334.0f}, ResultShade);
    Engine::Transform* panel =
        P::Image("Panel", root.GetTransform(), {0.0f, 40.0f}, {ResultWidth, 820.0f}, ResultPanel)
            ->GetTransform();
    // The ground has the picture's place and size and is not handed to the view, so it remains
    // while the picture is hidden for loading.
    P::Image("SdCharaGround", panel, {0.0f, 260.0f}, {220.0f, 220.0f}, ResultStandIn);
    view->sdChara = P::Image("SdChara", panel, {0.0f, 260.0f}, {220.0f, 220.0f}, Color::White());
    view->textName = resultText("Name", panel, {0.0f, 115.0f}, {ResultWidth - 60.0f, 44.0f}, 32);
    view->textClothesName = resultText("ClothesName", panel, {0.0f, 75.0f}, {ResultWidth - 60.0f, 36.0f}, 24);
    view->textCopyRight = resultText("CopyRight", panel, {0.0f, 45.0f}, {ResultWidth - 60.0f, 24.0f}, 16);
    view->textSkill = resultText("Skill", panel, {0.0f, 10.0f}, {ResultWidth - 60.0f, 40.0f}, 20);
    view->rankText = resultText("Rank", panel, {0.0f, -40.0f}, {300.0f, 44.0f}, 30);
    // The view reads this as a format in its Init: {0} is the level being counted, {1} the highest
    // level.
    view->rankText->SetText("Lv{0}/{1}");
    view->slider = P::Gauge("Exp", panel, {0.0f, -90.0f}, {440.0f, 22.0f}, ResultTrack, ResultGauge);
    view->expText = resultText("ExpText", panel, {0.0f, -125.0f}, {200.0f, 32.0f}, 22);
    // Lies exactly over the percent text. It starts off, and the view swaps the two once the count
    // shows the highest level.
    view->expMaxText = resultText("ExpMax", panel, {0.0f, -125.0f}, {200.0f, 32.0f}, 22);
    view->expMaxText->SetText("MAX");
    view->expMaxText->GetSceneObject()->SetActive(false);
    view->nodeSuccess = finishMark("Success", panel, "強化成功！");
    view->nodeLevelUp = finishMark("LevelUp", panel, "スキルレベルアップ！");
    for (int i = 0; i < 2; ++i) {
        // The rows are 40 high and 40 apart, at -170 and -210, so they meet without overlapping.
        // Each row's texts and arrow are its children, so the view shows or hides the whole row
        // through its root.
        Engine::Transform* line = P::Rect("Effect" + std::to_string(i), panel, {0.0f, -170.0f - 40.0f * i},
                                          {ResultWidth - 60.0f, 40.0f})
                                      ->GetTransform();
        view->effectsSkillRoot.push_back(line->GetSceneObject());
        Engine::TextWidget* before = resultText("Before", line, {-90.0f, 0.0f}, {340.0f, 40.0f}, 20);
        // Only the before text needs placeholders, for title and value. The after text is given
        // the bare value, so it starts without a format.
        before->SetText("{0} {1}");
        view->effectsSkillBefore.push_back(before);
        resultText("Arrow", line, {120.0f, 0.0f}, {40.0f, 40.0f}, 22)->SetText("→");
        view->effectsSkillAfter.push_back(resultText("After", line, {200.0f, 0.0f}, {120.0f, 40.0f}, 22));
    }
    view->attentionRoot =
        P::Rect("Attention", panel, {0.0f, 190.0f}, {ResultWidth - 60.0f, 30.0f})->GetSceneObject();
    // Two buttons at the same place with the same action; the view shows one of them at the
    // finish, depending on whether the result came from gacha.
    view->closeButtonNormal = closeButton("Close", panel, controller);
    view->closeButtonForGacha = closeButton("CloseGacha", panel, controller);
}

}  // namespace skillupresulttemplate

std::shared_ptr<Engine::Template> UISkillupResultTemplate::Make() {
    return std::make_shared<Engine::Template>("UISkillUpResult", skillupresulttemplate::build);
}

}  // namespace Brevant::UI::MemberInfomation::Skillup
