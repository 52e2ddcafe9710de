#pragma once

#include <memory>

#include "foundation/locator/BaseSingleton.h"
#include "player/FollowByTwitterHistoryContainer.h"

namespace Brevant::Core::Manager {

// The owner of the player's model for the whole run. So far it holds the social-network follow history;
// the rest of the model joins it with the local and master data.
class DataManager : public BaseSingleton<DataManager> {
public:
    const std::shared_ptr<App::ClientData::FollowByTwitterHistoryContainer>& FollowHistory() const {
        return followHistory_;
    }

private:
    friend class Solvane::Common::SolvaneSingleton<DataManager>;
    DataManager();

    std::shared_ptr<App::ClientData::FollowByTwitterHistoryContainer> followHistory_;
};

}  // namespace Brevant::Core::Manager
