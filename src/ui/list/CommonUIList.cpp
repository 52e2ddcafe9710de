/*
 * Passes a row count or scroll position on to the two list components, and announces once that
 * both are running. OnStart() launches a routine that checks them frame by frame; announce() then
 * calls the listeners, emits OnInitialized and disables this component.
 */
#include "ui/list/CommonUIList.h"

#include <string>
#include <vector>

#include "engine/core/TypeName.h"
#include "engine/scene/SceneObject.h"
#include "foundation/log/Debug.h"
#include "ui/list/IScrollInitializedListener.h"
#include "ui/list/InfiniteScroll.h"
#include "ui/list/ItemControllerLimited.h"

namespace Brevant::UI {

void CommonUIList::ResetList(int count) {
    // The maximum goes first: resetting the scroll sends the rows their indices again, and those
    // are checked against it.
    if (itemControllerLimited) {
        itemControllerLimited->SetMax(count);
    }
    if (infiniteScroll) {
        infiniteScroll->ResetList();
    }
}

void CommonUIList::SetScrollPosition(int index) {
    if (!itemControllerLimited || !infiniteScroll || itemControllerLimited->Max() == 0) {
        return;
    }
    // The casts keep the fraction: row 3 of 12 gives 0.25, where integer division would give 0.
    infiniteScroll->SetScrollPosition(static_cast<float>(index) /
                                      static_cast<float>(itemControllerLimited->Max()));
}

void CommonUIList::OnStart() {
    StartRoutine(announceWhenReady(Engine::Ref<CommonUIList>(this)));
}

Engine::Routine CommonUIList::announceWhenReady(Engine::Ref<CommonUIList> list) {
    while (list && !list->partsRunning()) {
        co_yield nullptr;
    }
    // The list may be destroyed between two frames, so the reference is tested again after
    // waiting.
    if (list) {
        list->announce();
    }
}

bool CommonUIList::partsRunning() const {
    return infiniteScroll && infiniteScroll->IsActiveAndEnabled() && itemControllerLimited &&
           itemControllerLimited->IsActiveAndEnabled();
}

void CommonUIList::announce() {
    // Gathered before the first call, so a listener that changes the hierarchy does not disturb
    // the walk.
    std::vector<IScrollInitializedListener*> listeners;
    for (Engine::SceneObject* object : GetSceneObject()->SelfAndAncestors()) {
        for (IScrollInitializedListener* listener : object->GetComponents<IScrollInitializedListener>()) {
            listeners.push_back(listener);
        }
    }
    for (IScrollInitializedListener* listener : listeners) {
        listener->OnInitializedScroll(*this);
    }
    OnInitialized.Emit(this);
    Debug::Log(Engine::TypeName(typeid(*this)) + ":" + std::to_string(listeners.size()), this);
    SetEnabled(false);
}

}  // namespace Brevant::UI
