#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "scenes/pregame/ScenePreGameArgs.h"
#include "scenes/pregame/UIPopupHartBoostView.h"

namespace Brevant::App::PreGame {

// The choice of the hearts a play spends, before its start: from 1 up to five or the hearts there are.
// The choice is the data manager's heart use at once; the start button goes on with the start, and any
// other close of the popup reports a cancel.
class UIPopupHartBoostController : public Engine::Component {
public:
    using EFirstTargetUI = ScenePreGameArgs::EFirstTargetUI;
    static constexpr const char* ContentPath = "PreGameScene/PopupPreGame/UIPopupHartBoost";
    static constexpr const char* TowerItemName = "イベントポイント";

    // None when the contents cannot be loaded.
    static UIPopupHartBoostController* Create(std::function<void()> onSuccess, EFirstTargetUI targetUI,
                                              std::function<void()> onCancel = nullptr);

    void Init(std::function<void()> onSuccess, EFirstTargetUI targetUI);
    void OnClickUseHeart(std::int32_t heart);
    void OnClickStart();

    Engine::Ref<UIPopupHartBoostView> view;

protected:
    void OnDestroy() override;

private:
    std::function<void()> onSuccessStart;
    std::function<void()> onCancelStart;
};

}  // namespace Brevant::App::PreGame
