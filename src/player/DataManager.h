#pragma once

#include <memory>

#include "foundation/locator/BaseSingleton.h"
#include "player/ContentOpenContainer.h"
#include "player/FollowByTwitterHistoryContainer.h"
#include "player/MusicFlagContainer.h"

namespace Brevant::Core::Manager {

// The owner of the player's model for the whole run. So far it holds the per-user tables of stage flags
// and opened contents and the social-network follow history, each made with an empty row list; the
// rest of the model joins it with the local and master data.
class DataManager : public BaseSingleton<DataManager> {
public:
    const std::shared_ptr<App::ClientData::MusicFlagContainer>& MusicFlags() const { return musicFlags_; }
    const std::shared_ptr<App::ClientData::ContentOpenContainer>& OpenedContents() const {
        return openedContents_;
    }
    const std::shared_ptr<App::ClientData::FollowByTwitterHistoryContainer>& FollowHistory() const {
        return followHistory_;
    }

private:
    friend class Solvane::Common::SolvaneSingleton<DataManager>;
    DataManager();

    std::shared_ptr<App::ClientData::MusicFlagContainer> musicFlags_;
    std::shared_ptr<App::ClientData::ContentOpenContainer> openedContents_;
    std::shared_ptr<App::ClientData::FollowByTwitterHistoryContainer> followHistory_;
};

}  // namespace Brevant::Core::Manager
