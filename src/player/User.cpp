/*
 * Keeps the account current from server answers and from the client's own spending. Hearts are
 * stored as a base, that is a count, the seconds to the next heart and the time both were taken;
 * reads derive the present count from the time elapsed and move the base forward once a heart has
 * recovered. Jewels are a reported balance plus an optional working copy for estimates. Changes to
 * hearts, medals and the reported jewel balance are announced through events that clones share.
 */
#include "player/User.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "foundation/defines/GameDefine.h"
#include "foundation/extensions/ActionExtension.h"
#include "foundation/extensions/LongExtension.h"
#include "foundation/text/CompositeFormat.h"
#include "foundation/time/DateUtil.h"
#include "foundation/time/TimeSpan.h"
#include "network/wire/DorroUserInfo.h"
#include "player/DataManager.h"
#include "player/PlayerRequests.h"
#include "player/UserDataCacher.h"
#include "player/prefs/PushOption.h"
#include "storage/kvs/KvsManager.h"

namespace Brevant::App::ClientData {
namespace {

using Common::Utility::DateUtil;
using Define::GameDefine;

constexpr std::int32_t heartMax = GameDefine::HeartTimeRecoverMax;
// In seconds, the unit of puzzleStaminaToTime and of elapsedSeconds.
constexpr std::int32_t heartStep = GameDefine::HeartRecoverTime * 60;

template <class Ticket>
void sortByDeadlineTime(std::vector<Ticket>& list) {
    std::stable_sort(list.begin(), list.end(),
                     [](const Ticket& a, const Ticket& b) { return a.deadlineTime < b.deadlineTime; });
}

}  // namespace

User::User() : UserItems(std::make_shared<UserItemContainer>()) {
    UserItems->Init();
}

void User::UpdateUserData(const Data::TypeMap::Basic::First::BasicDataRecord& basicData) {
    Gold = basicData.gold;
    UserName = basicData.userName;
    WeekHighScore = basicData.weeklyHighScore;
    PlayerId = basicData.playerId;
    // Cleared first, so that items absent from the answer do not linger in the stock.
    UserItems->Clear();
    UserItemContainer::Rows items;
    for (const auto& item : basicData.userItem) {
        UserItemContainer::Record row;
        row.itemId = item.itemId;
        row.itemCategory = item.itemCategory;
        row.itemNum = item.itemNum;
        items.push_back(row);
    }
    UserItems->Register(std::move(items), nullptr, nullptr);
    Star = basicData.star;
    // Medal listeners run here, while the hearts still have their previous base; the fields
    // assigned above are already new.
    UpdateMedal(basicData.medal);
    UpdateStamina(basicData.actionNormal, basicData.actionNormalToTime);
    forgetHeartCache();
    UserDataCacher::Update(static_cast<std::uint32_t>(PlayerId));
}

void User::UpdateMedal(std::uint64_t medal) {
    Medal = medal;
    events->medal.Dispatch(medal);
}

void User::UpdateStamina(std::int32_t actionNormal, std::int32_t actionNormalTime) {
    puzzleStamina = actionNormal;
    puzzleStaminaToTime = actionNormalTime;
    puzzleStaminaUpdateTime = DateUtil::Now();
    // The cache is keyed by seconds since the base, so after a base change an old entry could
    // match by chance. It is dropped before the event, whose listeners may read the hearts.
    forgetHeartCache();
    events->heart.Dispatch();
}

// The copy is made once and later writes land on the same object. The reported balance stays
// untouched, which is what lets IsJewelDirty compare the two.
JewelCache& User::workingCopy() {
    if (!work) {
        work = std::make_shared<JewelCache>(*origin);
    }
    return *work;
}

void User::SyncJewel(std::function<void()> OnEnd, std::function<void()> onError) {
    const auto& getBalance = PlayerRequests::Current().getJewelBalance;
    if (!getBalance) {
        Extensions::ActionExtension::SafeCall(onError);
        return;
    }
    // The balance objects are shared with the clones, so the answer lands on a new one. The account
    // lives for the whole run, beyond any query it starts.
    getBalance(
        [this, OnEnd = std::move(OnEnd)](const JewelCache& balance) {
            origin = std::make_shared<JewelCache>(balance);
            // The estimate goes before the event, so listeners that read the jewels get the new
            // balance. Clones made earlier keep the old one.
            work.reset();
            events->jewel.Dispatch(balance.Total());
            Extensions::ActionExtension::SafeCall(OnEnd);
        },
        std::move(onError));
}

// The working copy is overwritten rather than released; being equal to the balance, it no longer
// counts as dirty.
bool User::CleanJuwel() {
    if (!IsJewelDirty()) {
        return false;
    }
    *work = *origin;
    return true;
}

// A negative useJewel counts as 0. With 30 free, 100 paid and 50 to spend, the free jewels fall to
// 0 and the remaining 20 leave 80 paid. The comparisons come before the subtractions because
// unsigned values would wrap below 0.
void User::EstimateJewelUsedValue(std::int32_t useJewel, std::uint64_t& AfterJewelValue,
                                  std::uint64_t& AfterFreeJewelValue) const {
    const std::uint64_t use = static_cast<std::uint64_t>(std::max(useJewel, 0));
    const std::uint64_t free = JewelFree();
    const std::uint64_t paid = Jewel();
    if (free < use) {
        const std::uint64_t rest = use - free;
        AfterFreeJewelValue = 0;
        AfterJewelValue = paid < rest ? 0 : paid - rest;
        return;
    }
    AfterFreeJewelValue = free - use;
    AfterJewelValue = paid;
}

// Negative when the clock was set back behind the base. The clamp keeps a very long gap from
// wrapping when narrowed to 32 bits.
std::int32_t User::elapsedSeconds() const {
    const std::int64_t seconds =
        (DateUtil::Now() - puzzleStaminaUpdateTime).Ticks() / Solvane::TimeSpan::TicksPerSecond;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(
        seconds, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

// The first heart takes puzzleStaminaToTime, each later one heartStep. If heartStep were 300 and
// heartMax above 4, a base of 2 hearts and 100 seconds read after 450 seconds would give 3 hearts
// with 350 seconds over, then 4 with 50 over, so 250 seconds remain. Full hearts return the base
// as it stands and leave the cache alone.
void User::GetHeartAndRecoverLeftTime(std::int32_t& stamina, std::int32_t& leftTime) {
    stamina = puzzleStamina;
    leftTime = puzzleStaminaToTime;
    if (stamina >= heartMax) {
        return;
    }
    std::int32_t elapsed = elapsedSeconds();
    if (cache.PathSeconds == elapsed) {
        stamina = cache.Stamina;
        leftTime = cache.LeftTime;
        return;
    }
    cache.PathSeconds = elapsed;
    if (elapsed < puzzleStaminaToTime) {
        leftTime = puzzleStaminaToTime - elapsed;
        cache.Stamina = stamina;
        cache.LeftTime = leftTime;
        return;
    }
    ++stamina;
    elapsed -= puzzleStaminaToTime;
    while (stamina < heartMax && elapsed >= heartStep) {
        ++stamina;
        elapsed -= heartStep;
    }
    // The loop also stops at heartMax with more than a step possibly left over, so the difference
    // may be negative and is held at 0.
    leftTime = std::max(heartStep - elapsed, 0);
    cache.Stamina = stamina;
    cache.LeftTime = leftTime;
    if (stamina != puzzleStamina) {
        // Makes the recovered count the new base, which also drops the cache entry just written
        // and raises the heart event. A plain read can therefore call listeners.
        UpdateStamina(stamina, leftTime);
    }
}

std::int32_t User::PuzzleStaminaWithRecover() {
    std::int32_t stamina = 0;
    std::int32_t leftTime = 0;
    GetHeartAndRecoverLeftTime(stamina, leftTime);
    return stamina;
}

void User::AddHeart(std::int32_t num) {
    // Reading first folds recovered hearts into the base; otherwise the assignment below would
    // leave their elapsed time to be counted again.
    const std::int32_t now = PuzzleStaminaWithRecover();
    const std::int32_t after = static_cast<std::int32_t>(
        std::clamp<std::int64_t>(std::int64_t{now} + num, 0, std::numeric_limits<std::int32_t>::max()));
    forgetHeartCache();
    puzzleStamina = after;
    // Below the maximum, only the count changes and the running countdown goes on. From full there
    // was no countdown to continue, so one starts now.
    if (now >= heartMax && after < heartMax) {
        puzzleStaminaToTime = heartStep;
        puzzleStaminaUpdateTime = DateUtil::Now();
        Extensions::ActionExtension::SafeCall(PlayerRequests::Current().cancelHeartsFull);
    }
    events->heart.Dispatch();
    AddHeartNotification();
}

std::int32_t User::secondsToFullRecovery() {
    std::int32_t hearts = 0;
    std::int32_t left = 0;
    GetHeartAndRecoverLeftTime(hearts, left);
    if (puzzleStamina >= heartMax) {
        return 0;
    }
    // The next heart is already covered by left, hence the minus 1. With 2 of 5 hearts, 100
    // seconds left and a step of 300, this gives 100 + 300 * 2 = 700.
    return left + heartStep * (heartMax - hearts - 1);
}

void User::AddHeartNotification() {
    // The recovery runs first, so that hearts that became full since the base count as full.
    const std::int32_t seconds = secondsToFullRecovery();
    const bool wanted = Core::Manager::KvsManager::Instance().SafeGetDataSync<Prefs::PushOption>().Recovery;
    const PlayerRequests& requests = PlayerRequests::Current();
    if (puzzleStamina >= heartMax || !wanted) {
        Extensions::ActionExtension::SafeCall(requests.cancelHeartsFull);
        return;
    }
    Extensions::ActionExtension::SafeCall(requests.scheduleHeartsFull, seconds);
}

void User::SetExchangeMyTicketList(std::vector<ExchangeTicket> list) {
    sortByDeadlineTime(list);
    // A new list is put in place, so clones made earlier keep the old one, whereas the Consume
    // methods edit the shared list and clones see the removal.
    exchangeTickets = std::make_shared<std::vector<ExchangeTicket>>(std::move(list));
}

void User::SetLimitItemMyTicketList(std::vector<LimitTicket> list) {
    sortByDeadlineTime(list);
    limitTickets = std::make_shared<std::vector<LimitTicket>>(std::move(list));
}

std::int32_t User::GetExchangeMyTicketListCount(std::int32_t exchangeTicketId) const {
    return static_cast<std::int32_t>(
        std::count_if(exchangeTickets->begin(), exchangeTickets->end(),
                      [&](const ExchangeTicket& ticket) { return ticket.itemMstId == exchangeTicketId; }));
}

void User::ConsumeExchangeMyTicketList(std::int32_t exchangeTicketId) {
    auto& tickets = *exchangeTickets;
    auto oldest = tickets.end();
    for (auto it = tickets.begin(); it != tickets.end(); ++it) {
        // The smallest tableId decides, not the deadline, so the list is searched to its end.
        if (it->itemMstId == exchangeTicketId && (oldest == tickets.end() || it->tableId < oldest->tableId)) {
            oldest = it;
        }
    }
    if (oldest != tickets.end()) {
        tickets.erase(oldest);
    }
}

void User::ConsumeLimitItemMyTicketList() {
    auto& tickets = *limitTickets;
    if (tickets.empty()) {
        return;
    }
    // This orders by deadline, a different field from the deadlineTime the setter sorted by, and
    // the list stays in this order afterwards. Among equal deadlines the one standing first is
    // removed.
    std::stable_sort(tickets.begin(), tickets.end(),
                     [](const LimitTicket& a, const LimitTicket& b) { return a.deadline < b.deadline; });
    tickets.erase(tickets.begin());
}

Data::Record::Friend::FriendData User::GetRankingData() const {
    Data::Record::Friend::FriendData row;
    row.userId = Solvane::Http::DorroUserInfo::UserId();
    row.name = UserName;
    row.lastLoginTime = DateUtil::Now();
    row.star = Star;
    // Without a current helper, the support fields keep the defaults of the row.
    if (const Member* helper = Core::Manager::DataManager::Instance().MemberList().CurrentHelper()) {
        row.supportDataId = helper->MemberId();
        row.memberLevel = helper->Source()->Level();
    }
    row.titleId = TitleMstId;
    row.highScore = WeekHighScore;
    return row;
}

std::string User::GoldStringFormat(std::uint64_t gold) {
    return Extensions::LongExtension::ToCammaSeparated(std::min(gold, GameDefine::DisplayGoldMax));
}

std::string User::ToString() const {
    return Solvane::CompositeFormat::Format("[User] Gold: {0}, Stamina: {1}", Gold, puzzleStamina);
}

}  // namespace Brevant::App::ClientData
