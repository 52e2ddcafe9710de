#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/TextWidget.h"
#include "player/Member.h"

namespace Brevant::Scenes::GameResult::ExpGainMember {

// One member on the experience page: the experience gained, the level before the play counting up one
// level at a time on a filling bar, then the level-up mark and the score at the new level.
class UIMemberElement : public Engine::Component {
public:
    using Action = std::function<void()>;
    static constexpr float DurationTweenAppear = 0.8f;
    static constexpr float WaitTweenExpBar = 0.3f;
    static constexpr float DurationTweenExpBar = 0.3f;
    // How long the level-up clip plays; the element ends then even when the clip never reports.
    static constexpr float LevelUpClipSeconds = 1.0f;

    void Init(std::shared_ptr<App::ClientData::Member> before, std::shared_ptr<App::ClientData::Member> after,
              std::int32_t gained);
    void TweenAppear(float delay, Action onFinish);
    void TweenExpBarRecurcivery(std::int32_t level, bool levelled);
    // The level-up clip's end; only the first report ends the element.
    void OnFinishedAnimation();
    // The cap-break button: once the break is through, OnLimitBreak hears its cost and the element
    // shows the member as it is now.
    void OnClickBreakLimit();

    // What the page shows now, for whoever looks.
    float ExpProgress() const { return expProgress; }
    std::int32_t ShownLevel() const { return shownLevel; }
    std::int32_t LevelUpSounds() const { return levelUpSounds; }

    Engine::Ref<Engine::TextWidget> textLevel;
    Engine::Ref<Engine::TextWidget> textLevelUp;
    Engine::Ref<Engine::SceneObject> nodeLvup;
    Engine::Ref<Engine::TextWidget> textExpGain;
    Engine::Ref<Engine::SceneObject> nodeSlider;
    Engine::Ref<Engine::SceneObject> sliderFill;
    Engine::Ref<Engine::SceneObject> imageBreakLimit;
    Engine::Ref<Engine::SceneObject> nodeMaxLevel;
    Engine::Ref<Engine::SceneObject> levelNoHave;
    Engine::Ref<Engine::SceneObject> objCardScore;
    Engine::Ref<Engine::TextWidget> textCardScore;
    Engine::Ref<Engine::TextWidget> textScore;
    Engine::Ref<Engine::SceneObject> nodeScoreLvup;
    Engine::Ref<Engine::TextWidget> textScoreLvup;
    Engine::Ref<Engine::SceneObject> haveView;
    Engine::Ref<Engine::SceneObject> imagePieceLvNormal;
    std::shared_ptr<App::ClientData::Member> memberPreGame;
    std::shared_ptr<App::ClientData::Member> member;
    Action onFinishedAnim;
    std::function<void(std::uint64_t cost)> OnLimitBreak;

protected:
    void OnDestroy() override {
        onFinishedAnim = nullptr;
        OnLimitBreak = nullptr;
    }

private:
    void setExpProgress(float value);
    void showEndState();
    void showBroken(std::shared_ptr<App::ClientData::Member> updated);
    static Engine::Routine barStep(Engine::Ref<UIMemberElement> self, float to, std::int32_t level,
                                   bool more);
    static Engine::Routine firstStepAfter(Engine::Ref<UIMemberElement> self, float delay);
    static Engine::Routine levelUpClip(Engine::Ref<UIMemberElement> self);

    float expProgress = 0.0f;
    std::int32_t shownLevel = 0;
    std::int32_t levelUpSounds = 0;
    bool gaugeSoundStarted = false;
    bool finished = false;
};

}  // namespace Brevant::Scenes::GameResult::ExpGainMember
