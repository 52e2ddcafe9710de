/*
 * Builds small widget pieces under a given parent for the popup templates: marks and card holders
 * start hidden, and the header's texts are left for the caller to fill.
 */
#include "scenes/events/shared/tower/TowerPopupParts.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "ui/common/PopupTemplateParts.h"

namespace Brevant::Scenes::PreGame::Event::Tower {
namespace {

using P = UI::PopupTemplateParts;

}  // namespace

Engine::ImageWidget* TowerPopupParts::Mark(const std::string& name, Engine::Transform* parent, Engine::Vec2 offset,
                                           Engine::Vec2 size, Engine::Color color, const std::string& caption) {
    Engine::ImageWidget* mark = P::Image(name, parent, offset, size, color);
    // The caption is a child of the mark with the same size and no offset, so it covers the mark
    // and is shown and hidden with it. An empty caption makes no text object.
    if (!caption.empty()) {
        P::Centred(P::Text("Caption", mark->GetTransform(), {0, 0}, size, 18, {1, 1, 1, 1}))->SetText(caption);
    }
    mark->GetSceneObject()->SetActive(false);
    return mark;
}

Engine::Transform* TowerPopupParts::CardHolder(Engine::Transform* parent, Engine::Vec2 offset, float scale) {
    // The rect has no size of its own; it is an anchor whose scale passes to whatever card is
    // placed under it.
    Engine::Transform* holder = P::Rect("TransCard", parent, offset, {0, 0})->GetTransform();
    holder->SetLocalScale({scale, scale, 1.0f});
    holder->GetSceneObject()->SetActive(false);
    return holder;
}

TowerPopupParts::PointHeader TowerPopupParts::Header(Engine::Transform* parent, float y) {
    PointHeader header;
    // The offsets lie 240 apart, the width of each text, so the two boxes meet without
    // overlapping.
    header.textEventName = UI::PopupTemplateParts::Text("TextEventName", parent, {-90, y}, {240, 40}, 24);
    header.textEventNum = UI::PopupTemplateParts::Text("TextEventNum", parent, {150, y}, {240, 40}, 28);
    return header;
}

}  // namespace Brevant::Scenes::PreGame::Event::Tower
