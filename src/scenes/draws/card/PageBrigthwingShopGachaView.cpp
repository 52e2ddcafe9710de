/*
 * Turns one draw's record into the texts, pictures and card of the page. SetView stores the data
 * first, since the methods after it read it from gachaViewData, and then the type of the first
 * cost entry picks the normal or the promotional canvas. On the normal one, the arrows move an
 * index through the featured cards and showCard repaints. After a play, UpdateCost swaps in the
 * merged record and may redraw the promotional side. The medal and jewel counters also follow the
 * user's own change events between OnStart and OnDestroy.
 */
#include "scenes/draws/card/PageBrigthwingShopGachaView.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/ImageWidget.h"
#include "engine/ui/TextWidget.h"
#include "foundation/extensions/LongExtension.h"
#include "foundation/text/LocalizeUtil.h"
#include "player/DataManager.h"
#include "player/User.h"
#include "scenes/cards/shared/SceneCardLogic.h"
#include "scenes/draws/card/PageBrightwingShopGachaModel.h"
#include "scenes/draws/shared/banner/GachaBannerBase.h"
#include "player/cards/OtherCard.h"
#include "storage/master/CardMasters.h"
#include "storage/master/ItemMasterTables.h"
#include "storage/master/ItemMasters.h"
#include "ui/common/SetActiveIfPresent.h"
#include "ui/dialogs/SetTextIfPresent.h"
#include "ui/picture/TextureType.h"
#include "ui/picture/UIImageRootObject.h"

