#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/signals/Signal.h"
#include "foundation/time/DateTime.h"
#include "player/JewelCache.h"
#include "player/UserItemContainer.h"
#include "services/basic/GetBasicDataEverytime.h"
#include "services/basic/GetBasicDataFirst.h"
#include "services/carddraw/MyTicketInfo.h"
#include "services/exchange/ExchangeMyTicketList.h"
#include "services/friend/FriendData.h"

namespace Brevant::App::ClientData {

// The player's account in memory for the whole run: name, currencies, the hearts a play costs with their
// recovery over time, the item stock and the held tickets. Answers refresh it; the client lowers its
// own jewels, hearts and tickets after a spend the server accepted, until the next answer or balance
// query replaces the estimate. Nothing of it is stored on the device. Main thread only.
class User {
public:
    using ExchangeTicket = Data::TypeMap::Exchange::ExchangeMyTicketList;
    using LimitTicket = Data::TypeMap::CardGacha::MyTicketInfo;
    using MiniEvent = Data::TypeMap::Basic::Everytime::MiniEvent;
    using OnUpdateJewelEvent = Solvane::Signals::Signal<std::uint64_t>;
    using OnUpdateHeartEvent = Solvane::Signals::Signal<>;
    using OnUpdateMedalEvent = Solvane::Signals::Signal<std::uint64_t>;

    // The last heart computation; a forgotten one has no PathSeconds, so the next read recomputes.
    struct Cache {
        std::int32_t Stamina = 0;
        std::int32_t LeftTime = 0;
        std::optional<std::int32_t> PathSeconds;
    };

    User();

    std::string UserName;
    std::int32_t TitleMstId = 0;
    std::uint64_t Gold = 0;
    std::uint64_t Medal = 0;  // setting it raises nothing; UpdateMedal does
    std::int32_t Star = 0;
    std::int32_t CardRefill = 0;
    std::int32_t GachaPoint = 0;
    std::uint64_t WeekHighScore = 0;
    std::uint64_t TotalWeekHighScore = 0;
    std::int32_t PlayerId = 0;
    std::shared_ptr<UserItemContainer> UserItems;
    std::vector<MiniEvent> MiniEventInfo;

    OnUpdateJewelEvent& OnUpdateJewel() { return events->jewel; }
    OnUpdateHeartEvent& OnUpdateHeart() { return events->heart; }
    OnUpdateMedalEvent& OnUpdateMedal() { return events->medal; }

    // The first basic data after login.
    void UpdateUserData(const Data::TypeMap::Basic::First::BasicDataRecord& basicData);
    void UpdateStar(std::int32_t star) { Star = star; }
    void UpdateWeeklyHighScore(std::uint64_t highScore) { WeekHighScore = highScore; }
    void UpdateMedal(std::uint64_t medal);
    // A new heart base as of now: the count and the seconds to the next heart an answer reported.
    void UpdateStamina(std::int32_t actionNormal, std::int32_t actionNormalTime);
    void SetMiniEvents(std::vector<MiniEvent> miniEvent) { MiniEventInfo = std::move(miniEvent); }

    // Each from the working copy while it differs from the reported balance, else from the balance.
    std::uint64_t Jewel() const { return jewels().Charge; }
    std::uint64_t JewelFree() const { return jewels().Free; }
    std::uint64_t JewelTotal() const { return jewels().Total(); }
    // Writes into the working copy, made from the reported balance on first write. No event.
    void SetJewel(std::uint64_t paid) { workingCopy().Charge = paid; }
    void SetJewelFree(std::uint64_t free) { workingCopy().Free = free; }
    bool IsJewelDirty() const { return work && !(*work == *origin); }
    // Asks the payment service for the balance; on success it replaces the estimate, OnUpdateJewel is
    // raised with the total and OnEnd follows. Once the player gives up after a failure, onError runs
    // and nothing changes.
    void SyncJewel(std::function<void()> OnEnd, std::function<void()> onError);
    // Drops the client's estimate back to the reported balance; false when there was none to drop.
    bool CleanJuwel();
    // The balance after spending useJewel, free jewels first; neither kind goes below 0.
    void EstimateJewelUsedValue(std::int32_t useJewel, std::uint64_t& AfterJewelValue,
                                std::uint64_t& AfterFreeJewelValue) const;

    // The hearts now and the seconds to the next one, computed at most once per elapsed second.
    void GetHeartAndRecoverLeftTime(std::int32_t& stamina, std::int32_t& leftTime);
    std::int32_t PuzzleStaminaWithRecover();
    void SetHeart(std::int32_t num) { AddHeart(num - PuzzleStaminaWithRecover()); }
    // Negative to spend; the count stops at 0. Dropping below the recovery maximum from it or above
    // starts a fresh timer.
    void AddHeart(std::int32_t num);
    // Schedules the hearts-full notice for the moment of full recovery, or cancels it when the hearts
    // are full or the player turned that notice off.
    void AddHeartNotification();

    const std::vector<ExchangeTicket>& ExchangeMyTicketList() const { return *exchangeTickets; }
    const std::vector<LimitTicket>& LimitItemMyTicketList() const { return *limitTickets; }
    // Both keep the list ordered by deadlineTime, earliest first, ties in the order given.
    void SetExchangeMyTicketList(std::vector<ExchangeTicket> list);
    void SetLimitItemMyTicketList(std::vector<LimitTicket> list);
    // Entries of that ticket, not the tickets they count.
    std::int32_t GetExchangeMyTicketListCount(std::int32_t exchangeTicketId) const;
    // Removes the held ticket of that id with the smallest tableId; nothing when none is held.
    void ConsumeExchangeMyTicketList(std::int32_t exchangeTicketId);
    // Removes the draw ticket with the earliest deadline; nothing when none is held.
    void ConsumeLimitItemMyTicketList();

    // A copy sharing the item stock, the ticket lists, the jewel balances and the events.
    std::shared_ptr<User> Clone() const { return std::make_shared<User>(*this); }
    // The player as a row of the friend ranking.
    Data::Record::Friend::FriendData GetRankingData() const;
    // The smaller of gold and the largest shown, with thousands separators.
    static std::string GoldStringFormat(std::uint64_t gold);
    std::string ToString() const;

private:
    struct Events {
        OnUpdateJewelEvent jewel;
        OnUpdateHeartEvent heart;
        OnUpdateMedalEvent medal;
    };

    const JewelCache& jewels() const { return IsJewelDirty() ? *work : *origin; }
    JewelCache& workingCopy();
    std::int32_t secondsToFullRecovery();
    std::int32_t elapsedSeconds() const;
    void forgetHeartCache() { cache = Cache{}; }

    std::shared_ptr<JewelCache> origin = std::make_shared<JewelCache>();
    std::shared_ptr<JewelCache> work;
    std::int32_t puzzleStamina = 0;
    std::int32_t puzzleStaminaToTime = 0;
    Solvane::DateTime puzzleStaminaUpdateTime;
    Cache cache;
    std::shared_ptr<std::vector<ExchangeTicket>> exchangeTickets =
        std::make_shared<std::vector<ExchangeTicket>>();
    std::shared_ptr<std::vector<LimitTicket>> limitTickets = std::make_shared<std::vector<LimitTicket>>();
    std::shared_ptr<Events> events = std::make_shared<Events>();
};

}  // namespace Brevant::App::ClientData
