#include "player/DataManager.h"

namespace Brevant::Core::Manager {

DataManager::DataManager()
    : followHistory_(std::make_shared<App::ClientData::FollowByTwitterHistoryContainer>()) {
    followHistory_->Init();
}

}  // namespace Brevant::Core::Manager
