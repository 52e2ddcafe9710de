#include "ui/controllers/UIControllerBase.h"

#include <memory>
#include <utility>

#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "foundation/extensions/ActionExtension.h"
#include "foundation/log/Debug.h"
#include "framework/ScreenTransitionManager.h"
#include "framework/scene/MCSceneAssets.h"

namespace Brevant::UI {

using Extensions::ActionExtension;

void UIControllerBase::OnCreate() {
    if (initWhenAwake) {
        bindView();
    }
}

Engine::SceneObject* UIControllerBase::copyTemplate(const std::string& sceneAssetPath) {
    auto found = Core::PellamMC::MCSceneAssets::Load<Engine::Template>(sceneAssetPath);
    if (!found) {
        Debug::LogWarning("[UIController] " + sceneAssetPath + " を開けませんでした");
        return nullptr;
    }
    return found->Instantiate();
}

void UIControllerBase::refuse(Engine::SceneObject* copy, const std::string& sceneAssetPath) {
    Engine::Destroy(copy);
    Debug::LogWarning("[UIController] " + sceneAssetPath + " を開けませんでした");
}

void UIControllerBase::init(int priority) {
    if (Engine::SceneObject* page = Core::Manager::ScreenTransitionManager::GetSelectPage()) {
        GetTransform()->SetParent(page->GetTransform(), true);
    }
    bindView();
    if (IInitializeView* view = initializeView()) {
        view->SetSortingOrder(priority);
    }
}

void UIControllerBase::bindView() {
    if (IInitializeView* view = initializeView()) {
        view->InitDisplay(baseContext());
    }
}

void UIControllerBase::playOpen(Action onEnd) {
    state = State::Opening;
    baseContext().SetTouchEnable(false);
    baseView()->PlayEnter([self = Engine::Ref<UIControllerBase>(this), onEnd = std::move(onEnd)] {
        if (!self) {
            return;
        }
        self->state = State::Open;
        self->baseContext().SetTouchEnable(true);
        ActionExtension::SafeCall(onEnd);
    });
}

void UIControllerBase::Close(Action onEnd) {
    state = State::Closing;
    baseContext().SetTouchEnable(false);
    baseView()->PlayExit([self = Engine::Ref<UIControllerBase>(this), onEnd = std::move(onEnd)] {
        if (!self) {
            return;
        }
        self->state = State::Close;
        ActionExtension::SafeCall(onEnd);
        if (self) {
            self->Dispose();
        }
    });
}

void UIControllerBase::Dispose() {
    Engine::SceneObject* object = GetSceneObject();
    if (object && !object->IsDestroyRequested()) {
        Engine::Destroy(object);
    }
}

}  // namespace Brevant::UI
