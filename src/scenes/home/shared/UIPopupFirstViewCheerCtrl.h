#pragma once

#include <functional>

#include "engine/scene/Component.h"
#include "services/boost/FollowerBoostMessages.h"

namespace Brevant::Scenes::Home {

// The explanation of the cheering boost shown at its first use on the device. So far what Home and the
// pre-game ask of it: when it closes it opens the boost list, whose close reports the new count.
class UIPopupFirstViewCheerCtrl : public Engine::Component {
public:
    using CountRes = Data::TypeMap::FollowerBoost::GetFollowerBoostCountRes;
    using ReportCount = std::function<void(const CountRes&)>;

    static UIPopupFirstViewCheerCtrl* Open(ReportCount reportBoostCount);
    // The cheering-boost button of Home and the pre-game: the explanation at the first use on the
    // device, the boost list at every later one; the list's close reports the new count.
    static void OpenOnFirstUseElseList(ReportCount reportBoostCount);

    // Closes the explanation and asks for the boost list; a refused list opens nothing.
    void Close();

private:
    ReportCount reportBoostCount;
};

}  // namespace Brevant::Scenes::Home
