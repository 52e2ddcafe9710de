/*
 * Builds the member icon's parts below one square root and hands them to its CharaIcon. Two
 * components on the root drive that icon: UIButton for taps and UIButtonLongPress for long
 * presses. A flag shared by their handlers keeps the click after a long press from counting as a
 * tap. The boost marks start hidden, and no picture or level text is set here.
 */
#include "ui/common/CharaIconTemplate.h"

#include <memory>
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

constexpr Engine::Color IconGroundColor{1.0f, 0.98f, 0.93f, 1.0f};
constexpr Engine::Color IconMarkColor{0.95f, 0.45f, 0.2f, 1.0f};
constexpr Engine::Color IconTextColor{0.58f, 0.33f, 0.18f, 1.0f};

Engine::SceneObject* iconPart(const std::string& name, Engine::Transform* parent, float width, float height,
                              Engine::Vec2 at = {0.0f, 0.0f}) {
    Engine::SceneObject* part = Engine::SceneObject::Create(name, parent);
    Engine::LayoutRect* rect = Engine::LayoutRect::Ensure(part);
    rect->SetSize(width, height);
    rect->SetAnchoredPosition(at);
    return part;
}

Engine::SceneObject* iconMark(const std::string& name, Engine::Transform* parent, Engine::Vec2 at, float side) {
    Engine::SceneObject* made = iconPart(name, parent, side, side, at);
    made->AddComponent<Engine::ImageWidget>()->SetColor(IconMarkColor);
    made->SetActive(false);
    return made;
}

}  // namespace

std::shared_ptr<Engine::Template> CharaIconTemplate::Make() {
    return std::make_shared<Engine::Template>("CharaIcon", [](Engine::SceneObject& root) {
        Engine::LayoutRect::Ensure(&root)->SetSize(Side, Side);
        root.AddComponent<Engine::ImageWidget>()->SetColor(IconGroundColor);
        auto* icon = root.AddComponent<CharaIcon>();
        Engine::Transform* top = root.GetTransform();
        icon->bgObject = iconPart("Bg", top, Side, Side)->AddComponent<UIImageRootObject>();
        icon->charaObject = iconPart("Chara", top, Side - 10.0f, Side - 10.0f)->AddComponent<UIImageRootObject>();
        // The centre at -60 + 15 = -45 lays the 30 high line along the icon's bottom edge.
        auto* level = iconPart("Level", top, Side, 30.0f, {0.0f, -Side / 2 + 15.0f})->AddComponent<Engine::TextWidget>();
        level->SetColor(IconTextColor);
        icon->level = level;
        // Both event marks sit in the top left corner, 2 units from its edges: with Side 120 the
        // small one is centred at {-48, 48}, the large one at {-42, 42}, so they overlap if both
        // are shown.
        icon->eventBoostSmall = iconMark("EventSmall", top, {-Side / 2 + 12.0f, Side / 2 - 12.0f}, 20.0f);
        icon->eventBoostLarge = iconMark("EventLarge", top, {-Side / 2 + 18.0f, Side / 2 - 18.0f}, 32.0f);
        icon->missionBoost = iconMark("MissionBoost", top, {Side / 2 - 14.0f, Side / 2 - 14.0f}, 24.0f);
        auto* button = root.AddComponent<UIButton>();
        icon->button = button;
        const Engine::Ref<CharaIcon> self(icon);
        // The handlers capture by copy, so a plain bool would give each its own; the shared
        // pointer gives them one flag, made anew for each icon.
        const auto held = std::make_shared<bool>(false);
        auto* longPress = root.AddComponent<UIButtonLongPress>();
        longPress->onLongPress.Connect([self, held] {
            *held = true;
            if (self) {
                self->OnLongPressButton();
            }
        });
        button->Clicked.Connect([self, held] {
            // Reads and clears the flag in one step: the first click after a long press finds true
            // and stops here, the next finds false and goes on to OnTapButton.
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
