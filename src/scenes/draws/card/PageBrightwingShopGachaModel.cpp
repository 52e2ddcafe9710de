/*
 * Carries one draw from a button press to its result screen through a chain of callbacks. play
 * picks the cost, sets the price and checks the balance; send posts the request; the answer then
 * passes through the jewel sync and the pack's direction before the result opens, and the result's
 * buttons lead back to OnGachaPlayButtonClicked. The model's own callbacks along the way hold weak
 * pointers, so it must be owned by a shared_ptr, and the remaining steps are dropped once it is
 * gone. record is both the source of prices and the place where each answer is merged.
 */
#include "scenes/draws/card/PageBrightwingShopGachaModel.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "engine/assets/Resources.h"
#include "framework/input/TouchManager.h"
#include "foundation/extensions/ActionExtension.h"
#include "foundation/text/LocalizeUtil.h"
#include "player/DataManager.h"
#include "player/User.h"
#include "scenes/draws/card/CardGachaDirectionFactory.h"
#include "scenes/draws/shared/GachaHoldings.h"
#include "scenes/draws/shared/popup/GachaPopUpBuyConfirmController.h"
#include "scenes/draws/shared/popup/GachaPopUpBuyConfirmJewelController.h"
#include "services/calls/carddraw/CardGachaPlayGachaService.h"
#include "storage/master/ItemMasters.h"
#include "storage/master/MasterDBManager.h"
#include "ui/dialogs/UIDialogOk.h"