namespace Brevant::Scenes::BrightwingShop {
namespace {

using Localizer::LocalizeUtil;
using Data::Record::CardGacha::LoopType;
using Data::Record::CardGacha::ResetType;

// Any other type, and a draw without cost entries, gets the promotional canvas.
constexpr std::int32_t NormalDraw = 1;
constexpr std::int32_t ShopGachaMedalCategory = 11;
constexpr Engine::Color Grey{0.5f, 0.5f, 0.5f, 1.0f};
constexpr Engine::Color White{1.0f, 1.0f, 1.0f, 1.0f};

}  // namespace

// A step-up entry is judged by its loop type alone, any other entry by its reset type. Both are
// stored as plain integers, so a value the enums do not know reaches a default case and gives an
// empty line.
std::string PageBrigthwingShopGachaView::LimitationText(const Cost& cost) {
    if (cost.stepupFlag) {
        switch (static_cast<LoopType>(cost.loopType)) {
            case LoopType::Finite:
                // Only a finite draw names its loops, the other kinds name their steps: with
                // loopCount 3 and maxStepupPlayCount 5, this text gets "3" and the ones below get
                // "5".
                return LocalizeUtil::GetString("GachaStepup_0005", std::to_string(cost.loopCount));
            case LoopType::Infinite:
                return LocalizeUtil::GetString("GachaStepup_0008", std::to_string(cost.maxStepupPlayCount));
            case LoopType::None:
            case LoopType::Once:
                return LocalizeUtil::GetString("GachaStepup_0002", std::to_string(cost.maxStepupPlayCount));
            default:
                return {};
        }
    }
    switch (static_cast<ResetType>(cost.resetType)) {
        case ResetType::Daily:
            return LocalizeUtil::GetString("GachaStepup_0010");
        case ResetType::None:
            return LocalizeUtil::GetString("GachaStepup_0009");
        default:
            return {};
    }
}

// Collects up to three parts in a fixed order, leaving out those that do not apply, so the result
// can be empty. Discount and items come from the first cost entry only, while the rate-up check
// looks through the whole record.
std::string PageBrigthwingShopGachaView::RewardTexts(const ListRecord& record, std::int32_t stepupNum) {
    std::vector<std::string> lines;
    const Cost* cost = record.costList.empty() ? nullptr : &record.costList.front();
    if (cost && cost->discount > 0) {
        lines.push_back(LocalizeUtil::GetString("GachaStepup_0011", std::to_string(cost->discount)));
    }
    // A single rate-up ratio in any of the rarity lists is enough.
    const bool rateUp = std::any_of(record.confirmRarityList.begin(), record.confirmRarityList.end(), [](const auto& fixed) {
        return std::any_of(fixed.rarityList.begin(), fixed.rarityList.end(),
                           [](const auto& ratio) { return ratio.isRateUp; });
    });
    if (rateUp) {
        // The step number is part of the text's key: step 3 reads GachaStepUpComment_3, so a step
        // with a rate-up needs a text of its own.
        lines.push_back(LocalizeUtil::GetString("GachaStepUpComment_" + std::to_string(stepupNum)));
    }
    if (cost) {
        std::string items = PageBrightwingShopGachaModel::RewardLines(cost->rewardId);
        // The items come last, so a line break left at their end would add an empty line under the
        // rewards. It also makes a lone line break count as no items.
        if (!items.empty() && items.back() == '\n') {
            items.pop_back();
        }
        if (!items.empty()) {
            lines.push_back(std::move(items));
        }
    }
    std::string joined;
    for (const std::string& line : lines) {
        // The break goes before each line but the first, so "A" and "B" become "A\nB" with nothing
        // trailing.
        joined += (joined.empty() ? "" : "\n") + line;
    }
    return joined;
}

UI::CardBasePrefab::ClassData PageBrigthwingShopGachaView::CardData(std::int64_t cardMstId) {
    UI::CardBasePrefab::ClassData data{App::ClientData::OtherCard(cardMstId)};
    data.isBigCard = true;
    return data;
}

void PageBrigthwingShopGachaView::OnStart() {
    using namespace Data::TypeMap::MasterData;
    App::ClientData::User& user = Core::Manager::DataManager::Instance().User();
    user.OnUpdateMedal().AddListener({this, &PageBrigthwingShopGachaView::updateMedalCount});
    user.OnUpdateJewel().AddListener({this, &PageBrigthwingShopGachaView::updateJewelCount});
    listening = true;
    const auto medalItem = ItemMasterTables::Current().items.GetSingleData(
        [](const ItemMst& item) { return item.itemCategory == ShopGachaMedalCategory; });
    if (imageMedal && medalItem) {
        imageMedal->ReplaceTexture(UI::TextureType::ItemIcon, medalItem->itemMstId);
    }
}

void PageBrigthwingShopGachaView::OnDestroy() {
    // Listeners exist only if OnStart ran. They are removed with the same object and method pairs
    // they were added with.
    if (!listening) {
        return;
    }
    App::ClientData::User& user = Core::Manager::DataManager::Instance().User();
    user.OnUpdateMedal().RemoveListener({this, &PageBrigthwingShopGachaView::updateMedalCount});
    user.OnUpdateJewel().RemoveListener({this, &PageBrigthwingShopGachaView::updateJewelCount});
}

void PageBrigthwingShopGachaView::SetView(const DataGacha& data) {
    gachaViewData = data;
    // An index kept from a longer list could lie past the end of the new one, and no card would
    // show.
    currentFeaturedCardIndex = 0;
    UI::SetActiveIfPresent(objPeriodBlock, data.isDisplayTime);
    const auto& costs = data.GachaRecord.costList;
    // The emptiness test has to come first, because front() on an empty vector is undefined.
    if (!costs.empty() && costs.front().cardGachaType == NormalDraw) {
        setGachaData();
    } else {
        setPromotionalGachaData();
    }
    // A free draw hides the medals and stops here, leaving the counters to the listeners.
    if (data.HasFreeGacha) {
        UI::SetActiveIfPresent(objMedalBlock, false);
        return;
    }
    updateMedalCount(data.MedalCount);
    updateJewelCount(Core::Manager::DataManager::Instance().User().JewelTotal());
    // Set in both directions, so the block comes back when the page next shows a draw paid with
    // medals after a free one or a ticket.
    UI::SetActiveIfPresent(objMedalBlock, !data.isTicket);
}

void PageBrigthwingShopGachaView::setLimitDate() {
    if (!headerDateLimit) {
        return;
    }
    const ListRecord& record = gachaViewData.GachaRecord;
    // The text is switched on its own flag from the record, while SetView switches the block
    // around it by isDisplayTime. An end time is formatted only when it is to be seen.
    headerDateLimit->GetSceneObject()->SetActive(record.displayTime);
    if (record.displayTime) {
        headerDateLimit->SetText(Gacha::GachaBannerBase::LimitText(record.endTime));
    }
}

void PageBrigthwingShopGachaView::setGachaData() {
    UI::SetActiveIfPresent(normalGachaCanvas, true);
    UI::SetActiveIfPresent(promotionalGachaCanvas, false);
    if (headerBanner) {
        headerBanner->ReplaceTexture(UI::TextureType::CardGachaBanner, gachaViewData.GachaImageId);
    }
    setLimitDate();
    showCard();
}

// The displayed featured card's face, rate-up mark and name; a draw without featured cards shows none.
void PageBrigthwingShopGachaView::showCard() {
    // An id of 0 means there is no featured card at the current index.
    const std::int64_t shown = DisplayedCardMstId();
    // A face made earlier is only deactivated, so a later draw can fill it again.
    if (featuredCard) {
        featuredCard->GetSceneObject()->SetActive(shown != 0);
    }
    if (shown == 0) {
        UI::SetActiveIfPresent(imageRateUp, false);
        UI::SetTextIfPresent(cardNameText, std::string());
        return;
    }
    const UI::CardBasePrefab::ClassData data = CardData(shown);
    // The face is made once and then refilled, so paging does not pile up cards under cardRoot.
    // The scale is therefore set only at creation.
    if (featuredCard) {
        featuredCard->SetUI(data);
    } else if (cardRoot) {
        featuredCard = Engine::Ref<UI::CardBasePrefab>(UI::CardBasePrefab::Make(data, cardRoot.Get()));
        if (featuredCard) {
            featuredCard->GetTransform()->SetLocalScale({CardScale, CardScale, 1.0f});
        }
    }
    if (featuredCard) {
        featuredCard->SetActiveLv(false);
    }
    const auto& cards = gachaViewData.GachaRecord.cardList;
    // The featured list only says which card to show; the rate-up flag is in the draw's card list.
    // A card missing there shows no mark.
    const auto found = std::find_if(cards.begin(), cards.end(), [shown](const auto& card) { return card.cardMstId == shown; });
    UI::SetActiveIfPresent(imageRateUp, found != cards.end() && found->pickup);
    UI::SetTextIfPresent(cardNameText, data.CardMst ? data.CardMst->cardName : std::string());
}

std::int64_t PageBrigthwingShopGachaView::DisplayedCardMstId() const {
    const auto& featured = gachaViewData.GachaRecord.informationList;
    // The bounds check covers an empty list, and also a shorter one brought by UpdateCost, which
    // does not reset the index.
    return currentFeaturedCardIndex < featured.size() ? featured[currentFeaturedCardIndex].cardMstId : 0;
}

void PageBrigthwingShopGachaView::ReplaceCard(ChangeSign sign) {
    const std::size_t count = gachaViewData.GachaRecord.informationList.size();
    // Besides having nothing to page, a count of 0 would make the remainder below a division by
    // zero.
    if (count == 0) {
        return;
    }
    // The index is unsigned, so the count is added before 1 is taken off. With three cards, going
    // back from 0 gives (0 + 3 - 1) % 3 = 2, and going on from 2 gives (2 + 1) % 3 = 0.
    currentFeaturedCardIndex = sign == ChangeSign::Increment ? (currentFeaturedCardIndex + 1) % count
                                                             : (currentFeaturedCardIndex + count - 1) % count;
    showCard();
}

void PageBrigthwingShopGachaView::setPromotionalGachaData() {
    UI::SetActiveIfPresent(normalGachaCanvas, false);
    UI::SetActiveIfPresent(promotionalGachaCanvas, true);
    if (promotionImage) {
        promotionImage->ReplaceTexture(UI::TextureType::GachaPromotion, gachaViewData.GachaImageId);
    }
    if (headerBanner) {
        headerBanner->ReplaceTexture(UI::TextureType::CardGachaBanner, gachaViewData.GachaImageId);
    }
    setLimitDate();
    const ListRecord& record = gachaViewData.GachaRecord;
    // SetView also sends draws without cost entries here, and the texts below need a first entry
    // to read.
    if (record.costList.empty()) {
        return;
    }
    const Cost& cost = record.costList.front();
    UI::SetTextIfPresent(stepupLimitationText, LimitationText(cost));
    // Once the entry is no longer a step-up, only the limitation line remains, which
    // LimitationText then took from the reset type. The other texts are cleared so that nothing
    // stays from the step before.
    if (!cost.stepupFlag) {
        UI::SetTextIfPresent(stepCountText, std::string());
        UI::SetTextIfPresent(stepupRewardsText, std::string());
        UI::SetTextIfPresent(loopCountText, std::string());
        grayoutGraphics(true);
        return;
    }
    UI::SetTextIfPresent(stepCountText, LocalizeUtil::GetString("GachaStepup_0001", std::to_string(cost.stepupPlayCount)));
    UI::SetTextIfPresent(stepupRewardsText, RewardTexts(record, cost.stepupPlayCount));
    // The list is tested together with the type, because its first element is read below.
    const bool finite = static_cast<LoopType>(cost.loopType) == LoopType::Finite && !record.loopCountList.empty();
    UI::SetTextIfPresent(loopCountText, finite ? LocalizeUtil::GetString("GachaStepup_0006",
                                                                         std::to_string(record.loopCountList.front().loopCount))
                                               : std::string());
    grayoutGraphics(false);
}

// The record is replaced in either case, so paging and the details button read the merged lists.
// The index, the medal count and the other view data stay as SetView left them.
void PageBrigthwingShopGachaView::UpdateCost(const ListRecord& merged) {
    gachaViewData.GachaRecord = merged;
    const auto& costs = merged.costList;
    if (!costs.empty() && !costs.front().IsContinuedPurchasable()) {
        setPromotionalGachaData();
    }
}

void PageBrigthwingShopGachaView::grayoutGraphics(bool isGrayedout) {
    grayedOut = isGrayedout;
    const Engine::Color tint = isGrayedout ? Grey : White;
    for (const Engine::Ref<Engine::ImageWidget>& graphic : grayedOutTarget) {
        if (graphic) {
            // Each graphic keeps its own alpha: the template's plate goes from (1, 1, 1, 0.85) to
            // (0.5, 0.5, 0.5, 0.85) and back.
            graphic->SetColor({tint.r, tint.g, tint.b, graphic->GetColor().a});
        }
    }
}

void PageBrigthwingShopGachaView::OnClickInformation() {
    // With no featured card the id is 0 and the press is ignored.
    if (const std::int64_t shown = DisplayedCardMstId()) {
        Card::SceneCardLogic().OpenCardInfoOther(shown, Card::SceneCardLogic::ViewType::Sample, nullptr, nullptr);
    }
}

// Serves both as the listener and as SetView's direct call, so its parameter must match the
// event's.
void PageBrigthwingShopGachaView::updateMedalCount(std::uint64_t medal) {
    UI::SetTextIfPresent(medalText, Extensions::LongExtension::ToCammaSeparated(medal));
}

void PageBrigthwingShopGachaView::updateJewelCount(std::uint64_t jewel) {
    UI::SetTextIfPresent(textJewel, Extensions::LongExtension::ToCammaSeparated(jewel));
}

}  // namespace Brevant::Scenes::BrightwingShop
