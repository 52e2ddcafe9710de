#pragma once

#include "engine/scene/Component.h"

namespace Brevant::Scenes::Puzzle {

class BlockManagerWithTap;

// The one builder that turns a skill's definition into the routine that runs it. The executors come
// with the skills; for now it holds the board each play's set-up hands it.
class SkillPatternBuilder : public Engine::Component {
public:
    // The builder of the session, on a scene object of its own made on first use and again once that
    // object is gone.
    static SkillPatternBuilder& Instance();

    BlockManagerWithTap* blockMng = nullptr;
};

}  // namespace Brevant::Scenes::Puzzle