namespace Brevant::Scenes::BrightwingShop {
namespace {

using Core::Manager::DataManager;
using Core::Manager::TouchManager;
using Data::Service::CardGacha::CardGachaPlayGachaService;
using Localizer::LocalizeUtil;
using Type = Define::GameDefine::GachaType;
using Cost = PageBrightwingShopGachaModel::Cost;

std::int32_t countOf(PageBrightwingShopGachaModel::GachaCount count) {
    return static_cast<std::int32_t>(count);
}

// Returns copies in their original order, so the result can be changed or moved without touching
// the source list.
std::vector<Cost> costsWhere(const std::vector<Cost>& costs, const std::function<bool(const Cost&)>& keep) {
    std::vector<Cost> kept;
    std::copy_if(costs.begin(), costs.end(), std::back_inserter(kept), keep);
    return kept;
}

}  // namespace

PageBrightwingShopGachaModel::~PageBrightwingShopGachaModel() = default;

void PageBrightwingShopGachaModel::SetGacha(const ModelData& data) {
    // This is the model's own copy, which later plays update in place; the caller's data stays as
    // it was.
    record = data.record;
    getListTime = data.getListTime;
}

void PageBrightwingShopGachaModel::OnGachaPlayButtonClicked(const Gacha::GachaButton::Param& param) {
    using Count = GachaCount;
    // Stored before any check, so it changes even when the play is then refused or not confirmed.
    // createResultData and the result screen read it later to choose the play-again entries.
    ClickedGachaType = param.GachaType;
    switch (param.GachaType) {
        case Type::Free:
            play(Type::Free, countOf(Count::Single));
            break;
        case Type::Jewel:
            // A count other than 1 is taken as the large draw, which is 11 cards for jewels but 10
            // for medals. A jewel button with ResultCount 10 therefore looks for the 11-card
            // entry.
            play(Type::Jewel, countOf(param.ResultCount == countOf(Count::Single) ? Count::Single : Count::Eleven));
            break;
        case Type::Ticket:
            play(Type::Ticket, countOf(Count::Single));
            break;
        case Type::Medal:
            play(Type::Medal, countOf(param.ResultCount == countOf(Count::Single) ? Count::Single : Count::Ten));
            break;
        default:
            break;
    }
}

const Cost* PageBrightwingShopGachaModel::getCost(Type kind, std::int32_t count) const {
    // The pointer returned leads into record.costList and is valid only until that list is
    // replaced; null means that no entry fits. count matters for medals and jewels alone: free and
    // ticket draws take whatever size their entry has.
    const auto& costs = record.costList;
    const auto first = [&costs](auto matches) -> const Cost* {
        const auto found = std::find_if(costs.begin(), costs.end(), matches);
        return found == costs.end() ? nullptr : &*found;
    };
    switch (kind) {
        case Type::Free:
            return first([](const Cost& cost) { return cost.isFree; });
        case Type::Medal:
            return first([count](const Cost& cost) { return cost.useMedal >= 1 && cost.cardCount == count; });
        case Type::Ticket:
            // A ticket draw carries its ticket in its first entry.
            return costs.empty() ? nullptr : &costs.front();
        case Type::Jewel:
            return first([count](const Cost& cost) { return cost.useJewel != 0 && cost.cardCount == count; });
        default:
            return nullptr;
    }
}

void PageBrightwingShopGachaModel::setPrice(const Cost& cost) {
    // A step whose own price is missing costs the entry's plain price.
    requiredJewel = cost.stepupFlag && cost.stepupUseJewel > 0 ? cost.stepupUseJewel : cost.useJewel;
    requiredMedal = cost.useMedal;
    requiredTicketId = cost.gachaTicketId;
}

bool PageBrightwingShopGachaModel::canBuy(Type kind) const {
    const App::ClientData::User& user = DataManager::Instance().User();
    // Returns false so that it can stand to the right of ||, where it runs, and opens its dialog,
    // only when the check on the left has failed.
    const auto refuse = [](const char* key) {
        UI::UIDialogOk::Open(LocalizeUtil::GetString(key), nullptr);
        return false;
    };
    switch (kind) {
        case Type::Free:
            return true;
        case Type::Jewel:
            // The price is raised to at least 0 before the cast, because a negative number would
            // wrap to a huge unsigned one and no balance would be enough. setPrice must have run
            // first, as the required amounts are read from members.
            return user.JewelTotal() >= static_cast<std::uint64_t>(std::max(requiredJewel, 0)) ||
                   refuse("AppClose_0001");
        case Type::Ticket:
            return Gacha::HeldItems(requiredTicketId) > 0 || refuse("Gacha_0014");
        case Type::Medal:
            return user.Medal >= static_cast<std::uint64_t>(std::max(requiredMedal, 0)) || refuse("CardGacha_0007");
        default:
            return false;
    }
}

void PageBrightwingShopGachaModel::play(Type kind, std::int32_t count) {
    const Cost* cost = getCost(kind, count);
    if (!cost) {
        return;
    }
    // The price is set before the check and before a popup opens: canBuy reads it, and the popups
    // receive this model as their IGachaPrice.
    setPrice(*cost);
    if (!canBuy(kind)) {
        return;
    }
    // Copied out because cost points into the record, which may have changed by the time the
    // player confirms.
    const std::int32_t cardCount = cost->cardCount;
    const auto sent = [self = weak(), kind, cardCount] {
        if (auto model = self.lock()) {
            model->send(kind, cardCount);
        }
    };
    // A free draw is sent at once; the other kinds hand the same closure to a confirm popup.
    if (kind == Type::Free) {
        sent();
    } else if (kind == Type::Jewel) {
        Gacha::Popup::GachaPopUpBuyConfirmJewelController::Open(*this, nullptr, sent);
    } else {
        Gacha::Popup::GachaPopUpBuyConfirmController::Open(*this, kind, nullptr, sent);
    }
}

void PageBrightwingShopGachaModel::send(Type kind, std::int32_t cardCount) {
    CardGachaPlayGachaService::PlayGacha(
        record.cardGachaId, kind, cardCount, getListTime,
        [self = weak()](const auto& answer) {
            auto model = self.lock();
            // An empty answer ends the play here without a reload; the failure callback below is
            // what asks for one.
            if (model && answer) {
                model->onPlayGacha(answer->playCardGacha);
            }
        },
        [self = weak()](const auto&, const auto&) {
            if (auto model = self.lock()) {
                model->playGachaError();
            }
        });
}

void PageBrightwingShopGachaModel::onPlayGacha(const PlayRecord& answer) {
    App::ClientData::User& user = DataManager::Instance().User();
    // The server has taken the play: the cards and the result follow whether the balance comes or not.
    const auto synced = [self = weak(), answer] {
        if (auto model = self.lock()) {
            model->onJewelSynced(answer);
        }
    };
    // The ticket is taken off the local holdings here, one per play whatever the number of cards
    // drawn.
    if (answer.isUseTicket) {
        if (user.UserItems) {
            user.UserItems->SubtractItemCount(answer.ticketItemId, 1);
        }
        user.ConsumeLimitItemMyTicketList();
    }
    user.SyncJewel(synced, synced);
}

void PageBrightwingShopGachaModel::onJewelSynced(const PlayRecord& answer) {
    DataManager& data = DataManager::Instance();
    std::vector<std::uint64_t> cardIds;
    for (const auto& card : answer.resultCardList) {
        // Cards flagged for the present box are not added to the player's cards, but their ids
        // still go to the direction. With 11 results of which 2 are flagged, 9 are added and 11
        // are shown.
        if (!card.presentBoxFlag) {
            data.AddCard(card);
        }
        cardIds.push_back(static_cast<std::uint64_t>(card.cardMstId));
    }
    TouchManager::SetEnableInvoke(false);
    Engine::Resources::UnloadUnused();
    CardGachaDirection* direction = CardGachaDirectionFactory::Create(record.CardPackId(), std::move(cardIds));
    const Engine::Ref<CardGachaDirection> shown(direction);
    direction->SetOnFinish([self = weak(), shown, answer] {
        // Touch handling comes back before the model is tested, so input is restored even if the
        // model has gone while the cards were playing.
        TouchManager::SetEnableInvoke(true);
        if (shown) {
            shown->Dispose();
        }
        if (auto model = self.lock()) {
            model->onCardGachaDirectionClosed(answer);
        }
    });
}

void PageBrightwingShopGachaModel::onCardGachaDirectionClosed(const PlayRecord& answer) {
    DataManager::Instance().User().UpdateMedal(answer.medal);
    // The reward of the step just played, before its next step is merged.
    const std::int32_t rewardId = record.costList.empty() ? 0 : record.costList.front().rewardId;
    const auto& played = answer.cardGachaList;
    updateCost(played.costList.front());
    // An empty list in the answer leaves the current one in place. loopCountList below is
    // different: it is replaced even by an empty one.
    if (!played.rarityList.empty()) {
        record.rarityList = played.rarityList;
    }
    if (!played.confirmCardList.empty()) {
        record.confirmCardList = played.confirmCardList;
    }
    if (!played.confirmRarityList.empty()) {
        record.confirmRarityList = played.confirmRarityList;
    }
    record.loopCountList = played.loopCountList;
    // Must follow the merge, since jewel and medal entries are filtered from the updated record.
    CardGachaResultController::ClassData data = createResultData(answer);
    // In a replay the previous result is still open at this point, so quitting it runs its close
    // action, with the reward of the earlier step, before the new screen opens.
    if (resultController) {
        resultController->OnQuit();
    }
    // Copied before data is moved into Open, because the signal at the end still needs the costs.
    const std::vector<Cost> costs = data.costRecord;
    resultController = CardGachaResultController::Open(std::move(data), [rewardId] { showRewardPopup(rewardId); });
    Extensions::ActionExtension::SafeCall(OnFinishedResult);
    OnUpdatedCost.Emit(costs);
}

void PageBrightwingShopGachaModel::updateCost(const Cost& next) {
    // Each entry with the same card count takes the new values, as the loop does not stop at the
    // first match. Fields not listed, such as gachaTicketId and cardGachaType, keep what they had,
    // and with no match the record is unchanged.
    for (Cost& cost : record.costList) {
        if (cost.cardCount != next.cardCount) {
            continue;
        }
        cost.confirmRarity = next.confirmRarity;
        cost.isDailyPlayLimitOver = next.isDailyPlayLimitOver;
        cost.isFree = next.isFree;
        cost.stepupFlag = next.stepupFlag;
        cost.stepupPlayCount = next.stepupPlayCount;
        cost.stepupUseJewel = next.stepupUseJewel;
        cost.useJewel = next.useJewel;
        cost.useMedal = next.useMedal;
        cost.rewardId = next.rewardId;
        cost.discount = next.discount;
        cost.loopCount = next.loopCount;
    }
}

CardGachaResultController::ClassData PageBrightwingShopGachaModel::createResultData(const PlayRecord& answer) {
    CardGachaResultController::ClassData data;
    data.record = answer;
    data.OnClicked = [self = weak()](const Gacha::GachaButton::Param& param) {
        if (auto model = self.lock()) {
            model->OnGachaPlayButtonClicked(param);
        }
    };
    const auto& answered = answer.cardGachaList.costList;
    const std::int32_t played = answered.front().cardCount;
    data.playedCardCount = played;
    const auto open = [played](const Cost& cost) { return cost.cardCount == played && !cost.isDailyPlayLimitOver; };
    // Jewel and medal plays offer entries of any size from the merged record; the other kinds
    // offer only the size just played, taken from the answer.
    switch (ClickedGachaType) {
        case Type::Jewel:
            data.costRecord = costsWhere(record.costList, [](const Cost& cost) {
                return cost.useJewel >= 1 && !cost.isDailyPlayLimitOver;
            });
            break;
        case Type::Medal:
            data.costRecord = costsWhere(record.costList, [](const Cost& cost) {
                return cost.useMedal >= 1 && !cost.isDailyPlayLimitOver;
            });
            break;
        case Type::Free:
            data.costRecord = costsWhere(answered, open);
            // When the daily limit has closed every entry of that size, a free play falls back to
            // the whole answered list. An answer with one 1-card entry over its limit still passes
            // that entry on, where a ticket play would pass none.
            if (data.costRecord.empty()) {
                data.costRecord = answered;
            }
            break;
        default:
            data.costRecord = costsWhere(answered, open);
            break;
    }
    return data;
}

std::string PageBrightwingShopGachaModel::RewardLines(std::int32_t rewardId) {
    using namespace Data::TypeMap::MasterData;
    const auto& db = Core::Manager::MasterDBManager::Instance();
    std::string lines;
    // Rows without an item are skipped. A row whose item is not found in the item table still
    // gives a line, with an empty name before the count.
    for (const auto& row : db.Get<RewardMstTable>().GetData(
             [rewardId](const RewardMst& reward) { return reward.rewardId == rewardId && reward.itemMstId != 0; })) {
        const auto item = db.Get<ItemMstTable>().GetSingleData(row->itemMstId);
        lines += (item ? item->itemName : std::string()) + LocalizeUtil::GetString("PreGame_0016", row->num) + "\n";
    }
    return lines;
}

void PageBrightwingShopGachaModel::showRewardPopup(std::int32_t rewardId) {
    // 0 stands for no reward, which is also the value used when the record has no cost entries.
    if (rewardId == 0) {
        return;
    }
    UI::UIDialogOk::Open(LocalizeUtil::GetString("GachaStepup_0004", RewardLines(rewardId)), nullptr);
}

void PageBrightwingShopGachaModel::playGachaError() {
    OnReload.Emit();
}

PageBrightwingShopGachaModel::AppearanceParam PageBrightwingShopGachaModel::CreateAppearanceParam() const {
    // The values follow the order of AppearanceParam's fields. cardList and confirmCardList have
    // the same type, so swapping them would still compile.
    AppearanceParam param{record.cardList, record.confirmCardList, record.confirmRarityList, record.rarityList, 0,
                          false};
    if (!record.costList.empty() && record.costList.front().cardGachaType == 2) {
        param.stepCount = record.costList.front().stepupPlayCount;
        param.isOnlyEleventh = true;
    }
    return param;
}

void PageBrightwingShopGachaModel::Dispose() {
    // Quitting runs the result's close action, so the reward popup can still appear while the page
    // is being left.
    if (resultController) {
        resultController->OnQuit();
    }
    TouchManager::SetEnableInvoke(true);
    // A new signal has no listeners, so a request that fails after this point reloads nothing.
    OnReload = Engine::Signal<>();
}

}  // namespace Brevant::Scenes::BrightwingShop
