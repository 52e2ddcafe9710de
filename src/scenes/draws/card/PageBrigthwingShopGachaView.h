#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "foundation/time/DateTime.h"
#include "services/carddraw/CardGachaListRecord.h"
#include "ui/widgets/CardBasePrefab.h"

namespace Engine {
class ImageWidget;
class SceneObject;
class TextWidget;
class Transform;
}  // namespace Engine

namespace Brevant::UI {
class UIImageRootObject;
}

namespace Brevant::Scenes::BrightwingShop {

// What the card draw page shows of one draw: its banner and end date, the featured cards of a normal
// draw (paged by the arrows, wrapping) with the name and the rate-up mark, or the promotion picture of
// a promotional draw with its step, reward, loop and limitation texts (grey once no step is left), and
// the player's medals and jewels, which follow every change while the page lives.
class PageBrigthwingShopGachaView : public Engine::Component {
public:
    using ListRecord = Data::Record::CardGacha::CardGachaListRecord;
    using Cost = Data::Record::CardGacha::CostRecord;
    enum class ChangeSign : std::int32_t { Decrement = -1, Increment = 1 };

    // The view data the card shop makes of a draw.
    struct DataGacha {
        std::int32_t GachaImageId = 0;
        std::int32_t Group = 0;
        Solvane::DateTime DateLimit;
        bool isDisplayTime = false;
        ListRecord GachaRecord;
        std::uint64_t MedalCount = 0;
        bool HasFreeGacha = false;
        bool isTicket = false;
    };

    static constexpr float CardScale = 0.8f;

    // The limitation line of a promotional draw's first entry; empty where none applies.
    static std::string LimitationText(const Cost& cost);
    // The step's reward lines: the discount, the step's rate-up comment and the step's reward items.
    static std::string RewardTexts(const ListRecord& record, std::int32_t stepupNum);
    // The face of a featured card, at its lowest rarity.
    static UI::CardBasePrefab::ClassData CardData(std::int64_t cardMstId);

    void SetView(const DataGacha& data);
    void ReplaceCard(ChangeSign sign);
    // After a play of a promotional draw, its texts follow the merged entry.
    void UpdateCost(const ListRecord& merged);
    void OnClickArrorwLeft() { ReplaceCard(ChangeSign::Decrement); }
    void OnClickArrorwRight() { ReplaceCard(ChangeSign::Increment); }
    void OnClickInformation();
    std::int64_t DisplayedCardMstId() const;
    const DataGacha& Shown() const { return gachaViewData; }
    bool IsGrayedOut() const { return grayedOut; }

    Engine::Ref<Engine::SceneObject> objPeriodBlock;
    Engine::Ref<Engine::Transform> cardRoot;
    Engine::Ref<UI::UIImageRootObject> headerBanner;
    Engine::Ref<Engine::TextWidget> headerDateLimit;
    Engine::Ref<Engine::TextWidget> cardNameText;
    Engine::Ref<Engine::SceneObject> imageRateUp;
    Engine::Ref<Engine::SceneObject> objMedalBlock;
    Engine::Ref<Engine::TextWidget> medalText;
    Engine::Ref<UI::UIImageRootObject> imageMedal;
    Engine::Ref<Engine::TextWidget> textJewel;
    Engine::Ref<Engine::SceneObject> normalGachaCanvas;
    Engine::Ref<Engine::SceneObject> promotionalGachaCanvas;
    Engine::Ref<UI::UIImageRootObject> promotionImage;
    Engine::Ref<Engine::TextWidget> stepupLimitationText;
    Engine::Ref<Engine::TextWidget> stepCountText;
    Engine::Ref<Engine::TextWidget> stepupRewardsText;
    Engine::Ref<Engine::TextWidget> loopCountText;
    std::vector<Engine::Ref<Engine::ImageWidget>> grayedOutTarget;
    Engine::Ref<UI::CardBasePrefab> featuredCard;

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    void setGachaData();
    void setPromotionalGachaData();
    void setLimitDate();
    void showCard();
    void grayoutGraphics(bool isGrayedout);
    void updateMedalCount(std::uint64_t medal);
    void updateJewelCount(std::uint64_t jewel);

    DataGacha gachaViewData;
    std::size_t currentFeaturedCardIndex = 0;
    bool grayedOut = false;
    bool listening = false;
};

}  // namespace Brevant::Scenes::BrightwingShop
