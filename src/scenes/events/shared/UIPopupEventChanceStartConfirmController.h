#pragma once

#include <functional>
#include <optional>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "foundation/time/DateTime.h"
#include "scenes/events/shared/UIPopupEventChanceStartConfirmView.h"
#include "services/basic/GetBasicDataEverytime.h"

namespace Brevant::Scenes::Events {

// The confirmation that starts one of the player's chance times of the macaron event. Its state is read
// once from the chance time the data manager holds; Yes asks the server to start one, and once the
// player has read that it began the held record is replaced and the caller hears of it.
class UIPopupEventChanceStartConfirmController : public Engine::Component {
public:
    using ChanceTimeType = UIPopupEventChanceStartConfirmView::ChanceTimeType;
    using ChanceTimeData = Data::TypeMap::Basic::Everytime::ChanceTimeData;

    static constexpr const char* ContentPath = "Event/UIPopupEventChanceStartConfirmController";
    static constexpr const char* Title = "チャンスタイム発動確認";
    static constexpr const char* ButtonYes = "発動";
    static constexpr const char* StartedMessage = "チャンスタイムに突入しました";

    // None when the contents cannot be loaded or shown.
    static UIPopupEventChanceStartConfirmController* Open(std::function<void()> chanceTimeStart);
    // One runs up to its end time included; without one running, one can start while some are left.
    static ChanceTimeType StateOf(const std::optional<ChanceTimeData>& chance, Solvane::DateTime now);

    void OnClickOk();

    Engine::Ref<UIPopupEventChanceStartConfirmView> view;

private:
    void init(std::function<void()> onStart);

    std::function<void()> chanceTimeStart;
};

}  // namespace Brevant::Scenes::Events
