#pragma once

#include <functional>
#include <memory>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "scenes/draws/card/PageBrightwingShopGachaModel.h"
#include "scenes/draws/card/PageBrigthwingShopGachaView.h"
#include "scenes/draws/shared/buttons/GachaButtons.h"

namespace Brevant::UI {
class UIButton;
}

namespace Brevant::Scenes::BrightwingShop {

// The card draw page of the card shop: the draw shown by its view, its cost buttons played through its
// model, whose merged entries the buttons and the view follow after each play, and the way back to the
// top.
class PageBrigthwingShopGachaController : public Engine::Component {
public:
    using DataGacha = PageBrigthwingShopGachaView::DataGacha;

    void Init(std::function<void()> onBack, std::function<void()> checkGachaTime);
    // Shows the draw; onEndSet once the page is ready to be seen.
    void SetView(const PageBrightwingShopGachaModel::ModelData& modelData, const DataGacha& dataGacha,
                 std::function<void()> onEndSet);
    void SetActive(bool active);
    void OnClickBack();

    const std::shared_ptr<PageBrightwingShopGachaModel>& Model() const { return model; }
    const DataGacha& Shown() const { return shown; }

    Engine::Ref<Engine::SceneObject> page;
    Engine::Ref<PageBrigthwingShopGachaView> view;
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
