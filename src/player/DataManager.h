#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "foundation/defines/GameDefine.h"
#include "foundation/locator/BaseSingleton.h"
#include "player/CampaignInfo.h"
#include "player/ContentOpenContainer.h"
#include "player/EventInfo.h"
#include "player/FollowByTwitterHistoryContainer.h"
#include "player/Helpers.h"
#include "player/MaintenanceCountdown.h"
#include "player/Members.h"
#include "player/MusicFlagContainer.h"
#include "player/SendHeartFlagContainer.h"
#include "player/User.h"
#include "player/cards/UserCard.h"
#include "player/cardsort/SortFilter.h"
#include "player/missions/EventMacaronBonusMission.h"
#include "player/missions/Missions.h"
#include "player/present/PresentRecordModel.h"
#include "player/stages/Musics.h"
#include "player/teams/Units.h"
#include "player/tutorial/Tutorial.h"
#include "scenes/cards/filter/UIPopupCardFilterController.h"
#include "services/basic/BasicDataMessages.h"
#include "services/game/CrossVoiceData.h"
#include "services/game/GamePrepareMessages.h"
#include "services/present/PresentMessages.h"
#include "services/team/UserCardDeckData.h"
#include "storage/master/EventMasters.h"

namespace Brevant::Core::Manager {

// The owner of the player's model for the whole run: the account, the per-user tables, the owned
// members, the helpers the last prepare answer offered, the missions, the mode and stage of the coming
// play, the running event and score-attack period, and what the basic-data answers carry. The server is the
// authority; its answers are applied here before their callers hear of them.
class DataManager : public BaseSingleton<DataManager> {
public:
    using GetBasicDataFirst = Data::TypeMap::Basic::First::GetBasicDataFirst;
    using GetBasicDataEverytime = Data::TypeMap::Basic::Everytime::GetBasicDataEverytime;
    using GetBasicDataAfterPuzzle = Data::TypeMap::Basic::AfterPuzzle::GetBasicDataAfterPuzzle;
    using HighScoreRewardRecord = Data::TypeMap::Basic::First::HighScoreRewardRecord;
    using StageMissionRecord = Data::TypeMap::Basic::StageMissionRecord;
    using OpenStage = Data::TypeMap::Basic::OpenStage;
    using OwnRankingData = Data::TypeMap::Game::GameEventPrepareRes::OwnRankingData;
    using PresentBoxDataRes = Data::TypeMap::Present::PresentBoxDataRes;
    using PresentBoxReceiveDataRes = Data::TypeMap::Present::PresentBoxReceiveDataRes;
    using MissionClearCountContainer = Data::TypeMap::Basic::MissionClearCountContainer;
    using EventCycleMst = Data::TypeMap::MasterData::EventCycleMst;
    using ScoreAttackCycleMst = Data::TypeMap::MasterData::ScoreAttackCycleMst;
    using StageType = Define::GameDefine::StageType;

    // The phase of the running event by the server clock.
    enum class EventState : std::int32_t { Opened = 0, Playable = 1, Finished = 2, Closed = 3 };

    App::ClientData::MaintenanceCountdown& MaintenanceCountdown() { return *maintenanceCountdown_; }
    App::ClientData::User& User() { return *user_; }
    // The box of the last list answer; empty until one arrives.
    const std::shared_ptr<App::ClientData::PresentRecordModel>& Present() const { return present_; }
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
    // Read from the device when the manager is made, so the first-view flags survive restarts; the
    // server's progress overwrites the step at each start.
    App::ClientData::Tutorial& Tutorial() { return tutorial_; }

    // Empties the stage missions and forgets the event boosts before the loading screen rebuilds the model.
    void ClearData() {
        missions_.ClearMissionList();
        missions_.CleanEventCache();
    }

    // Each answer is applied whole or, when it lacks a part the model is built from, not at all: false
    // then, with nothing changed.
    bool UpdateFromFirstResponse(const GetBasicDataFirst& response);
    bool UpdateFromResponse(const GetBasicDataEverytime& response);
    bool UpdateFromResponse(const GetBasicDataAfterPuzzle& response);
    // A new box from the list; the received entries of the old one go with it.
    void UpdateFromResponse(const PresentBoxDataRes& response);
    // What was received joins the item stock.
    void UpdateFromResponse(const PresentBoxReceiveDataRes& response);

    void UpdatePresentBoxCountCache() { PresentBoxCountCache = RecieptAllCount; }
    void UpdateMacaronEventRankingData(const OwnRankingData& data) { MacaronEventRankingData = data; }
    // The triggers of the coming play replace the previous ones; none clears them.
    void UpdateCrossVoiceData(std::shared_ptr<App::ClientData::CrossVoiceData> data) {
        crossVoiceData = std::move(data);
    }
    // The account as it stands, for the header bar to show while an update lands.
    void CacheUserData() { UserCache = user_->Clone(); }
    void SetHeart(std::int32_t count) { HeartCount = count; }

