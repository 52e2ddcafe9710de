#pragma once

namespace Brevant::Scenes::Puzzle {

// How the board drives a running skill.
class ISkillExecutor {
public:
    virtual ~ISkillExecutor() = default;

    // Starts the run, or goes on with it after a pause.
    virtual void Execution() = 0;
    // Stops the run where it stands; the next Execution goes on from there.
    virtual void Pause() = 0;
};

}  // namespace Brevant::Scenes::Puzzle
