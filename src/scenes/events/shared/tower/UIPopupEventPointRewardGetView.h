#pragma once

#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/ui/TextWidget.h"
#include "ui/list/CommonUIList.h"

namespace Brevant::Scenes::PreGame::Event::Tower {

// The point reward popup's contents: the player's event point total over the list of rewards reached.
class UIPopupEventPointRewardGetView : public Engine::Component {
public:
    void SetHeader(std::int32_t eventItemCount);

    Engine::Ref<Engine::TextWidget> textEventNum;
    Engine::Ref<Engine::TextWidget> textEventName;
    Engine::Ref<UI::CommonUIList> commonUIList;
};

}  // namespace Brevant::Scenes::PreGame::Event::Tower
