/*
 * Carries a controller through its life: `init` places it under the selected page and binds its
 * view, `playOpen` runs the enter, and `Close` runs the exit and then destroys the object. `state`
 * follows these steps, and touches are refused from the start of the enter until it ends, and
 * again from the start of the exit. Beside this, `SetContentSize` starts a routine that refits the
 * popup's frame when its parent slot changes height, until the controller is open.
 */
#include "ui/controllers/UIControllerBase.h"

#include <memory>
#include <utility>

#include "engine/layout/ColumnLayout.h"
#include "engine/scene/LayoutRect.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "foundation/extensions/ActionExtension.h"
#include "foundation/log/Debug.h"
#include "framework/navigation/ScreenTransitionManager.h"
#include "framework/base/Coroutines.h"
#include "framework/navigation/MCSceneAssets.h"
#include "ui/popup/UIPopupInner.h"

namespace Brevant::UI {

using Extensions::ActionExtension;

namespace {

constexpr float kColumnRebuildDelay = 0.1f;

// The slot's height in whole pixels, so that a fraction from a layout pass is not taken for a change.
int slotHeight(const Engine::Transform& slot) {
    const Engine::LayoutRect* rect = slot.GetLayoutRect();
    // A height of 300.7 counts as 300, and a slot without a layout rectangle counts as 0.
    return rect ? static_cast<int>(rect->SizeDelta().y) : 0;
}

}  // namespace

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
    // With no page selected, the controller stays under the parent it already has.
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
    // The controller may be destroyed before the enter ends, so the callback holds a `Ref` and
    // tests it; in that case `onEnd` is not called either.
    baseView()->PlayEnter([self = Engine::Ref<UIControllerBase>(this), onEnd = std::move(onEnd)] {
        if (!self) {
            return;
        }
        // State and touch are settled before `onEnd` runs, so a callback that calls `Close` at
        // once does not have its changes overwritten afterwards.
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
        // `onEnd` may itself have destroyed the controller, hence the second test.
        if (self) {
            self->Dispose();
        }
    });
}

void UIControllerBase::SetContentSize() {
    StartRoutine(fitFrameToContents(Engine::Ref<UIControllerBase>(this)));
}

Engine::Routine UIControllerBase::fitFrameToContents(Engine::Ref<UIControllerBase> self) {
    // There is no height to compare with until the controller has a parent, so this waits for one
    // frame by frame.
    while (!self->GetTransform()->Parent()) {
        co_yield nullptr;
    }
    int remembered = slotHeight(*self->GetTransform()->Parent());
    while (true) {
        // The popup may have been moved to another slot meanwhile; it is the present one that counts.
        Engine::Transform* slot = self->GetTransform()->Parent();
        // While there is no parent the remembered height stands in, which counts as no change.
        const int height = slot ? slotHeight(*slot) : remembered;
        if (height != remembered) {
            remembered = height;
            self->refitFrame();
        }
        // The state is tested after the height, so a change seen in the same pass as the opening
        // is still fitted. If the controller is already open at the start, one pass is made and
        // the routine ends.
        if (self->state == State::Open) {
            co_return;
        }
        co_yield nullptr;
    }
}

void UIControllerBase::refitFrame() {
    if (auto* inner = GetSceneObject()->GetComponent<UIPopupInner>()) {
        inner->SetUIContentsSize();
    }
    auto* column = GetSceneObject()->GetComponent<Engine::ColumnLayout>();
    if (!column) {
        return;
    }
    // Off and on again, a moment later, so the column is built anew for the height it now has.
    column->SetEnabled(false);
    // The column may be destroyed during the 0.1 second wait, so the callback holds a `Ref` to it
    // and not the bare pointer.
    Core::Utility::Coroutines::Run::WaitSecond(this, kColumnRebuildDelay,
                                               [column = Engine::Ref<Engine::ColumnLayout>(column)] {
                                                   if (column) {
                                                       column->SetEnabled(true);
                                                   }
                                               });
}

void UIControllerBase::Dispose() {
    Engine::SceneObject* object = GetSceneObject();
    // An object whose destruction has been requested can still be reached here, so the flag keeps
    // a repeated call from requesting it twice.
    if (object && !object->IsDestroyRequested()) {
        Engine::Destroy(object);
    }
}

}  // namespace Brevant::UI
