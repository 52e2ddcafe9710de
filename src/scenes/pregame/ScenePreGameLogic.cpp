/*
 * Decides whether a start press may go on and sends the start request that matches the panel
 * showing. CheckState weighs stamina first, then the prices of the chosen boost items against the
 * player's gold and jewels. RequestGameStart picks a start method by FirstTargetUI, and each of
 * these fills a common base request from the helper, the item selection and the current team. The
 * cost is captured as a Booking before the request goes out and is taken from the account in the
 * success callback, so a refusal leaves gold, jewels and tickets as they were.
 */
#include "scenes/pregame/ScenePreGameLogic.h"

#include <algorithm>
#include <utility>

#include "foundation/extensions/ActionExtension.h"
#include "foundation/time/DateUtil.h"
#include "network/VersionManager.h"
#include "player/DataManager.h"
#include "services/calls/game/GameService.h"
#include "services/calls/ServicePost.h"

namespace Brevant::App::PreGame {
namespace {

using Core::Manager::DataManager;
using Data::Service::ServicePost;
using Data::Service::Game::GameService;
using Data::TypeMap::Game::GameStartRequest;
using Extensions::ActionExtension;
using FirstTarget = ScenePreGameArgs::EFirstTargetUI;

constexpr std::int32_t BonusStageEventType = ClientData::EventMacaronMissions::BonusStageEventType;

// Whether what is held pays the price; a price below 0 costs nothing.
bool covers(std::uint64_t held, std::int32_t price) {
    // The clamp must come before the cast: a price of -1 cast straight to an unsigned type would
    // become a huge amount that no balance covers, whereas clamped to 0 it is covered even by an
    // empty balance.
    return static_cast<std::uint64_t>(std::max(price, 0)) <= held;
}

// A refusal handed on without the answer it came with.
template <class Response>
GameService::OnError<Response> reporting(ScenePreGameLogic::OnTransmitError onError) {
    // The second parameter is ignored, so the caller sees one error shape whichever response type
    // the service call has.
    return [onError = std::move(onError)](const Solvane::Http::DorroResError& error, const auto&) {
        ActionExtension::SafeCall(onError, error);
    };
}

}  // namespace

ScenePreGameLogic::ScenePreGameLogic(std::shared_ptr<Args> arguments) : arguments(std::move(arguments)) {}

ClientData::User& ScenePreGameLogic::user() {
    return DataManager::Instance().User();
}

const ClientData::Unit& ScenePreGameLogic::CurrentUnit() {
    return DataManager::Instance().Units.Current();
}

bool ScenePreGameLogic::isEnoughPuzzleStamina() {
    return user().PuzzleStaminaWithRecover() > 0;
}

// A missing event cycle counts as not running, so the start flow treats it like an event that has
// ended.
bool ScenePreGameLogic::InEventPeriod() {
    const auto& event = DataManager::Instance().GetEventCycleMst();
    return event && Common::Utility::DateUtil::IsRange(event->eventStartTime, event->eventEndTime);
}

bool ScenePreGameLogic::ContentSeen(ContentType type) {
    const auto& opened = DataManager::Instance().OpenedContents();
    return opened && opened->IsNotified(static_cast<std::int32_t>(type));
}

// onEnd is handed over for both of Report's callbacks and is called directly when there is no
// record, so a caller waiting on it can go on even if nothing was reported.
void ScenePreGameLogic::ReportContent(ContentType type, std::function<void()> onEnd) {
    if (const auto& opened = DataManager::Instance().OpenedContents()) {
        opened->Report(static_cast<std::int32_t>(type), onEnd, onEnd);
        return;
    }
    Extensions::ActionExtension::SafeCall(onEnd);
}

ClientData::Mission::MusicMissions ScenePreGameLogic::StageMissions(const ClientData::Music& music) {
    return DataManager::Instance().GetMissions().GetMusicMissions(music.Id());
}

std::shared_ptr<ClientData::Mission::SecretMission> ScenePreGameLogic::SecretAt(
    const ClientData::Music& music, std::int32_t id) {
    const auto missions = StageMissions(music);
    // Id 0 wraps to a huge index here, but the id > 0 test rejects it before the list is touched.
    // With three secrets, id 1 gives index 0, id 3 gives index 2 and id 4 gives null.
    const auto index = static_cast<std::size_t>(id - 1);
    return id > 0 && index < missions.SecretMissions.size() ? missions.SecretMissions[index] : nullptr;
}

// Weighs the jewel price alone; CheckState adds the gold side.
bool ScenePreGameLogic::isPurchasableItems() const {
    return covers(user().JewelTotal(), SelectPuzzleItem.CalculatePriceJewel());
}

// The order decides the answer: lack of stamina wins over any question of items, and an empty
// selection returns ItemNone before prices are looked at. With 500 gold held, a gold price of 600
// gives LackOfCoins even when the jewel price is covered.
ScenePreGameLogic::State ScenePreGameLogic::CheckState() const {
    if (!isEnoughPuzzleStamina()) {
        return State::LackOfStamina;
    }
    if (!SelectPuzzleItem.IsSelectedItems()) {
        return State::ItemNone;
    }
    // Jewel-paid items are not counted in the gold price, so the gold too must cover what stays on it.
    const bool goldCovered = covers(user().Gold, SelectPuzzleItem.CalculatePriceGold());
    return isPurchasableItems() && goldCovered ? State::CanBuyItems : State::LackOfCoins;
}

bool ScenePreGameLogic::isPurchasableItemsViaCoins(const PuzzleItem& item) const {
    return covers(user().Gold, SelectPuzzleItem.SimulatePriceGold(item));
}

// A held ticket is enough by itself, so the jewel price is simulated only for an item without one.
bool ScenePreGameLogic::isPurchasableItemsViaJewel(const PuzzleItem& item) const {
    return item.TicketCount() > 0 || covers(user().JewelTotal(), SelectPuzzleItem.SimulatePriceJewel(item));
}

// sendData matters to the mission start alone; when it is empty, the zeros of a default LogData
// are sent.
void ScenePreGameLogic::RequestGameStart(std::optional<LogData> sendData, OnTransmitSuccess onTransmitSuccess,
                                         OnTransmitError onTransmitError) {
    switch (arguments->FirstTargetUI) {
        case FirstTarget::PreGame:
            startMission(sendData.value_or(LogData{}), std::move(onTransmitSuccess),
                         std::move(onTransmitError));
            return;
        case FirstTarget::ScoreAttack:
            startScoreAttack(std::move(onTransmitSuccess), std::move(onTransmitError));
            return;
        case FirstTarget::EventMacaron:
            startEvent(ClientData::EventMacaronMissions::NormalEventType, std::move(onTransmitSuccess),
                       std::move(onTransmitError));
            return;
        case FirstTarget::EventMacaronBonusStage: {
            const auto& macaron = Args::GetMissions().CacheEventMacaron;
            if (!macaron) {
                ActionExtension::SafeCall(onTransmitError,
                                          ServicePost::ClientError("no macaron missions copied"));
                return;
            }
            // Done before the request, so the cached macaron missions already carry the
            // bonus-stage type when the start is sent.
            macaron->SetBonusStage(BonusStageEventType);
            startEvent(BonusStageEventType, std::move(onTransmitSuccess), std::move(onTransmitError));
            return;
        }
        case FirstTarget::EventTower:
            startTower(std::move(onTransmitSuccess), std::move(onTransmitError));
            return;
        case FirstTarget::UnitEdit:
            return;
    }
}

// The request type must have helperData, itemList, teamNo, heart and clientVersion; the calling
// start method adds what is particular to it. Without a helper an empty HelperData goes in.
template <class Request>
Request ScenePreGameLogic::baseRequest() const {
    using Core::Manager::VersionManager;
    Request request;
    request.helperData =
        Helper ? Data::TypeMap::Game::HelperData(*Helper) : Data::TypeMap::Game::HelperData();
    request.itemList = Data::TypeMap::Game::ItemList(SelectPuzzleItem);
    request.teamNo = CurrentUnit().Id;
    request.heart = DataManager::Instance().HeartCount;
    request.clientVersion = VersionManager::Instance().GetLocalVersion(VersionManager::Category::MASTER);
    return request;
}

void ScenePreGameLogic::startMission(const LogData& sendData, OnTransmitSuccess onSuccess,
                                     OnTransmitError onError) {
    auto request = baseRequest<GameStartRequest::Mission>();
    request.stageId = arguments->Music ? arguments->Music->Id() : 0;
    request.stageType = static_cast<std::int32_t>(arguments->stageType);
    request.missionId = sendData.missionId;
    request.secretId = sendData.secretId;
    // The booking is made while the callback is being built, before the request leaves, so a
    // change of selection during the wait does not alter what is charged.
    GameService::Start(
        std::move(request),
        [booking = booking(),
         onSuccess = std::move(onSuccess)](const std::optional<GameService::GameStartRes>& answer) {
            booking.Apply();
            const auto& treasure = answer->pushStartButton->missionTreasure;
            ActionExtension::SafeCall(onSuccess, booking.accepted, treasure.foundNum, treasure.isHolding);
        },
        reporting<GameService::GameStartRes>(std::move(onError)));
}

// Used by the event, tower and score attack starts. The answer itself is not read: the cost is
// booked, then 0 found treasures and no held treasure are reported.
template <class Response>
std::function<void(const std::optional<Response>&)> ScenePreGameLogic::accepted(
    OnTransmitSuccess onSuccess) const {
    return [booking = booking(), onSuccess = std::move(onSuccess)](const std::optional<Response>&) {
        booking.Apply();
        ActionExtension::SafeCall(onSuccess, booking.accepted, 0, false);
    };
}

void ScenePreGameLogic::startEvent(std::int32_t eventType, OnTransmitSuccess onSuccess,
                                   OnTransmitError onError) {
    auto request = baseRequest<GameStartRequest::Event>();
    request.eventType = eventType;
    GameService::StartEvent(std::move(request),
                            accepted<GameService::GameEventStartRes>(std::move(onSuccess)),
                            reporting<GameService::GameEventStartRes>(std::move(onError)));
}

void ScenePreGameLogic::startTower(OnTransmitSuccess onSuccess, OnTransmitError onError) {
    const auto& tower = Args::GetMissions().CacheEventTower;
    if (!tower || !tower->CurrentMission()) {
        ActionExtension::SafeCall(onError, ServicePost::ClientError("no tower mission chosen"));
        return;
    }
    auto request = baseRequest<GameStartRequest::EventTower>();
    request.missionId = tower->CurrentMission()->MissionId;
    request.areaId = tower->CurrentMission()->AreaId;
    GameService::StartEventTower(std::move(request),
                                 accepted<GameService::GameEventTowerStartRes>(std::move(onSuccess)),
                                 reporting<GameService::GameEventTowerStartRes>(std::move(onError)));
}

void ScenePreGameLogic::startScoreAttack(OnTransmitSuccess onSuccess, OnTransmitError onError) {
    GameService::StartScoreAttack(baseRequest<GameStartRequest::ScoreAttack>(),
                                  accepted<GameService::GameScoreAttackStartRes>(std::move(onSuccess)),
                                  reporting<GameService::GameScoreAttackStartRes>(std::move(onError)));
}

// CanBuyItems here says just that items were selected; whether they can be paid is CheckState's
// question and must be settled before. A gold price below 0 is booked as 0, since the field is
// unsigned.
ScenePreGameLogic::Booking ScenePreGameLogic::booking() const {
    return {.accepted = SelectPuzzleItem.IsSelectedItems() ? State::CanBuyItems : State::ItemNone,
            .gold = static_cast<std::uint64_t>(std::max(SelectPuzzleItem.CalculatePriceGold(), 0)),
            .jewel = SelectPuzzleItem.CalculatePriceJewel(),
            .ticketIds = SelectPuzzleItem.GetTicketIds()};
}

void ScenePreGameLogic::Booking::Apply() const {
    auto& account = user();
    // Gold is unsigned, so the subtraction is guarded: 800 held with a price of 300 leaves 500,
    // while 200 held leaves 0 instead of wrapping round.
    account.Gold = account.Gold > gold ? account.Gold - gold : 0;
    if (jewel > 0) {
        std::uint64_t paidLeft = 0;
        std::uint64_t freeLeft = 0;
        // Both remainders are worked out from the balance as it stands, so this has to run before
        // either setter. The paid remainder comes first and the free one second, the reverse of
        // the order in which they are stored below.
        account.EstimateJewelUsedValue(jewel, paidLeft, freeLeft);
        account.SetJewelFree(freeLeft);
        account.SetJewel(paidLeft);
    }
    if (account.UserItems) {
        account.UserItems->SubItem(ticketIds);
    }
}

}  // namespace Brevant::App::PreGame
