#pragma once

#include <functional>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/ToggleWidget.h"
#include "scenes/friends/profile/ProfileUserTitleModel.h"
#include "ui/widgets/UIToggleSound.h"

namespace Brevant::UI {
class UIImageRootObject;
}

namespace Brevant::Scenes::Profile::ProfileUserTitle {

// One cell of the title grid: the title's picture when owned, a lock when not, a new mark on an owned
// title not seen yet, and the toggle that puts the cursor on it.
class ProfileUserTitleIcon : public Engine::Component {
public:
    // position, on, and what to run once the selection is done (none from a tap).
    using OnSelected = std::function<void(int position, bool on, std::function<void()> done)>;

    void Init(ProfileUserTitleModel::TiTleData* cell, int position, OnSelected callback);
    // Bound to selectToggle.
    void OnClickIcon(bool on);

    Engine::Ref<Engine::SceneObject> newImage;
    Engine::Ref<UI::UIImageRootObject> icon;
    Engine::Ref<Engine::ToggleWidget> selectToggle;
    Engine::Ref<Engine::SceneObject> lockRoot;
    Engine::Ref<Engine::SceneObject> iconRoot;
    Engine::Ref<UI::UIToggleSound> toggleSound;
    int index = -1;

private:
    OnSelected onSelected;
    bool isIntended = false;
};

}  // namespace Brevant::Scenes::Profile::ProfileUserTitle
