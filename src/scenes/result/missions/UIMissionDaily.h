#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/animation/StateAnimator.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/scene/SceneObject.h"
#include "player/missions/DailyMission.h"
#include "scenes/result/missions/UIMissionBase.h"

namespace Brevant::UI::GameResult {

// One daily mission after a play: its description and bar, a star per daily mission already cleared
// today, the star of the shown mission lit once the bar has filled when this play cleared it, and then
// the daily reward popup. No page places it; its host hands it the day's missions.
class UIMissionDaily : public UIMissionBase {
public:
    using Daily = App::ClientData::Mission::DailyMission;

    void Init(const std::vector<std::shared_ptr<Daily>>& dailyMissions, bool isInitClear, int index);
    void setStar(int count);
    void setEffectClearStar();
    void setProgressSlider(float progress) override;
    void setReceivableReward() override;
    void tweenProgress(Action onFinish) override;
    void SkipAnimation() override;
    int IndexDaily() const { return indexDaily; }
    void SetIndexDaily(int index) { indexDaily = index; }

    Engine::Ref<Engine::SceneObject> missionGroup;
    Engine::Ref<Engine::SceneObject> missionClearGroup;
    std::vector<Engine::Ref<Engine::SceneObject>> arrImageStar;
    // The lighting of each star: an object that plays its animation while active.
    std::vector<Engine::Ref<Engine::SceneObject>> arrImageLightStar;
    std::shared_ptr<Daily> dailyMission;

private:
    void openRewardPopup(Action onFinish) const;
    static Engine::Routine revealDaily(Engine::Ref<UIMissionDaily> self, Action onFinish);

    int indexDaily = 0;
};

}  // namespace Brevant::UI::GameResult
