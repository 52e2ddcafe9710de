#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "foundation/defines/GameDefine.h"
#include "foundation/locator/BaseSingleton.h"
#include "player/ContentOpenContainer.h"
#include "player/FollowByTwitterHistoryContainer.h"
#include "player/Helpers.h"
#include "player/Members.h"
#include "player/MusicFlagContainer.h"
#include "player/SendHeartFlagContainer.h"
#include "player/User.h"
#include "player/missions/Missions.h"
#include "services/game/CrossVoiceData.h"

namespace Brevant::Core::Manager {

// The owner of the player's model for the whole run. So far it holds the account, the per-user tables of
// stage flags, opened contents and heart sends and the social-network follow history, each made with an
// empty row list, the owned members, the helpers the last prepare answer offered, the missions, the mode
// and stage of the coming play and the cross-voice triggers of the current play; the rest of the model
// joins it with the local and master data.
class DataManager : public BaseSingleton<DataManager> {
public:
    App::ClientData::User& User() { return *user_; }
    const std::shared_ptr<App::ClientData::SendHeartFlagContainer>& SendHeartFlags() const {
        return sendHeartFlags_;
    }
    const std::shared_ptr<App::ClientData::MusicFlagContainer>& MusicFlags() const { return musicFlags_; }
    const std::shared_ptr<App::ClientData::ContentOpenContainer>& OpenedContents() const {
        return openedContents_;
    }
    const std::shared_ptr<App::ClientData::FollowByTwitterHistoryContainer>& FollowHistory() const {
        return followHistory_;
    }
    // The members the player owns; empty until an answer lists them, replaced whole by each that does.
    App::ClientData::Members& MemberList() { return members_; }
    void SetMemberList(App::ClientData::Members members) { members_ = std::move(members); }

    // The helpers of the last prepare answer; a new answer replaces them whole.
    App::ClientData::Helpers& GetHelpers() { return helpers_; }
    void SetHelpers(App::ClientData::Helpers helpers) { helpers_ = std::move(helpers); }

    App::ClientData::Missions& GetMissions() { return missions_; }

    // What the coming play is, as the pre-game chose it.
    Define::GameDefine::GameMode GameMode = Define::GameDefine::GameMode::None;
    std::int32_t SellectedStageMstId = 0;

    // The triggers of the coming play replace the previous ones; none clears them.
    void UpdateCrossVoiceData(std::shared_ptr<App::ClientData::CrossVoiceData> data) {
        crossVoiceData = std::move(data);
    }

    // None while the current play has no cross voices.
    std::shared_ptr<App::ClientData::CrossVoiceData> crossVoiceData;

private:
    friend class Solvane::Common::SolvaneSingleton<DataManager>;
    DataManager();

    std::shared_ptr<App::ClientData::User> user_;
    std::shared_ptr<App::ClientData::MusicFlagContainer> musicFlags_;
    std::shared_ptr<App::ClientData::ContentOpenContainer> openedContents_;
    std::shared_ptr<App::ClientData::FollowByTwitterHistoryContainer> followHistory_;
    std::shared_ptr<App::ClientData::SendHeartFlagContainer> sendHeartFlags_;
    App::ClientData::Members members_;
    App::ClientData::Helpers helpers_;
    App::ClientData::Missions missions_;
};

}  // namespace Brevant::Core::Manager
