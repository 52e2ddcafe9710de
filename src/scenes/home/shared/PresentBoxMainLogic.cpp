/*
 * Runs a take of presents in two calls: the first posts the chosen ids, the second fetches the
 * list again once the first has answered. The take's answer is first summed into the item lists,
 * totals and state of this object, then copied into a result that travels through the refresh to
 * the caller's callback. Reading must therefore come before classifying. Both calls go unheard
 * once the box is gone, and a take answer that cannot be read ends in the logout notice instead of
 * a callback.
 */
#include "scenes/home/shared/PresentBoxMainLogic.h"

#include <numeric>
#include <unordered_map>
#include <utility>

#include "foundation/defines/ItemDefine.h"
#include "foundation/extensions/ActionExtension.h"
#include "foundation/log/Debug.h"
#include "network/NetworkManager.h"
#include "player/DataManager.h"
#include "player/Member.h"
#include "player/cards/MissingCardMasterError.h"
#include "services/calls/present/PresentBoxReceiveService.h"
#include "services/calls/present/PresentBoxService.h"

namespace Brevant::UI::PresentBox {
namespace {

using Category = Define::ItemDefine::ECategory;
using Extensions::ActionExtension;
using Core::Manager::DataManager;

bool is(std::int32_t category, Category kind) { return category == static_cast<std::int32_t>(kind); }

}  // namespace

bool PresentBoxMainLogic::IsCardPresent(std::int32_t type) {
    return is(type, Category::RewardCard) || is(type, Category::GachaCard);
}

// Only the type decides the list, so types of card, coin, card with ids 7, 8, 9 give
// cardPresentIds {7, 9} and presentIds {8}.
PresentBoxMainLogic::TakenIds PresentBoxMainLogic::Split(const std::vector<Entry>& records) {
    TakenIds ids;
    for (const auto& record : records) {
        (IsCardPresent(record->Type()) ? ids.cardPresentIds : ids.presentIds).push_back(record->DataId());
    }
    return ids;
}

void PresentBoxMainLogic::RequestReceive(std::int32_t index, OnResult onReceived, PresentSort sort,
                                         PresentSort2 sort2, OnResult onError) {
    const auto& model = DataManager::Instance().Present();
    if (!model) {
        return;
    }
    // The index counts rows of the filtered and ordered page, so sort and sort2 must be the ones
    // the page was drawn with, or another present is taken.
    const Entry& record = model->GetRecord(ItemStatus::Receipt, index, sort, sort2);
    if (!record) {
        return;
    }
    // The gate shuts only once a record is found. The early returns above run no callback, so
    // nothing would open it again.
    SetTouchEnable(false);
    requestReceive(Split({record}), std::move(onReceived), std::move(onError), sort, sort2);
}

void PresentBoxMainLogic::CallReceiveAll(OnResult onReceived, PresentSort sort, PresentSort2 sort2,
                                         OnResult onError) {
    const auto& model = DataManager::Instance().Present();
    if (!model) {
        return;
    }
    SetTouchEnable(false);
    // The ids come from the same filter and order as the page, so presents the filter hides stay
    // in the box.
    requestReceive(Split(model->GetRecords(ItemStatus::Receipt, sort, sort2)), std::move(onReceived),
                   std::move(onError), sort, sort2);
}

void PresentBoxMainLogic::requestReceive(TakenIds ids, OnResult onSuccess, OnResult onError, PresentSort sort,
                                         PresentSort2 sort2) {
    using Service = Data::Service::Present::PresentBoxReceiveService;
    // The logic lives as long as its box; the answers may come after it closed.
    auto self = std::weak_ptr<bool>(alive);
    Service::GetPresentReceiveBoxData(
        std::move(ids.presentIds), std::move(ids.cardPresentIds),
        [this, self, onSuccess, onError, sort, sort2](const auto& answer) {
            if (self.expired()) {
                return;
            }
            // A failed read has already opened the gate and raised the logout notice, so neither
            // callback runs.
            if (!read(answer)) {
                return;
            }
            // The result is built before the refresh starts and carried by value, so it no longer
            // depends on the fields the next read clears. The gate stays shut here, because
            // requestUpdate opens it.
            requestUpdate(Classify(answer->receivePresentData), onSuccess, onError, sort, sort2);
        },
        [this, self, onError](const auto&, const auto& answer) {
            // A failed take may still carry an answer. It is read and applied like a good one, but
            // no refresh follows, so the gate is opened here.
            if (self.expired() || !read(answer)) {
                return;
            }
            SetTouchEnable(true);
            ReceiveResult failed;
            failed.State = ReceiveState::Error;
            failed.Name = itemNameList;
            failed.Quantity = itemCountList;
            ActionExtension::SafeCall(onError, failed);
        });
}

bool PresentBoxMainLogic::read(const std::optional<Data::TypeMap::Present::PresentBoxReceiveDataRes>& answer) {
    if (!answer) {
        SetTouchEnable(true);
        Core::Manager::NetworkManager::NotifyLogout(nullptr);
        return false;
    }
    try {
        // Reading comes before UpdateFromResponse, so when a card is missing from the tables the
        // rest of the answer is not applied to the player's data.
        getItemInfo(answer->receivePresentData);
    } catch (const App::ClientData::MissingCardMasterError& missing) {
        // A card the tables do not know: the player's data is out of step with the server's.
        Debug::LogWarning(std::string("PresentBoxMainLogic: ") + missing.what());
        SetTouchEnable(true);
        Core::Manager::NetworkManager::NotifyLogout(nullptr);
        return false;
    }
    DataManager::Instance().UpdateFromResponse(*answer);
    return true;
}

void PresentBoxMainLogic::requestUpdate(ReceiveResult result, OnResult onSuccess, OnResult onError,
                                        PresentSort sort, PresentSort2 sort2) {
    using Service = Data::Service::Present::PresentBoxService;
    auto self = std::weak_ptr<bool>(alive);
    Service::GetPresentBoxData(
        sort, sort2,
        [this, self, result, onSuccess, onError](const auto& answer) {
            if (self.expired()) {
                return;
            }
            // The gate opens before either callback, so a callback that shuts it again for another
            // take is not undone afterwards.
            SetTouchEnable(true);
            if (!answer) {
                // The take itself went through and only the refresh came back empty. The result
                // keeps the take's own State, so onError can receive Success and must not expect
                // Error.
                ActionExtension::SafeCall(onError, result);
                return;
            }
            DataManager::Instance().UpdateFromResponse(*answer);
            ActionExtension::SafeCall(onSuccess, result);
        },
        [this, self, result, onError](const auto& error, const auto&) {
            if (self.expired()) {
                return;
            }
            Debug::LogWarning("プレゼントボックス取得エラー:" + error.ToString());
            SetTouchEnable(true);
            ActionExtension::SafeCall(onError, result);
        });
}

// Merges the records by item name and starts from cleared lists and totals for each answer.
// IsGetCard and IsGetHeart are not reset, since they gather over all takes of the open box.
void PresentBoxMainLogic::getItemInfo(const Answer& answer) {
    itemNameList.clear();
    itemIdList.clear();
    itemCountList.clear();
    totalcoin = totalHeart = totalMedal = 0;
    receiveState = ReceiveState::Success;
    std::unordered_map<std::string, std::size_t> slot;
    slot.reserve(answer.result.size());
    for (const auto& record : answer.result) {
        // A repeated name finds its first slot: A 2, B 1, A 3 gives names {A, B} and counts {5,
        // 1}. The category handling below runs only for the first record of a name.
        const auto [at, fresh] = slot.try_emplace(record.itemName, itemNameList.size());
        if (fresh) {
            // Each special record overwrites receiveState, so the last one in the answer decides
            // it. A card followed by coins stays SuccessCard, as coins set no state.
            if (is(record.itemCategory, Category::Member)) {
                addMember(record.itemId);
                receiveState = ReceiveState::SuccessMember;
            } else if (is(record.itemCategory, Category::MemberSkill)) {
                receiveState = ReceiveState::SuccessMemberSkill;
            } else if (record.memberSkillMaxFlag) {
                receiveState = ReceiveState::SuccessMemberConvert;
                itemIdList.clear();
            } else if (IsCardPresent(record.itemCategory)) {
                DataManager::Instance().AddCard(record.itemId, 0);
                IsGetCard = true;
                receiveState = ReceiveState::SuccessCard;
            } else if (is(record.itemCategory, Category::Heart)) {
                IsGetHeart = true;
            }
            memberId = record.itemId;
            itemNameList.push_back(record.itemName);
            itemIdList.push_back(record.itemId);
            // Starts at zero because the addition below also counts the first record.
            itemCountList.push_back(0);
        }
        itemCountList[at->second] += record.itemNum;
        // Totals go by category and include repeats, so two differently named coin records of 100
        // and 50 give 150.
        if (is(record.itemCategory, Category::Coin)) {
            totalcoin += record.itemNum;
        } else if (is(record.itemCategory, Category::Heart)) {
            totalHeart += record.itemNum;
        } else if (is(record.itemCategory, Category::Medal)) {
            totalMedal += record.itemNum;
        }
    }
    if (answer.memberList.empty()) {
        return;
    }
    // Only the last member entry counts. For a conversion its memberId replaces the item id stored
    // in the loop.
    const auto& last = answer.memberList.back();
    if (receiveState == ReceiveState::SuccessMemberSkill) {
        memberLevel = last.level;
        memberExp = last.expInfo.afterExp;
    } else if (receiveState == ReceiveState::SuccessMemberConvert) {
        memberId = last.memberId;
    }
}

PresentBoxMainLogic::ReceiveResult PresentBoxMainLogic::Classify(const Answer& answer) const {
    ReceiveResult result;
    // The order of the checks matters: received ids mean Error even when items were counted, and
    // that result carries no names or counts.
    if (!answer.receivedId.empty()) {
        result.State = ReceiveState::Error;
        return result;
    }
    // No records and records that all count zero both sum to 0 and become Empty. The 64-bit start
    // value keeps the sum from being cut to int.
    if (std::accumulate(itemCountList.begin(), itemCountList.end(), std::uint64_t{0}) == 0) {
        result.State = ReceiveState::Empty;
        return result;
    }
    result.Name = itemNameList;
    result.Quantity = itemCountList;
    result.TotalReceivedCoin = totalcoin;
    result.TotalReceivedHeart = totalHeart;
    result.TotalReceivedMedal = totalMedal;
    result.isSendableHeartFollowUser = answer.isSendableHeartFollowUser;
    // A partial take reports names, counts and totals but leaves ItemId and the member fields at
    // their defaults, so they are not to be read under SomeReceive.
    if (!answer.errorId.empty()) {
        result.State = ReceiveState::SomeReceive;
        return result;
    }
    result.State = receiveState;
    result.ItemId = itemIdList;
    result.MemberId = memberId;
    result.MemberLevel = memberLevel;
    result.MemberExp = memberExp;
    return result;
}

void PresentBoxMainLogic::addMember(std::int32_t memberMstId) {
    auto& members = DataManager::Instance().MemberList();
    // A member the player already has is left as it is.
    if (!members.HasMemberMstId(memberMstId)) {
        members.AddNew(memberMstId);
    }
}

}  // namespace Brevant::UI::PresentBox
