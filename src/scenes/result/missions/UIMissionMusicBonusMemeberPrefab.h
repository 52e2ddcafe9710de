#pragma once

#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/TextWidget.h"
#include "ui/picture/UIImageRootObject.h"

namespace Brevant::UI::GameResult {

// One member row of a result widget's bonus list: the member's icon, its bonus in percent, the helper
// mark and which kind of bonus it is.
class UIMissionMusicBonusMemeberPrefab : public Engine::Component {
public:
    void SetUI(std::int32_t memberId, std::int32_t bonus, bool isHelper);
    void SetActiveEventBonus(bool isActive, bool isPickUp);

    Engine::Ref<UIImageRootObject> memberIcon;
    Engine::Ref<Engine::TextWidget> textBonus;
    Engine::Ref<Engine::SceneObject> objHelper;
    Engine::Ref<Engine::SceneObject> objBonusMission;
    Engine::Ref<Engine::SceneObject> objBonusEvent;
    Engine::Ref<Engine::SceneObject> objBonusEvent2;
};

}  // namespace Brevant::UI::GameResult
