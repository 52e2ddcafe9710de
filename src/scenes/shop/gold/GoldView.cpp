/*
 * Connects the page's recycling list to the callbacks of its owner and switches what the page
 * shows. The list's rows must exist before InitializeScrollList, which hooks up just those it
 * finds; ResetList then sets the number of products.
 */
#include "scenes/shop/gold/GoldView.h"

#include <utility>

#include "engine/scene/Canvas.h"

namespace Brevant::Scenes::Shop {

void GoldView::InitializeScrollList(UI::CommonUIList& scroll, FillRow fill) {
    commonUIList = Engine::Ref<UI::CommonUIList>(&scroll);
    const Engine::Ref<GoldView> self(this);
    for (ScrollListItemGold* row : scroll.GetSceneObject()->GetComponentsInChildren<ScrollListItemGold>(true)) {
        row->AddListener(UI::ScrollListItemBase::Listener::OnSelected, [self](int index) {
            // OnSelected is looked up at each press, so it may be set or replaced after the rows
            // are connected.
            if (self && self->OnSelected) {
                self->OnSelected(index);
            }
        });
        row->OnUpdateNumber = fill;
    }
    scroll.StartList(0);
}

void GoldView::ResetList(int count) {
    if (commonUIList) {
        commonUIList->ResetList(count);
    }
}

void GoldView::EnableGoldObjects(bool isEnabled) {
    for (const Engine::Ref<Engine::Transform>& object : goldObjects) {
        if (!object) {
            continue;
        }
        // An object with a canvas is hidden through it, one without by a scale of 0; either way it
        // stays active.
        if (auto* canvas = object->GetSceneObject()->GetComponent<Engine::Canvas>()) {
            canvas->SetEnabled(isEnabled);
        } else {
            const float scale = isEnabled ? 1.0f : 0.0f;
            object->SetLocalScale({scale, scale, 1.0f});
        }
    }
}

void GoldView::SetActiveNoItem(bool isActive) {
    if (objNormal) {
        objNormal->SetActive(!isActive);
    }
    if (objNoItem) {
        objNoItem->SetActive(isActive);
    }
}

void GoldView::OnDestroy() {
    OnSelected = nullptr;
    commonUIList = {};
}

}  // namespace Brevant::Scenes::Shop
