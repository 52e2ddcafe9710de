#pragma once

#include <functional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"
#include "services/carddraw/CardGachaListRecord.h"

namespace Brevant::UI {
class UIButton;
}

namespace Brevant::Scenes::BrightwingShop {

// The card shop's list of draw banners: one per draw that can still be played today, each showing the
// draw's banner picture ("cardgachabanner") and opening the draw when tapped.
class CardGachaBannerManager : public Engine::Component {
public:
    using ListRecord = Data::Record::CardGacha::CardGachaListRecord;
    using OnClick = std::function<void(const ListRecord&)>;
    static constexpr float BannerWidth = 680.0f;
    static constexpr float BannerHeight = 200.0f;
    static constexpr float BannerGap = 20.0f;

    // Every draw, in list order, with at least one cost entry under its daily limit.
    static std::vector<ListRecord> createValidGachaRecordList(const std::vector<ListRecord>& list);

    void Initialize(const std::vector<ListRecord>& list, OnClick onClick);
    void Reinitialize(const std::vector<ListRecord>& list);
    bool IsInitialized() const { return isInitialized; }
    const std::vector<ListRecord>& Shown() const { return shown; }
    const std::vector<Engine::Ref<UI::UIButton>>& Banners() const { return banners; }

    Engine::Ref<Engine::Transform> content;  // where the banners are laid out, top down

private:
    void build();

    OnClick onClick;
    std::vector<ListRecord> shown;
    std::vector<Engine::Ref<UI::UIButton>> banners;
    bool isInitialized = false;
};

}  // namespace Brevant::Scenes::BrightwingShop
