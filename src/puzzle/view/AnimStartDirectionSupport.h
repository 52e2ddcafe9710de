#pragma once

#include <array>

#include "engine/scene/Component.h"

namespace Brevant::App::ClientData {
class Helper;
class Unit;
}  // namespace Brevant::App::ClientData

namespace Brevant::Scenes::Puzzle {

class SupportSkillIcon;

// The start direction's presentation of the four members of the play, each with its support skill's
// badge; the leader's badge plays the panel sounds.
class AnimStartDirectionSupport : public Engine::Component {
public:
    // The leader's, the first and second supports' and the lent member's; a missing one is skipped.
    std::array<SupportSkillIcon*, 4> icons{};

    // Nothing without a team or a lent member.
    void SetIconImage(const App::ClientData::Unit* team, const App::ClientData::Helper* helper) const;

    // Whether the line-up's animation has ended; the direction waits on it before its next step.
    bool AnimEndFlg() const { return animEnd_; }
    void SetAnimEndFlg(bool ended) { animEnd_ = ended; }

private:
    bool animEnd_ = true;
};

}  // namespace Brevant::Scenes::Puzzle
