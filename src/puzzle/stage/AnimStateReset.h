#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "engine/animation/IAnimationEvents.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace Engine {
class ImageWidget;
class Sprite;
class StateAnimator;
}  // namespace Engine

namespace Brevant::Scenes::Puzzle {

// The small character in the corner of the puzzle screen, which reacts with a speech picture while the
// leader's voice plays, or shows the leader beside a partner for a two-member voice. A reaction ends
// through its animation's events, which call SetAnimType; until then further reactions are refused.
class AnimStateReset : public Engine::Component, public Engine::IAnimationEvents {
public:
    enum class ESdAnimType : int32_t { None = 0, NormalComment = 1, CrossVoice = 2, NormalEnforcement = 3 };
    enum class EMessageType : int32_t {
        eStart = 0,
        eFin = 1,
        eShowTime = 2,
        eClear = 3,
        eChain = 4,
        eCombo = 5,
        eScore = 6,
        eGold = 7,
        eCount = 8,
        eNon = 99,
    };
    static constexpr size_t kMessageSlots = 8;

    int32_t animType = 0;
    // Its integers "animParamSd" and "animParamSdEnforce" choose the reaction.
    Engine::Ref<Engine::StateAnimator> animator;
    Engine::Ref<Engine::ImageWidget> sdCharImage;
    Engine::Ref<Engine::ImageWidget> sdCharImageCenter;
    Engine::Ref<Engine::ImageWidget> sdCharImageSupport;
    // One speech picture per message type 0 to 7.
    std::array<Engine::Ref<Engine::ImageWidget>, kMessageSlots> messageImage{};

    // A cross voice is never interrupted; None switches the character off.
    void SetSdAnim(ESdAnimType kind);
    // Refused while a normal reaction plays.
    void SetSdImage(const std::shared_ptr<Engine::Sprite>& picture);
    void SetMessage(EMessageType message);
    // Refused while a cross voice plays; a missing picture leaves its image as it is.
    void SetSdImageCrossVoice(const std::shared_ptr<Engine::Sprite>& leader,
                              const std::shared_ptr<Engine::Sprite>& partner);
    // Bound to the reactions' animation events.
    void SetAnimType(ESdAnimType kind);
    bool isPlayingNormal() const { return animType == static_cast<int32_t>(ESdAnimType::NormalComment); }
    bool isPlayingCrossVoice() const { return animType == static_cast<int32_t>(ESdAnimType::CrossVoice); }

    bool OnAnimationEvent(const Engine::AnimationEvent& event) override;

protected:
    void OnStart() override;
};

}  // namespace Brevant::Scenes::Puzzle
