#pragma once

#include "engine/core/Color.h"
#include "engine/scene/LayoutRect.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/ImageWidget.h"

namespace Brevant::UI {

// The arrow of the beginner tutorial, "Tutorial/TutorialArrow": placed at a button's centre, it points
// down at the button from just above it and never takes a touch meant for the button.
class TutorialArrowTemplate {
public:
    static constexpr float ArrowSize = 64.0f;
    static constexpr float Lift = 72.0f;

    static void Build(Engine::SceneObject& root) {
        Engine::LayoutRect::Ensure(&root)->SetSize(0.0f, 0.0f);
        Engine::SceneObject* arrow = Engine::SceneObject::Create("Arrow", root.GetTransform());
        Engine::LayoutRect* rect = Engine::LayoutRect::Ensure(arrow);
        rect->SetSize(ArrowSize, ArrowSize);
        rect->SetAnchoredPosition({0.0f, Lift});
        // Pointing down: the square stands on a corner, which points at the button.
        arrow->GetTransform()->SetLocalEulerAngles({0.0f, 0.0f, 45.0f});
        auto* image = arrow->AddComponent<Engine::ImageWidget>();
        image->SetColor(Engine::Color{1.0f, 0.85f, 0.1f, 1.0f});
        image->SetHitTarget(false);
    }
};

}  // namespace Brevant::UI
