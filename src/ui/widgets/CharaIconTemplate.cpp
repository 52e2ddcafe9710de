/*
 * Builds the member icon in code instead of from a stored layout. Make only wraps a builder
 * function; the parts are created when that function is run on a root object, and are then
 * assigned to the CharaIcon's references. The button and the long-press component share one flag,
 * which decides whether a click counts as a tap.
 */
#include "ui/widgets/CharaIconTemplate.h"

#include <string>
#include <utility>

#include "engine/scene/LayoutRect.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/ImageWidget.h"
#include "engine/ui/TextWidget.h"
#include "ui/picture/UIImageRootObject.h"
#include "ui/widgets/CharaIcon.h"
#include "ui/widgets/UIButton.h"
#include "ui/widgets/UIButtonLongPress.h"

namespace Brevant::UI {
namespace {

Engine::SceneObject* charaIconPart(const std::string& name, Engine::Transform* parent, Engine::Vec2 size,
                                   Engine::Vec2 at = {0.0f, 0.0f}) {
    Engine::SceneObject* part = Engine::SceneObject::Create(name, parent);
    Engine::LayoutRect* rect = Engine::LayoutRect::Ensure(part);
    rect->SetSize(size.x, size.y);
    rect->SetAnchoredPosition(at);
    return part;
}

Engine::SceneObject* charaIconMark(const std::string& name, Engine::Transform* parent, Engine::Vec2 at, float side,
                                   Engine::Color color) {
    Engine::SceneObject* made = charaIconPart(name, parent, {side, side}, at);
    made->AddComponent<Engine::ImageWidget>()->SetColor(color);
    // Marks start hidden and appear once one of the icon's boost methods shows them.
    made->SetActive(false);
    return made;
}

}  // namespace

std::shared_ptr<Engine::Template> CharaIconTemplate::Make() {
    return Make(Look{});
}

std::shared_ptr<Engine::Template> CharaIconTemplate::Make(const Look& look) {
    // The look is captured by value because the builder can run after the caller's Look is gone.
    return std::make_shared<Engine::Template>("CharaIcon", [look](Engine::SceneObject& root) {
        const float side = look.side;
        Engine::LayoutRect::Ensure(&root)->SetSize(side, side);
        root.AddComponent<Engine::ImageWidget>()->SetColor(look.ground);
        auto* icon = root.AddComponent<CharaIcon>();
        Engine::Transform* top = root.GetTransform();
        icon->bgObject = charaIconPart("Bg", top, {side, side})->AddComponent<UIImageRootObject>();
        icon->charaObject = charaIconPart("Chara", top, {side - 10.0f, side - 10.0f})->AddComponent<UIImageRootObject>();
        // At side 120 the level is a strip 30 high centred at y -45, so it ends exactly on the
        // icon's edge at -60. No helper label, status label or text backing is made, so SetStatus
        // affects only the level here.
        auto* level = charaIconPart("Level", top, {side, 30.0f}, {0.0f, -side / 2 + 15.0f})->AddComponent<Engine::TextWidget>();
        level->SetColor(look.text);
        icon->level = level;
        // Each mark's offset is half its size plus 2, which leaves a margin of 2 at the corner. At
        // side 120 the small mark is centred at -48, 48 and reaches -58, 58; the large one is
        // centred at -42, 42 and reaches the same point.
        icon->eventBoostSmall = charaIconMark("EventSmall", top, {-side / 2 + 12.0f, side / 2 - 12.0f}, 20.0f, look.mark);
        icon->eventBoostLarge = charaIconMark("EventLarge", top, {-side / 2 + 18.0f, side / 2 - 18.0f}, 32.0f, look.mark);
        icon->missionBoost = charaIconMark("MissionBoost", top, {side / 2 - 14.0f, side / 2 - 14.0f}, 24.0f, look.mark);
        auto* button = root.AddComponent<UIButton>();
        icon->button = button;
        const Engine::Ref<CharaIcon> self(icon);
        // Made inside the builder, so each icon has its own flag; shared ownership keeps it alive
        // for both handlers.
        const auto held = std::make_shared<bool>(false);
        auto* longPress = root.AddComponent<UIButtonLongPress>();
        longPress->onLongPress.Connect([self, held] {
            *held = true;
            if (self) {
                self->OnLongPressButton();
            }
        });
        button->Clicked.Connect([self, held] {
            // Reading the flag also resets it, so a long press swallows one click and the next
            // press is a tap again.
            if (std::exchange(*held, false)) {
                return;
            }
            if (self) {
                self->OnTapButton();
            }
        });
    });
}

}  // namespace Brevant::UI
