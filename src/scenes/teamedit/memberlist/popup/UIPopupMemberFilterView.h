#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Component.h"

namespace Brevant::Scenes::TeamEdit::Popup {

// The member filter popup's four pages, one shown at a time.
class UIPopupMemberFilterView : public Engine::Component {
public:
    void ShowOnly(const Engine::Ref<Engine::SceneObject>& page);

    Engine::Ref<Engine::SceneObject> home;
    Engine::Ref<Engine::SceneObject> character;
    Engine::Ref<Engine::SceneObject> skill;
    Engine::Ref<Engine::SceneObject> abillity;
};

}  // namespace Brevant::Scenes::TeamEdit::Popup
