#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenPlayer.h"
#include "engine/ui/TextWidget.h"
#include "scenes/pregame/ScenePreGameArgs.h"
#include "ui/widgets/UIButton.h"

namespace Brevant::App::PreGame {

class UIPopupHartBoostController;

// The heart boost popup's contents: one button per heart count, lit for the chosen one and dimmed past
// what the player can spend, the experience bonus the count gives and what the boost does in this mode.
class UIPopupHartBoostView : public Engine::Component {
public:
    using EFirstTargetUI = ScenePreGameArgs::EFirstTargetUI;

    struct ClassData {
        std::int32_t HeartMax = 0;
        std::string EventItemName;
        std::int32_t ExpBoost = 0;
        EFirstTargetUI targetUI = EFirstTargetUI::PreGame;
    };

    // One heart button; its colour tween dims it when played forward.
    struct ButtonHeartSelect {
        Engine::Ref<Engine::TweenPlayer> tweenColor;
        Engine::Ref<Engine::SceneObject> imageOn;
        Engine::Ref<UI::UIButton> button;
    };

    void Init(const ClassData& data);
    void SelectHeart(std::int32_t heart);
    // A heart button's press, with its count.
    void OnClickUseHeart(std::int32_t heart);
    const ClassData& Data() const { return classData; }

    Engine::Ref<UIPopupHartBoostController> controller;
    Engine::Ref<Engine::TextWidget> textComment;
    Engine::Ref<Engine::TextWidget> textUseHart;
    Engine::Ref<Engine::TextWidget> textItemName;
    Engine::Ref<Engine::TextWidget> textGetItem;
    Engine::Ref<Engine::TextWidget> textGetExp;
    Engine::Ref<Engine::SceneObject> objMacaronBlock;
    Engine::Ref<Engine::TextWidget> textUseHartButton;
    Engine::Ref<Engine::TextWidget> textAttention;
    Engine::Ref<Engine::SceneObject> objNonUp;
    std::vector<ButtonHeartSelect> buttonHeart;

private:
    void setTexts();

    ClassData classData;
};

}  // namespace Brevant::App::PreGame
