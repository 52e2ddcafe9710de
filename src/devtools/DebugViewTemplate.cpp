/*
 * Builds the object tree of the read-out in code: a root with canvas, scaler and `DebugView`, a
 * translucent box under it, and a slider and two texts inside the box. `Make` hands `build` to the
 * template, and `build` goes from the root inwards, since each part needs its parent's transform.
 * The helpers place parts by offsets from the parent's top left corner, and `build` stores the
 * widgets they return in the view's fields, through which the view reaches them.
 */
#include "devtools/DebugViewTemplate.h"

#include "devtools/DebugPanel.h"
#include "devtools/DebugView.h"
#include "engine/layout/ScreenScaler.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/LayoutRect.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/ImageWidget.h"
#include "engine/ui/TextWidget.h"
#include "engine/widgets/SliderWidget.h"
#include "foundation/defines/UIDefine.h"

namespace Brevant::Support {
namespace {
// Apart from the developers' panel's parts, which a unity batch may compile beside these.
namespace ReadOutParts {

constexpr Engine::Color BoxColor{0.0f, 0.0f, 0.0f, 0.6f};
constexpr Engine::Color TrackColor{0.3f, 0.3f, 0.3f, 1.0f};
constexpr Engine::Color FillColor{0.35f, 0.9f, 0.45f, 1.0f};
constexpr Engine::Color TextColor{0.92f, 0.95f, 0.9f, 1.0f};
constexpr float Margin = 12.0f;
constexpr float SliderHeight = 16.0f;
constexpr float LineHeight = 28.0f;
constexpr int FontSize = 18;

// A part of `size` whose top left corner sits `at` below and right of its parent's top left corner.
Engine::SceneObject* part(const char* name, Engine::Transform* parent, Engine::Vec2 at, Engine::Vec2 size) {
    Engine::SceneObject* made = Engine::SceneObject::Create(name, parent);
    Engine::LayoutRect* rect = Engine::LayoutRect::Ensure(made);
    // Both anchors on one corner keep `size` the part's real size, whatever size the parent has;
    // the pivot on the same corner makes the position that of the part's own top left.
    rect->SetAnchorMin({0.0f, 1.0f});
    rect->SetAnchorMax({0.0f, 1.0f});
    rect->SetPivot({0.0f, 1.0f});
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition({at.x, -at.y});
    return made;
}

Engine::TextWidget* text(const char* name, Engine::Transform* parent, Engine::Vec2 at, Engine::Vec2 size) {
    auto* widget = part(name, parent, at, size)->AddComponent<Engine::TextWidget>();
    // The style is a local copy, so the changes count only once it is set back; what is not
    // changed here keeps the widget's own values.
    Engine::TextStyle style = widget->Style();
    style.size = FontSize;
    style.color = TextColor;
    style.alignment = Engine::TextAlignment::UpperLeft;
    widget->SetStyle(style);
    return widget;
}

Engine::SliderWidget* slider(Engine::Transform* parent, Engine::Vec2 at, Engine::Vec2 size) {
    Engine::SceneObject* track = part("ComboTimer", parent, at, size);
    track->AddComponent<Engine::ImageWidget>()->SetColor(TrackColor);
    // The fill is a child of the track, so it lies over the track's image and moves with it.
    Engine::SceneObject* fill = Engine::SceneObject::Create("Fill", track->GetTransform());
    Engine::LayoutRect* fillRect = Engine::LayoutRect::Ensure(fill);
    fillRect->SetSizeDelta({0.0f, 0.0f});
    fill->AddComponent<Engine::ImageWidget>()->SetColor(FillColor);
    auto* widget = track->AddComponent<Engine::SliderWidget>();
    // The slider only displays: a finger must not be able to move the combo window's time.
    widget->SetInteractable(false);
    widget->SetFillRect(fillRect);
    // The range is that of a ratio, 0 to 1, so the passed ratio can be set as it is.
    widget->SetRange(0.0f, 1.0f);
    widget->SetValueWithoutNotify(0.0f);
    return widget;
}

void build(Engine::SceneObject& root) {
    auto* canvas = root.AddComponent<Engine::Canvas>();
    canvas->SetRenderMode(Engine::CanvasRenderMode::ScreenOverlay);
    // Over the play and its popups, under the developers' panel.
    canvas->SetSortingOrder(static_cast<int>(Define::UIDefine::Priority::DebugPanel) - 1);
    auto* scaler = root.AddComponent<Engine::ScreenScaler>();
    scaler->SetMode(Engine::ScaleMode::ScaleWithScreen);
    scaler->SetReferenceSize({DebugPanel::ReferenceWidth, DebugPanel::ReferenceHeight});
    Engine::LayoutRect::Ensure(&root);
    Engine::SceneObject* box = part("Box", root.GetTransform(), {Margin, Margin},
                                    {DebugViewTemplate::BoxWidth, DebugViewTemplate::BoxHeight});
    box->AddComponent<Engine::ImageWidget>()->SetColor(BoxColor);
    // The width left between the box's two side margins: 360 - 2 * 12 = 336.
    const float inner = DebugViewTemplate::BoxWidth - 2 * Margin;
    auto* view = root.AddComponent<DebugView>();
    view->_debug_ComboTimer = slider(box->GetTransform(), {Margin, Margin}, {inner, SliderHeight});
    view->_debug_ComboTimerText =
        text("ComboTimerText", box->GetTransform(), {Margin, Margin + SliderHeight + 4.0f}, {inner, LineHeight});
    // Top of the second text, counted from the box's top: 12 + 16 + 4 + 28 = 60. The text gets the
    // height left above the bottom margin, 300 - 60 - 12 = 228, so a change to a height above it
    // shrinks it by as much.
    const float figuresTop = Margin + SliderHeight + 4.0f + LineHeight;
    view->_debug_MemoryText = text("MemoryText", box->GetTransform(), {Margin, figuresTop},
                                   {inner, DebugViewTemplate::BoxHeight - figuresTop - Margin});
}

}  // namespace ReadOutParts
}  // namespace

std::shared_ptr<Engine::Template> DebugViewTemplate::Make() {
    return std::make_shared<Engine::Template>("DebugView", ReadOutParts::build);
}

}  // namespace Brevant::Support
