#pragma once

#include <array>
#include <cstdint>

#include "engine/scene/Component.h"
#include "puzzle/skills/support/SupportSkillDefine.h"

namespace Brevant::App::ClientData {
class Helper;
class Unit;
}  // namespace Brevant::App::ClientData

namespace Brevant::Scenes::Puzzle {

class SupportSkillIcon;

// The HUD strip of support-skill badges: one icon per member position, moved along the strip's row of
// display slots as the support-skill manager shows, hides and re-packs them.
class UISupportSkill : public Engine::Component {
public:
    enum class Position : int32_t { Left = 0, Center = 1, Right = 2, Support = 3, Length = 4 };
    using AnimationState = SupportSkillDefine::EAnimState;
    static constexpr float LeftLimit = -550.0f;

    // By position.
    std::array<SupportSkillIcon*, 4> icons{};
    // How far left an icon may move along the strip.
    float iconLeftLimit = LeftLimit;

    // Each member's icon in position order, the lent member's with the helper mark, up to the first
    // position without an icon or without a member.
    void Init(const App::ClientData::Unit& team, const App::ClientData::Helper* helper);
    void SetAnimation(int32_t posIdx, int32_t slot, SupportSkillDefine::EAnimState state) const;
    void MovePosition(int32_t posIdx, int32_t slot) const;

private:
    SupportSkillIcon* iconAt(int32_t posIdx) const;
};

}  // namespace Brevant::Scenes::Puzzle
