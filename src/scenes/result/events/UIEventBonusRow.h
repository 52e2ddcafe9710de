#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/ImageWidget.h"
#include "engine/ui/TextWidget.h"
#include "scenes/result/events/EventEffectLookup.h"

namespace Brevant::Scenes::GameResult {

// One member's event bonus in the result's bonus grid: the member's icon and "+N%" with the event
// mark, its pick-up form when the effect is picked up, and the helper mark on the helper's row.
class UIEventBonusRow : public Engine::Component {
public:
    void SetUI(std::int32_t memberMstId, const std::optional<EventEffect>& effect, bool isHelper);

    Engine::Ref<Engine::ImageWidget> imageIcon;
    Engine::Ref<Engine::TextWidget> textBonus;
    Engine::Ref<Engine::SceneObject> objEventMark;
    Engine::Ref<Engine::SceneObject> objPickupMark;
    Engine::Ref<Engine::SceneObject> objHelperMark;
};

}  // namespace Brevant::Scenes::GameResult