    const std::shared_ptr<EventCycleMst>& GetEventCycleMst() const { return eventCycleMst_; }
    // Holds the cycle as the running one, as a sync that found it would.
    void SetEventCycleMst(std::shared_ptr<EventCycleMst> cycle) { eventCycleMst_ = std::move(cycle); }
    const std::shared_ptr<ScoreAttackCycleMst>& GetScoreAttackCycleMst() const { return scoreAttackMst_; }
    EventState GetEventState() const;
    bool IsOpenEvent() const { return GetEventState() == EventState::Playable; }
    bool IsFinishedEvent() const { return GetEventState() == EventState::Finished; }
    // Picks the running event afresh; true when that changed which event is held.
    bool SyncEventCycleMst();
    // Whether the period held is still the one the schedule gives now; false while none is held.
    bool IsValidScoreAttackCycleMst() const;
    // Whether the player's stars reach the configured opening level of the mode; false without one.
    bool IsScoreAttackPlayable() const;
    bool IsEventPlayable() const;

    // Hands the rewards out once: true with them in `record` for a non-empty list, which is then
    // forgotten; otherwise false with `record` untouched.
    bool HasHighScoreReward(std::vector<HighScoreRewardRecord>& record);
    std::int32_t GetClearMissionCount(std::int32_t musicId, bool isSecret, StageType stageType) const;

    // A newly obtained card at level 1, from its master row. Throws MissingCardMasterError when the
    // row is missing.
    void AddCard(std::int64_t cardId, std::int32_t userCardId);
    void AddCard(const Data::Record::Card::CardDataRecord& serverData);
    // Every team in turn.
    void DeleteCardAllUnits(std::int32_t delUserCardId);
    void ReplaceCardAllUnits(std::int32_t delUserCardId,
                             const std::shared_ptr<App::ClientData::UserCard>& newData);

    // The sort and filter of the card list in use; the teams' card edits report their cards to it.
    Common::Utility::CardSorting::SortFilter& CurrentSortFilter() { return *currentSortFilter_; }
    // The screen's own sort and filter, made on first use, becomes the current one with its stored state.
    void SetCurrentSort(UIPopupCardFilterController::ViewType viewType);
    void SaveCurrentSortFilter() { currentSortFilter_->GetSortFilterSave()->SaveStatus(); }

    // The cards the player owns, in the order the card list gave them; replaced whole.
    App::ClientData::UserCardList UserCards;
    // The saved teams, rebuilt by each team-formation answer.
    App::ClientData::Units Units;
    // The teams as they were before the tutorial's play put its own members in; copied back when that
    // play ends or is left.
    App::ClientData::Units TmpUnits;
    // The playable stages, built at loading; none before.
    std::shared_ptr<App::ClientData::Musics> Musics;
    App::ClientData::EventMacaronBonusMission EventMacaronBonusStageData;
    std::vector<StageMissionRecord> stages;
    std::vector<OpenStage> ExMissions;
    std::optional<MissionClearCountContainer> ClearCountContainer;
    std::int32_t PresentBoxCountCache = 0;
    std::int32_t RecieptAllCount = 0;
    std::shared_ptr<App::ClientData::User> UserCache;
    std::vector<std::int32_t> OpenNoticeList;
    // What the coming play is, as the pre-game chose it.
    Define::GameDefine::GameMode GameMode = Define::GameDefine::GameMode::None;
    std::int32_t SellectedStageMstId = 0;
    std::int32_t HeartCount = 0;
    std::int32_t BaseHeartBoostRate = 0;
    bool IsClearBonusStage = false;
    std::int32_t BonusStageMacaronNum = 0;
    bool IsTowerRewardShow = false;
    std::int32_t BeforeTotalEventPoint = 0;
    std::int32_t TotalEventPoint = 0;
    // The cards placed in the teams, as the last team-formation load listed them.
    std::vector<Data::Record::Card::UserCardDeckData> UserCardDeckData;
    // None while the current play has no cross voices.
    std::shared_ptr<App::ClientData::CrossVoiceData> crossVoiceData;
    App::ClientData::EventInfo EventInfo;
    // None until an event prepare answer or a play's result tells the player's own ranking.
    std::optional<OwnRankingData> MacaronEventRankingData;
    App::ClientData::CampaignInfo CampaignInfo;

private:
    friend class Solvane::Common::SolvaneSingleton<DataManager>;
    DataManager();

    void storeHelperThanksOncePerDay(const std::optional<Data::TypeMap::Basic::HelperThanks>& thanks);
    // The stored state of the current sort and filter applied to it.
    void loadSortFilter();

    std::shared_ptr<App::ClientData::MaintenanceCountdown> maintenanceCountdown_;
    std::shared_ptr<App::ClientData::User> user_;
    std::shared_ptr<App::ClientData::PresentRecordModel> present_;
    std::shared_ptr<App::ClientData::MusicFlagContainer> musicFlags_;
    std::shared_ptr<App::ClientData::ContentOpenContainer> openedContents_;
    std::shared_ptr<App::ClientData::FollowByTwitterHistoryContainer> followHistory_;
    std::shared_ptr<App::ClientData::SendHeartFlagContainer> sendHeartFlags_;
    App::ClientData::Members members_;
    App::ClientData::Helpers helpers_;
    App::ClientData::Missions missions_;
    App::ClientData::Tutorial tutorial_;
    std::shared_ptr<EventCycleMst> eventCycleMst_;
    std::shared_ptr<ScoreAttackCycleMst> scoreAttackMst_;
    std::optional<std::vector<HighScoreRewardRecord>> highScoreReward_;
    std::shared_ptr<Common::Utility::CardSorting::SortFilter> currentSortFilter_ =
        std::make_shared<Common::Utility::CardSorting::SortFilter>();
    std::map<std::string, std::shared_ptr<Common::Utility::CardSorting::SortFilter>> sortFilterDictionarys_;
};

}  // namespace Brevant::Core::Manager
