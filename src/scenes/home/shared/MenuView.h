#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace Brevant::UI {

// The main menu's contents: its entries as the "Home/Menu" template lays them out.
class MenuView : public Engine::Component {
public:
    // Shown only while a serial-code campaign runs.
    void SetSerialCodeShown(bool shown);

    Engine::Ref<Engine::SceneObject> cerealCodeButton;
};

}  // namespace Brevant::UI
