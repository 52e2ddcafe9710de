#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "scenes/events/shared/UIPopupEventRewardGetListPrefab.h"

namespace Brevant::Scenes::Events {

// The popup the macaron page's next button opens after a play that cleared missions: one row per
// mission cleared, with its reward.
class UIPopupEventRewardGetController : public Engine::Component {
public:
    using Row = UIPopupEventRewardGetListPrefab;
    static constexpr const char* ContentPath = "Event/UIPopupEventRewardGet";

    // onFinish runs when the player closes it, also at once when the popup cannot open.
    static UIPopupEventRewardGetController* Open(const std::vector<Row::ClassData>& listData,
                                                 std::function<void()> onFinish);
    // The rows on show, in order.
    std::vector<Row*> Rows() const;

    // One row is made from the template under transGrid per reward.
    std::shared_ptr<Engine::Template> objListPrefab;
    Engine::Transform* transGrid = nullptr;
};

}  // namespace Brevant::Scenes::Events
