/*
 * Builds a labelled button whose click calls a `ShopController` member function. The target is
 * looked up among the button's parents at click time, so the button needs no reference to the
 * popup when it is built.
 */
#include "scenes/shop/ShopPageButton.h"

#include "engine/scene/SceneObject.h"
#include "foundation/text/LocalizeUtil.h"
#include "ui/common/LabelledButton.h"

namespace Brevant::Scenes::Shop {
namespace {

constexpr Engine::Color SwitchColor{0.45f, 0.60f, 0.85f, 1.0f};
constexpr int LabelFontSize = 20;

}  // namespace

UI::UIButton* ShopPageButton::Add(const char* name, Engine::Transform* parent, Engine::Vec2 offset,
                                  const char* labelKey, Handler handler, Engine::Vec2 size) {
    // The label text is resolved once, here, from the catalog key.
    UI::UIButton* button = UI::LabelledButton::Add(name, parent, offset, size, SwitchColor,
                                                   Localizer::LocalizeUtil::GetString(labelKey), LabelFontSize);
    const Engine::Ref<UI::UIButton> self(button);
    button->Clicked.Connect([self, handler] {
        if (!self) {
            return;
        }
        // With no shop controller above the button, the click does nothing.
        if (auto* shop = self->GetSceneObject()->GetComponentInParent<UI::ShopController>()) {
            (shop->*handler)();
        }
    });
    return button;
}

}  // namespace Brevant::Scenes::Shop
