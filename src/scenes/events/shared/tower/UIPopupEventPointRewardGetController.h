#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "scenes/events/shared/UIPopupEventPointRewardGetListPrefab.h"
#include "scenes/events/shared/tower/UIPopupEventPointRewardGetView.h"
#include "ui/list/IScrollInitializedListener.h"

namespace Brevant::Scenes::PreGame::Event::Tower {

// The popup the tower page opens after a play that reached point rewards: the player's total over one
// row per reward reached.
class UIPopupEventPointRewardGetController : public Engine::Component, public UI::IScrollInitializedListener {
public:
    using Row = UIPopupEventPointRewardGetListPrefab;
    static constexpr const char* ContentPath = "EventTower/UIPopupEventPointRewardGetList";

    // The rows stay until the next Open replaces them. onFinish runs when it closes, also at once when
    // the popup cannot open.
    static UIPopupEventPointRewardGetController* Open(std::int32_t eventItemCount, std::vector<Row::ClassData> list,
                                                      std::function<void()> onFinish);
    static const std::vector<Row::ClassData>& Rows();

    void OnInitializedScroll(UI::CommonUIList& scroll) override;

    Engine::Ref<UIPopupEventPointRewardGetView> view;
};

}  // namespace Brevant::Scenes::PreGame::Event::Tower
