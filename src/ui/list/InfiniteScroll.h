#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

namespace Engine {
class LayoutRect;
class SceneObject;
class ScrollArea;
class Template;
}  // namespace Engine

namespace Brevant::UI {

class IInfiniteScrollSetup;

// A list of any length shown through a fixed pool of rows on the content of a scroll area: rows that
// scroll out at one end are moved to the other and given their new data index, so scrolling creates
// and destroys nothing. Row i lies i row sizes from the content's origin along the axis.
class InfiniteScroll : public Engine::Component {
public:
    enum class Direction { Vertical = 0, Horizontal = 1 };
    using OnItemPositionChange = Engine::Signal<int, Engine::SceneObject*>;

    // What every pooled row is made from; its rectangle (or layout element) gives the row size.
    std::shared_ptr<Engine::Template> itemPrototype;
    bool useLayoutElementSize = false;
    int instantateItemCount = 9;
    Direction direction = Direction::Vertical;
    // Raised as recycling gives a row a new data index.
    OnItemPositionChange onUpdateItem;
    // Slack before a forward shift, in layout units.
    int scrollSpaceSupport = 10;

    // Places every row at its creation index again and brings the content to the start. The shift
    // state is kept: the next frame walks back through the same rows to the start.
    void ResetList();
    // 0 … 1 of the content's height, less the view's; a result below 0 pins the list to its top.
    void SetScrollPosition(float scrollPos);

    float itemScale();
    Engine::Vec2 anchoredPosition() const;
    Engine::LayoutRect* rectTransform() const { return rect_; }
    Engine::ScrollArea* scrollRect() const { return scroll_.Get(); }
    // The pool in display order, the lowest index first.
    std::vector<Engine::LayoutRect*> itemList() const;
    int currentItemNo() const { return currentItemNo_; }

protected:
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    std::vector<IInfiniteScrollSetup*> collectSetups() const;
    void bindScrollArea();
    void place(Engine::LayoutRect& row, int index);
    float scrollOffset() const;
    void shiftForward();
    void shiftBackward();

    Engine::LayoutRect* rect_ = nullptr;
    Engine::Ref<Engine::ScrollArea> scroll_;
    // The pool as a ring: the row shown first sits at `itemHead_`, and a shift only moves the head, so
    // a fling of many rows costs no more than placing them.
    std::vector<Engine::LayoutRect*> itemList_;
    std::size_t itemHead_ = 0;
    std::vector<Engine::Ref<Engine::LayoutRect>> rectItem_;
    float diffPreFramePosition_ = 0.0f;
    int currentItemNo_ = 0;
    float itemScale_ = -1.0f;
    bool built_ = false;
};

}  // namespace Brevant::UI
