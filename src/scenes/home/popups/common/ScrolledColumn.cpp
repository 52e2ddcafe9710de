/*
 * Builds a scrolling viewport with a column inside it and returns the column, not the viewport, so
 * that callers parent their rows directly to it.
 */
#include "scenes/home/popups/common/ScrolledColumn.h"

#include "engine/layout/ColumnLayout.h"
#include "engine/layout/FitToContent.h"
#include "engine/scene/LayoutRect.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/ClipRect.h"
#include "engine/widgets/ScrollArea.h"
#include "ui/common/PopupTemplateParts.h"

namespace Brevant::Scenes::Home {

Engine::Transform* ScrolledColumn::Add(const std::string& name, Engine::Transform* parent, float width, float height) {
    using P = UI::PopupTemplateParts;
    Engine::LayoutRect* list = P::Rect(name, parent, {}, {width, height});
    auto* area = list->GetSceneObject()->AddComponent<Engine::ScrollArea>();
    // rows scrolled past the viewport's edge must not draw over what lies beside the list
    list->GetSceneObject()->AddComponent<Engine::ClipRect>();
    area->SetAxes(false, true);
    Engine::LayoutRect* grid = P::Rect("Grid", list->GetSceneObject()->GetTransform(), {}, {width, height});
    // Anchors and pivot share one point on the viewport's edge, so that edge of the column stays
    // put while its height changes and the rows extend away from it.
    grid->SetAnchorMin({0.5f, 1});
    grid->SetAnchorMax({0.5f, 1});
    grid->SetPivot({0.5f, 1});
    grid->GetSceneObject()->AddComponent<Engine::ColumnLayout>();
    // The width keeps the value given above; the height follows the rows, which is what gives the
    // area something to scroll.
    grid->GetSceneObject()->AddComponent<Engine::FitToContent>()->SetFit(Engine::FitMode::Unconstrained,
                                                                         Engine::FitMode::PreferredSize);
    area->SetContent(grid);
    return grid->GetSceneObject()->GetTransform();
}

}  // namespace Brevant::Scenes::Home
