#include "scenes/pregame/field/UIPopupMissionAreaClearTemplate.h"

#include <string>

#include "engine/layout/ColumnLayout.h"
#include "engine/layout/FitToContent.h"
#include "engine/layout/LayoutSizes.h"
#include "engine/scene/LayoutRect.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/ImageWidget.h"
#include "engine/ui/TextWidget.h"
#include "engine/widgets/ScrollArea.h"
#include "scenes/pregame/PopupTemplateParts.h"
#include "scenes/pregame/field/UIPopupMissionAreaClearController.h"
#include "scenes/pregame/field/UIPopupMissionAreaClearListPrefab.h"
#include "scenes/pregame/field/UIPopupMissionAreaClearView.h"
#include "ui/popup/UIPopupInner.h"

namespace Brevant::App::PreGame {
namespace {

using Engine::Color;
using Engine::Vec2;

constexpr Color AreaRowColor{0.96f, 0.93f, 0.86f, 1.0f};
constexpr Color AreaNowColor{0.95f, 0.45f, 0.55f, 1.0f};
constexpr Color AreaGetColor{0.35f, 0.70f, 0.40f, 1.0f};
constexpr Color AreaTextColor{0.30f, 0.22f, 0.18f, 1.0f};
constexpr float ListHeight = UIPopupMissionAreaClearTemplate::RowHeight * 4;

Engine::LayoutRect* areaPart(const std::string& name, Engine::Transform* parent, Vec2 offset, Vec2 size) {
    return PopupTemplateParts::Rect(name, parent, offset, size);
}

Engine::ImageWidget* areaImage(const std::string& name, Engine::Transform* parent, Vec2 offset, Vec2 size,
                               Color color) {
    return PopupTemplateParts::Image(name, parent, offset, size, color);
}

Engine::TextWidget* areaText(const std::string& name, Engine::Transform* parent, Vec2 offset, Vec2 size, int fontSize) {
    return PopupTemplateParts::Text(name, parent, offset, size, fontSize, AreaTextColor);
}

}  // namespace

std::shared_ptr<Engine::Template> UIPopupMissionAreaClearTemplate::MakeRow() {
    return std::make_shared<Engine::Template>("UIPopupMissionAreaClearListPrefab", [](Engine::SceneObject& root) {
        Engine::LayoutRect::Ensure(&root)->SetSizeDelta({Width - 20, RowHeight - 10});
        root.AddComponent<Engine::LayoutSizes>()->SetPreferredSize(Width - 20, RowHeight - 10);
        root.AddComponent<Engine::ImageWidget>()->SetColor(AreaRowColor);
        auto* row = root.AddComponent<UIPopupMissionAreaClearListPrefab>();
        Engine::Transform* at = root.GetTransform();
        row->imageNow = areaImage("Now", at, {-Width / 2 + 16, 0}, {12, RowHeight - 10}, AreaNowColor);
        row->textArea = areaText("Area", at, {-Width / 2 + 70, 18}, {80, 40}, 34);
        row->textAreaSpan = areaText("Span", at, {-Width / 2 + 150, -24}, {260, 30}, 20);
        auto* item = areaImage("Item", at, {-20, 0}, {80, 80}, Color{0.85f, 0.75f, 0.35f, 1.0f});
        row->imageItem = item->GetSceneObject()->AddComponent<UI::UIImageRootObject>();
        row->imageItem->templateImage = item;
        row->imageItem->isInstantiate = false;
        row->transCard = areaPart("Card", at, {-20, 0}, {70, 90})->GetSceneObject()->GetTransform();
        row->textItemName = areaText("ItemName", at, {110, 16}, {160, 34}, 22);
        row->textItemNum = areaText("ItemNum", at, {110, -20}, {160, 30}, 22);
        row->imageGet = areaImage("Get", at, {Width / 2 - 60, 0}, {70, 70}, AreaGetColor);
    });
}

std::shared_ptr<Engine::Template> UIPopupMissionAreaClearTemplate::Make() {
    const auto rowTemplate = MakeRow();
    return std::make_shared<Engine::Template>("UIPopupMissionAreaReward", [rowTemplate](Engine::SceneObject& root) {
        Engine::LayoutRect::Ensure(&root)->SetSizeDelta({Width, 180 + ListHeight});
        root.AddComponent<UI::UIPopupInner>();
        auto* view = root.AddComponent<UIPopupMissionAreaClearView>();
        auto* controller = root.AddComponent<UIPopupMissionAreaClearController>();
        controller->view = view;
        Engine::Transform* top = root.GetTransform();
        auto* banner = areaImage("Banner", top, {0, ListHeight / 2 + 30}, {Width - 20, 140}, AreaNowColor);
        view->imageBanner = banner->GetSceneObject()->AddComponent<UI::UIImageRootObject>();
        view->imageBanner->templateImage = banner;
        view->imageBanner->isInstantiate = false;
        Engine::LayoutRect* list = areaPart("List", top, {0, -60}, {Width, ListHeight});
        auto* scroll = list->GetSceneObject()->AddComponent<Engine::ScrollArea>();
        scroll->SetAxes(false, true);
        Engine::LayoutRect* grid = areaPart("Grid", list->GetSceneObject()->GetTransform(), {}, {Width, ListHeight});
        grid->SetAnchorMin({0.5f, 1});
        grid->SetAnchorMax({0.5f, 1});
        grid->SetPivot({0.5f, 1});
        grid->GetSceneObject()->AddComponent<Engine::ColumnLayout>();
        grid->GetSceneObject()->AddComponent<Engine::FitToContent>()->SetFit(Engine::FitMode::Unconstrained,
                                                                            Engine::FitMode::PreferredSize);
        scroll->SetContent(grid);
        view->scrollRect = scroll;
        view->transGrid = grid->GetSceneObject()->GetTransform();
        view->objListPrefab = rowTemplate;
    });
}

}  // namespace Brevant::App::PreGame
