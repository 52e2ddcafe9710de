#pragma once

#include <array>
#include <cstdint>

#include "engine/scene/Component.h"
#include "puzzle/skills/SupportSkillDefine.h"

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
    enum class Position : int32_t { Left = 0, Center = 1, Right = 2, Support = 3 };
    using AnimationState = SupportSkillDefine::EAnimState;
    static constexpr float LeftLimit = -550.0f;

    // By position; a missing icon is skipped.
    std::array<SupportSkillIcon*, 4> icons{};

    // Each present member's icon; the lent member's wears the helper mark.
    void Init(const App::ClientData::Unit& team, const App::ClientData::Helper* helper);
    void SetAnimation(int32_t posIdx, int32_t slot, SupportSkillDefine::EAnimState state) const;
    void MovePosition(int32_t posIdx, int32_t slot) const;

private:
    SupportSkillIcon* iconAt(int32_t posIdx) const;
};

}  // namespace Brevant::Scenes::Puzzle
