#include "scenes/pregame/ScenePreGameBuilder.h"

#include <string>

#include "engine/events/CanvasHitTest.h"
#include "engine/layout/ScreenScaler.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/LayoutRect.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/ImageWidget.h"
#include "framework/scene/MCSceneAssets.h"
#include "scenes/pregame/ScenePreGameController.h"
#include "scenes/pregame/ScenePreGameView.h"
#include "scenes/pregame/UIPopUpBoostItemTemplate.h"
#include "scenes/pregame/UIPopupHartBoostTemplate.h"
#include "scenes/pregame/eventmember/UIPopupEventMemberTemplate.h"
#include "scenes/pregame/field/CurveLayout.h"
#include "scenes/pregame/field/MissionFieldController.h"
#include "scenes/pregame/field/MissionFieldTemplate.h"
#include "scenes/pregame/field/MissionFieldView.h"
#include "scenes/pregame/field/UIPopupMissionAreaClearTemplate.h"
#include "scenes/pregame/helpers/UIPopupHelperFilterTemplate.h"
#include "scenes/pregame/helpers/UIPopupHelperListTemplate.h"
#include "scenes/pregame/panel/UIPreGameController.h"

namespace Brevant::App::PreGame {
namespace {

// The screen is laid out for 750 by 1334 and scaled to the device.
constexpr Engine::Vec2 ReferenceSize{750.0f, 1334.0f};
constexpr Engine::Color FieldColor{0.55f, 0.78f, 0.62f, 1.0f};
constexpr Engine::Color PanelColor{0.98f, 0.95f, 0.88f, 1.0f};
constexpr Engine::Color ChallengeColor{0.96f, 0.56f, 0.2f, 1.0f};
constexpr Engine::Color StartColor{0.93f, 0.36f, 0.47f, 1.0f};
constexpr Engine::Color BackColor{0.35f, 0.45f, 0.7f, 1.0f};
constexpr Engine::Color FooterColor{0.3f, 0.3f, 0.36f, 1.0f};

Engine::SceneObject* child(const char* name, Engine::SceneObject* parent) {
    return Engine::SceneObject::Create(name, parent->GetTransform());
}

// A part of `size` centred `offset` away from its parent's middle, filled with the colour.
Engine::SceneObject* part(const char* name, Engine::SceneObject* parent, Engine::Vec2 offset,
                          Engine::Vec2 size, Engine::Color color) {
    Engine::SceneObject* made = child(name, parent);
    Engine::LayoutRect* rect = Engine::LayoutRect::Ensure(made);
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(offset);
    made->AddComponent<Engine::ImageWidget>()->SetColor(color);
    return made;
}

// A button whose click reaches the controller while it lives.
UI::UIButton* button(const char* name, Engine::SceneObject* parent, Engine::Vec2 offset, Engine::Vec2 size,
                     Engine::Color color, ScenePreGameController* controller,
                     void (*onClick)(ScenePreGameController&)) {
    auto* made = part(name, parent, offset, size, color)->AddComponent<UI::UIButton>();
    made->Clicked.Connect([target = Engine::Ref<ScenePreGameController>(controller), onClick] {
        if (target) {
            onClick(*target);
        }
    });
    return made;
}

}  // namespace

void ScenePreGameBuilder::Build() {
    Engine::SceneObject* root = Engine::SceneObject::Create(ScenePreGameController::SceneName);
    root->AddComponent<Engine::Canvas>()->SetRenderMode(Engine::CanvasRenderMode::ScreenOverlay);
    auto* scaler = root->AddComponent<Engine::ScreenScaler>();
    scaler->SetMode(Engine::ScaleMode::ScaleWithScreen);
    scaler->SetReferenceSize(ReferenceSize);
    root->AddComponent<Engine::CanvasHitTest>();
    auto* popups = child("PreGamePopupAssets", root)->AddComponent<Core::PellamMC::MCSceneAssets>();
    popups->DirectoryName = "PreGameScene/PopupPreGame";
    popups->Assets = {
        UIPopupHartBoostTemplate::Make(),        UIPopUpBoostItemTemplate::Make(),
        UIPopupMissionAreaClearTemplate::Make(), UIPopupHelperFilterTemplate::Make(),
        UIPopupHelperListTemplate::Make(),       Scenes::PreGame::UIPopupEventMemberTemplate::Make()};

    auto* controller = root->AddComponent<ScenePreGameController>();
    Engine::SceneObject* field = MissionFieldTemplate::Make()->Instantiate(root->GetTransform());
    Engine::LayoutRect::Ensure(field)->SetAnchoredPosition({0.0f, 60.0f});
    controller->missionField = field->GetComponent<MissionFieldController>();
    controller->curveLayout = controller->missionField->view->curveLayout;
    controller->preGameController = child("TopUI", root)->AddComponent<UIPreGameController>();
    controller->teamListBlock = part("TeamListBlock", root, {0.0f, 250.0f}, {700.0f, 160.0f}, PanelColor);
    controller->teamListBlock->GetTransform()->SetLocalScale({0.0f, 0.0f, 1.0f});
    Engine::SceneObject* back = child("BackButton", root);
    controller->canvasBtnBack = back->AddComponent<Engine::Canvas>();
    controller->uiBtnBack = button("Button", back, {-300.0f, 560.0f}, {110.0f, 110.0f}, BackColor, controller,
                                   [](ScenePreGameController& c) { c.OnBack(); });

    Engine::SceneObject* viewRoot = child("ScenePreGameView", root);
    Engine::LayoutRect::Ensure(viewRoot)->SetSizeDelta(ReferenceSize);
    auto* view = viewRoot->AddComponent<ScenePreGameView>();
    controller->view = view;
    view->readyMenu = part("ReadyMenu", viewRoot, {0.0f, -120.0f}, {700.0f, 420.0f}, PanelColor);
    view->readyMenu->SetActive(false);
    view->footer = part("Footer", viewRoot, {0.0f, -620.0f}, {750.0f, 94.0f}, FooterColor);
    view->homeButton = part("HomeButton", view->footer.Get(), {-300.0f, 0.0f}, {120.0f, 80.0f}, BackColor);
    view->followerBoostButton =
        part("FollowerBoostButton", viewRoot, {260.0f, -440.0f}, {150.0f, 80.0f}, ChallengeColor);
    view->followerBoostButton->SetActive(false);
    view->challengeButton =
        button("ChallengeButton", viewRoot, {0.0f, -460.0f}, {300.0f, 110.0f}, ChallengeColor, controller,
               [](ScenePreGameController& c) { c.OnChallenge(-1); });
    view->startButton = button("StartButton", viewRoot, {0.0f, -460.0f}, {300.0f, 110.0f}, StartColor,
                               controller, [](ScenePreGameController& c) { c.OnPuzzleStart(); });
    view->startButton->GetSceneObject()->SetActive(false);
}

}  // namespace Brevant::App::PreGame
