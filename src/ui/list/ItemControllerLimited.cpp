/*
 * Fits the endless row pool to a finite number of data rows. InfiniteScroll calls OnUpdateItem()
 * directly while laying out; OnPostSetupItems() connects the same method to its signal, so
 * recycled rows take the same path, and sets the content's length.
 */
#include "ui/list/ItemControllerLimited.h"

#include "engine/scene/LayoutRect.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/ScrollArea.h"
#include "ui/list/InfiniteScroll.h"
#include "ui/list/ScrollListItemBase.h"

namespace Brevant::UI {

void ItemControllerLimited::OnUpdateItem(int itemCount, Engine::SceneObject* obj) {
    if (!obj) {
        return;
    }
    // With 5 data rows and a pool of 9, indices 5 to 8 are hidden; an elastic pull past the start
    // can bring -1.
    if (itemCount < 0 || itemCount >= max_) {
        obj->SetActive(false);
        return;
    }
    // The pooled row may have been hidden at its previous index.
    obj->SetActive(true);
    // Rows usually carry their item on their own object; the search below them walks the whole row.
    auto* item = obj->GetComponent<ScrollListItemBase>();
    if (!item) {
        item = obj->GetComponentInChildren<ScrollListItemBase>(true);
    }
    if (item) {
        item->UpdateItem(itemCount);
    }
}

void ItemControllerLimited::OnPostSetupItems() {
    auto* scroll = GetComponent<InfiniteScroll>();
    if (!scroll) {
        return;
    }
    // This runs again after each reset; a second connection would update a recycled row twice.
    if (attached_ == 0) {
        attached_ = scroll->onUpdateItem.Connect(
            [this](int itemCount, Engine::SceneObject* obj) { OnUpdateItem(itemCount, obj); });
    }
    if (Engine::ScrollArea* area = scroll->scrollRect()) {
        area->SetMovement(Engine::ScrollMovement::Elastic);
    }
    Engine::LayoutRect::Ensure(GetSceneObject())
        ->SetSizeAlong(Engine::LayoutRect::kVertical, scroll->itemScale() * static_cast<float>(max_));
}

void ItemControllerLimited::OnDestroy() {
    // The connected lambda holds `this`, so it must not outlive this component.
    if (auto* scroll = GetComponent<InfiniteScroll>(); scroll && attached_ != 0) {
        scroll->onUpdateItem.Disconnect(attached_);
    }
    attached_ = 0;
}

}  // namespace Brevant::UI
