/*
 * Builds the template for a boost item's button. The returned Template holds a function that
 * dresses the root object it is given with the plate, the UIPuzzleItem and the UIButton, adds
 * child objects for picture, cost icon and cost text, and stores each part in the matching field
 * of the UIPuzzleItem.
 */
#include "scenes/pregame/UIPuzzleItemTemplate.h"

#include "engine/scene/LayoutRect.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/ImageWidget.h"
#include "engine/ui/TextWidget.h"
#include "scenes/pregame/UIPuzzleItem.h"
#include "ui/picture/UIImageRootObject.h"
#include "ui/widgets/UIButton.h"

namespace Brevant::App::PreGame {
namespace {

Engine::SceneObject* boostButtonPart(const char* name, Engine::SceneObject& parent, Engine::Vec2 position,
                            Engine::Vec2 size) {
    Engine::SceneObject* part = Engine::SceneObject::Create(name, parent.GetTransform());
    Engine::LayoutRect* rect = Engine::LayoutRect::Ensure(part);
    rect->SetAnchoredPosition(position);
    rect->SetSize(size.x, size.y);
    return part;
}

}  // namespace

std::shared_ptr<Engine::Template> UIPuzzleItemTemplate::Make() {
    return std::make_shared<Engine::Template>("UIPuzzleItem", [](Engine::SceneObject& root) {
        Engine::LayoutRect::Ensure(&root)->SetSize(Width, Height);
        // The plate takes the taps, so the button works before its picture arrives, or without one.
        root.AddComponent<Engine::ImageWidget>()->SetColor(PlateColor);
        auto* button = root.AddComponent<UIPuzzleItem>();
        // The picture is a square, Width on both sides: 120 of the plate's 150 in height, which
        // leaves 30, the height of the cost row.
        button->image =
            boostButtonPart("Image", root, {0.0f, 15.0f}, {Width, Width})->AddComponent<UI::UIImageRootObject>();
        button->imageButton = root.AddComponent<UI::UIButton>();
        // Set before the next line, which adds the picture component to this same object.
        button->imageItemIconObj = boostButtonPart("CostIcon", root, {-35.0f, -57.0f}, {30.0f, 30.0f});
        button->imageItemIcon = button->imageItemIconObj->AddComponent<UI::UIImageRootObject>();
        button->textCost =
            boostButtonPart("Cost", root, {15.0f, -57.0f}, {80.0f, 30.0f})->AddComponent<Engine::TextWidget>();
    });
}

}  // namespace Brevant::App::PreGame
