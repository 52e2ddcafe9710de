/*
 * Draws the state of the history page as the controller hands it over. Parts are shown and hidden
 * by scale, and each helper skips a reference that is not set. InitializeScrollList must run
 * before rows can fill; after it, SetLogCount resets the list for each new page.
 */
#include "scenes/shop/passbook/PassbookView.h"

#include <string>

#include "engine/scene/Canvas.h"
#include "engine/scene/SceneObject.h"

namespace Brevant::Scenes::Shop {
namespace {

void scale(const Engine::Ref<Engine::Transform>& object, float x, float y) {
    if (object) {
        object->SetLocalScale({x, y, 1.0f});
    }
}

void show(const Engine::Ref<Engine::Transform>& object, bool shown) {
    const float size = shown ? 1.0f : 0.0f;
    scale(object, size, size);
}

}  // namespace

void PassbookView::InitializeScrollList(UI::CommonUIList& scroll, FillRow fill) {
    commonUIList = Engine::Ref<UI::CommonUIList>(&scroll);
    const Engine::Ref<PassbookView> self(this);
    for (ScrollListItemPassbook* row :
         scroll.GetSceneObject()->GetComponentsInChildren<ScrollListItemPassbook>(true)) {
        // The listener looks up OnSelected at the time of the event, so it may be set or replaced
        // after this call.
        row->AddListener(UI::ScrollListItemBase::Listener::OnSelected, [self](int index) {
            if (self && self->OnSelected) {
                self->OnSelected(index);
            }
        });
        row->OnUpdateNumber = fill;
    }
    // Started last, so that the rows already have their fill function when they get numbers.
    scroll.StartList(0);
}

void PassbookView::UpdatePages(int page, bool hasPrev, bool hasMore) {
    if (currentPageText) {
        currentPageText->SetText(std::to_string(page));
    }
    if (hasPrev) {
        // A negative x turns the graphic round; show would set it to 1 and make it point forward.
        scale(prevButtonRoot, -1.0f, 1.0f);
    } else {
        show(prevButtonRoot, false);
    }
    show(nextButtonRoot, hasMore);
}

void PassbookView::SetLogCount(int count) {
    if (commonUIList) {
        // Reset even when the count equals the last one, since two full pages both have 20 rows
        // but different records.
        commonUIList->ResetList(count);
    }
    show(hasHistoryText, count == 0);
    show(rowTitle, count > 0);
}

void PassbookView::EnablePassbookObjects(bool isEnabledToGold, bool isEnabledToJewelPass) {
    const bool visible = isEnabledToGold || isEnabledToJewelPass;
    for (const Engine::Ref<Engine::Transform>& object : passbookObjects) {
        if (!object) {
            continue;
        }
        // An object with its own canvas is switched there and its scale is left alone.
        if (auto* canvas = object->GetSceneObject()->GetComponent<Engine::Canvas>()) {
            canvas->SetEnabled(visible);
        } else {
            show(object, visible);
        }
    }
    // Both are hidden first, so a change of variant leaves no old button. If both flags are set,
    // the gold one wins.
    show(passbookObjectsToGold, false);
    show(passbookObjectsToJewelPass, false);
    if (isEnabledToGold) {
        show(passbookObjectsToGold, true);
    } else if (isEnabledToJewelPass) {
        show(passbookObjectsToJewelPass, true);
    }
}

void PassbookView::OnDestroy() {
    OnSelected = nullptr;
    commonUIList = {};
}

}  // namespace Brevant::Scenes::Shop
