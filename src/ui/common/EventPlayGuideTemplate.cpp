/*
 * Builds the guide's carousel: a clipped scroll area one page wide, with a row inside it for the
 * pages. Build wires the area, the row and the centring component into the view, and leaves it a
 * template for the pages instead of making any. BuildPage is that template's function and gives
 * each page one hidden picture.
 */
#include "ui/common/EventPlayGuideTemplate.h"

#include "engine/layout/LayoutSizes.h"
#include "engine/layout/RowLayout.h"
#include "engine/scene/LayoutRect.h"
#include "engine/ui/ClipRect.h"
#include "engine/ui/ImageWidget.h"
#include "engine/widgets/ScrollArea.h"
#include "ui/dialogs/UIDialogEventPlayGuide.h"
#include "ui/dialogs/UIDialogEventPlayGuideView.h"
#include "ui/dialogs/UIDialogTutorialPage.h"
#include "ui/popup/UIPopupInner.h"
#include "ui/widgets/CenterOnChild.h"

namespace Brevant::UI {
namespace {

Engine::LayoutRect* sized(Engine::SceneObject& object, float width, float height) {
    Engine::LayoutRect* rect = Engine::LayoutRect::Ensure(&object);
    rect->SetSize(width, height);
    return rect;
}

}  // namespace

std::shared_ptr<Engine::Template> EventPlayGuideTemplate::Make() {
    return std::make_shared<Engine::Template>("UIDialogEventPlayGuide", Build);
}

void EventPlayGuideTemplate::BuildPage(Engine::SceneObject& page) {
    sized(page, PageWidth, PageHeight);
    // The row layout works with preferred sizes, so the page states its size here as well as on
    // its rectangle.
    page.AddComponent<Engine::LayoutSizes>()->SetPreferredSize(PageWidth, PageHeight);
    auto* content = page.AddComponent<UIDialogTutorialPage>();
    Engine::SceneObject* picture = Engine::SceneObject::Create("Image", page.GetTransform());
    sized(*picture, PageWidth - 20.0f, PageHeight - 20.0f);
    content->image = picture->AddComponent<Engine::ImageWidget>();
    // Only the picture is inactive; the page itself keeps its place in the row while the picture
    // is hidden.
    picture->SetActive(false);
}

void EventPlayGuideTemplate::Build(Engine::SceneObject& root) {
    sized(root, PageWidth, PageHeight);
    root.AddComponent<UIPopupInner>();
    auto* view = root.AddComponent<UIDialogEventPlayGuideView>();
    auto* guide = root.AddComponent<UIDialogEventPlayGuide>();
    guide->view = view;

    Engine::SceneObject* area = Engine::SceneObject::Create("Scroll", root.GetTransform());
    sized(*area, PageWidth, PageHeight);
    auto* scroll = area->AddComponent<Engine::ScrollArea>();
    // The pages beside the centred one stay out of sight.
    area->AddComponent<Engine::ClipRect>();
    Engine::SceneObject* grid = Engine::SceneObject::Create("Grid", area->GetTransform());
    // The row starts at the middle, so that an offset of minus half a page centres the first page.
    Engine::LayoutRect* row = sized(*grid, PageWidth, PageHeight);
    // Pivot x 0 puts the row's left edge at the area's centre. The first page's middle then lies
    // 560 / 2 = 280 to the right, so an offset of -280 centres it, and -840 the second when the
    // pages lie edge to edge.
    row->SetPivot({0.0f, 0.5f});
    scroll->SetContent(row);
    grid->AddComponent<Engine::RowLayout>();
    view->transGrid = grid->GetTransform();
    view->center = area->AddComponent<CenterOnChild>();
    view->center->scrollRect = scroll;
    view->pagePrefab = std::make_shared<Engine::Template>("EventPlayGuidePage", BuildPage);
}

}  // namespace Brevant::UI
