#pragma once

#include <functional>
#include <optional>

#include "engine/scene/Component.h"
#include "scenes/friends/boost/FollowerBoostListLogic.h"
#include "services/boost/FollowerBoostMessages.h"

namespace Brevant::Scenes::Friends {

// The cheering-boost list popup. So far what the pre-game asks of it: it opens with the list answer, its
// rows in the list's order, and, when it closes, reports the boost count asked for then.
class FollowerBoostListController : public Engine::Component {
public:
    using ListRes = Data::TypeMap::FollowerBoost::GetFollowerBoostListRes;
    using CountRes = Data::TypeMap::FollowerBoost::GetFollowerBoostCountRes;

    static FollowerBoostListController* Open(ListRes listAnswer);

    // Asks the count and closes; OnQuit runs once with it. A refused count closes with none reported.
    void Close();

    const FollowerBoostListModel& Model() const { return *logic.model; }
    std::function<void(const CountRes&)> OnQuit;

private:
    FollowerBoostListLogic logic;
};

}  // namespace Brevant::Scenes::Friends
