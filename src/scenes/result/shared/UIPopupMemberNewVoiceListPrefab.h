#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/ui/ImageWidget.h"
#include "engine/ui/TextWidget.h"

namespace Brevant::Scenes::GameResult::ExpGainMember {

// One row of the new-voice list: the member's face and the voice's name. The face keeps the template's
// picture until its own arrives.
class UIPopupMemberNewVoiceListPrefab : public Engine::Component {
public:
    void Init(std::int32_t memberId, const std::string& voiceName);

    Engine::Ref<Engine::ImageWidget> imageIcon;
    Engine::Ref<Engine::TextWidget> textVoice;
};

}  // namespace Brevant::Scenes::GameResult::ExpGainMember
