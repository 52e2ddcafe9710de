/*
 * Applies the server's answers to the player's model and answers questions about it from what is
 * held and from the master tables. The first answer fills the account, missions, stages and
 * score-attack period; the later ones refresh counts, medals and the running event. Event and
 * period checks compare the held rows with the clock or the schedule at the moment of the call, so
 * their results can change without a new answer. The rest keeps the owned cards, the teams and the
 * sort state of each card screen in step.
 */
#include "player/DataManager.h"

#include <string>
#include <string_view>

#include "engine/core/WholeNumber.h"
#include "foundation/time/DateUtil.h"
#include "player/cards/MissingCardMasterError.h"
#include "player/cardsort/ScreenSortFilters.h"
#include "player/prefs/DailyCache.h"
#include "storage/kvs/KvsManager.h"
#include "storage/master/BrevantConfigMstExtension.h"
#include "storage/master/CardMasterTables.h"
#include "storage/master/EventMasterTables.h"
#include "storage/master/MemberMasterTables.h"
#include "storage/master/queries/EventCycleMstExtension.h"
#include "storage/master/queries/ScoreAttackCycleMstExtension.h"

namespace Brevant::Core::Manager {
namespace {

using Data::TypeMap::MasterData::EventMasterTables;

std::shared_ptr<DataManager::EventCycleMst> runningEvent() {
    return Data::TypeMap::MasterData::EventCycleMstExtension::GetCurrentEvent(
        EventMasterTables::Current().eventCycles, Common::Utility::DateUtil::Now());
}

// The period covering now, else the schedule's last row, so that a gap between periods keeps the
// latest one; none only when the schedule is empty.
std::shared_ptr<DataManager::ScoreAttackCycleMst> currentScoreAttackPeriod() {
    const auto& table = EventMasterTables::Current().scoreAttackCycles;
    if (auto covering = Data::TypeMap::MasterData::ScoreAttackCycleMstExtension::GetByDate(
            table, Common::Utility::DateUtil::Now())) {
        return covering;
    }
    const auto all = table.GetAllList();
    // The row is copied into an object of its own, which the manager can go on holding.
    return all.empty() ? nullptr : std::make_shared<DataManager::ScoreAttackCycleMst>(*all.back());
}

// The opening level a mode's config row names; none when the row is missing or not a decimal number.
std::optional<std::int32_t> openingLevel(std::string_view configName) {
    const auto row = Data::TypeMap::MasterData::BrevantConfigMstExtension::GetByName(
        Data::TypeMap::MasterData::MemberMasterTables::Current().configs, configName);
    return row ? Engine::WholeNumber<std::int32_t>(row->configData) : std::nullopt;
}

using ViewType = UIPopupCardFilterController::ViewType;
using Common::Utility::CardSorting::SortFilter;

// The map key of the screen's sort and filter, and a fresh one of its kind.
std::pair<std::string, std::shared_ptr<SortFilter>> screenSortFilter(ViewType viewType) {
    using namespace Common::Utility::CardSorting;
    switch (viewType) {
        case ViewType::CardEvo:
            return {"EvoSortFilter", std::make_shared<EvoSortFilter>()};
        case ViewType::CardStrength:
            return {"StrengthSortFilter", std::make_shared<StrengthSortFilter>()};
        case ViewType::CardSell:
            return {"SellSortFilter", std::make_shared<SellSortFilter>()};
        // Every other view type shares this one key, and with it one sort and filter object.
        default:
            return {"CardEditSortFilter", std::make_shared<CardEditSortFilter>()};
    }
}

}  // namespace

DataManager::DataManager()
    : maintenanceCountdown_(std::make_shared<App::ClientData::MaintenanceCountdown>()),
      user_(std::make_shared<App::ClientData::User>()),
      present_(std::make_shared<App::ClientData::PresentRecordModel>()),
      musicFlags_(std::make_shared<App::ClientData::MusicFlagContainer>()),
      openedContents_(std::make_shared<App::ClientData::ContentOpenContainer>()),
      followHistory_(std::make_shared<App::ClientData::FollowByTwitterHistoryContainer>()),
      sendHeartFlags_(std::make_shared<App::ClientData::SendHeartFlagContainer>()),
      tutorial_(KvsManager::Instance().SafeGetDataSync<App::ClientData::Tutorial>()) {
    musicFlags_->Init();
    openedContents_->Init();
    sendHeartFlags_->Init();
    followHistory_->Init();
}

bool DataManager::UpdateFromFirstResponse(const GetBasicDataFirst& response) {
    // The parts dereferenced below are checked here, before the first write, so a refusal leaves
    // the model as it was. The daily missions and the high-score reward are not required.
    if (!response.basicData || !response.userMission || !response.friendFollower) {
        return false;
    }
    // Must come before UpdateUserData, so that UserCache keeps the values from before this answer.
    CacheUserData();
    user_->UpdateUserData(*response.basicData);
    missions_.MakeMissionList();
    missions_.UpdateDailyList(response.userDailyMission);
    // The period is picked only here; IsValidScoreAttackCycleMst later tells whether the schedule
    // has moved on from it.
    scoreAttackMst_ = currentScoreAttackPeriod();
    highScoreReward_ = response.highScoreReward;
    stages = response.userMission->stage;
    ExMissions = response.userMission->openStage;
    user_->TitleMstId = response.titleMstId;
    ClearCountContainer = response.userMission->clearCountList;
    sendHeartFlags_->CreateFlags(*response.friendFollower);
    return true;
}

bool DataManager::UpdateFromResponse(const GetBasicDataEverytime& response) {
    auto dailyCache = KvsManager::Instance().SafeGetDataSync<App::ClientData::Prefs::DailyCache>();
    // While the cache still holds a count, the answer may leave helperThanks out, and one it does
    // carry is ignored.
    const bool thanksWanted = !dailyCache.IsCached();
    if (!response.presentData || !response.basicData || (thanksWanted && !response.helperThanks)) {
        return false;
    }
    PresentBoxCountCache = response.presentData->presentDataCount;
    // Replaces the held event even when none is running, so a finished event does not linger.
    eventCycleMst_ = runningEvent();
    if (thanksWanted) {
        dailyCache.SetCache(response.helperThanks->count);
        // SetCache changed only the local copy; this hands it back to the store, where the next
        // call looks for it.
        KvsManager::Instance().SetData(dailyCache);
    }
    user_->SetMiniEvents(response.miniEvent);
    user_->UpdateMedal(response.basicData->medal);
    return true;
}

bool DataManager::UpdateFromResponse(const GetBasicDataAfterPuzzle& response) {
    if (!response.presentData || !response.userMission) {
        return false;
    }
    PresentBoxCountCache = response.presentData->presentDataCount;
    ClearCountContainer = response.userMission->clearCountList;
    return true;
}

void DataManager::UpdateFromResponse(const PresentBoxDataRes& response) {
    present_ = std::make_shared<App::ClientData::PresentRecordModel>(response);
    // Waits here until UpdatePresentBoxCountCache copies it into PresentBoxCountCache; the cached
    // count does not change yet.
    RecieptAllCount = response.getPresentData.recieptAllCount;
}

void DataManager::UpdateFromResponse(const PresentBoxReceiveDataRes& response) {
    user_->UserItems->ReceivedPresent(response.receivePresentData.result);
}

// Each phase includes its start and excludes its end, so no moment belongs to two. With opening at
// 10:00, start at 12:00, end at 18:00 and closing at 20:00, 12:00 sharp is Playable, 18:00 is
// Finished and 20:00 is Closed.
DataManager::EventState DataManager::GetEventState() const {
    if (!eventCycleMst_) {
        return EventState::Closed;
    }
    // Read once, so that all the comparisons use the same moment.
    const Solvane::DateTime now = Common::Utility::DateUtil::Now();
    const EventCycleMst& event = *eventCycleMst_;
    if (event.eventOpenStartTime <= now && now < event.eventStartTime) {
        return EventState::Opened;
    }
    if (event.eventStartTime <= now && now < event.eventEndTime) {
        return EventState::Playable;
    }
    if (event.eventEndTime <= now && now < event.eventOpenEndTime) {
        return EventState::Finished;
    }
    return EventState::Closed;
}

bool DataManager::SyncEventCycleMst() {
    auto running = runningEvent();
    if (!running && !eventCycleMst_) {
        return false;
    }
    // The same event by id counts as no change, and the object already held stays. Going from
    // event 3 to 4, from 3 to none or from none to 3 falls through to the replacement below.
    if (running && eventCycleMst_ && running->eventCycleMstId == eventCycleMst_->eventCycleMstId) {
        return false;
    }
    eventCycleMst_ = std::move(running);
    return true;
}

// Compares by key with a fresh pick that has the same fallback to the last row. If the last period
// is held and has ended with nothing after it, it therefore still counts as valid.
bool DataManager::IsValidScoreAttackCycleMst() const {
    const auto current = currentScoreAttackPeriod();
    return scoreAttackMst_ && current && current->EqualPK(scoreAttackMst_->scoreAttackCycleMstId);
}

bool DataManager::IsScoreAttackPlayable() const {
    const auto level = openingLevel("release_ScoreMode");
    // The level itself is enough: with 30 configured, 30 stars open the mode and 29 do not.
    return level && user_->Star >= *level;
}

bool DataManager::IsEventPlayable() const {
    const auto level = openingLevel("release_EventMode");
    return level && user_->Star >= *level;
}

bool DataManager::HasHighScoreReward(std::vector<HighScoreRewardRecord>& record) {
    if (!highScoreReward_ || highScoreReward_->empty()) {
        return false;
    }
    record = std::move(*highScoreReward_);
    // Moving the list out leaves the optional engaged, so the reset is what makes the next call
    // return false.
    highScoreReward_.reset();
    return true;
}

std::int32_t DataManager::GetClearMissionCount(std::int32_t musicId, bool isSecret,
                                               StageType stageType) const {
    if (!ClearCountContainer) {
        return 0;
    }
    // isSecret wins over stageType: a secret stage is looked up in the secret list even when the
    // type is Normal. Any type other than Normal reads the ex list.
    const auto& list = isSecret                         ? ClearCountContainer->secret
                       : stageType == StageType::Normal ? ClearCountContainer->stage
                                                        : ClearCountContainer->ex;
    for (const auto& entry : list) {
        if (entry.stageId == musicId) {
            return entry.clearNum;
        }
    }
    // A stage without an entry counts as cleared zero times, the same as when no counts are held.
    return 0;
}

void DataManager::AddCard(std::int64_t cardId, std::int32_t userCardId) {
    // cardId is the key of the master row, while userCardId names the player's own copy; two
    // copies of one card share the first and differ in the second.
    const auto row = Data::TypeMap::MasterData::CardMasterTables::Current().cards.GetSingleData(cardId);
    if (!row) {
        throw App::ClientData::MissingCardMasterError();
    }
    Data::Record::Card::CardDataRecord record;
    record.cardMstId = row->cardMstId;
    record.cardBaseId = row->cardBaseId;
    record.level = 1;
    // A skill the card lacks gets level 0. With passiveSkillMstId 0 and specialSkillMstId 12, the
    // passive level is 0 and the special level 1.
    record.passiveSkillLevel = row->passiveSkillMstId > 0 ? 1 : 0;
    record.score = row->score;
    record.specialSkillLevel = row->specialSkillMstId > 0 ? 1 : 0;
    record.userCardId = userCardId;
    AddCard(record);
}

void DataManager::AddCard(const Data::Record::Card::CardDataRecord& serverData) {
    // Added at the end without a search, so a second call with the same userCardId gives a second
    // entry.
    UserCards.push_back(std::make_shared<App::ClientData::UserCard>(serverData));
}

// Touches the teams only; the card's entry in UserCards stays until its owner removes it.
void DataManager::DeleteCardAllUnits(std::int32_t delUserCardId) {
    for (App::ClientData::Unit& unit : *Units.Contents) {
        unit.RemoveTargetIdCardExternal(delUserCardId);
    }
}

void DataManager::ReplaceCardAllUnits(std::int32_t delUserCardId,
                                      const std::shared_ptr<App::ClientData::UserCard>& newData) {
    for (App::ClientData::Unit& unit : *Units.Contents) {
        // The teams are all handed the same shared card, so a later change to it shows in each
        // team that took it.
        unit.ReplaceTargetIdCardExternal(delUserCardId, newData);
    }
}

void DataManager::SetCurrentSort(ViewType viewType) {
    auto [key, fresh] = screenSortFilter(viewType);
    // The first visit to a screen creates an empty entry, which the fresh object then fills. On
    // later visits the fresh one is dropped and the held one is used again.
    auto& held = sortFilterDictionarys_[key];
    if (!held) {
        held = std::move(fresh);
    }
    // Set before loadSortFilter, which reads and changes whatever object is current.
    currentSortFilter_ = held;
    loadSortFilter();
}

void DataManager::loadSortFilter() {
    // The current object names its own save, so each kind of sort and filter gets its own stored
    // state back.
    const std::unique_ptr<Common::Utility::CardSorting::SortSave> stored =
        currentSortFilter_->GetSortFilterSave()->Load();
    currentSortFilter_->ApplySortStatus(*stored);
}

}  // namespace Brevant::Core::Manager
