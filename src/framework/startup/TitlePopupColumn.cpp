/*
 * Stacks widgets downwards under one root and keeps the root's size in step with them. Text, Field
 * and Button each take a place from line(), which reads and advances the shared offset `top`, so
 * the order of the calls is the order on screen. Block takes no place; it only gives later lines
 * another parent.
 */
#include "framework/startup/TitlePopupColumn.h"

#include <utility>

#include "engine/core/Color.h"
#include "engine/scene/LayoutRect.h"
#include "engine/ui/ImageWidget.h"
#include "framework/startup/StretchedRect.h"
#include "ui/popup/UIPopupController.h"
#include "ui/popup/UIPopupInner.h"

namespace Brevant::Core::Scene {
namespace {

// Serves as the space between lines, the margin above the first and below the last, and the margin
// at each side.
constexpr float kGap = 24.0f;
constexpr float kButtonHeight = 88.0f;
constexpr float kFieldHeight = 64.0f;
constexpr Engine::Color kButtonColor{0.93f, 0.89f, 0.80f, 1.0f};
constexpr Engine::Color kFieldColor{1.0f, 1.0f, 1.0f, 1.0f};

Engine::TextWidget* label(Engine::SceneObject* owner, const std::string& text,
                          const Engine::TextStyle& style) {
    Engine::SceneObject* object = Engine::SceneObject::Create("Label", owner->GetTransform());
    StretchedRect(object);
    auto* widget = object->AddComponent<Engine::TextWidget>();
    widget->SetStyle(style);
    widget->SetText(text);
    return widget;
}

// Without a popup controller the default style is used; colour and alignment are set either way.
Engine::TextStyle popupStyle() {
    Engine::Ref<UI::UIPopupController> popups = UI::UIPopupController::Instance();
    Engine::TextStyle style = popups ? popups->textStyle : Engine::TextStyle{};
    style.color = UI::UIPopupFramePrefabBase::TextColor;
    style.alignment = Engine::TextAlignment::MiddleCenter;
    return style;
}

}  // namespace

TitlePopupColumn::TitlePopupColumn(Engine::SceneObject& root) : root(root), style(popupStyle()), top(kGap) {
    root.AddComponent<UI::UIPopupInner>();
    Engine::LayoutRect::Ensure(&root)->SetSize(Width + 2 * kGap, top);
}

// Places a line at `top` and moves `top` past it. With two buttons of 88, the first sits at 24 and
// moves `top` to 136, the second sits at 136 and moves it to 248, which is then the root's height
// with the lower margin included.
Engine::SceneObject* TitlePopupColumn::line(const char* name, float height, Engine::SceneObject* parent) {
    Engine::SceneObject* object =
        Engine::SceneObject::Create(name, (parent ? parent : &root)->GetTransform());
    Engine::LayoutRect* rect = Engine::LayoutRect::Ensure(object);
    rect->SetAnchorMin({0.5f, 1.0f});
    rect->SetAnchorMax({0.5f, 1.0f});
    // With the pivot on the upper edge, the anchored position is where the line begins, whatever
    // its height.
    rect->SetPivot({0.5f, 1.0f});
    rect->SetSize(Width, height);
    // The offset counts from the parent's top edge. It fits a block as well as the root because a
    // block covers the root's whole rectangle. Lines in different blocks still get separate
    // places, and hiding a block does not close the gap.
    rect->SetAnchoredPosition({0.0f, -top});
    top += height + kGap;
    Engine::LayoutRect::Ensure(&root)->SetSize(Width + 2 * kGap, top);
    return object;
}

Engine::TextWidget* TitlePopupColumn::Text(const char* name, const std::string& text, float height,
                                           Engine::SceneObject* parent) {
    auto* widget = line(name, height, parent)->AddComponent<Engine::TextWidget>();
    widget->SetStyle(style);
    widget->SetText(text);
    return widget;
}

Engine::TextField* TitlePopupColumn::Field(const char* name) {
    Engine::SceneObject* object = line(name, kFieldHeight, nullptr);
    object->AddComponent<Engine::ImageWidget>()->SetColor(kFieldColor);
    auto* field = object->AddComponent<Engine::TextField>();
    // The field shows its content through a label child, which starts empty.
    field->SetTextDisplay(label(object, "", style));
    return field;
}

UI::UIButton* TitlePopupColumn::Button(const char* name, const std::string& text,
                                       std::function<void()> onClick) {
    Engine::SceneObject* object = line(name, kButtonHeight, nullptr);
    object->AddComponent<Engine::ImageWidget>()->SetColor(kButtonColor);
    auto* button = object->AddComponent<UI::UIButton>();
    button->Clicked.Connect(std::move(onClick));
    label(object, text, style);
    return button;
}

// The block is anchored to the root's corners, so it follows when later lines make the root
// taller.
Engine::SceneObject* TitlePopupColumn::Block(const char* name) {
    Engine::SceneObject* object = Engine::SceneObject::Create(name, root.GetTransform());
    StretchedRect(object);
    return object;
}

}  // namespace Brevant::Core::Scene
