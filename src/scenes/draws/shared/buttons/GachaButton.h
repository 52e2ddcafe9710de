#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ImageWidget.h"
#include "engine/ui/TextWidget.h"
#include "foundation/defines/GameDefine.h"
#include "ui/picture/UIImageRootObject.h"
#include "ui/widgets/UIButton.h"

namespace Brevant::Scenes::Gacha {

// One way of paying for a play: its price with the currency's picture, or the free plays left, the
// step of a step-up draw, the multi-play picture; grey and deaf while the play cannot be made. A tap
// reports the button's record.
class GachaButton : public Engine::Component {
public:
    using GachaType = Define::GameDefine::GachaType;

    struct Param {
        Define::GameDefine::GachaType GachaType = Define::GameDefine::GachaType::Gold;
        bool IsContinuedPurchasable = false;
        std::string HowToBuy;
        std::int32_t Price = 0;
        std::int32_t StepCount = 0;
        bool IsPlayable = true;
        std::int32_t ResultCount = 1;
        std::int32_t ItemId = 0;
        std::string GachaName;
    };
    using OnClicked = std::function<void(const Param&)>;

    static constexpr Engine::Color GreyTint{0.5f, 0.5f, 0.5f, 1.0f};

    void SetUI(const Param& param, OnClicked clicked);
    // The same with the action kept.
    void UpdateUI(const Param& param) { SetUI(param, onClicked); }
    // The same kind and the same number of members or cards a play gives.
    bool IsCompareParam(const Param& param) const {
        return param.GachaType == localParam.GachaType && param.ResultCount == localParam.ResultCount;
    }
    const Param& LocalParam() const { return localParam; }
    void OnClick();

    Engine::Ref<Engine::SceneObject> priceGroup;
    Engine::Ref<Engine::TextWidget> howToBuyText;
    Engine::Ref<UI::UIImageRootObject> itemImage;
    Engine::Ref<Engine::TextWidget> priceText;
    Engine::Ref<Engine::ImageWidget> stepupImage;
    std::vector<std::shared_ptr<Engine::Sprite>> stepupSprites;
    std::vector<std::shared_ptr<Engine::Sprite>> stepup10Sprites;
    std::shared_ptr<Engine::Sprite> goldIcon;
    std::shared_ptr<Engine::Sprite> jewelIcon;
    std::shared_ptr<Engine::Sprite> medalIcon;
    Engine::Ref<Engine::SceneObject> objFreeGacha;
    Engine::Ref<Engine::SceneObject> objFreeGachaOn;
    Engine::Ref<Engine::SceneObject> objFreeGachaOff;
    Engine::Ref<Engine::ImageWidget> imageFreeNum;
    std::vector<std::shared_ptr<Engine::Sprite>> spriteFreeNum;
    Engine::Ref<Engine::SceneObject> gacha11Image;
    Engine::Ref<Engine::SceneObject> ImageMedal10;
    Engine::Ref<UI::UIButton> button;
    // Which of its cost's point prices a point button stands for.
    std::int32_t pointNumber = 0;

protected:
    void OnDestroy() override { onClicked = nullptr; }

private:
    void showKind(const Param& param);
    void showFree(std::int32_t left);
    void showStep(const std::vector<std::shared_ptr<Engine::Sprite>>& sprites, std::int32_t step);
    void showCurrency(const Param& param);
    void setHowToBuy(const std::string& text);
    void setPlayable(bool playable);

    Param localParam;
    OnClicked onClicked;
    // The colours a greying replaced, given back once the play can be made again.
    std::vector<std::pair<Engine::Ref<Engine::Graphic>, Engine::Color>> greyed;
};

}  // namespace Brevant::Scenes::Gacha
