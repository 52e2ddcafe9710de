/*
 * Builds the objects a screen template is made of. Part creates the object and its layout
 * rectangle; Image and Text put their widget on such a part and style it, while Animator adds to
 * an object that already exists.
 */
#include "puzzle/view/hud/HudParts.h"

#include <memory>
#include <utility>

#include "engine/animation/StateAnimator.h"
#include "engine/scene/LayoutRect.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/ImageWidget.h"

namespace Brevant::Scenes::Puzzle {

Engine::SceneObject* HudParts::Part(const std::string& name, Engine::Transform* parent, Engine::Vec2 at,
                                    Engine::Vec2 size) {
    Engine::SceneObject* part = Engine::SceneObject::Create(name, parent);
    Engine::LayoutRect* rect = Engine::LayoutRect::Ensure(part);
    rect->SetSize(size.x, size.y);
    rect->SetAnchoredPosition(at);
    return part;
}

Engine::ImageWidget* HudParts::Image(const std::string& name, Engine::Transform* parent, Engine::Vec2 at,
                                     Engine::Vec2 size, Engine::Color colour) {
    auto* image = Part(name, parent, at, size)->AddComponent<Engine::ImageWidget>();
    image->SetColor(colour);
    return image;
}

Engine::TextWidget* HudParts::Text(const std::string& name, Engine::Transform* parent, Engine::Vec2 at,
                                   Engine::Vec2 size, int fontSize, Engine::TextAlignment alignment,
                                   Engine::Color colour) {
    auto* text = Part(name, parent, at, size)->AddComponent<Engine::TextWidget>();
    // The widget's own style is read, changed and written back, so that whatever else the style
    // holds keeps the widget's setting.
    Engine::TextStyle style = text->Style();
    style.size = fontSize;
    style.alignment = alignment;
    style.color = colour;
    text->SetStyle(style);
    return text;
}

Engine::StateAnimator* HudParts::Animator(Engine::SceneObject* on,
                                          std::vector<Engine::AnimatorParameter> parameters) {
    auto* animator = on->AddComponent<Engine::StateAnimator>();
    // The one layer holds the single state Idle, so code that sets a parameter by name finds it
    // declared though there is no other state to move to. The graph is shared as const.
    animator->SetGraph(std::make_shared<const Engine::AnimationGraph>(
        std::move(parameters), std::vector<Engine::AnimatorLayer>{{"Base Layer", 1.0f, "", {{"Idle"}}, {}}}));
    return animator;
}

}  // namespace Brevant::Scenes::Puzzle
