/*
 * Builds the header's object tree in code: the controller, logic and view go on the root, and a
 * bar below it holds the counters and buttons. The small helpers place boxes by their left edge,
 * colour them and add labels, while Build hands the resulting text widgets and shop buttons to the
 * view. Clicks go back to the controller, and the heart animation comes from a graph written here
 * as JSON.
 */
#include "ui/header/HeaderTemplate.h"

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/animation/AnimationGraph.h"
#include "engine/animation/StateAnimator.h"
#include "engine/events/CanvasHitTest.h"
#include "engine/scene/LayoutRect.h"
#include "engine/ui/ImageWidget.h"
#include "engine/ui/TextWidget.h"
#include "ui/common/ScreenCanvas.h"
#include "ui/common/TemplateText.h"
#include "ui/header/HeartUseAnimationController.h"
#include "ui/header/UIHeaderController.h"
#include "ui/header/UIHeaderLogic.h"
#include "ui/header/UIHeaderView.h"
#include "ui/widgets/UIButton.h"

namespace Brevant::UI {
namespace {
namespace HeaderParts {

const Engine::Color kPanel{0.1f, 0.12f, 0.2f, 0.85f};
const Engine::Color kHeart{0.95f, 0.35f, 0.5f, 1.0f};
const Engine::Color kGold{0.98f, 0.78f, 0.2f, 1.0f};
const Engine::Color kJewel{0.35f, 0.8f, 0.95f, 1.0f};
const Engine::Color kStar{1.0f, 0.9f, 0.3f, 1.0f};

// A child of `parent`, its left edge `left` units from the parent's left edge, centred on its height.
Engine::SceneObject* box(Engine::SceneObject& parent, const std::string& name, float left, float width,
                         float height) {
    Engine::SceneObject* object = Engine::SceneObject::Create(name, parent.GetTransform());
    Engine::LayoutRect* rect = Engine::LayoutRect::Ensure(object);
    // Anchors and pivot share one point on the parent's left edge, which is what lets SetSize and
    // the position work in plain units whatever the parent's width.
    rect->SetAnchorMin({0.0f, 0.5f});
    rect->SetAnchorMax({0.0f, 0.5f});
    rect->SetPivot({0.0f, 0.5f});
    rect->SetSize(width, height);
    rect->SetAnchoredPosition({left, 0.0f});
    return object;
}

Engine::ImageWidget* fill(Engine::SceneObject& object, Engine::Color color) {
    auto* image = object.AddComponent<Engine::ImageWidget>();
    image->SetColor(color);
    return image;
}

// A panel with a coloured mark at its left and a right-aligned label.
Engine::SceneObject* counter(Engine::SceneObject& bar, const std::string& name, float left, float width,
                             Engine::Color mark, Engine::Ref<Engine::TextWidget>& label) {
    Engine::SceneObject* panel = box(bar, name, left, width, 52.0f);
    fill(*panel, kPanel);
    fill(*box(*panel, "Mark", 6.0f, 40.0f, 40.0f), mark);
    // The mark ends at 46, so the label starts 4 units after it and leaves 8 free at the right: a
    // panel 110 wide gets a label 52 wide, from 50 to 102.
    Engine::SceneObject* value = box(*panel, "Value", 50.0f, width - 58.0f, 44.0f);
    // Handed back through the reference, so the caller's view field points at the new widget.
    label = TemplateText::Add(*value, 24, Engine::TextAlignment::MidlineRight);
    return panel;
}

Engine::SceneObject* plusButton(Engine::SceneObject& bar, const std::string& name, float left,
                                void (UIHeaderController::*onClick)(), UIHeaderController& header) {
    Engine::SceneObject* object = box(bar, name, left, 44.0f, 44.0f);
    fill(*object, {0.3f, 0.75f, 0.35f, 1.0f});
    TemplateText::Add(*box(*object, "Plus", 0.0f, 44.0f, 44.0f), 32, Engine::TextAlignment::MidlineCenter)
        ->SetText("+");
    // The click handler holds a Ref and the member pointer, so one helper serves both shops and a
    // click after the controller is gone does nothing.
    Engine::Ref<UIHeaderController> self(&header);
    object->AddComponent<UIButton>()->Clicked.Connect([self, onClick] {
        if (self) {
            (self.Get()->*onClick)();
        }
    });
    return object;
}

std::shared_ptr<const Engine::AnimationGraph> heartUseGraph() {
    return Engine::AnimationGraph::FromJson(nlohmann::json::parse(R"({
        "parameters": [{"name": "animHeart", "type": "bool"}],
        "clips": [{"name": "useHeart", "length": 0.8, "loop": false,
                   "curves": [{"path": "Heart", "property": "localPosition.y", "keys": [[0, 0], [0.8, 48]]},
                              {"path": "Heart", "property": "color.a", "keys": [[0, 1], [0.8, 0]]},
                              {"path": "Heart", "property": "active", "keys": [[0, 1], [0.8, 0]]}],
                   "events": [{"time": 0.3, "name": "OnSubtractHeartAnim"},
                              {"time": 0.8, "name": "OnEndHeartAnim"}]}],
        "layers": [{"name": "Base Layer", "defaultState": "Idle",
                    "states": [{"name": "Idle"}, {"name": "UseHeart", "clip": "useHeart"}],
                    "transitions": [{"from": "Idle", "to": "UseHeart",
                                     "conditions": [{"parameter": "animHeart", "mode": "if"}]}]}]})"),
                                            nullptr);
}

void addHeartUse(Engine::SceneObject& hearts) {
    // Same left edge and size as the counter's mark, so the heart rises from exactly over it.
    Engine::SceneObject* use = box(hearts, "HeartUse", 6.0f, 40.0f, 40.0f);
    // The moving heart is a child of the animator's object, because the clip's curves address it
    // by the path "Heart".
    Engine::SceneObject* heart = box(*use, "Heart", 0.0f, 40.0f, 40.0f);
    fill(*heart, kHeart);
    // Hidden until the clip's "active" curve shows it; the same curve hides it again at the end.
    heart->SetActive(false);
    // Play looks for the animator on its own object, so the two components must stay together.
    use->AddComponent<HeartUseAnimationController>();
    use->AddComponent<Engine::StateAnimator>()->SetGraph(heartUseGraph());
}

}  // namespace HeaderParts
}  // namespace

