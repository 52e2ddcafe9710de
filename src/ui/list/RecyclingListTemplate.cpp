/*
 * Assembles a recycling list in code: a scroll area, a content object inside it, and on that
 * content the scroller, its limiter and the list component that ties them together. RowRoot shapes
 * a row to match, and both use the same top-centre anchor and pivot so that rows and content
 * measure from one edge.
 */
#include "ui/list/RecyclingListTemplate.h"

#include <utility>

#include "engine/scene/LayoutRect.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/ScrollArea.h"
#include "ui/common/PopupTemplateParts.h"
#include "ui/list/CommonUIList.h"
#include "ui/list/InfiniteScroll.h"
#include "ui/list/ItemControllerLimited.h"

namespace Brevant::UI {

// The content hangs from the area's top edge, where the rows start.
CommonUIList* RecyclingListTemplate::List(Engine::Transform* parent, Engine::Vec2 offset, Engine::Vec2 size,
                                          std::shared_ptr<Engine::Template> row, int visibleRows) {
    using P = PopupTemplateParts;
    Engine::SceneObject* area = P::Rect("List", parent, offset, size)->GetSceneObject();
    area->AddComponent<Engine::ScrollArea>();
    // Starts with no height. With the pivot on the top edge, added height extends downwards and
    // the first row stays put.
    Engine::LayoutRect* top = P::Rect("Content", area->GetTransform(), {0, 0}, {size.x, 0});
    top->SetAnchorMin({0.5f, 1.0f});
    top->SetAnchorMax({0.5f, 1.0f});
    top->SetPivot({0.5f, 1.0f});
    Engine::SceneObject* content = top->GetSceneObject();
    auto* scroll = content->AddComponent<InfiniteScroll>();
    scroll->itemPrototype = std::move(row);
    scroll->instantateItemCount = visibleRows;
    auto* limited = content->AddComponent<ItemControllerLimited>();
    auto* list = content->AddComponent<CommonUIList>();
    list->infiniteScroll = scroll;
    list->itemControllerLimited = limited;
    return list;
}

void RecyclingListTemplate::RowRoot(Engine::SceneObject& root, Engine::Vec2 size) {
    Engine::LayoutRect* rect = Engine::LayoutRect::Ensure(&root);
    rect->SetSizeDelta(size);
    // Rows are placed down from the content's top edge, which grows with the rows.
    rect->SetAnchorMin({0.5f, 1.0f});
    rect->SetAnchorMax({0.5f, 1.0f});
    // A row's position is thus that of its top edge: one 80 high placed at y = -80 spans -80 to
    // -160.
    rect->SetPivot({0.5f, 1.0f});
}

}  // namespace Brevant::UI
