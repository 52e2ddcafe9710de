#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/ui/TextWidget.h"

namespace Brevant::App::ClientData {
class Member;
}

namespace Brevant::UI {
class UIImageRootObject;
}

namespace Brevant::Scenes::TeamEdit::Parts {

// The small face of a lent member: its full-length picture over its costume's, and its level.
class UIHelperButton : public Engine::Component {
public:
    void SetHelper(const App::ClientData::Member& helper);

    Engine::Ref<UI::UIImageRootObject> image;
    Engine::Ref<UI::UIImageRootObject> bg;
    Engine::Ref<Engine::TextWidget> lvText;
};

}  // namespace Brevant::Scenes::TeamEdit::Parts
