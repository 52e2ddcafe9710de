/*
 * Declares the panel for a bonus mission's result, with the data it shows and the widgets it
 * fills. SetUI has to come before tweenProgress, because the reveal reads the stored data to
 * decide whether a reward follows. The skip flag is shared by SkipAnimation, which sets it, and
 * the reveal, which reads it before each pause.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/ImageWidget.h"
#include "engine/ui/OpacityGroup.h"
#include "engine/ui/TextWidget.h"
#include "scenes/result/events/UIEventMacaron.h"
#include "ui/popup/PopUpAnimeParameter.h"

namespace Brevant::Scenes::GameResult {

// The bonus-stage result: the bonus mission's goal, the macarons gathered against it and, once cleared,
// the clear title and its reward.
class UIEventMacaronBonusStage : public Engine::Component {
public:
    using Action = std::function<void()>;
    using ClassDataItem = UIEventMacaron::ClassDataItem;
    struct ClassData {
        std::string Comment;
        std::int32_t MacaronResult = 0;
        std::int32_t MacaronMax = 0;
        bool isClear = false;
        // Read only when isClear is true, so it may stay at its defaults otherwise.
        ClassDataItem RewardItem;
    };

    void SetUI(ClassData data);
    void MoveIn(Action onFinish);
    void tweenProgress(Action onFinish);
    void SkipAnimation();
    void MoveOut(Action onFinish);

    bool IsMoveIn = false;
    std::optional<ClassData> classData;
    // No method of this class sets it back to false, so a reused panel stays in skip mode.
    bool isAnimSkip = false;

    Engine::Ref<Engine::OpacityGroup> canvasGroup;
    Engine::Ref<UI::PopUpAnimeParameter> popUpAnim;
    Engine::Ref<Engine::SceneObject> objClearTitle;
    Engine::Ref<Engine::SceneObject> objResult;
    // Switched on by the last step of the reveal, whereas objItemBlock is already switched by
    // SetUI.
    Engine::Ref<Engine::SceneObject> objItemAnim;
    Engine::Ref<Engine::TextWidget> textMissionName;
    Engine::Ref<Engine::TextWidget> textResultValue;
    Engine::Ref<Engine::SceneObject> objItemBlock;
    Engine::Ref<Engine::TextWidget> textItemName;
    Engine::Ref<Engine::TextWidget> textItemNum;
    Engine::Ref<Engine::ImageWidget> imageItem;

private:
    float waitOf(float seconds) const { return isAnimSkip ? 0.0f : seconds; }
    static Engine::Routine procReveal(Engine::Ref<UIEventMacaronBonusStage> self, Action onFinish);
};

}  // namespace Brevant::Scenes::GameResult
