#include "scenes/events/shared/tower/TowerPopupParts.h"

#include <utility>

#include "engine/scene/LayoutRect.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/ScrollArea.h"
#include "ui/common/PopupTemplateParts.h"
#include "ui/list/CommonUIList.h"
#include "ui/list/InfiniteScroll.h"
#include "ui/list/ItemControllerLimited.h"

namespace Brevant::Scenes::PreGame::Event::Tower {
namespace {

using P = UI::PopupTemplateParts;

}  // namespace

// The content hangs from the area's top edge, where the rows start.
UI::CommonUIList* TowerPopupParts::List(Engine::Transform* parent, Engine::Vec2 offset, Engine::Vec2 size,
                                        std::shared_ptr<Engine::Template> row, int visibleRows) {
    Engine::SceneObject* area = P::Rect("List", parent, offset, size)->GetSceneObject();
    area->AddComponent<Engine::ScrollArea>();
    Engine::LayoutRect* top = P::Rect("Content", area->GetTransform(), {0, 0}, {size.x, 0});
    top->SetAnchorMin({0.5f, 1.0f});
    top->SetAnchorMax({0.5f, 1.0f});
    top->SetPivot({0.5f, 1.0f});
    Engine::SceneObject* content = top->GetSceneObject();
    auto* scroll = content->AddComponent<UI::InfiniteScroll>();
    scroll->itemPrototype = std::move(row);
    scroll->instantateItemCount = visibleRows;
    auto* limited = content->AddComponent<UI::ItemControllerLimited>();
    auto* list = content->AddComponent<UI::CommonUIList>();
    list->infiniteScroll = scroll;
    list->itemControllerLimited = limited;
    return list;
}

void TowerPopupParts::RowRoot(Engine::SceneObject& root, Engine::Vec2 size) {
    Engine::LayoutRect* rect = Engine::LayoutRect::Ensure(&root);
    rect->SetSizeDelta(size);
    rect->SetPivot({0.5f, 1.0f});
}

Engine::ImageWidget* TowerPopupParts::Mark(const std::string& name, Engine::Transform* parent, Engine::Vec2 offset,
                                           Engine::Vec2 size, Engine::Color color, const std::string& caption) {
    Engine::ImageWidget* mark = P::Image(name, parent, offset, size, color);
    if (!caption.empty()) {
        P::Centred(P::Text("Caption", mark->GetTransform(), {0, 0}, size, 18, {1, 1, 1, 1}))->SetText(caption);
    }
    mark->GetSceneObject()->SetActive(false);
    return mark;
}

Engine::Transform* TowerPopupParts::CardHolder(Engine::Transform* parent, Engine::Vec2 offset, float scale) {
    Engine::Transform* holder = P::Rect("TransCard", parent, offset, {0, 0})->GetTransform();
    holder->SetLocalScale({scale, scale, 1.0f});
    holder->GetSceneObject()->SetActive(false);
    return holder;
}

TowerPopupParts::PointHeader TowerPopupParts::Header(Engine::Transform* parent, float y) {
    PointHeader header;
    header.textEventName = UI::PopupTemplateParts::Text("TextEventName", parent, {-90, y}, {240, 40}, 24);
    header.textEventNum = UI::PopupTemplateParts::Text("TextEventNum", parent, {150, y}, {240, 40}, 28);
    return header;
}

}  // namespace Brevant::Scenes::PreGame::Event::Tower
