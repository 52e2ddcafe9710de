#pragma once

#include <string>

#include "engine/core/Color.h"
#include "engine/scene/LayoutRect.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/ImageWidget.h"
#include "engine/widgets/SliderWidget.h"

namespace Brevant::Scenes::GameResult {

// The small pieces the result widgets' templates are made of.
class TemplateParts {
public:
    // A child of the given size under the parent.
    static Engine::SceneObject* Sized(const std::string& name, Engine::Transform* parent, float width,
                                      float height) {
        Engine::SceneObject* made = Engine::SceneObject::Create(name, parent);
        Engine::LayoutRect::Ensure(made)->SetSize(width, height);
        return made;
    }
    // Children keep the sizes the part gives them, stacked along the layout's axis.
    template <class Layout>
    static Engine::SceneObject* Stacked(Engine::SceneObject* part, float spacing) {
        auto* layout = part->AddComponent<Layout>();
        layout->SetSpacing(spacing);
        layout->SetControlsChildSize(false, false);
        layout->SetForcesChildExpand(false, false);
        return part;
    }
    // A track whose fill spans from its start to the value, 0 to 1.
    static Engine::SliderWidget* Gauge(Engine::Transform* parent, float width, Engine::Color back,
                                       Engine::Color fill) {
        Engine::SceneObject* track = Sized("Gauge", parent, width, 20.0f);
        track->AddComponent<Engine::ImageWidget>()->SetColor(back);
        Engine::SceneObject* bar = Engine::SceneObject::Create("Fill", track->GetTransform());
        bar->AddComponent<Engine::ImageWidget>()->SetColor(fill);
        Engine::LayoutRect* fillRect = Engine::LayoutRect::Ensure(bar);
        fillRect->SetSizeDelta({0.0f, 0.0f});
        fillRect->SetAnchoredPosition({0.0f, 0.0f});
        auto* slider = track->AddComponent<Engine::SliderWidget>();
        slider->SetRange(0.0f, 1.0f);
        slider->SetFillRect(fillRect);
        return slider;
    }
};

}  // namespace Brevant::Scenes::GameResult
