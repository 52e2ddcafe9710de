#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "foundation/defines/GameDefine.h"
#include "scenes/draws/card/CardGachaResultController.h"
#include "scenes/draws/shared/buttons/GachaButton.h"
#include "scenes/draws/shared/popup/IGachaPrice.h"
#include "services/carddraw/CardGachaMessages.h"

namespace Brevant::Scenes::BrightwingShop {

// The card draw page's play: a cost button's press picks the draw's cost entry for that kind and
// size, checks the player's jewels, medals or tickets, is confirmed and sent with the list's stamp;
// the answer lowers the ticket, refreshes the jewel balance, adds the cards kept (not those sent to
// the present box), opens the pack and the result, and merges the draw's next cost entry. Closing the
// result shows the rewards of the step just played. It prices the confirm popups.
class PageBrightwingShopGachaModel : public Gacha::Popup::IGachaPrice,
                                     public std::enable_shared_from_this<PageBrightwingShopGachaModel> {
public:
    using GachaType = Define::GameDefine::GachaType;
    using ListRecord = Data::Record::CardGacha::CardGachaListRecord;
    using Cost = Data::Record::CardGacha::CostRecord;
    using PlayRecord = Data::Record::CardGacha::CardGachaPlayGachaDataRecord;

    enum class GachaCount : std::int32_t { Single = 1, Ten = 10, Eleven = 11 };

    struct ModelData {
        ListRecord record;
        std::int32_t getListTime = 0;
    };

    // What the appearance-rate popup shows of the draw.
    struct AppearanceParam {
        std::vector<Data::Record::CardGacha::CardRecord> cardList;
        std::vector<Data::Record::CardGacha::CardRecord> confirmCardList;
        std::vector<Data::Record::CardGacha::FixedRarityRecord> confirmRarityList;
        std::vector<Data::Record::CardGacha::AppearanceRatioRecord> rarityList;
        std::int32_t stepCount = 0;
        bool isOnlyEleventh = false;
    };

    // The kind of the last cost button pressed, on any card draw page or result: the result reads it.
    static inline GachaType ClickedGachaType = GachaType::Free;

    ~PageBrightwingShopGachaModel() override;

    void SetGacha(const ModelData& data);
    void OnGachaPlayButtonClicked(const Gacha::GachaButton::Param& param);
    AppearanceParam CreateAppearanceParam() const;
    // Closes an open result and gives the back key back; the reload is dropped.
    void Dispose();

    const ListRecord& Record() const { return record; }
    std::int32_t GetListTime() const { return getListTime; }

    std::int32_t Gold() const override { return 0; }
    std::int32_t Jewel() const override { return requiredJewel; }
    std::int32_t TicketId() const override { return requiredTicketId; }
    std::int32_t Medal() const override { return requiredMedal; }
    std::int32_t Point() const override { return 0; }

    // The result's play-again costs, once a play's answer is merged.
    Engine::Signal<std::vector<Cost>> OnUpdatedCost;
    // A play failed: the hub fetches its draws again.
    Engine::Signal<> OnReload;
    // A result opened: the hub checks whether the day has changed.
    std::function<void()> OnFinishedResult;

    // The step reward lines of a RewardMst group: item name and count, each ended by a line break.
    static std::string RewardLines(std::int32_t rewardId);

private:
    const Cost* getCost(GachaType kind, std::int32_t count) const;
    void setPrice(const Cost& cost);
    bool canBuy(GachaType kind) const;
    void play(GachaType kind, std::int32_t count);
    void send(GachaType kind, std::int32_t cardCount);
    void onPlayGacha(const PlayRecord& answer);
    void onJewelSynced(const PlayRecord& answer);
    void onCardGachaDirectionClosed(const PlayRecord& answer);
    void updateCost(const Cost& next);
    CardGachaResultController::ClassData createResultData(const PlayRecord& answer);
    static void showRewardPopup(std::int32_t rewardId);
    void playGachaError();
    std::weak_ptr<PageBrightwingShopGachaModel> weak() { return weak_from_this(); }

    std::int32_t requiredMedal = 0;
    std::int32_t requiredJewel = 0;
    std::int32_t requiredTicketId = 0;
    ListRecord record;
    std::int32_t getListTime = 0;
    Engine::Ref<CardGachaResultController> resultController;
};

}  // namespace Brevant::Scenes::BrightwingShop
