#pragma once

#include <cstdint>

#include "puzzle/skills/SkillExecutor.h"

namespace Brevant::Scenes::Puzzle {

// Erases every piece of its target members, then hands the play back for its effect time while those
// members stay away: none of them spawns (`InvalidMember`), or the model erases their new pieces as
// they come (`AutoErase`).
class SkillEraseLeader : public SkillExecutor {
public:
    enum class EModeType : int32_t { InvalidMember = 0, AutoErase = 1 };

    int32_t modeType = static_cast<int32_t>(EModeType::AutoErase);

private:
    Engine::Routine skillExecution() override;
    bool isAutoErase() const { return modeType == static_cast<int32_t>(EModeType::AutoErase); }
    void keepMembersAway() const;
    static void handPlayBack();
};

}  // namespace Brevant::Scenes::Puzzle
