#pragma once

#include <functional>
#include <memory>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "scenes/draws/card/PageBrightwingShopGachaModel.h"
#include "scenes/draws/shared/buttons/GachaButtons.h"

namespace Brevant::UI {
class UIButton;
}

namespace Brevant::Scenes::BrightwingShop {

// The card draw page of the card shop, so far the least of it: the draw's cost buttons played through
// its model and the way back to the top. Its pictures, texts and rate popup come with the page itself.
class PageBrigthwingShopGachaController : public Engine::Component {
public:
    // What the page shows of the draw.
    struct DataGacha {
        std::int32_t GachaImageId = 0;
        Solvane::DateTime DateLimit;
        std::int32_t Group = 0;
        PageBrightwingShopGachaModel::ListRecord GachaRecord;
        std::uint64_t MedalCount = 0;
        bool HasFreeGacha = false;
        bool isDisplayTime = false;
        bool isTicket = false;
    };

    void Init(std::function<void()> onBack, std::function<void()> checkGachaTime);
    // Shows the draw; onEndSet once the page is ready to be seen.
    void SetView(const PageBrightwingShopGachaModel::ModelData& modelData, const DataGacha& dataGacha,
                 std::function<void()> onEndSet);
    void SetActive(bool active);
    void OnClickBack();

    const std::shared_ptr<PageBrightwingShopGachaModel>& Model() const { return model; }
    const DataGacha& Shown() const { return shown; }

    Engine::Ref<Engine::SceneObject> page;
    Engine::Ref<Gacha::GachaButtons> gachaButtons;
    Engine::Ref<UI::UIButton> backButton;

protected:
    void OnDestroy() override;

private:
    std::shared_ptr<PageBrightwingShopGachaModel> model;
    DataGacha shown;
    std::function<void()> onBack;
    std::function<void()> checkGachaTime;
};

}  // namespace Brevant::Scenes::BrightwingShop
