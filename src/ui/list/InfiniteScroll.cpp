/*
 * Shows a long list through a fixed pool of rows. OnStart() creates the rows and reports them to
 * the setup components on the same object; from then on OnUpdate() compares the content's position
 * with diffPreFramePosition_ and moves rows from one end to the other, raising onUpdateItem for
 * them. itemHead_, currentItemNo_ and diffPreFramePosition_ describe one shift state and must
 * change together.
 */
#include "ui/list/InfiniteScroll.h"

#include <algorithm>
#include <string>

#include "engine/layout/LayoutQuery.h"
#include "engine/scene/LayoutRect.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/ScrollArea.h"
#include "ui/list/IInfiniteScrollSetup.h"

namespace Brevant::UI {

void InfiniteScroll::OnStart() {
    rect_ = Engine::LayoutRect::Ensure(GetSceneObject());
    const std::vector<IInfiniteScrollSetup*> setups = collectSetups();
    bindScrollArea();
    if (itemPrototype) {
        for (int i = 0; i < instantateItemCount; ++i) {
            Engine::SceneObject* object = itemPrototype->Instantiate(GetTransform(), false);
            object->SetName(std::to_string(i));
            Engine::LayoutRect* row = Engine::LayoutRect::Ensure(object);
            // Already stored when place() runs, since itemScale() takes the row size from the
            // first entry here and keeps it.
            rectItem_.emplace_back(row);
            place(*row, i);
            itemList_.push_back(row);
            object->SetActive(true);
            for (IInfiniteScrollSetup* setup : setups) {
                setup->OnUpdateItem(i, object);
            }
        }
    }
    // Set before the setups hear of the end, so one that calls ResetList() from there is not
    // turned away.
    built_ = true;
    for (IInfiniteScrollSetup* setup : setups) {
        setup->OnPostSetupItems();
    }
}

void InfiniteScroll::OnUpdate() {
    if (!built_ || itemList_.empty()) {
        return;
    }
    shiftForward();
    shiftBackward();
}

void InfiniteScroll::OnDestroy() {
    for (const Engine::Ref<Engine::LayoutRect>& row : rectItem_) {
        // A row may already be gone, which the Ref shows; itemList_ holds plain pointers to the
        // same rows and is cleared along with it.
        if (row) {
            Engine::Destroy(row->GetSceneObject());
        }
    }
    rectItem_.clear();
    itemList_.clear();
    itemHead_ = 0;
}

void InfiniteScroll::ResetList() {
    if (!built_) {
        return;
    }
    const std::vector<IInfiniteScrollSetup*> setups = collectSetups();
    bindScrollArea();
    for (int i = 0; i < static_cast<int>(rectItem_.size()); ++i) {
        if (!rectItem_[i]) {
            continue;
        }
        // Uses creation order, not ring order. After three forward shifts, the next backward pass
        // moves rows 2, 1 and 0 to indices 2, 1 and 0, just where this loop has put them.
        place(*rectItem_[i], i);
        for (IInfiniteScrollSetup* setup : setups) {
            setup->OnUpdateItem(i, rectItem_[i]->GetSceneObject());
        }
    }
    rect_->SetAnchoredPosition({rect_->AnchoredPosition().x, 0.0f});
    for (IInfiniteScrollSetup* setup : setups) {
        setup->OnPostSetupItems();
    }
}

void InfiniteScroll::SetScrollPosition(float scrollPos) {
    if (!rect_) {
        return;
    }
    const Engine::LayoutRect* view = rect_->ParentRect();
    const float viewHeight = view ? view->Height() : 0.0f;
    // With a height of 1200 and a view of 500, 0.75 gives 900 - 500 = 400, while 0.25 gives -200
    // and is held at 0.
    const float y = std::max(0.0f, std::min(scrollPos, 1.0f) * rect_->Height() - viewHeight);
    rect_->SetAnchoredPosition({rect_->AnchoredPosition().x, y});
}

float InfiniteScroll::itemScale() {
    // A negative itemScale_ means not measured yet. An empty pool yields 0 without storing it, so
    // a later call can still measure; once stored, the size no longer follows the row.
    if (itemScale_ >= 0.0f || rectItem_.empty() || !rectItem_.front()) {
        return std::max(itemScale_, 0.0f);
    }
    const Engine::LayoutRect& measured = *rectItem_.front();
    const int axis =
        direction == Direction::Vertical ? Engine::LayoutRect::kVertical : Engine::LayoutRect::kHorizontal;
    // Clamped because a negative preferred size would read as not measured.
    itemScale_ = useLayoutElementSize
                     ? std::max(Engine::LayoutQuery::SizesOf(measured, axis).preferred, 0.0f)
                     : (axis == Engine::LayoutRect::kVertical ? measured.Height() : measured.Width());
    return itemScale_;
}

std::vector<Engine::LayoutRect*> InfiniteScroll::itemList() const {
    std::vector<Engine::LayoutRect*> ordered;
    ordered.reserve(itemList_.size());
    for (std::size_t i = 0; i < itemList_.size(); ++i) {
        // With 9 rows and the head at 3, the order is slots 3 to 8, then 0 to 2.
        ordered.push_back(itemList_[(itemHead_ + i) % itemList_.size()]);
    }
    return ordered;
}

Engine::Vec2 InfiniteScroll::anchoredPosition() const {
    return rect_ ? rect_->AnchoredPosition() : Engine::Vec2{};
}

std::vector<IInfiniteScrollSetup*> InfiniteScroll::collectSetups() const {
    return GetSceneObject()->GetComponents<IInfiniteScrollSetup>();
}

void InfiniteScroll::bindScrollArea() {
    Engine::Transform* parent = GetTransform()->Parent();
    // Looked up on the direct parent only, and again at each reset, so a changed parent or
    // direction takes effect then.
    scroll_ = parent ? parent->GetSceneObject()->GetComponent<Engine::ScrollArea>() : nullptr;
    if (scroll_) {
        scroll_->SetAxes(direction == Direction::Horizontal, direction == Direction::Vertical);
        scroll_->SetContent(rect_);
    }
}

void InfiniteScroll::place(Engine::LayoutRect& row, int index) {
    const float distance = static_cast<float>(index) * itemScale();
    // The vertical axis points up, so later rows lie at negative y: row 3 at size 80 sits at -240.
    row.SetAnchoredPosition(direction == Direction::Vertical ? Engine::Vec2{0.0f, -distance}
                                                             : Engine::Vec2{distance, 0.0f});
}

float InfiniteScroll::scrollOffset() const {
    const Engine::Vec2 position = rect_->AnchoredPosition();
    // Vertical content moves up and horizontal content moves left to reveal later rows; the sign
    // flip makes the offset fall in both cases, so the shifts need one comparison.
    return direction == Direction::Vertical ? -position.y : position.x;
}

void InfiniteScroll::shiftForward() {
    const float size = itemScale();
    // A size of 0 would leave diffPreFramePosition_ unchanged, and the loop below could run
    // forever.
    if (size <= 0.0f) {
        return;
    }
    const int count = instantateItemCount;
    const float offset = scrollOffset();
    // With size 100 and slack 10 the limit is -190: just past it, row 0 of 9 moves to index 9, and
    // the next shift waits for -290. The loop catches up on a jump of many rows within one frame.
    while (offset - diffPreFramePosition_ < static_cast<float>(scrollSpaceSupport) - 2.0f * size) {
        diffPreFramePosition_ -= size;
        // The first row becomes the last.
        Engine::LayoutRect* row = itemList_[itemHead_];
        itemHead_ = (itemHead_ + 1) % itemList_.size();
        place(*row, count + currentItemNo_);
        onUpdateItem.Emit(count + currentItemNo_, row->GetSceneObject());
        ++currentItemNo_;
    }
}

void InfiniteScroll::shiftBackward() {
    const float size = itemScale();
    if (size <= 0.0f) {
        return;
    }
    const float offset = scrollOffset();
    // In that example the difference after a forward shift is about -90, well short of the 0
    // needed here, so a row does not flip back and forth.
    while (offset - diffPreFramePosition_ > 0.0f) {
        diffPreFramePosition_ += size;
        // The last row becomes the first.
        itemHead_ = (itemHead_ + itemList_.size() - 1) % itemList_.size();
        // Lowered before use, unlike in the forward shift, because the row goes in front of the
        // current first. Pulling past the start can make the index -1.
        --currentItemNo_;
        Engine::LayoutRect* row = itemList_[itemHead_];
        place(*row, currentItemNo_);
        onUpdateItem.Emit(currentItemNo_, row->GetSceneObject());
    }
}

}  // namespace Brevant::UI
