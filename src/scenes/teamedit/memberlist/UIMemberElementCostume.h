#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace Brevant::App::ClientData {
class Member;
}

namespace Brevant::UI {
class UIImageRootObject;
}

namespace Brevant::Scenes::TeamEdit::MemberScrollList {

// The costume's picture at the head of a costume page.
class UIMemberElementCostume : public Engine::Component {
public:
    void SetUI(const App::ClientData::Member& member);
    void Dispose();

    Engine::Ref<UI::UIImageRootObject> clothesImageRootObj;
};

}  // namespace Brevant::Scenes::TeamEdit::MemberScrollList
