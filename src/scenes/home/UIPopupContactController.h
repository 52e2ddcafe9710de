#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/ui/TextWidget.h"

namespace Brevant::UI::Menu {

// The contact popup of the menus and of the title's top menu: a question by support mail, or the data
// transfer's support page in the device browser.
class UIPopupContactController : public Engine::Component {
public:
    static constexpr const char* PrefabPath = "Menu/PopUpContact";
    static constexpr const char* AttentionKey = "Contact_0010";
    static constexpr const char* MigrationSupportKey = "Contact_0013";
    static constexpr float OpenWait = 0.1f;

    // Shows after OpenWait seconds; none, with a warning, when the contents are missing.
    static UIPopupContactController* Open();
    // The contents as the "Menu" asset set holds them.
    static void Build(Engine::SceneObject& root);
    static std::shared_ptr<Engine::Template> Template();

    void OnClickNormalContact();
    void OnClickMigrationSupport();

    Engine::Ref<Engine::TextWidget> attentionText;
};

}  // namespace Brevant::UI::Menu
