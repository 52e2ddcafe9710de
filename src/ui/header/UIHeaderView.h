#pragma once

#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace Engine {
class SceneObject;
class TextWidget;
}  // namespace Engine

namespace Brevant::App::ClientData {
class User;
}

namespace Brevant::UI {

// The header's labels and its two shop buttons.
class UIHeaderView : public Engine::Component {
public:
    static constexpr int HeartReserveValueMax = 99;

    Engine::Ref<Engine::TextWidget> rankValueText;
    Engine::Ref<Engine::TextWidget> moneyValueText;
    Engine::Ref<Engine::TextWidget> jewelValueText;
    Engine::Ref<Engine::TextWidget> heartValueText;
    Engine::Ref<Engine::TextWidget> heartReserveValueText;
    Engine::Ref<Engine::TextWidget> heartRecoveryTimeText;
    Engine::Ref<Engine::SceneObject> heartShopButton;
    Engine::Ref<Engine::SceneObject> coinShopButton;

    // Gold, stars and jewels of the record. During the tutorial, before its play cycle, the gold the
    // first draw will cost is shown as owned.
    void UpdateDisplayingUserData(const App::ClientData::User& user);
    void UpdateDisplayingGoldValue(std::uint64_t gold);
    void UpdateDisplayingStarValue(int star);
    void UpdateDisplayingJewelValue(std::uint64_t jewel);
    // Hearts up to the time-recovery cap, the reserve above it, or the time to the next heart below it.
    void SetHeartText(int stamina, int recoverTime);
    void UndispButtons();
};

}  // namespace Brevant::UI
