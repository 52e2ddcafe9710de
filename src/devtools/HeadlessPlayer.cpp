#include "devtools/HeadlessPlayer.h"

#include <optional>
#include <vector>

#include "engine/core/Log.h"
#include "engine/events/CanvasHitTest.h"
#include "engine/input/Input.h"
#include "engine/loop/Time.h"
#include "engine/render/Camera.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/LayoutRect.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/TextWidget.h"
#include "framework/startup/PageMainSceneTitleView.h"
#include "framework/startup/SceneTitleController.h"
#include "scenes/loading/SceneLoadingView.h"
#include "ui/popup/UIPopupFramePrefabBase.h"
#include "ui/widgets/UIButton.h"

namespace Brevant::Support {
namespace {

constexpr int kFinger = 1;

// Where a player's finger lands on the button: the middle of its rectangle, in screen pixels.
std::optional<Engine::Vec2> screenPointOf(const UI::UIButton& button) {
    const Engine::LayoutRect* rect = button.GetTransform()->GetLayoutRect();
    const Engine::Canvas* canvas = button.GetSceneObject()->GetComponentInParent<Engine::Canvas>();
    if (!rect || !canvas) {
        return std::nullopt;
    }
    const auto corners = rect->WorldCorners();
    const Engine::Vec3 middle{(corners[0].x + corners[2].x) / 2.0f, (corners[0].y + corners[2].y) / 2.0f,
                              (corners[0].z + corners[2].z) / 2.0f};
    const Engine::Camera* camera = canvas->RootCanvas()->EventCamera();
    if (!camera) {
        return Engine::Vec2{middle.x, middle.y};
    }
    const Engine::Vec3 screen = camera->WorldToScreenPoint(middle);
    return Engine::Vec2{screen.x, screen.y};
}

// The button can be used and nothing lies over its middle.
bool tappable(const UI::UIButton* button, Engine::Vec2 at) {
    if (!button || !button->IsActiveAndEnabled() || !button->IsInteractable()) {
        return false;
    }
    const std::vector<Engine::PointerHit> hits = Engine::CanvasHitTest::RaycastAll(at);
    return !hits.empty() && hits.front().object->GetTransform()->IsChildOf(button->GetTransform());
}

UI::UIButton* titleStart() {
    Engine::Ref<Core::Scene::SceneTitleController> title = Core::Scene::SceneTitleController::Instance();
    if (!title || title->IsLogin()) {
        return nullptr;
    }
    auto* page = Engine::SceneObject::FindComponentOfType<Core::Scene::PageMainSceneTitleView>();
    return page ? page->startButton.Get() : nullptr;
}

}  // namespace

HeadlessPlayer* HeadlessPlayer::Start() {
    Engine::SceneObject* object = Engine::SceneObject::Create("HeadlessPlayer");
    object->MarkPersistent();
    return object->AddComponent<HeadlessPlayer>();
}

void HeadlessPlayer::OnUpdate() {
    reportProgress();
    if (fingerDown) {
        Engine::Input::InjectTouchUp(kFinger, fingerX, fingerY);
        fingerDown = false;
        return;
    }
    if (Engine::Time::UnscaledTime() - lastTap < TapInterval) {
        return;
    }
    UI::UIButton* button = nextButton();
    if (!button) {
        return;
    }
    const Engine::Vec2 at = *screenPointOf(*button);
    Engine::Log::Info("The headless player taps " + button->GetSceneObject()->Name());
    Engine::Input::InjectTouchDown(kFinger, at.x, at.y);
    fingerDown = true;
    fingerX = at.x;
    fingerY = at.y;
    lastTap = Engine::Time::UnscaledTime();
}

// A dialog's Yes goes before the screen under it.
UI::UIButton* HeadlessPlayer::nextButton() const {
    std::vector<UI::UIButton*> candidates;
    for (UI::UIPopupFramePrefabBase* frame :
         Engine::SceneObject::FindComponentsOfType<UI::UIPopupFramePrefabBase>()) {
        candidates.push_back(&frame->ButtonYes());
    }
    candidates.push_back(titleStart());
    for (UI::UIButton* button : candidates) {
        if (!button) {
            continue;
        }
        const std::optional<Engine::Vec2> at = screenPointOf(*button);
        if (at && tappable(button, *at)) {
            return button;
        }
    }
    return nullptr;
}

void HeadlessPlayer::reportProgress() {
    auto* loading = Engine::SceneObject::FindComponentOfType<Scenes::Loading::SceneLoadingView>();
    if (!loading) {
        return;
    }
    if (loading->IsPlayMovie() != movieShown) {
        movieShown = !movieShown;
        Engine::Log::Info(movieShown ? "The intro movie plays" : "The intro movie has ended");
    }
    if (loading->loadingText && loading->loadingText->Text() != shownProgress) {
        shownProgress = loading->loadingText->Text();
        Engine::Log::Info("Loading shows " + shownProgress);
    }
}

}  // namespace Brevant::Support
