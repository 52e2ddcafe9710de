#pragma once

#include <functional>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "scenes/draws/shared/direction/GachaDirectionFactory.h"
#include "scenes/home/shared/PresentBoxMainLogic.h"
#include "scenes/home/shared/present/UIDialogReceiveItemView.h"

namespace Brevant::UI::PresentBox {

// What a take from the present box brought, shown by its outcome: a new member through the draw's
// machine and then the member's panel, a raised skill once the member's voices are in, the skill
// ticket a member at its maximum became, a plain failure notice, or the list of items that came.
class UIDialogReceiveItem : public Engine::Component {
public:
    using Action = std::function<void()>;
    using ReceiveResult = PresentBoxMainLogic::ReceiveResult;
    using ReceiveState = PresentBoxMainLogic::ReceiveState;
    using DirectionParam = Scenes::Gacha::GachaDirectionFactory::DirectionParam;
    // Plays the machine for a member: `onLoaded` once it is ready to show, `onFinished` at its end.
    using MemberDirection = std::function<void(const DirectionParam& param, Action onLoaded, Action onFinished)>;
    static constexpr const char* PrefabPath = "PresentBox/UIDialogReceiveItem";
    static constexpr const char* TitleKey = "PreGame_0014";
    static constexpr const char* FailedText = "受け取りに失敗しました";

    // The machine the member draws reveal with; without one a received member goes straight to its panel.
    static MemberDirection& Direction();

    // `actionClose` is the box's own continuation; a failure never runs it.
    static void Open(const ReceiveResult& result, Action actionClose);
    void OnClick();

    Action OnOk;
    Engine::Ref<UIDialogReceiveItemView> view;

private:
    static void showMember(const ReceiveResult& result, Action actionClose);
    static void showSkillUp(const ReceiveResult& result, Action actionClose);
    static void showSkillTicket(const ReceiveResult& result, const Action& actionClose);
    static void showItems(const ReceiveResult& result, Action actionClose);
};

}  // namespace Brevant::UI::PresentBox
