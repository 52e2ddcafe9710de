#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/ui/TextWidget.h"

namespace Brevant::Scenes::GameResult::Secret {

// One opened secret mission: its number and what opened it.
class ListMissionOpenView : public Engine::Component {
public:
    void SetMissionNoText(std::int32_t number);
    void SetMissionInfo(const std::string& text);

    Engine::Ref<Engine::TextWidget> missionNo;
    Engine::Ref<Engine::TextWidget> missionInfo;
};

}  // namespace Brevant::Scenes::GameResult::Secret
