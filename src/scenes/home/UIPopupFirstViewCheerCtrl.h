#pragma once

#include <functional>

#include "engine/scene/Component.h"
#include "services/boost/FollowerBoostMessages.h"

namespace Brevant::Scenes::Home {

// The explanation of the cheering boost shown at its first use on the device. So far what the
// pre-game asks of it: when it closes it opens the boost list, whose close reports the new count.
class UIPopupFirstViewCheerCtrl : public Engine::Component {
public:
    using CountRes = Data::TypeMap::FollowerBoost::GetFollowerBoostCountRes;
    using ReportCount = std::function<void(const CountRes&)>;

    static UIPopupFirstViewCheerCtrl* Open(ReportCount reportBoostCount);

    // Closes the explanation and asks for the boost list; a refused list opens nothing.
    void Close();

private:
    ReportCount reportBoostCount;
};

}  // namespace Brevant::Scenes::Home
