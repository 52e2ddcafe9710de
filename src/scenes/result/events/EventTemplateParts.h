/*
 * Builds small interface pieces in code, all resting on Part, which makes a named object of a
 * fixed size. Block and Label each add one component to a Part, and Gauge adds a slider to a
 * Block. They attach what they make to the given parent, while Stack adds a layout to an object
 * that already exists.
 */
#pragma once

#include <string>

#include "engine/core/Color.h"
#include "engine/layout/ColumnLayout.h"
#include "engine/layout/RowLayout.h"
#include "engine/scene/LayoutRect.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/ImageWidget.h"
#include "engine/ui/TextWidget.h"
#include "engine/widgets/SliderWidget.h"
#include "foundation/text/LocalizeUtil.h"

// The pieces the event result templates are made of, laid out for the reference portrait screen.
namespace Brevant::Scenes::GameResult::EventTemplateParts {

inline constexpr float Width = 640.0f;
inline constexpr float Row = 40.0f;
inline constexpr Engine::Color Panel{0.14f, 0.12f, 0.3f, 0.95f};
inline constexpr Engine::Color Accent{1.0f, 0.76f, 0.28f, 1.0f};
inline constexpr Engine::Color Fill{0.38f, 0.82f, 0.5f, 1.0f};
inline constexpr Engine::Color Track{0.26f, 0.26f, 0.32f, 1.0f};
inline constexpr Engine::Color Mark{0.95f, 0.35f, 0.4f, 1.0f};

inline Engine::SceneObject* Part(const std::string& name, Engine::Transform* parent, float width, float height) {
    Engine::SceneObject* made = Engine::SceneObject::Create(name, parent);
    Engine::LayoutRect::Ensure(made)->SetSize(width, height);
    return made;
}

inline Engine::SceneObject* Block(const std::string& name, Engine::Transform* parent, float width, float height,
                                  Engine::Color color) {
    Engine::SceneObject* made = Part(name, parent, width, height);
    made->AddComponent<Engine::ImageWidget>()->SetColor(color);
    return made;
}

// A text row; with a catalog label, it shows that label's text.
inline Engine::TextWidget* Label(const std::string& name, Engine::Transform* parent, float width = Width,
                                 const std::string& key = {}) {
    auto* widget = Part(name, parent, width, Row)->AddComponent<Engine::TextWidget>();
    // With an empty key no text is set here and no label is looked up; the caller fills the row
    // through the returned widget.
    if (!key.empty()) {
        widget->SetText(Localizer::LocalizeUtil::GetString(key));
    }
    return widget;
}

// Children keep the sizes they were given, stacked along the layout's axis.
template <class Layout>
Engine::SceneObject* Stack(Engine::SceneObject* part) {
    // With both flags off on both axes the children keep the sizes Part gave them. The same object
    // comes back, so the call can wrap Part or Block directly.
    auto* layout = part->AddComponent<Layout>();
    layout->SetSpacing(6.0f);
    layout->SetControlsChildSize(false, false);
    layout->SetForcesChildExpand(false, false);
    return part;
}

inline Engine::SliderWidget* Gauge(const std::string& name, Engine::Transform* parent, float width) {
    Engine::SceneObject* track = Block(name, parent, width, 22.0f, Track);
    // Made with Create rather than Part, as the fill gets no width or height of its own: its size
    // delta and offset are zeroed and the rectangle is handed to the slider.
    Engine::SceneObject* fill = Engine::SceneObject::Create("Fill", track->GetTransform());
    fill->AddComponent<Engine::ImageWidget>()->SetColor(Fill);
    Engine::LayoutRect* fillRect = Engine::LayoutRect::Ensure(fill);
    fillRect->SetSizeDelta({0.0f, 0.0f});
    fillRect->SetAnchoredPosition({0.0f, 0.0f});
    auto* slider = track->AddComponent<Engine::SliderWidget>();
    // On this range a progress of 30 out of 120 is the value 0.25.
    slider->SetRange(0.0f, 1.0f);
    slider->SetFillRect(fillRect);
    return slider;
}

}  // namespace Brevant::Scenes::GameResult::EventTemplateParts
