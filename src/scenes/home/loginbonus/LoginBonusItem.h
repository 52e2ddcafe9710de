#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/animation/IAnimationEvents.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "storage/master/ItemMasters.h"

namespace Engine {
class SceneObject;
class StateAnimator;
class TextWidget;
class Transform;
}  // namespace Engine

namespace Brevant::UI {
class UIImageRootObject;
}

namespace Brevant::Scenes::Home {

// One day of a login bonus's strip: its reward's picture and quantity, its day, whether it was received
// before today, and today's received animation, whose event opens the day's reward popup.
class LoginBonusItem : public Engine::Component, public Engine::IAnimationEvents {
public:
    using Reward = Data::TypeMap::MasterData::LoginBonusRewardMst;
    using Campaign = Data::TypeMap::MasterData::LoginBonusMst;

    static constexpr const char* AnimLoginBonus = "AnimLoginBonus";
    // The received animation's event that opens the popup.
    static constexpr const char* ShowPopupEvent = "OnShowPopup";
    static const std::int32_t AnimLoginBonusHash;

    // The row's kind, in the order a reward row is read: a card, else a member, else an item.
    enum class Kind { Card, Member, Item };
    static Kind KindOf(const Reward& reward);

    // onLoaded runs once the day's picture is there (or its load ended without one).
    void UpdateDisplay(const Reward& reward, std::int32_t todaysSerial, std::shared_ptr<const Campaign> campaign,
                       std::function<void()> onLoaded);
    // Starts the received animation.
    void Play();
    // Opens the day's reward popup; its close runs OnReceivedPopupClosed.
    void OnShowPopup();
    bool OnAnimationEvent(const Engine::AnimationEvent& event) override;

    const Reward& RewardRow() const { return reward; }

    Engine::Ref<UI::UIImageRootObject> thumbnail;
    // Their template texts are the formats of the quantity and the day.
    Engine::Ref<Engine::TextWidget> count;
    Engine::Ref<Engine::TextWidget> currentDay;
    Engine::Ref<Engine::TextWidget> otherDay;
    Engine::Ref<Engine::StateAnimator> gotAnimation;
    Engine::Ref<Engine::SceneObject> alreadyGot;
    Engine::Ref<Engine::SceneObject> objDayBlock;
    Engine::Ref<Engine::Transform> transCard;
    std::function<void()> OnReceivedPopupClosed;

protected:
    void OnDestroy() override;

private:
    void showPicture(std::function<void()> onLoaded);
    void showDay(std::int32_t todaysSerial);

    Reward reward;
    std::shared_ptr<const Campaign> campaign;
};

}  // namespace Brevant::Scenes::Home
