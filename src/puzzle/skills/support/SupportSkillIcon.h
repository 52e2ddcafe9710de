#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "puzzle/skills/support/SupportSkillDefine.h"

namespace Engine {
class ImageWidget;
class OpacityGroup;
class SceneObject;
class StateAnimator;
class TextWidget;
}  // namespace Engine

namespace Brevant::Scenes::Puzzle {

class AnimStartDirectionSupportSE;

// The HUD badge of one member's support skill: the member's face, a label naming the skill's kind, an
// arrow mark and a lent-member mark. It slides in to a display slot when the skill shows, between slots
// when the strip re-packs, and out when the skill ends. Its object references come from the scene data.
class SupportSkillIcon : public Engine::Component {
public:
    enum class State : int32_t { Hidden = 0, MoveIn = 1, Idle = 2, MoveOut = 3 };
    using EffectType = SupportSkillDefine::EffectType;
    using EAnimState = SupportSkillDefine::EAnimState;

    struct stSkillIconData {
        std::string_view skillText;
        bool arrow;
    };

    static constexpr float activeDelayTime = 0.01f;
    static constexpr float IconWidth = 120.0f;
    static constexpr float SlideTime = 0.5f;
    static constexpr float MoveOutDelay = 0.5f;
    // By effect type - 1.
    static constexpr std::array<stSkillIconData, 15> paramTable{{
        {"PassiveSkillInfo_0001", true},
        {"PassiveSkillInfo_0002", false},
        {"PassiveSkillInfo_0003", false},
        {"PassiveSkillInfo_0004", true},
        {"PassiveSkillInfo_0005", true},
        {"PassiveSkillInfo_0006", true},
        {"PassiveSkillInfo_0007", true},
        {"PassiveSkillInfo_0008", true},
        {"PassiveSkillInfo_0009", true},
        {"PassiveSkillInfo_0010", true},
        {"PassiveSkillInfo_0011", true},
        {"PassiveSkillInfo_0012", false},
        {"PassiveSkillInfo_0013", false},
        {"PassiveSkillInfo_0014", false},
        {"PassiveSkillInfo_0015", false},
    }};

    AnimStartDirectionSupportSE* supportSe = nullptr;
    Engine::StateAnimator* animator = nullptr;
    Engine::ImageWidget* charaImage = nullptr;
    Engine::OpacityGroup* skillBg = nullptr;
    Engine::TextWidget* text = nullptr;
    Engine::SceneObject* helperRoot = nullptr;
    Engine::SceneObject* allowRoot = nullptr;
    State currentState = State::Hidden;
    // Negative in the scene data: the icon ignores Init.
    int32_t memberId = 0;
    float leftLimit = 0.0f;
    EffectType type = EffectType::ComboJudgement;

    // The member's face, and the label of the skill's kind (the first kind without a skill); a kind
    // without a label text hides the label's background and leaves the label and marks as they were.
    void Init(int32_t member, std::optional<EffectType> skillType, bool isHelper);
    void SetLeader(bool on);
    void SetLeftLimit(float x) { leftLimit = x; }
    void SetAnimation(EAnimState state, int32_t slot);
    void SetMove(int32_t slot, float delay);
    // The local x of a display slot.
    float SlotX(int32_t slot) const { return leftLimit + static_cast<float>(slot) * IconWidth; }

private:
    void showFace(bool shown) const;
    static std::string labelOf(EffectType skillType);

    Engine::Tween slide;
};

}  // namespace Brevant::Scenes::Puzzle
