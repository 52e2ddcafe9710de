#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "puzzle/skills/SkillExecutor.h"

namespace Engine {
class Sprite;
}  // namespace Engine

namespace Brevant::Scenes::Puzzle {

// What the type-conversion kinds share: after their pick, the picked pieces light up, turn into the
// kind's member and, with the induced-explosion attribute, take the run's radius; the run ends by
// giving the centre skill its touches back while the play clock runs.
class SkillConversion : public SkillExecutor {
protected:
    // The member the picked pieces become, decided once they are marked; none converts nothing.
    struct Conversion {
        std::optional<int32_t> member;
        int32_t skillValue = 0;
        std::shared_ptr<Engine::Sprite> sprite;
        std::shared_ptr<Engine::Sprite> outlineSprite;
    };

    // The play's extra pictures for converted pieces.
    static Conversion withExtraSprites(std::optional<int32_t> member, int32_t skillValue);
    // The marks, the wait for the effect, the conversion by `decide`, the wait after it and the end.
    Engine::Routine convertPicked(std::vector<BlockItem*> picked, std::function<Conversion()> decide);
    void endConversion();

private:
    void convert(const std::vector<BlockItem*>& picked, const Conversion& conversion) const;
};

}  // namespace Brevant::Scenes::Puzzle
