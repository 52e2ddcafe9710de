#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "scenes/home/serial/UIPopupCerealCodeGetView.h"

namespace Brevant::Scenes::Menu {

// The reward of a taken serial code, in a close-only frame.
class UIPopupCerealCodeGetController : public Engine::Component {
public:
    static constexpr const char* PrefabPath = "Menu/UIPopupCerealCodeGet";
    // Shown as it stands, not looked up.
    static constexpr const char* Title = "シリアルコード特典獲得";

    // None, with a warning, when the contents cannot be used.
    static UIPopupCerealCodeGetController* Open(const UIPopupCerealCodeGetView::ClassData& data);
    // The contents as the menu's asset set holds them.
    static void Build(Engine::SceneObject& root);

    Engine::Ref<UIPopupCerealCodeGetView> view;
};

}  // namespace Brevant::Scenes::Menu
