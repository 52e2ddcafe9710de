#pragma once

#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace Engine {
class SceneObject;
class TextWidget;
}  // namespace Engine

namespace Brevant::Scenes::TeamEdit {

class UITeamEditTeamController;

// One numbered team icon of the team view's row: lit for the team on show, a tap pages straight to its
// team.
class UITeamEditTeamListIcon : public Engine::Component {
public:
    // The icon of the team at index no, from 0, showing no + 1.
    void Init(UITeamEditTeamController& owner, std::int32_t no);
    void SetOn(bool on);
    void OnClick();
    std::int32_t No() const { return no; }

    Engine::Ref<Engine::TextWidget> textNo;
    Engine::Ref<Engine::TextWidget> textNoOn;
    Engine::Ref<Engine::SceneObject> imageOn;

private:
    Engine::Ref<UITeamEditTeamController> controller;
    std::int32_t no = 0;
};

}  // namespace Brevant::Scenes::TeamEdit