void HeaderTemplate::Build(Engine::SceneObject& root) {
    ScreenCanvas::Add(root);
    // Its buttons (the menu, the hearts' and the jewels' shops) take touches.
    root.AddComponent<Engine::CanvasHitTest>();
    auto* header = root.AddComponent<UIHeaderController>();
    auto* logic = root.AddComponent<UIHeaderLogic>();
    auto* view = root.AddComponent<UIHeaderView>();
    // The controller works through these two links and skips whatever needs a missing one, so they
    // are set before anything calls its Init.
    header->view = view;
    header->logic = logic;

    Engine::SceneObject* bar = Engine::SceneObject::Create("Bar", root.GetTransform());
    Engine::LayoutRect* rect = Engine::LayoutRect::Ensure(bar);
    // Stretched along the parent's top edge: a width delta of 0 keeps the parent's full width, and
    // the pivot at the top lets BarHeight extend downwards.
    rect->SetAnchorMin({0.0f, 1.0f});
    rect->SetAnchorMax({1.0f, 1.0f});
    rect->SetPivot({0.5f, 1.0f});
    rect->SetSizeDelta({0.0f, BarHeight});
    HeaderParts::fill(*bar, {0.05f, 0.06f, 0.1f, 0.6f});
    // The controller's Init passes this list to RootObject::ResizeiPhoneX.
    header->resizeIOSX.push_back(rect);

    Engine::SceneObject* menu = HeaderParts::box(*bar, "Menu", 12.0f, 72.0f, 72.0f);
    HeaderParts::fill(*menu, {0.4f, 0.45f, 0.6f, 1.0f});
    TemplateText::Add(*HeaderParts::box(*menu, "Label", 0.0f, 72.0f, 72.0f), 40,
                      Engine::TextAlignment::MidlineCenter)
        ->SetText("≡");
    Engine::Ref<UIHeaderController> self(header);
    menu->AddComponent<UIButton>()->Clicked.Connect([self] {
        if (self) {
            self->OnClickMenu();
        }
    });

    // The bar is laid out by hand from the left: menu 12 to 84, hearts 96 to 206, their shop
    // button 212 to 256, gold 264 to 464, jewels 472 to 602, their button 608 to 652, stars 660 to
    // 744. Widening one means moving all that follow.
    Engine::SceneObject* hearts =
        HeaderParts::counter(*bar, "Heart", 96.0f, 110.0f, HeaderParts::kHeart, view->heartValueText);
    view->heartReserveValueText = TemplateText::Add(
        *HeaderParts::box(*hearts, "Reserve", 50.0f, 60.0f, 20.0f), 18, Engine::TextAlignment::UpperLeft);
    Engine::SceneObject* timer = HeaderParts::box(*bar, "Timer", 96.0f, 110.0f, 22.0f);
    // Replaces the centred position box gave it. At 36 below the middle, its 22 units run from 25
    // to 47, along the lower edge of the heart counter and still within the bar's half height of
    // 48.
    Engine::LayoutRect::Ensure(timer)->SetAnchoredPosition({96.0f, -36.0f});
    view->heartRecoveryTimeText = TemplateText::Add(*timer, 18, Engine::TextAlignment::MidlineCenter);
    HeaderParts::addHeartUse(*hearts);
    view->heartShopButton =
        HeaderParts::plusButton(*bar, "HeartShop", 212.0f, &UIHeaderController::OnClickHeartShop, *header);

    HeaderParts::counter(*bar, "Gold", 264.0f, 200.0f, HeaderParts::kGold, view->moneyValueText);
    HeaderParts::counter(*bar, "Jewel", 472.0f, 130.0f, HeaderParts::kJewel, view->jewelValueText);
    view->coinShopButton =
        HeaderParts::plusButton(*bar, "CoinShop", 608.0f, &UIHeaderController::OnClickCoinShop, *header);
    HeaderParts::counter(*bar, "Star", 660.0f, 84.0f, HeaderParts::kStar, view->rankValueText);
}

}  // namespace Brevant::UI
