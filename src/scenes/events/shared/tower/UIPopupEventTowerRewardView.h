#pragma once

#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/ui/TextWidget.h"
#include "ui/list/CommonUIList.h"

namespace Brevant::UI {
class UIImageRootObject;
}

namespace Brevant::Scenes::PreGame::Event::Tower {

// The tower reward list's contents: the event's banner and the player's total over the list of every
// reward threshold.
class UIPopupEventTowerRewardView : public Engine::Component {
public:
    // The banner of the event's picture bundle (0: the event has no cycle).
    void SetHeader(std::int32_t eventItemCount, std::int32_t bannerAssetBundleId);

    Engine::Ref<UI::CommonUIList> commonUIList;
    Engine::Ref<UI::UIImageRootObject> imageBanner;
    Engine::Ref<Engine::TextWidget> textEventNum;
    Engine::Ref<Engine::TextWidget> textEventName;
};

}  // namespace Brevant::Scenes::PreGame::Event::Tower
