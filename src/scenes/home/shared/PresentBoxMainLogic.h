#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "player/present/PresentRecordModel.h"
#include "services/present/PresentMessages.h"
#include "ui/touch/UITouchCheck.h"

namespace Brevant::UI::PresentBox {

// What the present box does with the server: it takes one present or every listed one, reads what
// the answer handed out and refreshes the list after it. Its touch gate stays shut from the take until
// the refresh has answered, whatever either answer was.
class PresentBoxMainLogic : public UITouchCheck::Context {
public:
    using PresentSort = App::ClientData::RecordPresent::PresentSort;
    using PresentSort2 = App::ClientData::RecordPresent::PresentSort2;
    using ItemStatus = App::ClientData::RecordPresent::ItemStatus;
    using Entry = App::ClientData::PresentRecordModel::Entry;
    using Answer = Data::Record::Present::PresentBoxReceiveResult;

    enum class ReceiveState : std::int32_t {
        Success = 0,
        SomeReceive = 1,
        SuccessMember = 2,
        SuccessMemberSkill = 3,
        SuccessMemberConvert = 4,
        // Kept for its number: no answer leads to it.
        SomeReceiveMember = 5,
        SuccessCard = 6,
        Empty = 7,
        Error = 8,
    };

    struct ReceiveResult {
        ReceiveState State = ReceiveState::Success;
        std::vector<std::string> Name;
        std::vector<std::uint64_t> Quantity;
        std::vector<std::int32_t> ItemId;
        std::int32_t MemberId = 0;
        std::int32_t MemberLevel = 0;
        std::int32_t MemberExp = 0;
        std::uint64_t TotalReceivedCoin = 0;
        std::uint64_t TotalReceivedHeart = 0;
        std::uint64_t TotalReceivedMedal = 0;
        bool isSendableHeartFollowUser = false;
    };
    using OnResult = std::function<void(const ReceiveResult&)>;

    // The present ids of a take, split as the server wants them: card presents apart, list order kept.
    struct TakenIds {
        std::vector<std::int64_t> presentIds;
        std::vector<std::int64_t> cardPresentIds;
    };
    static bool IsCardPresent(std::int32_t type);
    static TakenIds Split(const std::vector<Entry>& records);

    // Takes record index of the waiting page under the filter and order; an index outside it sends
    // nothing and reports nothing.
    void RequestReceive(std::int32_t index, OnResult onReceived, PresentSort sort, PresentSort2 sort2,
                        OnResult onError);
    // Takes every record of the waiting page under the filter and order.
    void CallReceiveAll(OnResult onReceived, PresentSort sort, PresentSort2 sort2, OnResult onError);

    // Reads one take answer into the names, ids, summed counts, totals and state below.
    void getItemInfo(const Answer& answer);
    // The outcome of a take whose answer getItemInfo read.
    ReceiveResult Classify(const Answer& answer) const;

    ItemStatus SelectedStatus = ItemStatus::Receipt;
    std::vector<std::string> itemNameList;
    std::vector<std::int32_t> itemIdList;
    std::vector<std::uint64_t> itemCountList;
    std::uint64_t totalcoin = 0;
    std::uint64_t totalHeart = 0;
    std::uint64_t totalMedal = 0;
    ReceiveState receiveState = ReceiveState::Success;
    std::int32_t memberId = 0;
    std::int32_t memberLevel = 0;
    std::int32_t memberExp = 0;
    // Cards or hearts came while the box was open: closing it refreshes what they change.
    bool IsGetCard = false;
    bool IsGetHeart = false;

private:
    void requestReceive(TakenIds ids, OnResult onSuccess, OnResult onError, PresentSort sort, PresentSort2 sort2);
    void requestUpdate(ReceiveResult result, OnResult onSuccess, OnResult onError, PresentSort sort,
                       PresentSort2 sort2);
    // Reads an answer and hands it to the player's data; false when it carries nothing to read.
    bool read(const std::optional<Data::TypeMap::Present::PresentBoxReceiveDataRes>& answer);
    void addMember(std::int32_t memberMstId);

    // Answers hold a weak share of it: one that comes after the box closed is dropped.
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

}  // namespace Brevant::UI::PresentBox
