#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "services/boost/FollowerBoostMessages.h"
#include "storage/master/ItemMasters.h"

namespace Brevant::UI {
class CommonUIList;
}  // namespace Brevant::UI

namespace Brevant::Scenes::Friends {

// The cheering boosts of the last list answer as rows, with the master values the header and the use
// button show.
class FollowerBoostListModel {
public:
    using ListRes = Data::TypeMap::FollowerBoost::GetFollowerBoostListRes;
    using UserInfo = Data::Record::FollowerBoost::UserInfo;
    using MyBoostRecord = Data::Record::FollowerBoost::MyBoost;
    using TicketRow = Data::TypeMap::MasterData::ItemMst;

    static constexpr std::int32_t TwitterLinkWorks = 200;

    // What the use button leads to.
    enum class UseStep {
        Unavailable,    // the master lacks the price, the ticket or a configuration row
        Maintenance,    // the social network is under maintenance
        JewelShort,     // no ticket and the jewels do not cover the price
        JewelConfirm,   // no ticket: the jewel confirmation
        TicketConfirm,  // the ticket confirmation, whatever the jewels
    };

    // The rows of the answer, with the master's ticket item and configuration values.
    static FollowerBoostListModel Make(ListRes answer);

    // Keeps the answer and makes its rows: the followed official boosts in answer order, then the players'.
    void SetResponse(ListRes answer);

    const ListRes& Response() const { return response; }
    const MyBoostRecord& MyBoost() const { return response.selectCheeringBoost.myBoost; }
    std::int32_t TicketCount() const { return response.selectCheeringBoost.ticketNum; }
    // 0 without a ticket item.
    std::uint64_t Price() const;
    bool IsTwitterMaintenance() const { return response.selectCheeringBoost.twitterMaintenance == 1; }
    bool IsTwitterLinkLost() const { return response.selectCheeringBoost.twitterErrorCode != TwitterLinkWorks; }
    std::int32_t EffectSelfRate() const { return selfRate.value_or(0); }
    std::int32_t EffectSelfMinutes() const { return validitySeconds.value_or(0) / 60; }
    bool CanUse() const { return ticket && selfRate && validitySeconds; }
    UseStep UseStepFor(std::uint64_t jewelTotal) const;
    // None past the end.
    const UserInfo* Row(int number) const;

    std::optional<TicketRow> ticket;
    std::optional<std::int32_t> selfRate;
    std::optional<std::int32_t> validitySeconds;
    std::vector<UserInfo> FollowsDataList;
    UI::CommonUIList* Scroll = nullptr;

private:
    ListRes response;
};

}  // namespace Brevant::Scenes::Friends
