#include "player/DataManager.h"

namespace Brevant::Core::Manager {

DataManager::DataManager()
    : user_(std::make_shared<App::ClientData::User>()),
      musicFlags_(std::make_shared<App::ClientData::MusicFlagContainer>()),
      openedContents_(std::make_shared<App::ClientData::ContentOpenContainer>()),
      followHistory_(std::make_shared<App::ClientData::FollowByTwitterHistoryContainer>()),
      sendHeartFlags_(std::make_shared<App::ClientData::SendHeartFlagContainer>()) {
    musicFlags_->Init();
    openedContents_->Init();
    followHistory_->Init();
    sendHeartFlags_->Init();
}

}  // namespace Brevant::Core::Manager
