#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/LayoutRect.h"
#include "engine/ui/TextWidget.h"
#include "scenes/events/shared/macaron/ClassMacaronData.h"
#include "scenes/events/shared/macaron/CountUpObject.h"
#include "ui/widgets/UIButton.h"

namespace Brevant::Scenes::Events {

// What the macaron event page shows: the mission panel with its goal, number, reward and piece gauge,
// the count-up of a play's rows (each row's gauge runs from its count before the play to its count
// after, a cleared row moving the panel on to the next), its skip cover and the next button shown when
// the count-up has ended, and the chance-time button, which works while the event runs.
class UIEventMacaronView : public Engine::Component {
public:
    static constexpr float missionProgressSliderAnimTime = 1.0f;
    static constexpr float missionProgressSliderAnimDelay = 0.2f;

    // The rows to show; the panel shows the first with its count before the play.
    void Init(Macaron::ClassMacaronData data);
    // The page state as the server clock has it: the chance-time button works only inside the event's
    // period. onFinished runs last.
    void SetEventFinishedImageEnabled(const std::function<void()>& onFinished);

    // The count-up of the row on the panel, and of each row after it that the one before cleared.
    void PlayGuageAnim();
    // The skip cover: the last row's final count and gauge, and the next button, at once.
    void OnClickSkip();
    void ActivityHideObject(bool shown);
    // The gauge and the count at a point of a row's run; nothing once the count-up was skipped.
    void setProgressSlider(float progress);

    std::int32_t PlayingMissionNo() const { return playingMissinNo; }
    bool IsSkipped() const { return isSkipAnim; }
    // How far the piece gauge is filled, 0 to 1.
    float Gauge() const { return rectGauge ? rectGauge->AnchorMax().x : 0.0f; }

    Engine::Ref<Engine::TextWidget> textMissionInfo;
    Engine::Ref<Engine::TextWidget> textMissionNo;
    Engine::Ref<Engine::TextWidget> rewardCount;
    // The gauge's fill, stretched over its ground from the left edge as far as it is filled.
    Engine::Ref<Engine::LayoutRect> rectGauge;
    Macaron::CountUpObject countUpObject;
    Engine::Ref<Engine::SceneObject> objSkipCover;
    Engine::Ref<Engine::SceneObject> nodeHide;
    Engine::Ref<UI::UIButton> buttonChanceTime;

private:
    const Macaron::MacaronMissionData* row(std::int32_t index) const;
    void setUIMission(const Macaron::MacaronMissionData& mission);
    void completeProgressSlider();
    void endCountUp();
    void setTotal(std::int32_t total);
    void setGauge(float progress);

    Macaron::ClassMacaronData macaronData;
    std::int32_t playingMissinNo = 0;
    bool isBroughtForward = false;
    bool isSkipAnim = false;
};

}  // namespace Brevant::Scenes::Events
