#pragma once

#include <functional>

namespace Brevant::Scenes::Cards {

// The strengthening's result show, stepped each frame: the material slots light (with the strengthen
// sound) for 0.3 s, then the slots empty and the base lights (with the level-up sound and mark when the
// level rose) for 1.2 s, then everything switches off and the finish runs. The skip cover ends it at once,
// the same way, and the show then stops without ending twice.
class CardStrengthResultRoutine {
public:
    static constexpr float SlotSeconds = 0.3f;
    static constexpr float BaseSeconds = 1.2f;

    struct Steps {
        std::function<void()> lightSlots;          // the slots' animation and SeCardReinforce
        std::function<void(bool levelUp)> lightBase;  // slots emptied; SeCardLevelUp and its mark on a level-up
        std::function<void()> switchOff;           // every animation off and the skip cover hidden
    };

    explicit CardStrengthResultRoutine(Steps steps) : steps(std::move(steps)) {}

    void PlayAnim(std::function<void()> onFinish, bool levelUp);
    void Update(float deltaTime);
    void OnClickSkipAnim();

    bool IsPlaying() const { return phase != Phase::Idle; }
    bool IsAnimSkip() const { return isAnimSkip; }

private:
    enum class Phase { Idle, Slots, Base };

    void end();

    Steps steps;
    std::function<void()> onFinishGuageAnim;
    Phase phase = Phase::Idle;
    float waited = 0.0f;
    bool levelUp = false;
    bool isAnimSkip = false;
};

}  // namespace Brevant::Scenes::Cards
