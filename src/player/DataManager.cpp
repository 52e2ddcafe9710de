#include "player/DataManager.h"

namespace Brevant::Core::Manager {

DataManager::DataManager()
    : musicFlags_(std::make_shared<App::ClientData::MusicFlagContainer>()),
      openedContents_(std::make_shared<App::ClientData::ContentOpenContainer>()),
      followHistory_(std::make_shared<App::ClientData::FollowByTwitterHistoryContainer>()) {
    musicFlags_->Init();
    openedContents_->Init();
    followHistory_->Init();
}

}  // namespace Brevant::Core::Manager
