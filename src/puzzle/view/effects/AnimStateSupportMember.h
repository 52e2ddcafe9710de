#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "foundation/defines/GameDefine.h"
#include "puzzle/skills/support/SupportSkillDefine.h"

namespace Engine {
class ImageWidget;
class Sprite;
}  // namespace Engine

namespace Brevant::Scenes::Puzzle {

class AnimStateCanvas;

// One support member's icon beside the small character: backdrop, frame, comment and picture.
class AnimStateSupport {
public:
    Engine::Ref<AnimStateCanvas> stateCanvas;
    Engine::Ref<Engine::ImageWidget> imageBg;
    Engine::Ref<Engine::ImageWidget> imageFrame;
    Engine::Ref<Engine::ImageWidget> imageCommentIcon;
    Engine::Ref<Engine::ImageWidget> imageChara;

    // Set only when a picture is given.
    void SetUIChara(const std::shared_ptr<Engine::Sprite>& picture) const;
    void SetUIFrame(const std::shared_ptr<Engine::Sprite>& backdrop,
                    const std::shared_ptr<Engine::Sprite>& frame) const;
    void SetAnim() const;
    void SetUIComment(const std::shared_ptr<Engine::Sprite>& picture) const;
};

// The two support members' icons that pop up beside the small character when a support skill fires,
// each framed in its member group's look.
class AnimStateSupportMember : public Engine::Component {
public:
    using Group = Define::GameDefine::Group;
    using AnimState = SupportSkillDefine::EAnimState;
    // The icon positions the support skills report.
    static constexpr int32_t PositionLeft = 0;
    static constexpr int32_t PositionRight = 2;

    std::shared_ptr<Engine::Sprite> spriteBgOrbetta;
    std::shared_ptr<Engine::Sprite> spriteBgSelvarra;
    std::shared_ptr<Engine::Sprite> spriteFrameOrbetta;
    std::shared_ptr<Engine::Sprite> spriteFrameSelvarra;
    std::vector<std::shared_ptr<Engine::Sprite>> spriteCommentIcon;
    AnimStateSupport stateSupport1;
    AnimStateSupport stateSupport2;

    // Every group but Orbetta is framed as Selvarra.
    void SetUIFrame(int32_t group1, int32_t group2) const;
    void SetUICharaSuppo1(const std::shared_ptr<Engine::Sprite>& picture) const {
        stateSupport1.SetUIChara(picture);
    }
    void SetUICharaSuppo2(const std::shared_ptr<Engine::Sprite>& picture) const {
        stateSupport2.SetUIChara(picture);
    }
    // Only Active does anything: the left position pops the first icon, the right the second.
    void SetAnim(AnimState state, int32_t position) const;
    // A comment picture drawn at random; an empty list leaves the icon's comment as it is.
    void setUIComment(const AnimStateSupport& icon) const;
};

}  // namespace Brevant::Scenes::Puzzle
